/*
 * Drives the rename dialog with synthetic keys and clicks and reads the result back from its child
 * widgets and signals. The first fixture owns a bare dialog and feeds it records directly, which
 * pins the layout, the input limit and the rules that open and close the history popup. The second
 * binds a real view and view model to a scripted host, so that a click travels from the dialog
 * through the view model to recorded host calls. Both flush the UI queue on the way out, so
 * deferred deletions do not leak into the next test.
 */
#include "ui/desktop/view/user_change_name_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "support/ui_flush.h"
#include "base/variant/variant.h"
#include "framework/module/app_model_ids.h"
#include "support/scripted_host.h"
#include "ui/desktop/view/user_change_name_view.h"
#include "ui/desktop/view/username_history_list_widget.h"
#include "viewmodel/user_change_name_view_model.h"
#include "viewmodel/user_change_name_view_model_ids.h"
#include "widget_kit/check_box.h"
#include "widget_kit/qf_label.h"
#include "widget_kit/qf_line_edit.h"
#include "widget_kit/qf_push_button.h"

namespace {

namespace fm = framework::module;
namespace page = join_meeting::user_change_name_page;
using base::variant::Variant;
using join_meeting::UserChangeNameDialog;
using join_meeting::UsernameHistoryListWidget;

// Builds an array of "Name 1" to "Name count". The numbers start at 1 while rows start at 0, so
// row 1 holds "Name 2".
Variant Names(int count) {
  Variant names = Variant::MakeArray();
  for (int i = 0; i < count; ++i) names.Append("Name " + std::to_string(i + 1));
  return names;
}

// Types |text| key by key, non-ASCII characters included (QTest's key clicks take ASCII only).
void TypeText(QWidget* target, const QString& text) {
  // One press and release goes out per UTF-16 unit, so a character outside the basic plane would
  // arrive as two separate halves. The texts typed here stay inside it.
  for (const QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(target, &release);
  }
}

QPoint CenterOf(QWidget* widget) { return widget->mapToGlobal(widget->rect().center()); }

// A press at |global|, with the cursor there as a real press would have it.
void PressAt(QWidget* target, const QPoint& global) {
  // QTest's click does not move the system cursor, so code that asks QCursor for the position
  // would otherwise see an old one. The global point is then mapped back because QTest takes
  // positions local to the widget.
  QCursor::setPos(global);
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(global));
}

class UserChangeNameDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog_ = new UserChangeNameDialog(nullptr, nullptr);
    dialog_->show();
    // Visibility checks and global positions mean little before the window is exposed. When this
    // assertion fails, gtest skips the test body but still runs TearDown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_));
  }
  void TearDown() override {
    // The pointer is null if the dialog was already destroyed, and deleting null does nothing.
    delete dialog_.data();
    testing_support::FlushUi();
  }
  QLineEdit* line() const { return dialog_->input_edit()->GetLineEdit(); }
  QAbstractButton* arrow() const { return dialog_->input_edit()->GetArrowDownButton(); }
  // Opens the popup the way a user does. The names must come first, since the arrow stays hidden
  // while there is no history. A failed assertion here returns from this helper and not from the
  // calling test.
  void OpenWith(const Variant& names) {
    dialog_->UpdateHistoryNames(names);
    QTest::mouseClick(arrow(), Qt::LeftButton);
    ASSERT_NE(dialog_->history_list(), nullptr);
    ASSERT_TRUE(dialog_->history_list()->isVisible());
  }

  QPointer<UserChangeNameDialog> dialog_;
};

TEST_F(UserChangeNameDialogTest, HasTheGivenSizeAndItsInitialLook) {
  // The shadow lies on both sides of the content, hence twice the margin in each direction.
  const int margin = 2 * dialog_->ShadowMargin();
  EXPECT_EQ(dialog_->size(), QSize(424 + margin, 224 + margin));
  EXPECT_FALSE(dialog_->input_edit()->IsArrowDownBtnVisible());
  EXPECT_EQ(dialog_->input_edit()->ArrowDownBtnImage(), QStringLiteral(":/images/combobox/arrow_down"));
  EXPECT_EQ(dialog_->input_edit()->GetClearButton()->accessibleName(), QStringLiteral("clear input hover"));
  EXPECT_EQ(arrow()->accessibleName(), QStringLiteral("drop input normal"));
  EXPECT_EQ(dialog_->TitleBarFlags(), 0x10000000u);
}

