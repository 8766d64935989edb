/*
 * Puts a real JoinMeetingDialog through simulated mouse and keyboard input, then checks its
 * widgets, focus and emitted signals. The main fixture shows one active dialog per test, and the
 * test plays the owner: it passes in history items and texts by direct calls and listens with
 * QSignalSpy. Codes, history picks and link clicks leave the dialog as signals, while locking,
 * texts and popup contents come back in through setters. Size cases use a fixture of their own,
 * because screen and layout settings have to be in place before the dialog is constructed. One
 * further test scans the style sheets in the Qt resources and needs no dialog.
 */
#include "ui/desktop/view/join_meeting_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>

#include "support/ui_flush.h"
#include "base/variant/variant.h"
#include "orvane_common/utils/schedule.h"
#include "ui/desktop/view/qf_history_list_widget.h"
#include "widget_kit/check_box.h"
#include "widget_kit/meeting_code_edit.h"
#include "widget_kit/qf_label.h"
#include "widget_kit/qf_line_edit.h"
#include "widget_kit/qf_nickname_validator.h"
#include "widget_kit/qf_push_button.h"
#include "widget_kit/qt_ui_util.h"
#include "widget_kit/theme.h"
#include "widget_kit/title_bar.h"

namespace {

using base::variant::Variant;
using join_meeting::JoinMeetingDialog;
using join_meeting::QFHistoryListWidget;

// Builds n history entries whose real and masked codes differ only in the appended index, so a
// test can tell which row it hit. Index 1 gives the code 987654321 and the mask 987****31. From
// index 10 on the suffix has two digits, so those codes are ten digits long.
Variant Items(int n) {
  Variant items = Variant::MakeArray();
  for (int i = 0; i < n; ++i) {
    const std::string digit = std::to_string(i);
    items.Append(Variant{{"meeting_code", "98765432" + digit},
                         {"meeting_code_by_mask", "987****3" + digit},
                         {"subject", "Design review " + digit}});
  }
  return items;
}

// Owns one dialog per test. The accessors below ask the dialog for its inner widgets at every
// call, so no widget pointer is kept beyond the dialog's life.
class JoinMeetingDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog_ = std::make_unique<JoinMeetingDialog>(nullptr, nullptr);
    dialog_->show();
    dialog_->activateWindow();
    // Qt reports a focus widget only for the active window, so the focus checks would fail without
    // this wait. A fatal failure in SetUp also keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
  }
  void TearDown() override {
    // The dialog goes first and the flush follows, so that deletions and events it left pending
    // are worked off before the next test starts.
    dialog_.reset();
    testing_support::FlushUi();
  }

  // Key events have to be sent to the line edit inside the compound widget, as that is the widget
  // which handles typing.
  QLineEdit* code_line() { return dialog_->meeting_code_edit()->GetLineEdit(); }
  QLineEdit* nickname_line() { return dialog_->nickname_edit()->GetLineEdit(); }
  QAbstractButton* arrow() { return dialog_->meeting_code_edit()->GetArrowDownButton(); }

  // Presses the left button with the dialog as receiver, as a press nobody took would come.
  void PressOnDialogAt(const QPoint& global) {
    // The event carries both local and global coordinates, and they must name the same point, so
    // the local one is derived from the global one.
    const QPointF local = dialog_->mapFromGlobal(global);
    QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Sending is synchronous and does not take ownership, so an event on the stack is enough. The
    // dialog is addressed directly, which leaves the decision about the popup to its own check of
    // the position.
    QApplication::sendEvent(dialog_.get(), &press);
  }

  std::unique_ptr<JoinMeetingDialog> dialog_;
};

// ---- layout ----

struct SizeCase {
  int fit_height;  // 0: the screen as it is
  bool business_guide;
  // Expected width: 375, or 440 with business_guide set. The screen height has no influence on it
  // in these cases.
  int width;
  // Expected height: it equals fit_height for 600 and 667 and stays at 667 for a screen of 900.
  int height;
  int side_margin;
};

