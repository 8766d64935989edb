/*
 * Runs the web activity card's view model against a scripted host and checks what the card shows
 * and what it asks of the host. A test scripts the host's answers, attaches a card through Open or
 * OpenWith, then clicks an action or fires a host event and reads back card state, model calls,
 * navigation, logs and analytics. Answers must be in place before the step that queries them. One
 * host serves a whole test while loops build a new view model per case, so recordings add up until
 * a case clears them, and a case detaches its card before the next one replaces it.
 */
#include "viewmodel/meeting_web_activity_card_view_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "orvane/web_page.h"
#include "orvane_common/utils/login.h"
#include "orvane_common/utils/web.h"
#include "support/scripted_host.h"
#include "util/stringhelp.h"
#include "viewmodel/meeting_web_activity_card_view_model_ids.h"

namespace {

namespace fm = framework::module;
namespace card = join_meeting::web_activity_card;
using base::variant::Variant;
using join_meeting::MeetingWebActivityCardViewModel;
using testing_support::RecordingPresenter;
using testing_support::ScriptedHost;

constexpr int32_t kCardShownCmd = fm::meeting_collection::Cmd::kSetWebActivityCardShown;
constexpr int32_t kCollectedCmd = fm::meeting_collection::Cmd::kQueryMeetingCollected;
constexpr int32_t kShowingCmd = fm::web_activity_card::Cmd::kSetWebActivityCardShowing;
constexpr int32_t kPendingCmd = fm::web_activity_card::Cmd::kQueryPendingWebActivity;
constexpr int32_t kFinishCmd = fm::web_activity_card::Cmd::kFinishPendingWebActivity;
constexpr int32_t kContinueCmd = fm::web_activity_card::Cmd::kContinuePendingWebActivity;
constexpr int32_t kCloseEvent = fm::web_activity_card::Event::kCloseWebActivityCard;

std::string Loc(uint32_t id) { return RecordingPresenter::LocalizedText(id); }
std::string Asset(uint32_t id) { return RecordingPresenter::AssetText(id); }

// The flag is a Variant rather than an int so that a case can also pass a 64-bit number that does
// not fit int32.
Variant SignedIn(Variant same_user) {
  return Variant{{"account_name", "Jordan Lee"}, {"is_login", 1}, {"is_same_user", same_user}};
}
const Variant kGuestToken{{"account_name", "Jordan Lee"}, {"is_login", 0}};
// The address carries a query with two parameters, so the browser test has characters such as ?, =
// and & to escape. The whole item is also compared with the input of the collected query.
const Variant kMeetingItem{{"meeting_url", "https://meet.quor.example/w/1?a=1&b=2"}};

class MeetingWebActivityCardViewModelTest : public ::testing::Test {
 protected:
  // Detaching has to come before the release. The two checks let a test detach, or drop vm_
  // altogether, in its own body without a second detach here.
  void TearDown() override {
    if (vm_ && vm_->IsViewAttached()) vm_->DetachView();
    vm_.reset();
  }

  fm::HostModelScript& Host(int32_t model_id) { return host_.model(model_id); }

  // Scripts a pending activity. Its scheme_url picks the path of use current account: home and
  // launch go on to the meeting item, inmeeting asks the host to continue, and another page only
  // closes the card.
  void SetPending(const std::string& scheme_url) {
    Host(fm::kWebActivityCardModelId)
        .SetAnswerValue(kPendingCmd, Variant{{"has_pending", true}, {"scheme_url", scheme_url}});
  }
  // The answer travels in the result of the call, not in its output value, which stays null.
  void SetInMeeting(bool in_meeting) {
    Host(fm::kMeetingSessionModelId)
        .SetAnswerValue(fm::meeting_session::Cmd::kIsInMeeting, Variant(), in_meeting);
  }

  // A card built from |params| and attached, as its view does it.
  void OpenWith(const Variant& params) {
    // Assigning here releases the card of the previous case, which is why loops detach at the end
    // of their body. When called from Open, the params are a local there, so the pointer holds
    // only until Open returns.
    vm_ = std::make_shared<MeetingWebActivityCardViewModel>();
    vm_->AttachView(&params);
  }
  void Open(const Variant& token, Variant meeting_item = Variant()) {
    Variant params = Variant::MakeMap();
    params.Set("account_token", token);
    // A null item leaves the key out altogether, so the card sees an absent meeting_item and not a
    // null one.
    if (!meeting_item.IsNull()) params.Set("meeting_item", std::move(meeting_item));
    OpenWith(params);
  }

