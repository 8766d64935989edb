/*
 * Drives an enroll activity view from the view model side and checks the dialog it builds. The
 * fixture binds a recording view model, builds the view and keeps a guarded pointer to the dialog.
 * Tests then publish a card state as a property, which the view's binding turns into labels,
 * button text and layout, and clicks travel back as action numbers that the view model records.
 * Binding comes before building, and the view must be released while the scripted host still
 * exists.
 */
#include "ui/desktop/view/enroll_activity_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QTest>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/variant/variant.h"
#include "support/scripted_host.h"
#include "ui/desktop/view/enroll_activity_dialog.h"
#include "viewmodel/meeting_web_activity_card_view_model_ids.h"
#include "widget_kit/qf_image_push_button.h"
#include "widget_kit/qf_label.h"
#include "widget_kit/qf_push_button.h"
#include "widget_kit/qt_avatar_view_factory.h"
#include "widget_kit/theme.h"
#include "widget_kit/title_bar.h"

namespace {

using base::variant::Variant;
using join_meeting::EnrollActivityDialog;
using join_meeting::EnrollActivityView;
namespace card = join_meeting::web_activity_card;

// Records the actions it is sent and whether a view is attached.
class RecordingViewModel : public framework::StatefulViewModel {
 public:
  // The payload is dropped, so tests can compare only the action numbers and their order.
  void HandleAction(int32_t action, const Variant*) override { actions.push_back(action); }
  void OnViewDetached() override { ++detaches; }
  std::vector<int32_t> actions;
  int detaches = 0;
};

// Without an action the key is left out of the map altogether, which is how the tests reach the
// fallback object name "0".
Variant ButtonMap(const std::string& title, const char* border, Variant action = Variant()) {
  Variant button{{card::kKeyButtonTitle, title},
                 {card::kKeyButtonTitleColor, "ov_color_text_primary"},
                 {card::kKeyButtonBorderColor, border},
                 {card::kKeyButtonBackgroundColor, "ov_color_background_senary"},
                 {card::kKeyButtonEnable, true}};
  if (!action.IsNull()) button.Set(card::kKeyButtonAction, action);
  return button;
}

// The order of the buttons matters: the first map goes to the first button and later ones to the
// second.
Variant CardState(std::vector<Variant> buttons, const std::string& name = "Jordan Lee",
                  const std::string& channel = "Email", const std::string& product = "") {
  Variant list = Variant::MakeArray();
  for (auto& button : buttons) list.Append(std::move(button));
  Variant state{{card::kKeyTitle, "Account mismatch"},
                {card::kKeyDisplayName, name},
                {card::kKeyAccountPrefix, "Opened with"},
                {card::kKeyLoginChannel, channel},
                {card::kKeyContent, "Another account opened this activity."},
                {card::kKeyAvatarUrl, "https://img.quor.example/a.png"},
                {card::kKeyButtons, list}};
  // An empty product leaves the key out, so the channel label has to cope with a missing value and
  // show "Email" without a separator.
  if (!product.empty()) state.Set(card::kKeyProduct, product);
  return state;
}

class EnrollActivityViewTest : public ::testing::Test {
 protected:
  // No card state is published here, so a test that calls nothing else sees the dialog with its
  // initial texts.
  void SetUp() override {
    vm_ = std::make_shared<RecordingViewModel>();
    view_ = std::make_shared<EnrollActivityView>();
    view_->BindViewModel(vm_);
    view_->Build({}, std::make_unique<Variant>(Variant::MakeMap()));
    dialog_ = view_->dialog();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use dialog_
    // without checking it again.
    ASSERT_NE(dialog_, nullptr);
  }
  // Events are processed after the view is released so that work it posted runs now, while host_
  // is alive, and does not leak into the next test.
  void TearDown() override {
    view_.reset();
    testing_support::ScriptedHost::ProcessEvents();
  }

  // Goes through the property and not through the dialog, so the view's binding is under test as
  // well.
  void SetState(const Variant& state) { vm_->SetPropValue(card::kPropCardState, state); }
  // indexOf answers -1 for a widget the layout does not hold directly.
  bool InLayout(QHBoxLayout* layout, QWidget* widget) { return layout->indexOf(widget) >= 0; }