// Does not reuse JoinMeetingDialogTest, whose SetUp would construct a dialog before a case could
// change the screen or the layout switch.
class JoinMeetingDialogSizeTest : public ::testing::TestWithParam<SizeCase> {
 protected:
  // Both settings are made through static calls and outlive the dialog. Without the reset a screen
  // 600 high or the wide layout would carry over into tests that run later in the process.
  void TearDown() override {
    OVQtUiUtil::SetFitScreenRectOverride(QRect());
    orvane_common::utils::schedule::SetEnableChangeBusinessGuideUi(false);
  }
};

TEST_P(JoinMeetingDialogSizeTest, SizeAndMarginsFollowTheScreenAndTheLayoutSwitch) {
  const SizeCase& c = GetParam();
  // Only the height varies between cases; the width stays at 1280. Both settings are made before
  // the constructor below runs, since the dialog is measured right after it.
  if (c.fit_height > 0) OVQtUiUtil::SetFitScreenRectOverride(QRect(0, 0, 1280, c.fit_height));
  orvane_common::utils::schedule::SetEnableChangeBusinessGuideUi(c.business_guide);
  // The dialog is never shown: panel size and margins are already settled by construction.
  JoinMeetingDialog dialog(nullptr, nullptr);
  EXPECT_EQ(dialog.PanelRect().size(), QSize(c.width, c.height));
  const QMargins margins = dialog.GetMainWidget()->layout()->contentsMargins();
  // The side margins change with the layout switch, 28 or 32, while top 0 and bottom 20 hold for
  // each case.
  EXPECT_EQ(margins, QMargins(c.side_margin, 0, c.side_margin, 20));
}

// The heights lie below, at and above 667, the tallest panel expected here. So 600 checks
// shrinking, 667 the boundary and 900 the cap; 600 and 900 run with both values of the layout
// switch.
INSTANTIATE_TEST_SUITE_P(Sizes, JoinMeetingDialogSizeTest,
                         ::testing::Values(SizeCase{600, false, 375, 600, 28},
                                           SizeCase{600, true, 440, 600, 32},
                                           SizeCase{667, false, 375, 667, 28},
                                           SizeCase{900, false, 375, 667, 28},
                                           SizeCase{900, true, 440, 667, 32}));

// Pins the state of a dialog that has received neither texts nor input, including the names that
// style sheets and accessibility tools can refer to.
TEST_F(JoinMeetingDialogTest, StartsWithJoinDisabledAndTheFocusInTheCodeField) {
  EXPECT_EQ(dialog_->objectName(), QStringLiteral("join_meeting"));
  EXPECT_EQ(dialog_->GetMainWidget()->objectName(), QStringLiteral("join_meeting_dialog"));
  EXPECT_EQ(dialog_->DialogBgColorToken(), "ov_color_background_quaternary");
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("join meeting"));
  EXPECT_FALSE(dialog_->join_button()->isEnabled());
  // Loading state 1 is the resting state. SetJoining(true) turns it into 2, as a later test
  // checks.
  EXPECT_EQ(dialog_->join_button()->GetLoadingState(), 1);
  EXPECT_EQ(dialog_->join_button()->GetButtonType(), 17);
  EXPECT_EQ(dialog_->join_button()->height(), 42);
  EXPECT_EQ(dialog_->meeting_code_edit()->height(), 30);
  EXPECT_EQ(dialog_->nickname_edit()->height(), 30);
  EXPECT_EQ(QApplication::focusWidget(), code_line());
  // With this attribute off, Qt offers no input method composition in the code field.
  EXPECT_FALSE(code_line()->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_EQ(dialog_->meeting_code_edit()->GetClearButton()->accessibleName(),
            QStringLiteral("clear meeting code"));
  EXPECT_EQ(arrow()->accessibleName(), QStringLiteral("historical meeting list"));
  EXPECT_EQ(dialog_->nickname_edit()->GetClearButton()->accessibleName(),
            QStringLiteral("clear nickname"));
  EXPECT_EQ(dialog_->nickname_edit()->PlaceHolderText(),
            QStringLiteral("please input your nickname"));
  EXPECT_EQ(dialog_->meeting_code_label()->property("label-style").toString(),
            QStringLiteral("label__style--black"));
  EXPECT_EQ(dialog_->preview_beauty_label()->objectName(), QStringLiteral("preview_beauty_cam"));
  // Qt::TabFocus lets the keyboard reach the label, while a mouse click does not move the focus to
  // it.
  EXPECT_EQ(dialog_->preview_beauty_label()->focusPolicy(), Qt::TabFocus);
  TitleBar* bar = dialog_->GetTitleBar();
  ASSERT_NE(bar, nullptr);
  // Tab runs from Join to the title bar's buttons.
  dialog_->join_button()->setEnabled(true);
  dialog_->join_button()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(dialog_->join_button(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), bar->GetMinimizeButton());
  QTest::keyClick(bar->GetMinimizeButton(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), bar->GetCloseButton());
}