  // Falls back to the shared null value when no state was published, so a test fails on its
  // expectation instead of dereferencing a null pointer.
  const Variant& Card() const {
    const Variant* card = vm_->GetPropValue(card::kPropCardState);
    return card ? *card : Variant::Null();
  }
  void Click(int32_t action) { vm_->Handle(action, nullptr); }
  // Counts from the last Clear of the navigator, not from the last Open.
  size_t Pops() { return host_.navigator().CallsOf("Pop").size(); }
  // Returns the clk_but values in the order they were reported. Other events, such as the explore
  // report sent when the card opens, are passed over.
  std::vector<std::string> ClickReports() {
    std::vector<std::string> buttons;
    for (const auto& event : host_.analytics().events()) {
      if (event.name == "e#main#account_popup#click") buttons.push_back(event.properties.at("clk_but"));
    }
    return buttons;
  }

  // Declared before vm_ so that it is destroyed after it: a view model still talks to the host
  // models while it goes away.
  ScriptedHost host_;
  std::shared_ptr<MeetingWebActivityCardViewModel> vm_;
};

// Both flags go up once on opening and come down once by the time the card is gone. The check
// follows both the detach and the release, so it does not fix which of the two lowers them.
TEST_F(MeetingWebActivityCardViewModelTest, TellsTheHostWhileTheCardLives) {
  Open(kGuestToken);
  // Reads the full history of a command, so the second comparison still holds the first true, and
  // a repeated call would fail it as surely as a missing one.
  auto flags = [this](int32_t model_id, int32_t cmd) {
    std::vector<bool> values;
    for (const auto& call : Host(model_id).CallsOf(cmd)) values.push_back(call.input.ToBool());
    return values;
  };
  EXPECT_EQ(flags(fm::kMeetingCollectionModelId, kCardShownCmd), std::vector<bool>{true});
  EXPECT_EQ(flags(fm::kWebActivityCardModelId, kShowingCmd), std::vector<bool>{true});
  vm_->DetachView();
  vm_.reset();
  EXPECT_EQ(flags(fm::kMeetingCollectionModelId, kCardShownCmd), (std::vector<bool>{true, false}));
  EXPECT_EQ(flags(fm::kWebActivityCardModelId, kShowingCmd), (std::vector<bool>{true, false}));
}

// A guest gets a single log in button. A signed-in user gets use current account first, then a
// second button whose look stays the same while is_same_user decides its action.
TEST_F(MeetingWebActivityCardViewModelTest, ButtonsFollowTheAccount) {
  struct Button {
    std::string title;
    const char* title_color;
    const char* border;
    const char* background;
    // No value means that the button must lack the action key, which is not the same as an action
    // of 0.
    std::optional<int32_t> action;
  };
  const Button kLogin{Loc(0xDB9875E7), "ov_color_text_senary", "", "ov_color_primary",
                      card::kActionLogin};
  const Button kCurrent{Asset(0x086AC3F2), "ov_color_text_primary", "ov_color_text_disabled",
                        "ov_color_background_senary", card::kActionUseCurrentAccount};
  auto second = [](std::optional<int32_t> action) {
    return Button{Loc(0x4F975DD3), "ov_color_text_senary", "", "ov_color_primary", action};
  };
  struct Case {
    const char* name;
    Variant token;
    uint32_t title;
    uint32_t content;
    std::vector<Button> buttons;
  };
  // Of the values tried for is_same_user, 0 gives log in, 2 gives switch account, and 1 gives no
  // action. 2^32 + 2 keeps only 2 in its low 32 bits, so cutting it down to int32 would wrongly
  // offer switch account; the card must treat it as no known value.
  const Case cases[] = {
      {"guest", kGuestToken, 0x553177C2, 0x87A6BA09, {kLogin}},
      {"same user 0", SignedIn(0), 0x22ED9228, 0x50A13087,
       {kCurrent, second(card::kActionLogin)}},
      {"same user 1", SignedIn(1), 0x22ED9228, 0x50A13087, {kCurrent, second(std::nullopt)}},
      {"same user 2", SignedIn(2), 0x22ED9228, 0x50A13087,
       {kCurrent, second(card::kActionSwitchAccount)}},
      {"same user 2^32 + 2", SignedIn(uint64_t{0x100000002}), 0x22ED9228, 0x50A13087,
       {kCurrent, second(std::nullopt)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.token);
    EXPECT_EQ(Card().GetString(card::kKeyTitle), Asset(c.title));
    EXPECT_EQ(Card().GetString(card::kKeyContent), Asset(c.content));
    EXPECT_EQ(Card().GetString(card::kKeyDisplayName), "Jordan Lee");
    EXPECT_EQ(Card().GetString(card::kKeyAccountPrefix), Asset(0x4ACCA46A));
    const Variant& buttons = Card().Get(card::kKeyButtons);
    // Stops the test on a wrong count, because the loop below indexes the card's buttons by the
    // expected number.
    ASSERT_EQ(buttons.Size(), c.buttons.size());
    for (size_t i = 0; i < c.buttons.size(); ++i) {
      const Variant& got = buttons.At(i);
      const Button& want = c.buttons[i];
      EXPECT_EQ(got.GetString(card::kKeyButtonTitle), want.title);
      EXPECT_EQ(got.GetString(card::kKeyButtonTitleColor), want.title_color);
      EXPECT_EQ(got.GetString(card::kKeyButtonBorderColor), want.border);
      EXPECT_EQ(got.GetString(card::kKeyButtonBackgroundColor), want.background);
      EXPECT_TRUE(got.GetBool(card::kKeyButtonEnable));
      EXPECT_EQ(got.HasKey(card::kKeyButtonAction), want.action.has_value());
      if (want.action) {
        EXPECT_EQ(got.GetInt32(card::kKeyButtonAction), *want.action);
      }
    }
    vm_->DetachView();
  }
}

// A numeric is_login settles the question alone. When it is absent or not a number the host's
// auth_type decides, with 2 meaning guest and 1 signed in, and a failed call counts as signed in.
TEST_F(MeetingWebActivityCardViewModelTest, GuestTestAsksTheHostWhenTheTokenDoesNotSay) {
  constexpr int32_t kAuthData = fm::auth::Cmd::kQueryAuthData;
  struct Case {
    const char* name;
    Variant is_login;  // null: absent
    std::optional<int32_t> auth_type;  // nullopt: the call fails
    bool guest;
    bool asks;
  };
  // The first two rows script an auth_type that contradicts is_login, 0 against 1 and 1 against 2,
  // so reading the wrong source would flip the result. The string "0" is not taken as a number, so
  // the host is asked and its 2 decides.
  const Case cases[] = {
      {"is_login 0", 0, 1, true, false},
      {"is_login 1", 1, 2, false, false},
      {"absent, auth_type 2", Variant(), 2, true, true},
      {"absent, auth_type 1", Variant(), 1, false, true},
      {"a string", "0", 2, true, true},
      {"absent, the call fails", Variant(), std::nullopt, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The host is shared by the cases, so without these clears the asks, the error line and the
    // explore count of one case would leak into the next.
    Host(fm::kAuthModelId).ClearCalls();
    host_.log().Clear();
    host_.analytics().Clear();
    if (c.auth_type) {
      Host(fm::kAuthModelId).SetAnswerValue(kAuthData, Variant{{"auth_type", *c.auth_type}});
    } else {
      // The false result makes the call fail, which differs from a call that succeeds without an
      // auth_type.
      Host(fm::kAuthModelId).SetAnswerValue(kAuthData, Variant(), false);
    }
    Variant token{{"account_name", "x"}};
    if (!c.is_login.IsNull()) token.Set("is_login", c.is_login);
    Open(token);
    // The button count stands in for the guest test: one button for a guest, two for a signed-in
    // user.
    EXPECT_EQ(Card().Get(card::kKeyButtons).Size(), c.guest ? 1u : 2u);
    // Checks only whether the host was asked, so the card may ask more than once while it opens.
    EXPECT_EQ(Host(fm::kAuthModelId).CallCount(kAuthData) > 0, c.asks);
    EXPECT_EQ(host_.log().Contains(1, "Call kCallFuncQueryAuthData is error!"),
              !c.auth_type.has_value());
    // One explore report per opening. The next line reads the last event, so nothing else may be
    // reported after it during the attach.
    ASSERT_EQ(host_.analytics().Count("e#main#account_popup#explore"), 1u);
    EXPECT_EQ(host_.analytics().events().back().properties.at("popup_type"), c.guest ? "0" : "1");
    vm_->DetachView();
  }
}

// The product line appears only for a district that is a nonzero integer within int32. Zero, an
// absent value, a string and numbers out of range leave it out.
TEST_F(MeetingWebActivityCardViewModelTest, ProductLineOnlyForAnotherDistrict) {
  struct Case {
    const char* name;
    Variant district;  // null: absent
    bool product;
  };
  // The two large values catch different slips. 2^32 is nonzero as a 64-bit number, so testing it
  // without a range check would show the line; 2^64 - 1 turns into -1 when cut to int32, which
  // would pass for a district like the -3 above.
  const Case cases[] = {
      {"0", 0, false},
      {"absent", Variant(), false},
      {"7", 7, true},
      {"negative", -3, true},
      {"a string", "7", false},
      {"beyond int32", uint64_t{0x100000000}, false},
      {"2^64 - 1", std::numeric_limits<uint64_t>::max(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Variant params{{"account_token", kGuestToken}};
    if (!c.district.IsNull()) params.Set("district", c.district);
    OpenWith(params);
    // The key itself must be missing, not present with an empty text.
    EXPECT_EQ(Card().HasKey(card::kKeyProduct), c.product);
    if (c.product) {
      EXPECT_EQ(Card().GetString(card::kKeyProduct), "Quor Meeting");
    }
    vm_->DetachView();
  }
}

// Maps the identity type of the token to the login channel text. id_idaas and id_toa share one
// text, while an unknown or empty type gives an empty string and the card is still built.
TEST_F(MeetingWebActivityCardViewModelTest, LoginChannelByIdentityType) {
  struct Case {
    const char* identity_type;
    std::string text;
  };
  const Case cases[] = {
      {"id_phone", Asset(0x61821D1F)},      {"id_email", Asset(0x21C13A06)},
      {"id_sorel", Asset(0x397F47A5)},      {"id_calyx", Asset(0xF3B6FD61)},
      {"id_idaas", Asset(0xF1E4BEEE)},      {"id_toa", Asset(0xF1E4BEEE)},
      {"id_corp_admin", Asset(0xD899CE47)}, {"id_apple", Asset(0x23139978)},
      {"id_google", Asset(0xBA06E924)},     {"id_unknown", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identity_type);
    Open(Variant{{"is_login", 0}, {"identity_type", c.identity_type}});
    EXPECT_EQ(Card().GetString(card::kKeyLoginChannel), c.text);
    vm_->DetachView();
  }
}

// A string in place of the map is logged and then handled as if no parameters had come: the name
// is empty and the button list is still an array.
TEST_F(MeetingWebActivityCardViewModelTest, ParamsThatAreNotAMapStillBuildTheCard) {
  OpenWith(Variant("not a map"));
  EXPECT_TRUE(host_.log().Contains("card params are not a map"));
  EXPECT_EQ(Card().GetString(card::kKeyDisplayName), "");
  EXPECT_TRUE(Card().Get(card::kKeyButtons).IsArray());
}

// The code depends on the account as well as on the button: log in reports 0 for a guest but 1 for
// a signed-in user, the same code as switch account. No host answers are scripted here, so the
// report may not depend on how the action turns out.
TEST_F(MeetingWebActivityCardViewModelTest, EveryHandlerReportsItsButton) {
  struct Case {
    const char* name;
    Variant token;
    int32_t action;
    const char* clk_but;
  };
  const Case cases[] = {
      {"guest log in", kGuestToken, card::kActionLogin, "0"},
      {"signed-in log in", SignedIn(0), card::kActionLogin, "1"},
      {"switch account", SignedIn(2), card::kActionSwitchAccount, "1"},
      {"use current account", SignedIn(2), card::kActionUseCurrentAccount, "2"},
      {"close", SignedIn(2), card::kActionClose, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the reports of the previous case, since the comparison below expects exactly one
    // click.
    host_.analytics().Clear();
    Open(c.token);
    Click(c.action);
    EXPECT_EQ(ClickReports(), std::vector<std::string>{c.clk_but});
    vm_->DetachView();
  }
}

// A meeting that the host says is collected leads to the home page instead of the browser, and
// both schemes must behave alike. The pending activity is finished and the card popped once on the
// way.
TEST_F(MeetingWebActivityCardViewModelTest, UseCurrentAccountFromHomeWithACollectedMeeting) {
  for (const char* scheme : {"orvane://page/home", "orvane://launch"}) {
    SCOPED_TRACE(scheme);
    host_.navigator().Clear();
    Host(fm::kWebActivityCardModelId).ClearCalls();
    // Clearing drops the recorded calls, so the count of one below belongs to this scheme alone.
    Host(fm::kMeetingCollectionModelId).ClearCalls();
    SetPending(scheme);
    Host(fm::kMeetingCollectionModelId).SetAnswerValue(kCollectedCmd, Variant(), true);
    Open(SignedIn(2), kMeetingItem);
    Click(card::kActionUseCurrentAccount);
    EXPECT_EQ(Host(fm::kWebActivityCardModelId).CallCount(kFinishCmd), 1u);
    auto collected = Host(fm::kMeetingCollectionModelId).CallsOf(kCollectedCmd);
    ASSERT_EQ(collected.size(), 1u);
    // The host gets the whole meeting item as it was passed in, not just the address.
    EXPECT_EQ(collected[0].input, kMeetingItem);
    auto pushes = host_.navigator().CallsOf("Push");
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].uri, "orvane://page/home");
    EXPECT_EQ(pushes[0].stack, framework::kPageStackOwn);
    EXPECT_TRUE(pushes[0].value.IsNull());
    EXPECT_EQ(Pops(), 1u);
    vm_->DetachView();
  }
}

// The same click with a meeting that is not collected closes the card and opens the activity
// through the web view page.
TEST_F(MeetingWebActivityCardViewModelTest, UseCurrentAccountOpensTheActivityInTheBrowser) {
  SetPending("orvane://launch");
  Host(fm::kMeetingCollectionModelId).SetAnswerValue(kCollectedCmd, Variant(), false);
  Open(SignedIn(2), kMeetingItem);
  Click(card::kActionUseCurrentAccount);
  const auto& calls = host_.navigator().calls();
  // The order matters as well as the count: the card is popped first, with no result, and the web
  // view is pushed after it.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].operation, "Pop");
  EXPECT_TRUE(calls[0].value.IsNull());
  EXPECT_EQ(calls[1].operation, "Push");
  EXPECT_EQ(calls[1].uri, orvane::kWebViewPageUri);
  // The default of true makes the check fail when the key is missing, so open_inside has to be
  // sent explicitly as false.
  EXPECT_FALSE(calls[1].value.GetBool("open_inside", true));
  // The meeting URL is encoded once inside the middle-login address, which is encoded once
  // more inside the browser-jump address.
  const std::string middle = std::string(orvane_common::utils::web::kMiddleLoginUrl) +
                             "?redirect_url=https%3A%2F%2Fmeet.quor.example%2Fw%2F1%3Fa%3D1%26b%3D2";
  // Traced for the colon after https: it is %3A inside the middle-login address, and the second
  // encoding escapes the percent sign, so it arrives here as %253A. Encoding once too few or too
  // many breaks the match.
  EXPECT_EQ(calls[1].value.GetString("url"),
            std::string(orvane_common::utils::web::kBrowserJumpUrl) + "?url=" +
                util::crypto::RawUrlEncode(middle));
}

// In these cases the card stays open: there is no pop and no push, only a log line.
TEST_F(MeetingWebActivityCardViewModelTest, UseCurrentAccountFromHomeWithoutWhatItNeedsStays) {
  struct Case {
    const char* name;
    Variant meeting_item;
    const char* log;
    size_t finish_calls;
  };
  // The last column shows how far the click got. Without a meeting item it stops before the
  // pending activity is finished, so 0 calls; with an item the activity is finished first and the
  // address checked afterwards, so 1. A number in meeting_url counts as no address, and the
  // javascript and file schemes are refused.
  const Case cases[] = {
      {"no meeting item", Variant(), "meeting_item is null, ignore", 0},
      {"no meeting url", Variant{{"meeting_id", 7}}, "meeting item has no  meeting url", 1},
      {"a meeting url that is no text", Variant{{"meeting_url", 7}},
       "meeting item has no  meeting url", 1},
      {"not a web address", Variant{{"meeting_url", "javascript:alert(1)"}},
       "meeting url is not a web address", 1},
      {"a file", Variant{{"meeting_url", "file:///etc/passwd"}}, "meeting url is not a web address",
       1},
  };
  // Scripted once for the whole loop, so the cases rely on ClearCalls dropping recorded calls
  // while keeping the scripted answers.
  SetPending("orvane://page/home");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host(fm::kWebActivityCardModelId).ClearCalls();
    host_.navigator().Clear();
    Open(SignedIn(2), c.meeting_item);
    Click(card::kActionUseCurrentAccount);
    EXPECT_TRUE(host_.log().Contains(c.log));
    EXPECT_TRUE(host_.navigator().calls().empty());
    EXPECT_EQ(Host(fm::kWebActivityCardModelId).CallCount(kFinishCmd), c.finish_calls);
    vm_->DetachView();
  }
}

// With a scheme that points into the meeting, the card closes and the host carries the activity
// on. The meeting item is not used to open a page here.
TEST_F(MeetingWebActivityCardViewModelTest, UseCurrentAccountInMeetingClosesThenGoesOn) {
  SetPending("orvane://page/inmeeting");
  size_t pops_before_continue = 0;
  // The pops are counted inside the host's answer, at the moment continue is called. A value of 1
  // there proves that the card was popped before the host went on; the final count alone could not
  // show the order. The lambda holds a local by reference, so it must not run after the test body.
  Host(fm::kWebActivityCardModelId).SetAnswer(kContinueCmd, [&](const Variant&, Variant*) {
    pops_before_continue = Pops();
    return true;
  });
  Open(SignedIn(2), kMeetingItem);
  Click(card::kActionUseCurrentAccount);
  EXPECT_EQ(Host(fm::kWebActivityCardModelId).CallCount(kContinueCmd), 1u);
  EXPECT_EQ(pops_before_continue, 1u);
  EXPECT_EQ(Pops(), 1u);
  // A second click while the card goes away joins nothing more.
  Click(card::kActionUseCurrentAccount);
  EXPECT_EQ(Host(fm::kWebActivityCardModelId).CallCount(kContinueCmd), 1u);
  EXPECT_EQ(Pops(), 1u);
}

// A failed query, has_pending false and a page outside the known ones end alike: the scheme is
// logged as invalid and the card just closes.
TEST_F(MeetingWebActivityCardViewModelTest, UseCurrentAccountWithAnotherSchemeCloses) {
  struct Case {
    const char* name;
    Variant pending;  // null: the call fails
  };
  // The second row carries the home scheme on purpose: has_pending false must win over a
  // scheme_url that would otherwise be followed.
  const Case cases[] = {
      {"no pending activity", Variant()},
      {"not pending", Variant{{"has_pending", false}, {"scheme_url", "orvane://page/home"}}},
      {"another page", Variant{{"has_pending", true}, {"scheme_url", "orvane://page/setting"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.navigator().Clear();
    host_.log().Clear();
    // A null row also sets the result to false, so the query fails instead of succeeding with an
    // empty answer.
    Host(fm::kWebActivityCardModelId).SetAnswerValue(kPendingCmd, c.pending, !c.pending.IsNull());
    Open(SignedIn(2), kMeetingItem);
    Click(card::kActionUseCurrentAccount);
    EXPECT_TRUE(host_.log().Contains(6, "scheme_param is invalid"));
    EXPECT_EQ(Pops(), 1u);
    // The pop is the only navigation, so no page is opened.
    EXPECT_EQ(host_.navigator().calls().size(), 1u);
    vm_->DetachView();
  }
}

// A failed query and an answer that is not a map are both treated as having no list. The click
// then logs a warning and does nothing visible: no toast, no page, and the card stays open.
TEST_F(MeetingWebActivityCardViewModelTest, SwitchAccountNeedsAnIdentityList) {
  constexpr int32_t kIdentityList = fm::identity::Cmd::kQueryIdentityList;
  struct Case {
    const char* name;
    Variant answer;
    bool result;
  };
  const Case cases[] = {
      {"the call fails", Variant(), false},
      {"not a map", Variant("cache"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.log().Clear();
    host_.navigator().Clear();
    Host(fm::kIdentityModelId).SetAnswerValue(kIdentityList, c.answer, c.result);
    Open(SignedIn(2));
    Click(card::kActionSwitchAccount);
    EXPECT_TRUE(host_.log().Contains(1, "identity list cache is null!!!"));
    EXPECT_TRUE(host_.navigator().calls().empty());
    EXPECT_TRUE(host_.presenter().toasts().empty());
    vm_->DetachView();
  }
}

// The list arrived but forbids a change, so the user gets a toast for 2000 ms and the card stays
// where it is.
TEST_F(MeetingWebActivityCardViewModelTest, SwitchAccountWhenTheIdentityCannotChangeToasts) {
  Host(fm::kIdentityModelId)
      .SetAnswerValue(fm::identity::Cmd::kQueryIdentityList, Variant{{"can_change_identity", false}});
  Open(SignedIn(2));
  Click(card::kActionSwitchAccount);
  ASSERT_EQ(host_.presenter().toasts().size(), 1u);
  EXPECT_EQ(host_.presenter().toasts()[0].text, Loc(0x6DD88476));
  EXPECT_EQ(host_.presenter().toasts()[0].duration_ms, 2000);
  EXPECT_TRUE(host_.log().Contains(4, "Identity has changed"));
  EXPECT_TRUE(host_.navigator().calls().empty());
}

// A switch leaves the meeting first if there is one, yet in both cases the card is popped once and
// one page is pushed. Leaving must not add a second pop.
TEST_F(MeetingWebActivityCardViewModelTest, SwitchAccountPopsTheCardOnceAndOpensTheSwitchPage) {
  constexpr int32_t kLeave = fm::meeting_session::Cmd::kLeaveMeeting;
  for (bool in_meeting : {true, false}) {
    SCOPED_TRACE(in_meeting ? "in a meeting" : "not in a meeting");
    host_.navigator().Clear();
    Host(fm::kMeetingSessionModelId).ClearCalls();
    SetInMeeting(in_meeting);
    Host(fm::kIdentityModelId)
        .SetAnswerValue(fm::identity::Cmd::kQueryIdentityList,
                        Variant{{"can_change_identity", true}});
    Open(SignedIn(2));
    Click(card::kActionSwitchAccount);
    EXPECT_EQ(Pops(), 1u);
    auto leaves = Host(fm::kMeetingSessionModelId).CallsOf(kLeave);
    // Outside a meeting no leave command may be sent at all. The assertion also guards the index
    // below.
    ASSERT_EQ(leaves.size(), in_meeting ? 1u : 0u);
    if (in_meeting) {
      EXPECT_EQ(leaves[0].input.GetInt32("reason_code"), 23);
    }
    auto pushes = host_.navigator().CallsOf("Push");
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].uri, orvane_common::utils::login::kSwitchAccountPageUri);
    EXPECT_EQ(pushes[0].value.GetString("scene"), "switch_account_scene_meeting_web_card");
    // The page is opened in the card's own context, so this is compared while the card is still
    // attached.
    EXPECT_EQ(pushes[0].context, vm_->context());
    vm_->DetachView();
  }
}

// Unlike switch account this needs no identity list, and none is scripted. It also sends no click
// report, which sets it apart from the other actions tested here.
TEST_F(MeetingWebActivityCardViewModelTest, SwitchIdentityOpensTheSwitchPageAndCloses) {
  Open(SignedIn(2));
  Click(card::kActionSwitchIdentity);
  EXPECT_EQ(host_.navigator().CallsOf("Push").size(), 1u);
  EXPECT_EQ(Pops(), 1u);
  EXPECT_TRUE(ClickReports().empty());
}

// A guest has no account to leave, so the host is not asked to log in with another one. The guide
// is pushed on its own stack first and the card popped afterwards.
TEST_F(MeetingWebActivityCardViewModelTest, LoginAsAGuestPushesTheGuideAndCloses) {
  Open(kGuestToken);
  Click(card::kActionLogin);
  const auto& calls = host_.navigator().calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].operation, "Push");
  EXPECT_EQ(calls[0].uri, "orvane://page/guide");
  EXPECT_EQ(calls[0].stack, framework::kPageStackLoginGuide);
  EXPECT_TRUE(calls[0].value.IsNull());
  EXPECT_EQ(calls[1].operation, "Pop");
  EXPECT_EQ(Host(fm::kAuthModelId).CallCount(fm::auth::Cmd::kLoginWithOtherAccount), 0u);
}

// A signed-in user leaves the meeting and the host is told to log in with another account. The
// guide then closes the other pages as it opens, so the single navigation call is enough and no
// separate pop is expected.
TEST_F(MeetingWebActivityCardViewModelTest, LoginAsASignedInUserLeavesAndReplacesThePages) {
  SetInMeeting(true);
  Open(SignedIn(0));
  Click(card::kActionLogin);
  EXPECT_EQ(Host(fm::kMeetingSessionModelId).CallCount(fm::meeting_session::Cmd::kLeaveMeeting), 1u);
  EXPECT_EQ(Host(fm::kAuthModelId).CallCount(fm::auth::Cmd::kLoginWithOtherAccount), 1u);
  const auto& calls = host_.navigator().calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].operation, "PushWithClosingOthers");
  EXPECT_EQ(calls[0].uri, "orvane://page/guide");
  EXPECT_EQ(calls[0].stack, framework::kPageStackLoginGuide);
  // The guide replaced the card: a second click does nothing.
  Click(card::kActionLogin);
  EXPECT_EQ(host_.navigator().calls().size(), 1u);
}

// Closing by hand also finishes the pending activity at the host. The ids 0 and 123456 sent
// afterwards must not navigate again.
TEST_F(MeetingWebActivityCardViewModelTest, CloseEndsThePendingActivity) {
  Open(SignedIn(2));
  Click(card::kActionClose);
  EXPECT_EQ(Host(fm::kWebActivityCardModelId).CallCount(kFinishCmd), 1u);
  EXPECT_EQ(Pops(), 1u);
  Click(0);
  Click(123456);
  EXPECT_EQ(host_.navigator().calls().size(), 1u);
}

// The card's own close event and a logout or account switch share one path: a log line and a
// single pop. The page is then finished by the detach, which also ends the subscriptions.
TEST_F(MeetingWebActivityCardViewModelTest, CloseEventsCloseTheCardAndTheDetachFinishesIt) {
  struct Case {
    const char* name;
    int32_t model_id;
    int32_t event;
  };
  const Case cases[] = {
      {"card event", fm::kWebActivityCardModelId, kCloseEvent},
      {"logout or switch", fm::kAuthModelId, fm::auth::Event::kNotifyLogoutOrSwitchAccount},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.navigator().Clear();
    host_.log().Clear();
    Open(SignedIn(2));
    Host(c.model_id).Fire(c.event);
    EXPECT_TRUE(host_.log().Contains(6, "enent card close"));
    // Firing again checks that a card already on its way out is not popped twice, which could take
    // the page below with it.
    EXPECT_EQ(Pops(), 1u);
    // A second event pops nothing more.
    Host(c.model_id).Fire(c.event);
    EXPECT_EQ(Pops(), 1u);
    vm_->DetachView();
    auto finishes = host_.navigator().CallsOf("Finish");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].uri, "orvane://page/meeting_web_activity_card");
    auto model = fm::GetAppModuleModel(c.model_id);
    // Subscriptions are counted by the view model's address, so vm_ must still be held here
    // although its view is gone.
    EXPECT_EQ(model->SubscriptionCount(vm_.get()), 0u);
  }
}