  // Declared first, so it is constructed before the view and the view model and destroyed after
  // them.
  testing_support::ScriptedHost host_;
  std::shared_ptr<RecordingViewModel> vm_;
  std::shared_ptr<EnrollActivityView> view_;
  // QPointer turns null when the dialog is deleted, which lets the close test see the deletion
  // instead of holding a dangling pointer.
  QPointer<EnrollActivityDialog> dialog_;
};

TEST_F(EnrollActivityViewTest, BuildShowsTheFixedTopMostDialogWithoutTitleBar) {
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_EQ(view_->frame(), dialog_.data());
  EXPECT_EQ(dialog_->PanelRect().size(), QSize(400, 210));
  // Equal minimum and maximum sizes are what make the dialog fixed; IsResizable is checked
  // separately below.
  EXPECT_EQ(dialog_->minimumSize(), dialog_->maximumSize());
  EXPECT_TRUE(dialog_->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_TRUE(dialog_->IsTopMost());
  EXPECT_TRUE(dialog_->IsMovable());
  EXPECT_FALSE(dialog_->IsResizable());
  EXPECT_EQ(dialog_->DialogBgColorToken(), "ov_color_background_quaternary");
  ASSERT_NE(dialog_->GetTitleBar(), nullptr);
  EXPECT_FALSE(dialog_->GetTitleBar()->isVisible());
  // The initial title is in lower case while CardState publishes "Account mismatch", so the two
  // can be told apart.
  EXPECT_EQ(dialog_->title_label()->text(), "account mismatch");
  EXPECT_FALSE(dialog_->first_button()->isVisible());
  EXPECT_FALSE(dialog_->second_button()->isVisible());
  EXPECT_EQ(dialog_->close_button()->size(), QSize(16, 16));
  EXPECT_FALSE(dialog_->close_button()->CurrentPixmap().isNull());
}

TEST_F(EnrollActivityViewTest, TheKitResolvesTheTextProperties) {
  SetState(CardState({ButtonMap("Use current account", "ov_color_text_disabled", 498098)}));
  // Fonts that come from a style sheet are resolved when the widget is polished. Reading them
  // earlier could give the default font, and pixelSize is -1 for a font sized in points.
  dialog_->ensurePolished();
  auto pixels = [](QWidget* widget) {
    widget->ensurePolished();
    return widget->font().pixelSize();
  };
  EXPECT_EQ(pixels(dialog_->title_label()), 20);
  EXPECT_TRUE(dialog_->title_label()->font().bold());
  EXPECT_EQ(pixels(dialog_->name_label()), 12);
  EXPECT_EQ(pixels(dialog_->account_prefix_label()), 14);
  EXPECT_EQ(pixels(dialog_->content_label()), 14);
  EXPECT_EQ(pixels(dialog_->first_button()), 14);
  EXPECT_EQ(dialog_->content_label()->width(), 320);
  EXPECT_TRUE(dialog_->content_label()->wordWrap());
}

// The product is joined to the channel with " | ", so "Email" and "Quor Meeting" give "Email |
// Quor Meeting".
TEST_F(EnrollActivityViewTest, ChannelWithAndWithoutProduct) {
  SetState(CardState({}, "Jordan Lee", "Email"));
  EXPECT_EQ(dialog_->login_channel_label()->text(), "Email");
  SetState(CardState({}, "Jordan Lee", "Email", "Quor Meeting"));
  EXPECT_EQ(dialog_->login_channel_label()->text(), "Email | Quor Meeting");
  EXPECT_EQ(dialog_->title_label()->text(), "Account mismatch");
  EXPECT_EQ(dialog_->account_prefix_label()->text(), "Opened with");
  EXPECT_EQ(dialog_->content_label()->text(), "Another account opened this activity.");
}

// The start and the end of the name both survive with one ellipsis character (U+2026) between
// them, and the result fits in 160 pixels. The short name that follows must come back whole,
// without a trace of the earlier cut.
TEST_F(EnrollActivityViewTest, ALongNameIsElidedInTheMiddleWithTheWholeNameAsToolTip) {
  const QString name = "Alexandra Konstantinopoulou-Whitmore of the Northern Office";
  SetState(CardState({}, name.toStdString()));
  const QString shown = dialog_->name_label()->text();
  EXPECT_NE(shown, name);
  EXPECT_TRUE(shown.startsWith("Alex")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith("Office")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  EXPECT_LE(dialog_->name_label()->fontMetrics().horizontalAdvance(shown), 160);
  EXPECT_EQ(dialog_->name_label()->toolTip(), name);

  SetState(CardState({}, "Jo"));
  EXPECT_EQ(dialog_->name_label()->text(), "Jo");
}

// Three states in a row check the move in both directions. Each step looks at both layouts,
// because the label must sit in exactly one of them. The last state repeats the first, so a label
// that stayed on the next line once moved would fail.
TEST_F(EnrollActivityViewTest, TheChannelMovesUnderTheAccountLineWhenItIsTooWide) {
  SetState(CardState({}, "Jo", "Email"));
  EXPECT_TRUE(InLayout(dialog_->channel_same_line_layout(), dialog_->login_channel_label()));
  EXPECT_FALSE(InLayout(dialog_->channel_next_line_layout(), dialog_->login_channel_label()));

  SetState(CardState({}, "Jordan Lee Whitmore", "Enterprise login", "Quor Meeting"));
  EXPECT_FALSE(InLayout(dialog_->channel_same_line_layout(), dialog_->login_channel_label()));
  EXPECT_TRUE(InLayout(dialog_->channel_next_line_layout(), dialog_->login_channel_label()));

  SetState(CardState({}, "Jo", "Email"));
  EXPECT_TRUE(InLayout(dialog_->channel_same_line_layout(), dialog_->login_channel_label()));
  EXPECT_FALSE(InLayout(dialog_->channel_next_line_layout(), dialog_->login_channel_label()));
}

// An empty border colour gives a border of 0px in the background colour, and a map without colours
// leaves only the radius. ButtonStyle keeps the theme tokens in its string; SetButton puts the
// resolved form on the widget, hence the second comparison through ResolveThemeTokens.
TEST_F(EnrollActivityViewTest, ButtonStyleStrings) {
  struct Case {
    const char* name;
    Variant button;
    const char* style;
  };
  const Case cases[] = {
      {"with a border", ButtonMap("a", "ov_color_text_disabled"),
       "color:ov_color_text_primary;background-color:ov_color_background_senary;"
       "border:1px solid ov_color_text_disabled;border-radius:4px;"},
      {"without a border", ButtonMap("a", ""),
       "color:ov_color_text_primary;background-color:ov_color_background_senary;"
       "border:0px solid ov_color_background_senary;border-radius:4px;"},
      {"no colours at all", Variant{{card::kKeyButtonTitle, "a"}}, "border-radius:4px;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EnrollActivityDialog::ButtonStyle(c.button), c.style);
    dialog_->SetButton(0, c.button);
    EXPECT_EQ(dialog_->first_button()->styleSheet(), ResolveThemeTokens(c.style));
  }
}

// The action number is kept as the button's object name, so 498098 becomes "498098". The click
// handling depends on that name, so renaming a button changes what it sends.
TEST_F(EnrollActivityViewTest, ButtonsTakeTextActionAndEnableFromTheirMaps) {
  SetState(CardState({ButtonMap("Use current account", "ov_color_text_disabled", 498098),
                      ButtonMap("Switch account", "", 159994)}));
  EXPECT_TRUE(dialog_->first_button()->isVisible());
  EXPECT_EQ(dialog_->first_button()->text(), "Use current account");
  EXPECT_EQ(dialog_->first_button()->objectName(), "498098");
  EXPECT_EQ(dialog_->first_button()->property("font-size").toString(), "font__size--14");
  EXPECT_TRUE(dialog_->second_button()->isVisible());
  EXPECT_EQ(dialog_->second_button()->objectName(), "159994");
  EXPECT_TRUE(dialog_->second_button()->isEnabled());
  // The width is only a lower bound because it may grow with the text and the font; the height is
  // exact.
  EXPECT_GE(dialog_->first_button()->width(), 99);
  EXPECT_EQ(dialog_->first_button()->height(), 32);
}

// With three maps, "two" is written to the second button and then overwritten by "three", together
// with its action.
TEST_F(EnrollActivityViewTest, EveryMapAfterTheFirstFillsTheSecondButton) {
  SetState(CardState({ButtonMap("one", "", 1), ButtonMap("two", "", 2), ButtonMap("three", "", 3)}));
  EXPECT_EQ(dialog_->first_button()->text(), "one");
  EXPECT_EQ(dialog_->second_button()->text(), "three");
  EXPECT_EQ(dialog_->second_button()->objectName(), "3");
}

// The second state has one map, so the button filled by the first state must be hidden again and
// not keep showing "two".
TEST_F(EnrollActivityViewTest, AButtonLeftOutOfALaterStateStaysHidden) {
  SetState(CardState({ButtonMap("one", "", 1), ButtonMap("two", "", 2)}));
  ASSERT_TRUE(dialog_->second_button()->isVisible());
  SetState(CardState({ButtonMap("log in", "", 364334)}));
  EXPECT_TRUE(dialog_->first_button()->isVisible());
  EXPECT_EQ(dialog_->first_button()->text(), "log in");
  EXPECT_FALSE(dialog_->second_button()->isVisible());
}

// A string and a null value are both ignored. The earlier title and button staying in place shows
// that the view does not clear itself before it looks at the type.
TEST_F(EnrollActivityViewTest, AStateThatIsNotAMapChangesNothing) {
  SetState(CardState({ButtonMap("one", "", 1)}));
  SetState(Variant("not a card"));
  SetState(Variant());
  EXPECT_EQ(dialog_->title_label()->text(), "Account mismatch");
  EXPECT_TRUE(dialog_->first_button()->isVisible());
}

// A button without an action is still clickable and sends 0, so the view model receives {498098,
// 0} and has to expect zero.
TEST_F(EnrollActivityViewTest, ClicksSendTheActionOfTheObjectName) {
  SetState(CardState({ButtonMap("use", "", 498098), ButtonMap("no action", "")}));
  EXPECT_EQ(dialog_->second_button()->objectName(), "0");
  QTest::mouseClick(dialog_->first_button(), Qt::LeftButton);
  QTest::mouseClick(dialog_->second_button(), Qt::LeftButton);
  EXPECT_EQ(vm_->actions, (std::vector<int32_t>{498098, 0}));
}

// The first value is 4295331630. Cut to 32 bits it would be 364334, a plausible action, so the
// expected "0" proves that the range is checked before narrowing. Digits given as text are not
// parsed either.
TEST_F(EnrollActivityViewTest, AnActionOutOfRangeIsNamedZero) {
  SetState(CardState({ButtonMap("wide", "", uint64_t{0x100000000} + 364334),
                      ButtonMap("text", "", "364334")}));
  EXPECT_EQ(dialog_->first_button()->objectName(), "0");
  EXPECT_EQ(dialog_->second_button()->objectName(), "0");
}

// The dialog and its button outlive the deactivation, so the click does reach the button; it is
// the way to the view model that has ended.
TEST_F(EnrollActivityViewTest, AfterDeactivateAClickSendsNothing) {
  SetState(CardState({ButtonMap("use", "", 498098)}));
  view_->Deactivate();
  QTest::mouseClick(dialog_->first_button(), Qt::LeftButton);
  EXPECT_TRUE(vm_->actions.empty());
}

// The remote address is kept in the frame tokens but yields no image, while a resource path does.
// The second state must reuse the same widget, which also keeps the label pointer valid for the
// last check.
TEST_F(EnrollActivityViewTest, TheAvatarIsBuiltOnceAndLoadsOnlyLocalImages) {
  SetState(CardState({}));
  QWidget* avatar = dialog_->avatar_widget();
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->size(), QSize(24, 24));
  auto* label = qobject_cast<QtAvatarLabel*>(avatar);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->frame_tokens(), (Variant{{"avatar", "https://img.quor.example/a.png"}}));
  EXPECT_FALSE(label->HasImage());

  Variant local = CardState({});
  local.Set(card::kKeyAvatarUrl, ":/images/enroll_activity/close");
  SetState(local);
  EXPECT_EQ(dialog_->avatar_widget(), avatar);
  EXPECT_TRUE(label->HasImage());
}

// The dialog is deleted on close, so events have to run before the pointers are checked. Losing
// the dialog disposes the view, and the view model must hear of the detach exactly once.
TEST_F(EnrollActivityViewTest, TheCloseButtonDeletesTheDialogAndDisposesTheView) {
  QTest::mouseClick(dialog_->close_button(), Qt::LeftButton);
  testing_support::ScriptedHost::ProcessEvents();
  EXPECT_TRUE(dialog_.isNull());
  EXPECT_EQ(view_->dialog(), nullptr);
  EXPECT_TRUE(view_->IsDisposed());
  EXPECT_EQ(vm_->detaches, 1);
  EXPECT_FALSE(vm_->IsViewAttached());
  // With the dialog gone the window operations do nothing.
  view_->SetDialogTopMost(true);
  view_->ShowAndCenterToRect(nullptr);
}

// A QRect made from two corners includes both, so the centre is (500, 350). The tolerance of 2
// allows for one pixel of rounding on each axis.
TEST_F(EnrollActivityViewTest, ShowAndCenterToRectCentresTheDialog) {
  const QRect rect(QPoint(100, 50), QPoint(900, 650));
  view_->ShowAndCenterToRect(&rect);
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_LE((dialog_->geometry().center() - rect.center()).manhattanLength(), 2);
}

// There is nothing to assert after the click: the test passes when the view copes with a null view
// model, a null build argument and window calls made before the dialog exists.
TEST(EnrollActivityViewWithoutViewModelTest, AClickIsDropped) {
  testing_support::ScriptedHost host;
  auto view = std::make_shared<EnrollActivityView>();
  view->SetDialogTopMost(true);  // no dialog yet: nothing happens
  view->ShowAndCenterToRect(nullptr);
  view->BindViewModel(nullptr);
  view->Build({}, nullptr);
  ASSERT_NE(view->dialog(), nullptr);
  view->dialog()->SetButton(0, ButtonMap("use", "", 498098));
  QTest::mouseClick(view->dialog()->first_button(), Qt::LeftButton);
  view.reset();
  testing_support::ScriptedHost::ProcessEvents();
}

}  // namespace