TEST_F(JoinMeetingDialogTest, NoStyleSheetReachesQtWithAThemeToken) {
  const Variant items = Items(2);
  // The popup is opened so that its widgets are part of the search below.
  dialog_->InitHistoryList(&items);
  // findChildren returns descendants only, so the dialog itself is appended to have its own style
  // sheet checked too.
  const QList<QWidget*> widgets = dialog_->findChildren<QWidget*>() << dialog_.get();
  for (QWidget* widget : widgets) {
    EXPECT_FALSE(widget->styleSheet().contains(QStringLiteral("ov_color_")))
        << widget->metaObject()->className() << " " << widget->objectName().toStdString();
  }
  // Guards the loop above against passing for the wrong reason: if no style sheet had been
  // applied, no token could be found either.
  EXPECT_FALSE(dialog_->GetMainWidget()->styleSheet().isEmpty());
}

// Works on the resource files themselves, so an unknown token or a missing image is found even
// when no widget currently uses the rule. It needs no dialog and hence no fixture.
TEST(JoinMeetingResourcesTest, EveryThemeTokenOfTheStyleSheetsIsKnown) {
  // The word boundary and the greedy class take a token as a whole. From
  // "ov_color_background_quaternary;" the match is everything up to the semicolon.
  static const QRegularExpression token(QStringLiteral("\\bov_color_[A-Za-z0-9_]+"));
  for (const char* path :
       {":/qss/join_meeting_dialog", ":/qss/history_list_widget", ":/qss/common_scroll_bar"}) {
    QFile file(QString::fromLatin1(path));
    // Fatal on purpose: an unreadable file would yield an empty text, and both scans below would
    // pass without looking at anything.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    const QString qss = QString::fromUtf8(file.readAll());
    for (auto it = token.globalMatch(qss); it.hasNext();) {
      const QString name = it.next().captured();
      EXPECT_TRUE(HasThemeToken(name)) << path << ": " << name.toStdString();
    }
    // Captures the resource path inside url(...), beginning with its colon. A quoted path or one
    // without a leading colon does not match and is not checked.
    static const QRegularExpression image(QStringLiteral("url\\((:[^)]+)\\)"));
    for (auto it = image.globalMatch(qss); it.hasNext();) {
      const QString image_path = it.next().captured(1);
      EXPECT_TRUE(QFile::exists(image_path)) << path << ": " << image_path.toStdString();
    }
  }
}

// ---- meeting code and join ----

