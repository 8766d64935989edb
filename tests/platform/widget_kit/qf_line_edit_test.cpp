/*
 * Drives QFLineEdit and MeetingCodeEdit with real key and mouse events sent to their inner line
 * edit and buttons, then compares the text, the signals and the callbacks. A rule runs through
 * both halves: an edit by the user is reported, while text set by the program is reported only if
 * the caller asks for it. The meeting code tests add grouping by three digits, length limits, the
 * caret position and masked codes. Tests that count reports do so cumulatively, so their steps
 * depend on the order.
 */
#include "widget_kit/qf_line_edit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "widget_kit/meeting_code_edit.h"

namespace {

// The flags are bits: 1 adds the clear button, 2 the arrow button, and 3 both. A button that was
// not asked for is not created, and its getter answers null.
struct FlagCase {
  int flags;
  bool has_clear;
  bool has_arrow;
};

class QFLineEditFlagsTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(QFLineEditFlagsTest, FlagsChooseTheButtons) {
  const FlagCase& c = GetParam();
  QFLineEdit edit(c.flags);
  EXPECT_EQ(edit.GetClearButton() != nullptr, c.has_clear);
  EXPECT_EQ(edit.GetArrowDownButton() != nullptr, c.has_arrow);
  // The field is never shown in this test, so this getter answers for the button's setting and not
  // for what is on the screen.
  EXPECT_EQ(edit.IsArrowDownBtnVisible(), c.has_arrow);
}

INSTANTIATE_TEST_SUITE_P(Flags, QFLineEditFlagsTest,
                         ::testing::Values(FlagCase{0, false, false}, FlagCase{1, true, false},
                                           FlagCase{2, false, true}, FlagCase{3, true, true}));

TEST(QFLineEditTest, ClearButtonShowsWithTextAndEmptiesTheFieldAsAnEdit) {
  QFLineEdit edit(QFLineEdit::kFlagClearButton);
  edit.show();
  QSignalSpy changes(&edit, &QFLineEdit::InputChanged);
  EXPECT_FALSE(edit.GetClearButton()->isVisible());
  // Each key is an edit of its own, so three keys give three signals.
  QTest::keyClicks(edit.GetLineEdit(), "abc");
  EXPECT_TRUE(edit.GetClearButton()->isVisible());
  ASSERT_EQ(changes.count(), 3);

  // The text is still "abc", so only the disabled state can hide the button here. The click below
  // needs it back.
  edit.setEnabled(false);
  EXPECT_FALSE(edit.GetClearButton()->isVisible()) << "a disabled field cannot be cleared";
  edit.setEnabled(true);

  QTest::mouseClick(edit.GetClearButton(), Qt::LeftButton);
  EXPECT_EQ(edit.GetText(), QString());
  EXPECT_FALSE(edit.GetClearButton()->isVisible());
  // Clearing counts as one edit: a fourth signal, carrying the empty text.
  ASSERT_EQ(changes.count(), 4);
  EXPECT_EQ(changes.last().at(0).toString(), QString());
}

TEST(QFLineEditTest, SetTextReportsOnlyWithItsFlag) {
  QFLineEdit edit;
  QSignalSpy changes(&edit, &QFLineEdit::InputChanged);
  // The second argument decides whether InputChanged is emitted; the text changes either way.
  edit.SetText(QStringLiteral("quiet"), false);
  EXPECT_EQ(edit.GetText(), QStringLiteral("quiet"));
  EXPECT_EQ(changes.count(), 0);
  edit.SetText(QStringLiteral("loud"), true);
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes.at(0).at(0).toString(), QStringLiteral("loud"));
}

TEST(QFLineEditTest, ArrowButtonReportsClicksAndCanBeHidden) {
  QFLineEdit edit(QFLineEdit::kFlagArrowDownButton);
  edit.show();
  QSignalSpy clicks(&edit, &QFLineEdit::ArrowDownBtnClicked);
  QTest::mouseClick(edit.GetArrowDownButton(), Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
  // Without a focus policy the button cannot take the focus from the field when it is clicked.
  EXPECT_EQ(edit.GetArrowDownButton()->focusPolicy(), Qt::NoFocus);
  edit.SetArrowDownBtnVisible(false);
  EXPECT_FALSE(edit.GetArrowDownButton()->isVisible());
  EXPECT_FALSE(edit.IsArrowDownBtnVisible());
}

TEST(QFLineEditTest, EnterIsReportedAndNeverReachesTheDialogsDefaultButton) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* edit = new QFLineEdit();
  auto* button = new QPushButton(QStringLiteral("default"));
  // A QDialog clicks its default button when a Return or Enter key event reaches it, so a click
  // counted here would mean that the field had let the key through.
  button->setDefault(true);
  layout->addWidget(edit);
  layout->addWidget(button);
  dialog.show();
  QSignalSpy enters(edit, &QFLineEdit::EnterKeyPressed);
  QSignalSpy default_clicks(button, &QPushButton::clicked);
  // Return is the main key and Enter the one on the keypad; Qt tells them apart, so both are
  // tried.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    QTest::keyClick(edit->GetLineEdit(), key);
  }
  EXPECT_EQ(enters.count(), 2);
  EXPECT_EQ(default_clicks.count(), 0);
  EXPECT_TRUE(dialog.isVisible());
}

