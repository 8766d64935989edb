/*
 * A line edit for a numeric code that is shown in groups of three and handed out without spaces.
 * Typing enters at OnUserEdit, which filters, limits and regroups the digits, restores the caret
 * and passes real changes to ReportChange. Text set by code enters at SetText and may be a mask
 * that is not made of digits; the first edit of a mask discards it. last_text_ carries the shown
 * text from one edit to the next.
 */
#include "widget_kit/meeting_code_edit.h"

#include <QPointer>
#include <algorithm>

namespace {

// Also true for an empty text, so an empty field is treated as digits and not as a mask.
bool IsDigitsAndSpaces(const QString& text) {
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c == QLatin1Char(' ') || (c >= u'0' && c <= u'9'); });
}

QString DigitsOf(QStringView text) {
  QString digits;
  for (QChar c : text) {
    if (c >= u'0' && c <= u'9') digits.append(c);
  }
  return digits;
}

QString WithoutSpaces(QString text) {
  text.remove(QLatin1Char(' '));
  return text;
}

// Where the caret goes behind the |n|th digit of |grouped|.
int CaretAfterDigits(const QString& grouped, int n) {
  // Spaces are not counted: in "123 456" the third digit puts the caret at 3, before the space,
  // and the fourth puts it at 5.
  if (n <= 0) return 0;
  int seen = 0;
  for (int i = 0; i < grouped.size(); ++i) {
    if (grouped[i] != QLatin1Char(' ') && ++seen == n) return i + 1;
  }
  return static_cast<int>(grouped.size());
}

}  // namespace

// The text before an edit is kept by hand: textChanged cannot say it, since a text replaced
// from inside textEdited is followed by a textChanged that still carries the edited text.
MeetingCodeEdit::MeetingCodeEdit(int flags, QWidget* parent) : QFLineEdit(flags, parent) {}

MeetingCodeEdit::~MeetingCodeEdit() = default;

QString MeetingCodeEdit::GroupDigits(const QString& digits) {
  QString grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  for (int i = 0; i < digits.size(); ++i) {
    // The space goes in front of a new group, so none trails: 6 digits give "123 456", 7 give "123
    // 456 7".
    if (i > 0 && i % 3 == 0) grouped.append(QLatin1Char(' '));
    grouped.append(digits[i]);
  }
  return grouped;
}

void MeetingCodeEdit::SetMeetingCodeMinLength(int length) { min_length_ = std::max(0, length); }

void MeetingCodeEdit::SetMeetingCodeMaxLength(int length) {
  // Zero or a negative length leaves the earlier limit in place.
  if (length > 0) max_length_ = length;
}

bool MeetingCodeEdit::IsMeetingCodeValid() const {
  const int length = static_cast<int>(GetMeetingCode().size());
  // Judges the length alone, without spaces; an empty field is invalid even when the minimum is 0.
  return length > 0 && length >= min_length_ && length <= max_length_;
}

QString MeetingCodeEdit::GetMeetingCode() const { return WithoutSpaces(GetText()); }

void MeetingCodeEdit::RegisterMeetingCodeChangeCallback(
    std::function<void(const QString& code)> callback) {
  if (callback) callbacks_.push_back(std::move(callback));
}

void MeetingCodeEdit::SetText(const QString& text, bool notify) {
  const QString shown = IsDigitsAndSpaces(text) ? GroupDigits(DigitsOf(text)) : text;
  // Set before the base call, whose notification may lead to another SetText; setting it
  // afterwards would overwrite the newer value.
  last_text_ = shown;
  QFLineEdit::SetText(shown, notify);
}

void MeetingCodeEdit::OnUserEdit(const QString& text) {
  const QString before = last_text_;
  QString digits;
  int caret_digits = 0;
  if (!IsDigitsAndSpaces(before)) {
    // A masked code: keep only what this edit typed.
    qsizetype prefix = 0;
    // The typed part lies between the common prefix and the common suffix. Mask "***" edited to
    // "**5*" has prefix 2 and suffix 1, which leaves "5". A backspace gives "**", leaves nothing
    // and so empties the field. Taking |prefix| off both sizes below keeps the two runs from
    // overlapping.
    while (prefix < before.size() && prefix < text.size() && before[prefix] == text[prefix]) {
      ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < text.size() - prefix &&
           before[before.size() - 1 - suffix] == text[text.size() - 1 - suffix]) {
      ++suffix;
    }
    digits = DigitsOf(QStringView(text).mid(prefix, text.size() - prefix - suffix));
    caret_digits = static_cast<int>(digits.size());
  } else {
    digits = DigitsOf(text);
    // The caret is remembered as a number of digits because regrouping moves the spaces. Typing 9
    // behind the 2 in "123 456" gives "1293 456" with 3 digits left of the caret; the result is
    // "129 345 6" with the caret at 3.
    caret_digits =
        static_cast<int>(DigitsOf(QStringView(text).left(GetLineEdit()->cursorPosition())).size());
  }
  // The cut is made at the end, so a digit typed into the middle of a full code pushes out the
  // last one.
  if (digits.size() > max_length_) digits.truncate(max_length_);
  caret_digits = std::min(caret_digits, static_cast<int>(digits.size()));
  const QString grouped = GroupDigits(digits);
  // Needed even if the code stays the same, since the edit already shows the keystroke that is to
  // be dropped.
  ReplaceText(grouped, CaretAfterDigits(grouped, caret_digits));
  last_text_ = grouped;
  // A keystroke that was dropped (a letter, a digit beyond the maximum) is no edit.
  if (grouped == before) return;
  ReportChange(grouped);
}

void MeetingCodeEdit::ReportChange(const QString& text) {
  // Covers changes that come through neither SetText nor OnUserEdit, such as the clear button of
  // the base class.
  last_text_ = GetText();
  QPointer<MeetingCodeEdit> alive(this);
  QFLineEdit::ReportChange(text);
  if (!alive) return;
  const QString code = WithoutSpaces(text);
  // Looping over a copy lets a callback register another one, which is first called on the next
  // change. A callback may also delete the field, hence the check after each.
  const auto callbacks = callbacks_;
  for (const auto& callback : callbacks) {
    callback(code);
    if (!alive) return;
  }
}