TEST_F(JoinMeetingDialogTest, TypingAValidCodeEnablesJoinAndTheCodeLeavesWithoutSpaces) {
  // The spy has to be connected before the click, because it records only signals emitted after
  // its construction.
  QSignalSpy joins(dialog_.get(), &JoinMeetingDialog::JoinMeeting);
  // Three groups typed with spaces hold 8 digits, one short of the 9 that enable Join. The spaces
  // do not count, so the next digit tips it.
  QTest::keyClicks(code_line(), "123 456 78");
  EXPECT_FALSE(dialog_->join_button()->isEnabled());
  QTest::keyClicks(code_line(), "9");
  EXPECT_TRUE(dialog_->join_button()->isEnabled());
  EXPECT_EQ(dialog_->GetMeetingCode(), QStringLiteral("123456789"));
  QTest::keyClicks(nickname_line(), "Ada");
  dialog_->auto_camera_check()->setChecked(true);
  dialog_->use_current_nickname_check()->setChecked(true);
  QTest::mouseClick(dialog_->join_button(), Qt::LeftButton);
  ASSERT_EQ(joins.count(), 1);
  // The arguments are read by position. Only the camera and nickname boxes were checked, so
  // exactly args 3 and 6 are true, and a swapped pair of flags would show.
  const QList<QVariant> args = joins.at(0);
  EXPECT_EQ(args.at(0).toString(), QStringLiteral("123456789"));
  EXPECT_EQ(args.at(1).toString(), QStringLiteral("Ada"));
  EXPECT_FALSE(args.at(2).toBool());  // audio
  EXPECT_TRUE(args.at(3).toBool());   // camera
  EXPECT_FALSE(args.at(4).toBool());  // microphone
  EXPECT_FALSE(args.at(5).toBool());  // beauty
  EXPECT_TRUE(args.at(6).toBool());   // use nickname
  // Deleting one digit goes back to 8, which shows that Join follows the text in both directions.
  QTest::keyClick(code_line(), Qt::Key_Backspace);
  EXPECT_FALSE(dialog_->join_button()->isEnabled());
}

TEST_F(JoinMeetingDialogTest, EnterJoinsOnlyWhileJoinIsEnabled) {
  QSignalSpy joins(dialog_.get(), &JoinMeetingDialog::JoinMeeting);
  // With an empty code field Join is disabled, and Return in either field must not bypass that.
  for (QLineEdit* line : {code_line(), nickname_line()}) QTest::keyClick(line, Qt::Key_Return);
  EXPECT_EQ(joins.count(), 0);
  QTest::keyClicks(code_line(), "123456789");
  // Return on the main keys and Enter on the keypad are different Qt keys, so each is used once,
  // in different fields.
  QTest::keyClick(code_line(), Qt::Key_Return);
  QTest::keyClick(nickname_line(), Qt::Key_Enter);
  // The dialog does not lock itself after a join. Nobody calls SetJoining(true) here, so the
  // second Enter gets through as well; guarding against repeated joins is left to the owner.
  EXPECT_EQ(joins.count(), 2) << "one join per Enter";
  EXPECT_TRUE(dialog_->isVisible());
}

// SetJoining is the owner's means of locking the dialog, and its effect has to be fully
// reversible: both fields and the loading state return to their initial values.
TEST_F(JoinMeetingDialogTest, SetJoiningLocksTheFieldsAndShowsLoading) {
  dialog_->SetJoining(true);
  EXPECT_EQ(dialog_->join_button()->GetLoadingState(), 2);
  EXPECT_FALSE(dialog_->meeting_code_edit()->isEnabled());
  EXPECT_FALSE(dialog_->nickname_edit()->isEnabled());
  dialog_->SetJoining(false);
  EXPECT_EQ(dialog_->join_button()->GetLoadingState(), 1);
  EXPECT_TRUE(dialog_->meeting_code_edit()->isEnabled());
  EXPECT_TRUE(dialog_->nickname_edit()->isEnabled());
}

// ---- history popup ----