TEST(QFLineEditTest, FrameCarriesTheFocusOfItsField) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* edit = new QFLineEdit();
  auto* other = new QFLineEdit();
  layout->addWidget(edit);
  layout->addWidget(other);
  window.show();
  window.activateWindow();
  // Keyboard focus moves between widgets only in an active window, so the checks below would mean
  // nothing before this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QSignalSpy focus(edit, &QFLineEdit::FocusChanged);
  edit->GetLineEdit()->setFocus();
  EXPECT_TRUE(edit->property("focused").toBool());
  // Giving the focus to the second field is what takes it from the first; the last signal must
  // then carry false.
  other->GetLineEdit()->setFocus();
  EXPECT_FALSE(edit->property("focused").toBool());
  ASSERT_FALSE(focus.isEmpty());
  EXPECT_FALSE(focus.last().at(0).toBool());
  // Colour tokens have to be resolved before the sheet is set, since Qt does not know these names.
  EXPECT_FALSE(edit->styleSheet().contains(QStringLiteral("ov_color_")));
}

// ---- MeetingCodeEdit ----

struct TypingCase {
  const char* typed;
  // What the field displays, with a space after each full group of three; the code below holds the
  // same digits without spaces.
  const char* shown;
  const char* code;
  bool valid;  // with the default lengths 9 to 12
};

class MeetingCodeTypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(MeetingCodeTypingTest, KeepsDigitsInGroupsOfThree) {
  const TypingCase& c = GetParam();
  MeetingCodeEdit edit;
  edit.show();
  std::vector<QString> reported;
  edit.RegisterMeetingCodeChangeCallback([&](const QString& code) { reported.push_back(code); });
  // The characters arrive one by one, so the text is filtered and grouped again after each key and
  // not just once at the end.
  QTest::keyClicks(edit.GetLineEdit(), QString::fromUtf8(c.typed));
  EXPECT_EQ(edit.GetText(), QString::fromUtf8(c.shown));
  EXPECT_EQ(edit.GetMeetingCode(), QString::fromUtf8(c.code));
  EXPECT_EQ(edit.IsMeetingCodeValid(), c.valid);
  // Typing only blanks leaves the code empty and may report nothing, so the last report is
  // compared only where there is one.
  if (!reported.empty()) {
    EXPECT_EQ(reported.back(), QString::fromUtf8(c.code));
  }
}

// For "12a3-4" the letter and the hyphen are dropped, which leaves 1234: shown as "123 4" and
// invalid, as four digits are fewer than nine. Typing the spaces or leaving them out gives the
// same result.
INSTANTIATE_TEST_SUITE_P(
    Typing, MeetingCodeTypingTest,
    ::testing::Values(TypingCase{"123 456 789", "123 456 789", "123456789", true},
                      TypingCase{"123456789", "123 456 789", "123456789", true},
                      TypingCase{"12345678", "123 456 78", "12345678", false},
                      TypingCase{"12a3-4", "123 4", "1234", false},
                      // Typing stops at the maximum of 12 digits.
                      TypingCase{"1234567890123", "123 456 789 012", "123456789012", true},
                      TypingCase{"   ", "", "", false}));