TEST_F(UserChangeNameDialogTest, UiRecordFillsTheTextsAndTheCheckBox) {
  Variant ui{{page::kKeyTitleText, "Rename"},
             {page::kKeyInputHintText, "Your name"},
             {page::kKeyCancelBtn, "Cancel"},
             {page::kKeySureBtn, "OK"},
             {page::kKeyCustomNicknameSwitchTitle, "Keep"},
             {page::kKeyCustomNicknameSwitch, true},
             {page::kKeyCustomNicknameSwitchVisiable, true}};
  dialog_->UpdateUiData(ui);
  EXPECT_EQ(dialog_->input_edit()->PlaceHolderText(), QStringLiteral("Your name"));
  EXPECT_EQ(dialog_->sure_button()->text(), QStringLiteral("OK"));
  EXPECT_EQ(dialog_->cancel_button()->text(), QStringLiteral("Cancel"));
  EXPECT_TRUE(dialog_->custom_nickname_check_box()->isVisible());
  EXPECT_TRUE(dialog_->custom_nickname_check_box()->isChecked());
  EXPECT_EQ(dialog_->custom_nickname_check_box()->FullText(), QStringLiteral("Keep"));

  // The switch's title and value stay in the record, so this shows that a missing visibility key
  // alone hides the check box.
  ui.Erase(page::kKeyCustomNicknameSwitchVisiable);
  dialog_->UpdateUiData(ui);
  EXPECT_FALSE(dialog_->custom_nickname_check_box()->isVisible());
  // A record that is not a map leaves the earlier texts in place instead of blanking them.
  dialog_->UpdateUiData(Variant("not a map"));
  EXPECT_EQ(dialog_->sure_button()->text(), QStringLiteral("OK"));
}

// Checks the static limiter and the live input against the same table. A wide character counts 2,
// so 20 of them make 40 units and 18 remain, which is 36. With 35 letters and one wide character
// the total is 37, yet the text is kept whole, because the last character begins before the limit
// is reached.
TEST_F(UserChangeNameDialogTest, InputKeepsAtMost36WidthUnits) {
  struct Case {
    const char* name;
    QString typed;
    QString kept;
  };
  const QString wide = QString::fromUtf8("\xE5\x90\x8D");  // a CJK character: 2 units
  const Case cases[] = {
      {"40 ASCII letters keep 36", QString(40, QLatin1Char('a')), QString(36, QLatin1Char('a'))},
      {"20 wide characters keep 18", wide.repeated(20), wide.repeated(18)},
      {"35 letters and a wide one keep all", QString(35, QLatin1Char('a')) + wide,
       QString(35, QLatin1Char('a')) + wide},
      {"36 letters are all kept", QString(36, QLatin1Char('b')), QString(36, QLatin1Char('b'))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UserChangeNameDialog::LimitInputText(c.typed), c.kept);
    dialog_->input_edit()->SetText(QString(), false);
    line()->setFocus();
    // The spy is made after the input is emptied, so it records what the typing causes and not the
    // reset between cases.
    QSignalSpy changed(dialog_.data(), &UserChangeNameDialog::EditInputChanged);
    TypeText(line(), c.typed);
    EXPECT_EQ(dialog_->input_edit()->GetText(), c.kept);
    ASSERT_FALSE(changed.isEmpty());
    // The signal has to carry the limited text as well. After 40 typed letters its last argument
    // is 36 letters long, the same as the input shows.
    EXPECT_EQ(changed.last().at(0).toString(), c.kept);
  }
}

TEST_F(UserChangeNameDialogTest, TheArrowFollowsTheHistory) {
  dialog_->UpdateHistoryNames(Names(2));
  EXPECT_TRUE(dialog_->input_edit()->IsArrowDownBtnVisible());
  dialog_->UpdateHistoryNames(Variant::MakeArray());
  EXPECT_FALSE(dialog_->input_edit()->IsArrowDownBtnVisible());
}