TEST_F(JoinMeetingDialogTest, APickShowsTheMaskedCodeJoinsWithTheRealOneAndAnEditClearsIt) {
  // Follows one pick through the dialog: the field shows the mask, GetMeetingCode returns the real
  // code, and editing the field drops the link between the two.
  QSignalSpy picks(dialog_.get(), &JoinMeetingDialog::HistoryListItemClicked);
  const Variant items = Items(3);
  dialog_->InitHistoryList(&items);
  QFHistoryListWidget* popup = dialog_->history_list();
  ASSERT_NE(popup, nullptr);
  const QRect field = dialog_->meeting_code_edit()->geometry();
  // Sharing the parent with the code field puts both geometries in the same coordinates, which the
  // position check below depends on.
  EXPECT_EQ(popup->parentWidget(), dialog_->meeting_code_edit()->parentWidget());
  EXPECT_EQ(popup->objectName(), QStringLiteral("history_list_"));
  // QRect::bottom() is y + height - 1, so the added 1 reaches the first line below the field and 4
  // is the gap. A field at y 100 and 30 high has bottom 129, which puts the popup at 134.
  EXPECT_EQ(popup->geometry().topLeft(), QPoint(field.x(), field.bottom() + 1 + 4));
  EXPECT_EQ(popup->width(), field.width());
  // Three rows of 30 plus 38 for the rest give 128, which stays below the height limit tested
  // further down.
  EXPECT_EQ(popup->height(), 3 * 30 + 38);
  EXPECT_TRUE(popup->isVisible());

  QListWidget* list = popup->list();
  QWidget* row = list->itemWidget(list->item(1));
  QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
  EXPECT_EQ(dialog_->meeting_code_edit()->GetText(), QStringLiteral("987****31"));
  EXPECT_EQ(dialog_->GetMeetingCode(), QStringLiteral("987654321"));
  EXPECT_TRUE(dialog_->join_button()->isEnabled());
  ASSERT_EQ(picks.count(), 1);
  EXPECT_EQ(picks.at(0).at(0).toInt(), 1);
  EXPECT_EQ(picks.at(0).at(1).toString(), QStringLiteral("987654321"));
  EXPECT_EQ(picks.at(0).at(2).toString(), QStringLiteral("987****31"));
  // The pick closes the popup, and the focus goes back to the code field so that typing can
  // continue there.
  EXPECT_EQ(dialog_->history_list(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), code_line());

  // One key replaces the whole mask instead of being appended to it: the code becomes "5", not
  // "987****315", and the remembered real code is emptied.
  QTest::keyClicks(code_line(), "5");
  EXPECT_TRUE(dialog_->HistoryMeetingCode().isEmpty());
  EXPECT_EQ(dialog_->GetMeetingCode(), QStringLiteral("5"));
}

TEST_F(JoinMeetingDialogTest, TheDownArrowOpensThroughTheOwnerAndClosesByItself) {
  QSignalSpy asks(dialog_.get(), &JoinMeetingDialog::HistoryListBtnClicked);
  QTest::mouseClick(arrow(), Qt::LeftButton);
  ASSERT_EQ(asks.count(), 1);
  // The arrow merely asks. Nothing opens until the owner answers the signal with InitHistoryList.
  EXPECT_EQ(dialog_->history_list(), nullptr) << "the owner brings the items";
  const Variant items = Items(1);
  dialog_->InitHistoryList(&items);
  // A QPointer turns null when the widget is destroyed, which lets the test observe the later
  // deletion.
  QPointer<QFHistoryListWidget> popup = dialog_->history_list();
  ASSERT_NE(popup, nullptr);
  // Opening again while open refills the same popup.
  const Variant more = Items(4);
  dialog_->InitHistoryList(&more);
  EXPECT_EQ(dialog_->history_list(), popup.data());
  EXPECT_EQ(popup->list()->count(), 4);

  // While the popup is open, the arrow closes it and sends no second request, so the count stays
  // at 1.
  QTest::mouseClick(arrow(), Qt::LeftButton);
  EXPECT_EQ(asks.count(), 1);
  EXPECT_EQ(dialog_->history_list(), nullptr);
  // The dialog forgets the popup at once, but the object is required to be gone only after pending
  // events have run.
  testing_support::FlushUi();
  EXPECT_TRUE(popup.isNull());
  // A null item list opens nothing.
  dialog_->InitHistoryList(nullptr);
  EXPECT_EQ(dialog_->history_list(), nullptr);
}