TEST(MeetingCodeEditTest, ValidityFollowsTheLengthLimits) {
  struct Case {
    int min;
    int max;
    const char* text;
    bool valid;
  };
  // Both limits are inclusive: 9 and 12 digits pass, 8 and 13 fail, and 11 fail once the maximum
  // is 10. The masked code has five digits among its nine characters and is valid all the same.
  const Case cases[] = {
      {9, 12, "123456789", true},
      {9, 12, "12345678", false},
      {9, 12, "123456789012", true},
      {9, 12, "1234567890123", false},
      {9, 10, "12345678901", false},
      {6, 12, "123456", true},
      {9, 12, "", false},
      {9, 12, "123****89", true},
  };
  for (const Case& c : cases) {
    MeetingCodeEdit edit;
    edit.SetMeetingCodeMinLength(c.min);
    edit.SetMeetingCodeMaxLength(c.max);
    // Set by the program, a code can be longer than the maximum and is then judged invalid; typed
    // digits would stop at the limit instead.
    edit.SetText(QString::fromLatin1(c.text), false);
    EXPECT_EQ(edit.IsMeetingCodeValid(), c.valid) << c.min << ".." << c.max << " " << c.text;
  }
}

TEST(MeetingCodeEditTest, ChangeCallbacksFollowTheReportRule) {
  MeetingCodeEdit edit;
  edit.show();
  std::vector<QString> reported;
  edit.RegisterMeetingCodeChangeCallback([&](const QString& code) { reported.push_back(code); });
  edit.SetText(QStringLiteral("111222333"), false);
  EXPECT_EQ(edit.GetText(), QStringLiteral("111 222 333")) << "a program's code is grouped too";
  EXPECT_TRUE(reported.empty());
  edit.SetText(QStringLiteral("444555666"), true);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported.back(), QStringLiteral("444555666"));
  // The nine digits in the field are now too many, yet the limit alone must not call back.
  edit.SetMeetingCodeMaxLength(5);
  EXPECT_EQ(reported.size(), 1u) << "a new limit is no edit";
  // The clear button acts for the user, so this change is reported with an empty code.
  QTest::mouseClick(edit.GetClearButton(), Qt::LeftButton);
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported.back(), QString());
  // A dropped keystroke is no edit either.
  QTest::keyClicks(edit.GetLineEdit(), "x");
  EXPECT_EQ(reported.size(), 2u);
}

TEST(MeetingCodeEditTest, CaretStaysBehindTheSameDigit) {
  MeetingCodeEdit edit;
  edit.show();
  QTest::keyClicks(edit.GetLineEdit(), "12356");
  EXPECT_EQ(edit.GetText(), QStringLiteral("123 56"));
  // Behind "123": inserting regroups the digits after it.
  edit.GetLineEdit()->setCursorPosition(3);
  QTest::keyClicks(edit.GetLineEdit(), "4");
  EXPECT_EQ(edit.GetText(), QStringLiteral("123 456"));
  // The text is now "123 456" and the caret stands behind the 4: three digits, the space and the 4
  // make 5. Keeping the old offset plus one would leave it at 4, in front of the new digit.
  EXPECT_EQ(edit.GetLineEdit()->cursorPosition(), 5);
  QTest::keyClick(edit.GetLineEdit(), Qt::Key_Backspace);
  EXPECT_EQ(edit.GetText(), QStringLiteral("123 56"));
  // With the 4 gone the caret is again behind the 3, at offset 3 and thus before the space.
  EXPECT_EQ(edit.GetLineEdit()->cursorPosition(), 3);
}

TEST(MeetingCodeEditTest, AMaskedCodeIsShownAsItIsAndReplacedByTheFirstEdit) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to this plain function pointer, so each case can carry its
    // own key press.
    void (*edit)(MeetingCodeEdit&);
    const char* shown;
  };
  const Case cases[] = {
      {"backspace", [](MeetingCodeEdit& e) { QTest::keyClick(e.GetLineEdit(), Qt::Key_Backspace); },
       ""},
      {"digit", [](MeetingCodeEdit& e) { QTest::keyClicks(e.GetLineEdit(), "5"); }, "5"},
      {"letter", [](MeetingCodeEdit& e) { QTest::keyClicks(e.GetLineEdit(), "z"); }, ""},
  };
  for (const Case& c : cases) {
    MeetingCodeEdit edit;
    edit.show();
    int reports = 0;
    edit.RegisterMeetingCodeChangeCallback([&](const QString&) { ++reports; });
    edit.SetText(QStringLiteral("123****89"), false);
    EXPECT_EQ(edit.GetText(), QStringLiteral("123****89")) << c.name;
    // Puts the caret behind the last character without selecting anything, so the whole code goes
    // because it is masked and not because it was selected.
    edit.GetLineEdit()->end(false);
    c.edit(edit);
    EXPECT_EQ(edit.GetText(), QString::fromLatin1(c.shown)) << c.name;
    // The rejected letter is reported too, because it empties the field: the code changed even
    // though no character was accepted.
    EXPECT_EQ(reports, 1) << c.name;
  }
}

}  // namespace
