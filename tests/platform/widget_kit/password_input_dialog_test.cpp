/*
 * Checks a password dialog that reports what the user does and leaves the decisions to its owner.
 * A fixture shows a fresh dialog for each test; setters are called on it, keys and clicks are sent
 * to its inner widgets, and signal spies count what comes out. Changes made by the program must
 * stay silent, while input from the user is signalled. The enabled state of the two buttons also
 * governs the keyboard and title bar routes that stand for them.
 */
#include "widget_kit/password_input_dialog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "widget_kit/check_box.h"
#include "widget_kit/qf_line_edit.h"
#include "widget_kit/qf_push_button.h"
#include "widget_kit/title_bar.h"

namespace {

class PasswordInputDialogTest : public ::testing::Test {
 protected:
  // Shown up front, because isVisible() on a child is true only when its window is shown as well.
  void SetUp() override { dialog_.show(); }

  QLineEdit* field() { return dialog_.password_edit()->GetLineEdit(); }

  PasswordInputDialog dialog_{nullptr, nullptr};
};

TEST_F(PasswordInputDialogTest, SettersShowWhatTheyAreGiven) {
  dialog_.SetTitle(QStringLiteral("Meeting password"));
  dialog_.SetPswPlaceHolder(QStringLiteral("6 digits"));
  dialog_.SetCancelBtnText(QStringLiteral("Not now"));
  dialog_.SetConfirmBtnText(QStringLiteral("Join"));
  dialog_.SetCancelBtnEnable(false);
  dialog_.SetConfirmBtnEnable(false);
  dialog_.SetRememberPasswordCheckBoxTitle(QStringLiteral("Remember"));
  dialog_.SetRememberPasswordCheckBoxVisible(true);
  dialog_.SetRememberPasswordCheckBoxChecked(true);
  dialog_.SetPswText(QStringLiteral("secret"));

  EXPECT_EQ(dialog_.GetTitleBar()->Title(), QStringLiteral("Meeting password"));
  EXPECT_EQ(field()->placeholderText(), QStringLiteral("6 digits"));
  EXPECT_EQ(field()->echoMode(), QLineEdit::Password);
  EXPECT_EQ(dialog_.cancel_button()->text(), QStringLiteral("Not now"));
  EXPECT_EQ(dialog_.confirm_button()->text(), QStringLiteral("Join"));
  EXPECT_FALSE(dialog_.cancel_button()->isEnabled());
  EXPECT_FALSE(dialog_.confirm_button()->isEnabled());
  EXPECT_EQ(dialog_.remember_check()->text(), QStringLiteral("Remember"));
  EXPECT_TRUE(dialog_.remember_check()->isVisible());
  EXPECT_TRUE(dialog_.GetRememberPasswordCheckBoxCheckState());
  EXPECT_EQ(dialog_.GetPswText(), QStringLiteral("secret"));
  // A token name left in the style sheet would mean that a colour was not replaced by its value.
  EXPECT_FALSE(dialog_.GetMainWidget()->styleSheet().contains(QStringLiteral("ov_color_")));
}

TEST_F(PasswordInputDialogTest, OnlyTheUsersInputIsReported) {
  // The spies are attached before the setters run, so a signal caused by the program would be
  // counted.
  QSignalSpy input(&dialog_, &PasswordInputDialog::InputChanged);
  QSignalSpy remember(&dialog_, &PasswordInputDialog::RememberPasswordCheckStateChanged);
  dialog_.SetPswText(QStringLiteral("from program"));
  dialog_.SetRememberPasswordCheckBoxVisible(true);
  dialog_.SetRememberPasswordCheckBoxChecked(true);
  EXPECT_EQ(input.count(), 0);
  EXPECT_EQ(remember.count(), 0);

  field()->clear();
  QTest::keyClicks(field(), "12");
  // One signal per typed character: "1", then "12".
  ASSERT_EQ(input.count(), 2);
  EXPECT_EQ(input.last().at(0).toString(), QStringLiteral("12"));
  // On the indicator, at the box's left.
  QTest::mouseClick(dialog_.remember_check(), Qt::LeftButton, {},
                    QPoint(8, dialog_.remember_check()->height() / 2));
  ASSERT_EQ(remember.count(), 1);
  // The program had checked the box, so the user's click unchecks it and the signal carries false.
  EXPECT_FALSE(remember.at(0).at(0).toBool());
}

// Qt tells the main Return key from the keypad's Enter. Return is tried while confirming is
// disabled, Enter once it is enabled.
TEST_F(PasswordInputDialogTest, EnterConfirmsOnlyWhileConfirmIsEnabled) {
  QSignalSpy confirms(&dialog_, &PasswordInputDialog::ConfirmBtnClicked);
  dialog_.SetConfirmBtnEnable(false);
  QTest::keyClick(field(), Qt::Key_Return);
  EXPECT_EQ(confirms.count(), 0);
  dialog_.SetConfirmBtnEnable(true);
  QTest::keyClick(field(), Qt::Key_Enter);
  EXPECT_EQ(confirms.count(), 1);
  QTest::mouseClick(dialog_.confirm_button(), Qt::LeftButton);
  EXPECT_EQ(confirms.count(), 2);
}

TEST_F(PasswordInputDialogTest, CancelEscAndTheCloseBoxAskAndLeaveClosingToTheOwner) {
  struct Way {
    const char* name;
    void (*act)(PasswordInputDialog&);
  };
  const Way ways[] = {
      {"cancel",
       [](PasswordInputDialog& d) { QTest::mouseClick(d.cancel_button(), Qt::LeftButton); }},
      {"escape",
       [](PasswordInputDialog& d) {
         QTest::keyClick(d.password_edit()->GetLineEdit(), Qt::Key_Escape);
       }},
      {"close box",
       [](PasswordInputDialog& d) {
         QTest::mouseClick(d.GetTitleBar()->GetCloseButton(), Qt::LeftButton);
       }},
  };
  for (const Way& way : ways) {
    for (bool enabled : {true, false}) {
      dialog_.SetCancelBtnEnable(enabled);
      // A new spy for each round starts its count at zero.
      QSignalSpy cancels(&dialog_, &PasswordInputDialog::CancelBtnClicked);
      way.act(dialog_);
      // Gives a close posted to the event loop the chance to run, so the visibility check would
      // catch it.
      QCoreApplication::processEvents();
      // Disabling the cancel button silences Escape and the close box as well, and in neither
      // state does the dialog close itself.
      EXPECT_EQ(cancels.count(), enabled ? 1 : 0) << way.name << " enabled=" << enabled;
      EXPECT_TRUE(dialog_.isVisible()) << way.name;
    }
  }
}

// The pattern filters key by key. For "[0-9]{0,6}", typing "12a34567" drops the "a", accepts
// digits up to "123456" and refuses the 7 as a seventh. An empty or malformed pattern lifts the
// limit, including the one left by the previous case.
TEST_F(PasswordInputDialogTest, PatternLimitsWhatCanBeTyped) {
  struct Case {
    const char* pattern;
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {"[0-9]{0,6}", "12a34567", "123456"},
      {"[A-Za-z0-9]*", "ab-12", "ab12"},
      {"", "a-b", "a-b"},
      {"[0-9", "x1", "x1"},  // broken: no rule
  };
  for (const Case& c : cases) {
    dialog_.SetPswPattern(QString::fromLatin1(c.pattern));
    // The field is cleared because the dialog, and so its text, is shared by all the cases.
    field()->clear();
    QTest::keyClicks(field(), QString::fromLatin1(c.typed));
    EXPECT_EQ(dialog_.GetPswText(), QString::fromLatin1(c.kept)) << c.pattern;
  }
}

}  // namespace