// Checks how the dialog decides by position. The arrow is exempt because it toggles the popup
// itself: if the press had already closed it, the click would ask for a new one.
TEST_F(JoinMeetingDialogTest, APressOnTheDialogClosesThePopupUnlessItHitsThePopupOrTheArrow) {
  struct Case {
    const char* where;
    // A function instead of a ready point, because the position inside the popup exists only after
    // the popup was opened in the loop.
    QPoint (*global)(JoinMeetingDialog&);
    bool stays_open;
  };
  const Case cases[] = {
      {"inside the popup",
       [](JoinMeetingDialog& d) { return d.history_list()->mapToGlobal(QPoint(10, 10)); }, true},
      {"on the arrow",
       [](JoinMeetingDialog& d) {
         QAbstractButton* a = d.meeting_code_edit()->GetArrowDownButton();
         return a->mapToGlobal(a->rect().center());
       },
       true},
      {"elsewhere", [](JoinMeetingDialog& d) { return d.join_button()->mapToGlobal(QPoint(5, 5)); },
       false},
  };
  const Variant items = Items(2);
  for (const Case& c : cases) {
    dialog_->InitHistoryList(&items);
    ASSERT_NE(dialog_->history_list(), nullptr);
    PressOnDialogAt(c.global(*dialog_));
    EXPECT_EQ(dialog_->history_list() != nullptr, c.stays_open) << c.where;
    // Starts the next round without a popup. After the "elsewhere" case it is already closed, so
    // this call must also work with nothing open.
    dialog_->CloseHistoryList();
  }
  // A real click on an empty spot of the window.
  dialog_->InitHistoryList(&items);
  QWidget* main = dialog_->GetMainWidget();
  // Here the click is sent to the main widget and has to travel up to the dialog, unlike the
  // direct delivery in the table above.
  QTest::mouseClick(main, Qt::LeftButton, {}, QPoint(main->width() / 2, main->height() - 90));
  EXPECT_EQ(dialog_->history_list(), nullptr);
}

TEST_F(JoinMeetingDialogTest, EscapeAndTheCleanRowCloseThePopup) {
  QSignalSpy cleans(dialog_.get(), &JoinMeetingDialog::CleanHistoryListClicked);
  const Variant items = Items(2);
  dialog_->InitHistoryList(&items);
  // The key goes to the list inside the popup, so it must be consumed there. If it travelled on to
  // the window, it could close the window as well.
  QTest::keyClick(dialog_->history_list()->list(), Qt::Key_Escape);
  EXPECT_EQ(dialog_->history_list(), nullptr);
  EXPECT_TRUE(dialog_->isVisible()) << "Esc in the popup does not close the window";
  EXPECT_EQ(QApplication::focusWidget(), code_line());

  dialog_->InitHistoryList(&items);
  // The popup's label serves as the clean row: a click reports the wish to clear the history and
  // closes the popup.
  QTest::mouseClick(dialog_->history_list()->label(), Qt::LeftButton);
  EXPECT_EQ(cleans.count(), 1);
  EXPECT_EQ(dialog_->history_list(), nullptr);
}

TEST_F(JoinMeetingDialogTest, ThePopupIsAtMostAThirdOfTheDialogHigh) {
  const Variant items = Items(12);
  dialog_->InitHistoryList(&items);
  // Twelve rows would need 12 * 30 + 38 = 398, so the limit applies. For a panel 667 high it is
  // 222, as the cast cuts off the fraction.
  EXPECT_EQ(dialog_->history_list()->height(), static_cast<int>(dialog_->PanelHeight() / 3.0f));
  EXPECT_EQ(dialog_->history_list()->list()->item(0)->sizeHint().width(),
            dialog_->meeting_code_edit()->width() - 14);
}

// ---- texts and setters ----