TEST_F(UserChangeNameDialogTest, SevenNamesGiveA240PixelPopupShowingFiveRows) {
  OpenWith(Names(7));
  UsernameHistoryListWidget* popup = dialog_->history_list();
  // The height is 32 + 8 plus 40 for each visible row, and five rows is the most shown at once: 40
  // + 5 * 40 = 240. The two remaining names are in the list but need scrolling.
  EXPECT_EQ(popup->height(), 240);
  EXPECT_EQ(popup->width(), dialog_->input_edit()->width());
  EXPECT_EQ(popup->list_widget()->count(), 7);
  EXPECT_EQ(popup->list_widget()->height(), 5 * UsernameHistoryListWidget::kRowHeight);
  EXPECT_EQ(popup->list_widget()->item(0)->sizeHint().height(), 40);
  // In Qt the bottom of a rectangle is its top plus height minus 1, so the popup's top lies at the
  // input's height + 3 in the input's coordinates.
  EXPECT_EQ(popup->pos(), dialog_->input_edit()->mapToGlobal(
                              dialog_->input_edit()->rect().bottomLeft()) + QPoint(0, 4));
  EXPECT_EQ(dialog_->input_edit()->ArrowDownBtnImage(), QStringLiteral(":/images/combobox/arrow_up_blue"));

  // New names arrive while the popup is open, and showing it again refits the same popup object:
  // two rows give 120 pixels.
  dialog_->UpdateHistoryNames(Names(2));
  dialog_->ShowHistoryList(true);
  EXPECT_EQ(popup->height(), 32 + 8 + 2 * 40);
}

TEST_F(UserChangeNameDialogTest, ARowClickEmitsTheNameAndClosesThePopup) {
  OpenWith(Names(3));
  QListWidget* list = dialog_->history_list()->list_widget();
  QSignalSpy clicked(dialog_.data(), &UserChangeNameDialog::HistoryListItemClicked);
  // The item rectangle is in viewport coordinates, so both the cursor position and the click go
  // through the viewport and not through the list widget itself.
  const QRect row = list->visualItemRect(list->item(1));
  QCursor::setPos(list->viewport()->mapToGlobal(row.center()));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  ASSERT_EQ(clicked.size(), 1);
  EXPECT_EQ(clicked[0].at(0).toString(), QStringLiteral("Name 2"));
  EXPECT_FALSE(dialog_->history_list()->isVisible());
  // The dialog keeps its own flag beside the widget's visibility. Both have to drop, or the next
  // arrow click would start from the wrong state.
  EXPECT_FALSE(dialog_->history_list_visible());
}

TEST_F(UserChangeNameDialogTest, APressOutsideThePopupAndTheArrowClosesIt) {
  OpenWith(Names(3));
  // The title label is part of the dialog but lies outside both the popup and the arrow, so this
  // press has to close the popup and also turn the arrow image back.
  PressAt(dialog_->title_label(), CenterOf(dialog_->title_label()));
  EXPECT_FALSE(dialog_->history_list()->isVisible());
  EXPECT_FALSE(dialog_->history_list_visible());
  EXPECT_EQ(dialog_->input_edit()->ArrowDownBtnImage(), QStringLiteral(":/images/combobox/arrow_down"));
}

TEST_F(UserChangeNameDialogTest, TheArrowOpensAndClosesThePopup) {
  OpenWith(Names(3));
  // A press on the arrow is exempt from the rule that an outside press closes the popup. With the
  // cursor placed on the arrow, one click closes the popup once instead of closing and reopening
  // it.
  QCursor::setPos(CenterOf(arrow()));
  QTest::mouseClick(arrow(), Qt::LeftButton);
  EXPECT_FALSE(dialog_->history_list()->isVisible());
  EXPECT_FALSE(dialog_->history_list_visible());
  QTest::mouseClick(arrow(), Qt::LeftButton);
  EXPECT_TRUE(dialog_->history_list()->isVisible());
}

TEST_F(UserChangeNameDialogTest, WrongPropertyTypesAreIgnored) {
  // The text is a marker: a value of the wrong type must neither replace it nor clear it.
  dialog_->input_edit()->SetText(QStringLiteral("kept"), false);
  dialog_->SetInputData(Variant("text"));
  dialog_->UpdateHistoryListVisible(Variant(1));
  EXPECT_EQ(dialog_->input_edit()->GetText(), QStringLiteral("kept"));
  // The popup is made on demand, so a null pointer here proves that the ignored values did not
  // create it.
  EXPECT_EQ(dialog_->history_list(), nullptr);
  // Opening before any history arrived changes the arrow only.
  dialog_->ShowHistoryList(true);
  EXPECT_EQ(dialog_->history_list(), nullptr);
}