// Calls the attach hook a second time directly, with null params. A second subscription would make
// one host event run its handler twice.
TEST_F(MeetingWebActivityCardViewModelTest, AttachingTwiceSubscribesOnce) {
  Open(SignedIn(2));
  vm_->OnViewAttached(nullptr);
  EXPECT_EQ(fm::GetAppModuleModel(fm::kWebActivityCardModelId)->SubscriptionCount(vm_.get()), 1u);
  EXPECT_EQ(fm::GetAppModuleModel(fm::kAuthModelId)->SubscriptionCount(vm_.get()), 1u);
}

}  // namespace

namespace {

// Both models are removed before the card opens, so the flags it sends them on opening and closing
// find no receiver. The card must still show two buttons for a signed-in user.
TEST_F(MeetingWebActivityCardViewModelTest, WorksWithoutTheCardAndCollectionModels) {
  host_.RemoveModel(fm::kWebActivityCardModelId);
  host_.RemoveModel(fm::kMeetingCollectionModelId);
  Open(SignedIn(2), kMeetingItem);
  EXPECT_EQ(Card().Get(card::kKeyButtons).Size(), 2u);
  // No pending activity without the model: use current account closes.
  Click(card::kActionUseCurrentAccount);
  EXPECT_TRUE(host_.log().Contains("scheme_param is invalid"));
  EXPECT_EQ(Pops(), 1u);
  // Detached and released in the body so that going away without the two models is part of the
  // test.
  vm_->DetachView();
  vm_.reset();
}

}  // namespace