TEST_F(JoinMeetingDialogTest, UpdateUiDataAppliesTheTexts) {
  struct Case {
    // An empty string and an absent key are kept as separate cases; both fall back to the text of
    // title_join_meeting.
    const char* next;  // null: no "join_meeting_next" key
    const char* button;
  };
  const Case cases[] = {{"Next", "Next"}, {"", "Join Meeting"}, {nullptr, "Join Meeting"}};
  for (const Case& c : cases) {
    Variant texts{{"title_join_meeting", "Join Meeting"},
                  {"place_holder_meeting_code", "Meeting code"},
                  {"place_holder_nickname", "Name"},
                  {"title_meeting_code", "Code"},
                  {"title_nick_name", "Your name"},
                  {"title_setting", "Settings"},
                  {"title_auto_audio", "Audio"},
                  {"title_auto_camera", "Camera"},
                  {"title_auto_mic", "Mic"},
                  {"title_auto_beauty", "Beauty"},
                  {"click_preview_camera", "Preview"},
                  {"preview_camera_desc", " the filter"},
                  {"title_audio_detect", "Test audio"},
                  {"clean_all", "Clear"}};
    // Left out for the null case, so the map really lacks the key instead of holding an empty
    // value.
    if (c.next) texts.Set("join_meeting_next", c.next);
    dialog_->UpdateUiData(&texts);
    EXPECT_EQ(dialog_->join_button()->text().toStdString(), c.button);
  }
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Join Meeting"));
  EXPECT_EQ(dialog_->meeting_code_edit()->PlaceHolderText(), QStringLiteral("Meeting code"));
  EXPECT_EQ(dialog_->nickname_edit()->PlaceHolderText(), QStringLiteral("Name"));
  EXPECT_EQ(dialog_->meeting_code_label()->text(), QStringLiteral("Code"));
  EXPECT_EQ(dialog_->nickname_label()->text(), QStringLiteral("Your name"));
  EXPECT_EQ(dialog_->setting_label()->text(), QStringLiteral("Settings"));
  EXPECT_EQ(dialog_->auto_audio_check()->FullText(), QStringLiteral("Audio"));
  EXPECT_EQ(dialog_->auto_camera_check()->FullText(), QStringLiteral("Camera"));
  EXPECT_EQ(dialog_->auto_mic_check()->FullText(), QStringLiteral("Mic"));
  EXPECT_EQ(dialog_->auto_beauty_check()->FullText(), QStringLiteral("Beauty"));
  EXPECT_EQ(dialog_->audio_detect_label()->text(), QStringLiteral("Test audio"));
  // The accessible name joins click_preview_camera and preview_camera_desc without adding a
  // separator. The space comes from the second text itself.
  EXPECT_EQ(dialog_->preview_beauty_label()->accessibleName(),
            QStringLiteral("Preview the filter"));
  EXPECT_EQ(dialog_->clean_history_text(), QStringLiteral("Clear"));
  // The clean text arrived before any popup existed, so the dialog has to keep it and hand it to
  // each popup it opens later.
  const Variant items = Items(1);
  dialog_->InitHistoryList(&items);
  EXPECT_EQ(dialog_->history_list()->label()->text(), QStringLiteral("Clear"));

  // Without the title the button keeps its text; a value that is no map changes nothing.
  const Variant only_next{{"join_meeting_next", "Go"}};
  // The button text is touched only when title_join_meeting is present, so "Go" on its own has no
  // effect.
  dialog_->UpdateUiData(&only_next);
  EXPECT_EQ(dialog_->join_button()->text(), QStringLiteral("Join Meeting"));
  const Variant not_a_map("Join Meeting!");
  dialog_->UpdateUiData(&not_a_map);
  dialog_->UpdateUiData(nullptr);
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Join Meeting"));
}

