/*
 * Draws the page on which a user picks the account to join a meeting with: a window, a fixed-size
 * panel, and in it either a loading indicator or a lazy list of identity rows. The state sits in
 * the view model that ZYStateful sets up; the panel reads its properties as observables, and a row
 * derives its texts, visibility and opacity from its record through Map. Clicks travel the other
 * way, as a parameter map handed to the view model under kActionClickItem. The page can be opened
 * by URI because its entry is registered while the library loads.
 */
#include "ui/declarative/select_account_page.h"

#include <memory>
#include <utility>

#include "base/log/log.h"
#include "framework/observable.h"
#include "runtime/join_meeting_module_runtime.h"
#include "runtime/join_meeting_view_model_builder.h"
#include "runtime/module_entry.h"
#include "ui/declarative/switch_account_lazy_item_builder.h"
#include "viewmodel/select_account_join_view_model_ids.h"

namespace join_meeting {

namespace page = select_account_page;
using base::variant::Variant;
using zyui::Modifier;
using zyui::ZYValue;

namespace {
// Rows whose pay_tag has this value get no second text line, even if they carry texts for it; see
// tag_line in IndentityItemTitleSection.
constexpr int32_t kNoTagLinePayTag = 18;
}  // namespace

// Nests theme, state and window in that order: the ZYStateful scope has to be open before ZYGetVM
// can find this page's view model. The context is captured by reference, which relies on
// ApplicationTheme running its content before this call returns.
void ZYJoinMeetingSwitchAccount(const zyui::ext::EntryContext& context) {
  zyui::ApplicationTheme([&context] {
    // The push's parameters reach the view model's OnNewParams.
    zyui::ZYStateful({kSelectAccountJoinViewModelType, GetJoinMeetingModuleRuntime(), context.params},
                     [] {
                       const auto& theme = zyui::CurrentTheme();
                       zyui::WindowModifier window;
                       // The title is bound to a property rather than read once, so it follows the
                       // view model after the window has opened.
                       window.Title(zyui::ZYGetVM().Prop<std::string>(page::kPropWindowTitle))
                           .TitleVisible(true)
                           .TitleMaxRestoreVisible(false)
                           .CenterToScheme("orvane://page/home")
                           .Padding(0, 36, 0, 20)
                           .WindowBackground(theme.GetBackgroundSenary())
                           .TitleBarBackground(theme.GetBackgroundSenary())
                           .Flags(0x101)
                           .Resizable(false);
                       zyui::ZYWindow(window, [] {
                         zyui::ZYColumn(Modifier()
                                            .ContentAlign(zyui::kAlignCenter)
                                            .Arrange(zyui::kArrangeCenter, 0),
                                        [] { ZYSwitchAccount(); });
                       });
                     });
  });
}

// Connects the view model to the parameterised panel: the rows come from one field of the identity
// list property, and kPropIsLoading switches between indicator and list. It must run inside the
// ZYStateful scope, since ZYGetVM looks up the view model there.
void ZYSwitchAccount() {
  zyui::ZYViewModel vm = zyui::ZYGetVM();
  const auto& theme = zyui::CurrentTheme();
  // Filled by position, so the values must keep the order of the struct's fields: two colours,
  // first_dimension 8, row height 58, gap 8, padding 8 and the flag.
  ZYLoginAccountUIParams params{theme.GetBackgroundSenary(), theme.GetOutlineTertiary(), 8.0,
                                58.0, 8.0, 8.0, true};
  ZYSwitchAccountWithParam(vm, vm.PropField<Variant>(page::kPropIdentityList, page::kKeyCorpDetail),
                           [vm] { SelectJoinArrowSwitchAccountRowView(vm); }, params,
                           vm.Prop<bool>(page::kPropIsLoading));
}

// Uses view_model for nothing but delivering clicks; what it shows comes in as arguments. The
// outer lambda captures by reference, while the content lambda copies list, click, header and
// params, because ZYIf can build that content later, when loading flips and these arguments are
// gone.
void ZYSwitchAccountWithParam(const zyui::ZYViewModel& view_model, const ZYValue<Variant>& list,
                              const std::function<void()>& header,
                              const ZYLoginAccountUIParams& params,
                              const ZYValue<bool>& loading) {
  // Passes the pointer on as received. It points at a local map of the row's send closure, so it
  // is valid only during this call.
  IdentityClickCallback click = [view_model](const Variant* map) {
    view_model.InnerHandle(page::kActionClickItem, map);
  };
  zyui::ApplicationTheme([&] {
    Window(
        loading,
        [list, click, header, params] {
          AccountPanelView(
              [list, click, header, params] {
                // An empty header is allowed and leaves just the spacer above the list.
                if (header) header();
                zyui::ZYSpacer(1, 8);
                IndentityItemList(list, click, params.first_dimension, params.row_height,
                                  params.row_gap, params.row_padding);
              },
              params.flag);
        },
        params.flag);
  });
}

void Window(const ZYValue<bool>& loading, std::function<void()>&& content,
            const ZYValue<bool>& flag) {
  // A true value builds the indicator, a false one the content. The condition is an observable, so
  // the panel swaps by itself when the view model changes it. The content is moved in and cannot
  // be used here afterwards.
  zyui::ZYIf(loading, [flag] { Loading(flag); }, std::move(content));
}

// Shares AccountPanelView with the list, so the panel keeps its size and background when one
// replaces the other.
void Loading(const ZYValue<bool>& flag) {
  AccountPanelView(
      [] {
        const auto& theme = zyui::CurrentTheme();
        zyui::ZYRow(Modifier()
                        .Height(116)
                        .FillMaxWidth()
                        .Padding(0, 0, 8, 8)
                        .ContentAlign(zyui::kAlignCenter)
                        .Arrange(zyui::kArrangeCenter, 0),
                    [&theme] {
                      auto transition =
                          zyui::InfiniteTransition::Create(page::kTransitionLoadingIndicator);
                      // One turn from 0 to 360 at linear speed; both ends show the same
                      // orientation, so repeating it causes no visible jump.
                      ZYValue<double> angle = transition->AnimateDoubleAsObservable(
                          0, 360, 1500, 0, zyui::AnimationCurves::Linear, 0);
                      // AnimateWith takes the transition by move, so the angle has to be obtained
                      // from it before this statement, and the local must not be used after it.
                      zyui::ZYImage(page::kImageLoadingIndicator,
                                    Modifier().Size(32).Padding(8).ContentScale(6).Rotation(angle))
                          .AnimateWith(std::move(transition));
                      zyui::ZYText(zyui::ResourceString(page::kStringLoading),
                                   Modifier().FontSize(16).TextColor(theme.GetTextPrimary()));
                    });
      },
      flag);
}

// The frame of both the loading and the list state. Its 375 by 504 size is fixed, so a long list
// does not stretch the panel.
void AccountPanelView(const std::function<void()>& content, const ZYValue<bool>&) {
  zyui::ZYColumn(Modifier()
                     .Background(zyui::CurrentTheme().GetBackgroundSenary())
                     .ClipRoundRect(8)
                     .Width(375)
                     .Height(504),
                 content);
}

void SelectJoinArrowSwitchAccountRowView(const zyui::ZYViewModel&) {
  zyui::ZYRow(Modifier()
                  .FillMaxWidth()
                  .Padding(22, 19, 0, 0)
                  .ContentAlign(zyui::kAlignCenter)
                  .Arrange(zyui::kArrangeStart, 0),
              [] {
                // Two lines of 28 let a long translation take up to 56 in height.
                zyui::ZYText(zyui::ResourceString(page::kStringHeader),
                             Modifier()
                                 .FillMaxWidth()
                                 .MeasurePriority(1)
                                 .FontSize(20)
                                 .FontWeight(500)
                                 .TextColor(zyui::CurrentTheme().GetTextPrimary())
                                 .LineHeight(28)
                                 .MaxLines(2));
              });
}

void IndentityItemList(const ZYValue<Variant>& list, const IdentityClickCallback& click,
                       const ZYValue<double>& first_dimension, const ZYValue<double>& row_height,
                       const ZYValue<double>& row_gap, const ZYValue<double>& row_padding) {
  // The item builder decides which items are the same identity across list updates and which of
  // them changed. The row closure copies its captures, because lazy rows are built as they are
  // needed, possibly after this function has returned.
  zyui::ZYLazyColumn(
      list, Modifier().FillMaxWidth().MeasurePriority(1).PaddingStart(24),
      [=](int32_t, const zyui::LazyItem& item) {
        IndentityItem(item.ItemValue<IndentityItemConfig>(), click, first_dimension, row_height,
                      row_gap, row_padding);
      },
      std::make_unique<SwitchAccountLazyItemBuilder>());
}

// Builds one row as a tagged button with a spacer below it. The sizes are read once through Value,
// so a change to them reaches the row only when it is built again, while the record stays
// observable throughout.
void IndentityItem(const IdentityRecord& record, const IdentityClickCallback& click,
                   const ZYValue<double>&, const ZYValue<double>& row_height,
                   const ZYValue<double>& row_gap, const ZYValue<double>& row_padding) {
  double height = row_height.Value();
  double gap = row_gap.Value();
  double padding = row_padding.Value();
  // With height 58 and gap 8 the column is 66 high, exactly the row plus the spacer; ClipToBounds
  // cuts off what would reach into the next item.
  zyui::ZYColumn(
      Modifier().Arrange(zyui::kArrangeStart, 0).Height(height + gap).ClipToBounds(true),
      [=] {
        zyui::ZYButton(
            Modifier().Tag(page::kTagIdentityClickAction).Padding(0, 0),
            [=](const zyui::ButtonState&) {
              // The opacity sits on the box around the whole row, so it dims avatar, texts and
              // buttons together.
              zyui::ZYBox(Modifier()
                              .Width(328)
                              .Opacity(GetItemOpacity(record), false)
                              .ContentAlign(zyui::kAlignCenterStart),
                          [=] {
                            zyui::ZYRow(Modifier()
                                            .Arrange(zyui::kArrangeStart, 0)
                                            .ContentAlign(zyui::kAlignCenter)
                                            .Height(height)
                                            .FillMaxWidth()
                                            .Padding(padding),
                                        [=] {
                                          IndentityItemAvatar(record);
                                          IndentityItemTitleSection(record);
                                          IndentityItemCurrentAccountLogo(record, click);
                                          zyui::ZYVisibility(
                                              NeedShowStatusDesc(record), Modifier().PaddingStart(16),
                                              [record] { IndentityItemAccountDescription(record); });
                                        });
                          });
            },
            // A click beside the buttons does nothing.
            [](zyui::View) {}, std::make_shared<zyui::MutableInteractionSource>());
        zyui::ZYSpacer(1, gap);
      });
}

// Stacks a frame picture, the avatar and the small corp icon. A personal, registered identity
// shows Avatar built from user_info, a personal but unregistered one a fixed picture, and any
// other identity a network image.
void IndentityItemAvatar(const IdentityRecord& record) {
  zyui::ZYBox(Modifier(), [record] {
    zyui::ZYBox(Modifier().Size(32).ClipToBounds(false).ContentAlign(zyui::kAlignCenter), [record] {
      // The padding works out as -7: the frame of 40 is larger than its box of 32 and overhangs
      // it, which is why clipping is turned off on both.
      zyui::ZYImage(page::kImageAvatarFrame,
                    Modifier().Padding((32 - 40) + 1).Size(40).ContentScale(6).ClipToBounds(false));
      // The record holds user_type as text, so it is parsed first: "1" selects the personal
      // branch, "2" the network image.
      ZYValue<bool> personal = record.Map(
          [](const IndentityItemConfig& c) { return ParseIntegerString(c.user_type) == 1; });
      zyui::ZYIf(
          personal,
          [record] {
            zyui::ZYIf(
                record.Map([](const IndentityItemConfig& c) { return c.is_register; }),
                [record] {
                  zyui::component::Avatar(
                      {4, record.Map([](const IndentityItemConfig& c) { return c.user_info; })},
                      Modifier()
                          .FillMaxSize()
                          .Border(zyui::CurrentTheme().GetExtraOutlinePrimary(), 1)
                          .ClipCircle());
                },
                [] {
                  zyui::ZYImage(page::kImageUnregisteredAvatar, Modifier().Size(32).ClipCircle());
                });
          },
          [record] {
            zyui::component::Image(
                IndentityItemNetworkAvatarString(record),
                Modifier().FillMaxSize().ClipCircle().ContentScale(1).AntiAlias(true),
                zyui::component::Drawable());
          });
    });
    // Comes after the avatar box so that the icon lies on top of it.
    zyui::ZYBox(Modifier().Align(zyui::kAlignBottomEnd), [record] { CustomCorpIcon(record); });
  });
}

// Draws the icon over a slightly larger base picture. The base is tied to the icon's presence, so
// a row without an icon shows no empty base.
void CustomCorpIcon(const IdentityRecord& record) {
  // Lives with the row: a rebuilt row starts unreported.
  auto reported = std::make_shared<framework::MutableObservable>(Variant(false));
  // Wraps the same observable that the icon view's callback sets; that shared object is how the
  // report reaches the condition below.
  ZYValue<bool> reported_value(reported);
  ZYValue<std::string> effect_key =
      record.Map([](const IndentityItemConfig& c) { return c.corp_icon_effect_key; });
  zyui::ZYIf(zyui::ZYOperators::Zip(reported_value, effect_key,
                                    [](const bool& r, const std::string& key) {
                                      // A filled key shows the base at once, before any report.
                                      // With an empty key it waits for a report of true, and a
                                      // later false removes it again.
                                      return r || !key.empty();
                                    }),
             [] {
               zyui::ZYImage(page::kImageCorpTagBase,
                             Modifier().Padding(-1, -1).Size(14, 14).ContentScale(6));
             });
  zyui::component::ZYCustomTagIconView(
      {effect_key, "",
       record.Map([](const IndentityItemConfig& c) { return c.pay_tag_resource_id; }), "", "",
       [reported](bool shown) { reported->Set(shown); },
       [] { return Modifier().Size(12, 12).ClipCircle(); }});
}

// Puts the name and the current-account label on the first line and the tag texts on an optional
// second one. Weight gives the column the width left beside the avatar and buttons, and the
// one-line limits keep long names from growing the row.
void IndentityItemTitleSection(const IdentityRecord& record) {
  zyui::ZYColumn(Modifier().PaddingStart(8).MeasurePriority(1).Weight(1.0), [record] {
    const auto& theme = zyui::CurrentTheme();
    zyui::ZYRow(Modifier().ContentAlign(zyui::kAlignCenter), [record, &theme] {
      zyui::ZYText(IndentityItemNickName(record), Modifier()
                                                      .Overflow(1)
                                                      .MaxLines(1)
                                                      .FontSize(14)
                                                      .TextColor(theme.GetTextPrimary())
                                                      .TextAlign(0)
                                                      .LineBreak(3, 0, 1)
                                                      .MeasurePriority(1));
      zyui::ZYVisibility(IsCurrentAccount(record), Modifier().PaddingStart(7),
                         [] { ActiveAccountColumnView(); });
    });
    // Either text is enough: pay_tag 2 with an empty pay_tag_name and a filled
    // account_type_tag_desc gives a line, whereas pay_tag 18 gives none whatever the texts.
    ZYValue<bool> tag_line = record.Map([](const IndentityItemConfig& c) {
      return c.pay_tag != kNoTagLinePayTag &&
             (!c.pay_tag_name.empty() || !c.account_type_tag_desc.empty());
    });
    zyui::ZYIf(tag_line, [record] {
      const auto& theme = zyui::CurrentTheme();
      Modifier secondary =
          Modifier().Overflow(1).MaxLines(1).FontSize(12).TextColor(theme.GetTextSecondary()).TextAlign(0);
      zyui::ZYRow(Modifier().PaddingTop(2).Arrange(zyui::kArrangeStart, 0).ContentAlign(zyui::kAlignCenter),
                  [record, secondary] {
                    zyui::ZYText(IndentityItemCorpTitle(record), secondary);
                    // The dot is part of this branch, so it vanishes together with the description
                    // and the pay tag name never ends in a loose separator.
                    zyui::ZYIf(NeedShowAccountTypeTagDesc(record), [record, secondary] {
                      zyui::ZYRow(Modifier()
                                      .Arrange(zyui::kArrangeStart, 0)
                                      .ContentAlign(zyui::kAlignCenter),
                                  [record, secondary] {
                                    zyui::ZYSpacer(4, 0);
                                    zyui::ZYImage(page::kImageTagDot,
                                                  Modifier().Size(2).ContentScale(6));
                                    zyui::ZYSpacer(4, 0);
                                    zyui::ZYText(IndentityItemAccountTypeTagDesc(record), secondary);
                                  });
                    });
                  });
    });
  });
}

void ActiveAccountColumnView() {
  const auto& theme = zyui::CurrentTheme();
  zyui::ZYColumn(Modifier()
                     .ClipRoundRect(3)
                     .Border(theme.GetPrimary(), 0.5)
                     .Padding(3, 1, 2, 2)
                     .ContentAlign(zyui::kAlignCenter)
                     .Arrange(zyui::kArrangeCenter, 0),
                 [&theme] {
                   zyui::ZYText(zyui::ResourceString(page::kStringCurrentAccountLabel),
                                Modifier()
                                    .FontSize(12)
                                    .FontWeight(400)
                                    .TextColor(theme.GetPrimary())
                                    .LineHeight(16));
                 });
}

// Copies a chosen set of keys instead of the whole stored map. A key that the click handler newly
// needs must therefore be added here as well.
Variant IdentityClickParams(const Variant& stored) {
  Variant params = Variant::MakeMap();
  // Read as an unsigned 64-bit number but sent as int32_t; the narrowed value also steers the
  // branch below.
  int32_t identity_type = static_cast<int32_t>(stored.GetUint64("identity_type"));
  params.Set("identity_type", identity_type);
  params.Set("account_status_type", stored.GetInt32("account_status_type"));
  params.Set("account_status", stored.GetInt32("account_status"));
  params.Set("nature_need_verify", stored.GetBool("nature_need_verify"));
  // Only one of the two keys is sent: type 1 gives bind_phone_type and no pay_tag, type 2 gives
  // pay_tag and no bind_phone_type.
  if (identity_type == 1) {
    params.Set("bind_phone_type", stored.GetString("bind_phone_type"));
  } else {
    params.Set("pay_tag", stored.GetInt32("pay_tag"));
  }
  for (const char* key : {"corp_id", "app_uid", "account_corp_id", "invite_code", "inviter_name",
                          "corp_name", "user_type"}) {
    params.Set(key, stored.GetString(key));
  }
  return params;
}

// Both buttons share one send closure and differ in text and tag. Their conditions are opposites,
// so a row shows exactly one of them.
void IndentityItemCurrentAccountLogo(const IdentityRecord& record,
                                     const IdentityClickCallback& click) {
  auto send = [record, click](zyui::View) {
    // The stored map is read at the click, not when the row is built, so the parameters match the
    // record at that moment. The result is a local, so a receiver must copy what it needs beyond
    // the call.
    Variant params = IdentityClickParams(record.Raw());
    if (click) click(&params);
  };
  zyui::ZYVisibility(IsCurrentAccount(record), Modifier().PaddingStart(16), [send] {
    zyui::OVTextButton(zyui::ResourceString(page::kStringCurrentAccountButton),
                       zyui::uikit::OVButtonModifier().ButtonSize(0).ContentPadding(8, 4).Tag(
                           page::kTagCurrentJoinAccount),
                       send);
  });
  zyui::ZYVisibility(IsOtherAccount(record), Modifier().PaddingStart(16), [send] {
    zyui::OVTextButton(zyui::ResourceString(page::kStringOtherAccountButton),
                       zyui::uikit::OVButtonModifier().ButtonSize(0).ContentPadding(8, 4).Tag(
                           page::kTagOtherJoinAccount),
                       send);
  });
}

// The fixed width of 48 + 8 = 56 keeps a long status text from taking room from the title column.
void IndentityItemAccountDescription(const IdentityRecord& record) {
  zyui::ZYText(IndentityItemStatusDesc(record),
               Modifier()
                   .FillMaxHeight()
                   .FontSize(12)
                   .FontWeight(400)
                   .Width(48 + 8)
                   .PaddingEnd(8)
                   .TextAlign(1)
                   .TextColor(zyui::CurrentTheme().GetTextPrimary())
                   .Tag(page::kTagExpiredIdentityLabel));
}

// Type 0 marks the current account; any other value, negative ones included, falls to
// IsOtherAccount.
ZYValue<bool> IsCurrentAccount(const IdentityRecord& record) {
  return record.Map([](const IndentityItemConfig& c) { return c.account_status_type == 0; });
}

ZYValue<bool> IsOtherAccount(const IdentityRecord& record) {
  return record.Map([](const IndentityItemConfig& c) { return c.account_status_type != 0; });
}

// Needs a text as well as a type from 1 to 3. Type 2 with a text shows it beside the other-account
// button, type 4 shows the button alone, and type 0 never shows it.
ZYValue<bool> NeedShowStatusDesc(const IdentityRecord& record) {
  return record.Map([](const IndentityItemConfig& c) {
    return !c.account_status_desc.empty() && c.account_status_type >= 1 &&
           c.account_status_type <= 3;
  });
}

ZYValue<bool> NeedShowAccountTypeTagDesc(const IdentityRecord& record) {
  return record.Map([](const IndentityItemConfig& c) { return !c.account_type_tag_desc.empty(); });
}

// Only converts the type, so the record must already hold the scale that Opacity takes.
ZYValue<double> GetItemOpacity(const IdentityRecord& record) {
  return record.Map(
      [](const IndentityItemConfig& c) { return static_cast<double>(c.account_status_alpha); });
}

// The row's first line is corp_title; no separate nickname field is read.
ZYValue<std::string> IndentityItemNickName(const IdentityRecord& record) {
  return record.Map([](const IndentityItemConfig& c) { return c.corp_title; });
}

// Delivers pay_tag_name, the first text of the second line. The corp_title field is read by
// IndentityItemNickName instead.
ZYValue<std::string> IndentityItemCorpTitle(const IdentityRecord& record) {
  return record.Map([](const IndentityItemConfig& c) { return c.pay_tag_name; });
}

ZYValue<std::string> IndentityItemStatusDesc(const IdentityRecord& record) {
  return record.Map([](const IndentityItemConfig& c) { return c.account_status_desc; });
}

ZYValue<std::string> IndentityItemAccountTypeTagDesc(const IdentityRecord& record) {
  return record.Map([](const IndentityItemConfig& c) { return c.account_type_tag_desc; });
}

namespace {
// Returns the page function's address merely to give the global below a value to be initialized
// with.
void* RegisterSelectAccountEntry() {
  RegisterZYEntry({{kSelectJoinAccountPageUri, 1}, ZYJoinMeetingSwitchAccount});
  return reinterpret_cast<void*>(&ZYJoinMeetingSwitchAccount);
}
}  // namespace

}  // namespace join_meeting

// Made while the library loads, before the waiting-room widget's registration.
extern "C" {
// Initializing this global is what runs the registration, so no other code has to call it. C
// linkage and default visibility keep the symbol exported under this plain name.
__attribute__((visibility("default"))) void* __register_zy_entry_ZYJoinMeetingSwitchAccount_ = join_meeting::RegisterSelectAccountEntry();
}