// ---- the view with its view model ----

class UserChangeNameViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The answers are scripted before the view model exists, so they are in place whichever later
    // step sends the queries.
    host_.model(fm::nickname_history::kModelId)
        .SetAnswerValue(fm::nickname_history::Cmd::kQueryNicknameHistory, Names(2));
    host_.model(fm::user::kModelId)
        .SetAnswerValue(fm::user::Cmd::kQuerySelfUserInfo, Variant{{"unique_id", "u-1"}});
    vm_ = std::make_shared<join_meeting::UserChangeNameViewModel>();
    view_ = std::make_shared<join_meeting::UserChangeNameView>();
    view_->BindViewModel(vm_);
    view_->Build({}, std::make_unique<Variant>(Variant::MakeMap()));
    view_->Show();
    ASSERT_NE(view_->dialog(), nullptr);
  }
  void TearDown() override {
    // Releasing the view comes before the flush, so deletions it schedules are carried out while
    // the host is still alive.
    view_.reset();
    testing_support::FlushUi();
  }
  UserChangeNameDialog* dialog() const { return view_->dialog(); }

  // Declared first and therefore destroyed last, after the view and the view model that call into
  // it.
  testing_support::ScriptedHost host_;
  std::shared_ptr<join_meeting::UserChangeNameViewModel> vm_;
  std::shared_ptr<join_meeting::UserChangeNameView> view_;
};

TEST_F(UserChangeNameViewTest, BlanksOnlySendAnEmptyNicknameThatIsRefused) {
  // Three blanks are trimmed to an empty name. The refusal shows as one toast, with no rename
  // request and no page popped.
  dialog()->input_edit()->SetText(QStringLiteral("   "), true);
  QTest::mouseClick(dialog()->sure_button(), Qt::LeftButton);
  EXPECT_EQ(host_.model(fm::user::kModelId).CallCount(fm::user::Cmd::kModifyNickname), 0u);
  EXPECT_EQ(host_.presenter().toasts().size(), 1u);
  EXPECT_TRUE(host_.navigator().CallsOf("Pop").empty());
}

TEST_F(UserChangeNameViewTest, APickedNameFillsTheInputAndOkRenames) {
  // No names were handed to the dialog in this test. The arrow shows because the scripted two-name
  // answer came through the view model.
  EXPECT_TRUE(dialog()->input_edit()->IsArrowDownBtnVisible());
  QTest::mouseClick(dialog()->input_edit()->GetArrowDownButton(), Qt::LeftButton);
  QListWidget* list = dialog()->history_list()->list_widget();
  const QRect row = list->visualItemRect(list->item(0));
  QCursor::setPos(list->viewport()->mapToGlobal(row.center()));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(dialog()->input_edit()->GetText(), QStringLiteral("Name 1"));

  // Outer blanks are dropped and inner runs shrink to one, so "  Ada   Lovelace " is sent as "Ada
  // Lovelace".
  dialog()->input_edit()->SetText(QStringLiteral("  Ada   Lovelace "), true);
  QTest::mouseClick(dialog()->sure_button(), Qt::LeftButton);
  auto calls = host_.model(fm::user::kModelId).CallsOf(fm::user::Cmd::kModifyNickname);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].input.GetString("nickname"), "Ada Lovelace");
  EXPECT_EQ(host_.navigator().CallsOf("Pop").size(), 1u);
}

TEST_F(UserChangeNameViewTest, ClosingTheDialogDisposesTheView) {
  // The weak pointer lets the test see the dialog die, while view_ keeps the view object alive so
  // that its disposed state can still be asked.
  QPointer<UserChangeNameDialog> dialog = view_->dialog();
  dialog->close();
  testing_support::FlushUi();
  EXPECT_TRUE(dialog.isNull());
  EXPECT_TRUE(view_->IsDisposed());
  EXPECT_FALSE(vm_->IsViewAttached());
}

}  // namespace