TEST_F(JoinMeetingDialogTest, TheCustomNicknameSwitchFollowsItsMap) {
  struct Case {
    Variant map;
    bool visible;
    bool checked;
  };
  // An absent visibility key counts as hidden, and then the switch value is not applied: the third
  // map says true, yet the box stays unchecked. An explicit false hides the box but still applies
  // the value.
  const Case cases[] = {
      {Variant{{"custom_nickname_switch_visible", true},
               {"custom_nickname_switch", true},
               {"custom_nickname_switch_title", "Remember my name"}},
       true, true},
      {Variant{{"custom_nickname_switch_visible", false}, {"custom_nickname_switch", true}}, false,
       true},
      {Variant{{"custom_nickname_switch", true}}, false, false},
      {Variant(), false, false},
  };
  for (const Case& c : cases) {
    // Unchecks the box first, so that a checked state can come only from the map of this round and
    // not from the one before.
    dialog_->use_current_nickname_check()->setChecked(false);
    dialog_->SetCustomNicknameSwitch(&c.map);
    EXPECT_EQ(dialog_->use_current_nickname_check()->isVisible(), c.visible) << c.map.ToLogString();
    EXPECT_EQ(dialog_->use_current_nickname_check()->isChecked(), c.checked) << c.map.ToLogString();
  }
  // Makes the box visible again, so that hiding it by a null pointer is a change the last check
  // can see.
  dialog_->SetCustomNicknameSwitch(&cases[0].map);
  EXPECT_EQ(dialog_->use_current_nickname_check()->FullText(), QStringLiteral("Remember my name"));
  dialog_->SetCustomNicknameSwitch(nullptr);
  EXPECT_FALSE(dialog_->use_current_nickname_check()->isVisible());
}

TEST_F(JoinMeetingDialogTest, ANewNicknameMaximumReplacesTheOldOne) {
  dialog_->SetNicknameMaxLength(10);
  dialog_->SetNicknameMaxLength(3);
  // The validators are children of the line edit, so an old one left behind would be counted here.
  // The limit of 3 then cuts six typed letters to "abc".
  EXPECT_EQ(nickname_line()->findChildren<QFNicknameValidator*>().size(), 1);
  QTest::keyClicks(nickname_line(), "abcdef");
  EXPECT_EQ(dialog_->nickname_edit()->GetText(), QStringLiteral("abc"));
}

TEST_F(JoinMeetingDialogTest, CheckBoxSignalsFollowEveryStateChange) {
  using Getter = CheckBox* (JoinMeetingDialog::*)() const;
  using Signal = void (JoinMeetingDialog::*)(bool);
  struct Case {
    // Getter and signal are held as member pointers, which lets one loop check each box against
    // its own signal and catches a wrong pairing.
    Getter box;
    Signal signal;
  };
  const Case cases[] = {
      {&JoinMeetingDialog::auto_beauty_check, &JoinMeetingDialog::FaceBeautyCheckChanged},
      {&JoinMeetingDialog::auto_audio_check, &JoinMeetingDialog::AutoConnectAudioCheckChanged},
      {&JoinMeetingDialog::use_current_nickname_check,
       &JoinMeetingDialog::UseCurrentNicknameJoinMeetingCheckChanged},
      {&JoinMeetingDialog::auto_camera_check, &JoinMeetingDialog::AutoOpenCameraCheckChanged},
      {&JoinMeetingDialog::auto_mic_check, &JoinMeetingDialog::AutoOpenMicrophoneCheckChanged},
  };
  for (const Case& c : cases) {
    QSignalSpy spy(dialog_.get(), c.signal);
    CheckBox* box = (dialog_.get()->*c.box)();
    // Setting the box from code and clicking it both have to emit, giving true and then false. A
    // caller that sets a box without wanting the signal handled must deal with that itself.
    box->setChecked(true);
    // Aims near the left edge, because the middle of a wide check box may lie beside its box and
    // text.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    ASSERT_EQ(spy.count(), 2) << box->objectName().toStdString();
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
  }
}

// Both links are labels, so their clicks reach the owner only through these two signals.
TEST_F(JoinMeetingDialogTest, TheLinksReportTheirClicks) {
  QSignalSpy beauty(dialog_.get(), &JoinMeetingDialog::ShowFacebeautySetting);
  QSignalSpy audio(dialog_.get(), &JoinMeetingDialog::AudioDetectClicked);
  QTest::mouseClick(dialog_->preview_beauty_label(), Qt::LeftButton);
  dialog_->audio_detect_label()->setText(QStringLiteral("Test audio"));
  QTest::mouseClick(dialog_->audio_detect_label(), Qt::LeftButton);
  EXPECT_EQ(beauty.count(), 1);
  EXPECT_EQ(audio.count(), 1);
}

}  // namespace
