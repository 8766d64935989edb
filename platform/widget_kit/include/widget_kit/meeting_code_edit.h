#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "widget_kit/qf_line_edit.h"

// The meeting-code field: a QFLineEdit that takes digits and shows them in groups of three
// ("123 456 789").
//
// - Typing and pasting keep only digits, at most the maximum length of them; spaces and
//   other characters are dropped and the groups are laid out again (the caret stays behind
//   the same digit).
// - A text that holds other characters than digits and spaces is a masked code (a history
//   entry shown as "123****89"); SetText shows it as it is. The first edit of a masked code
//   replaces the whole of it by what was typed (digits only), so deleting clears it.
// - SetText with a text of digits and spaces groups it; it is not cut to the maximum.
// - A code is valid when its length without spaces is within [minimum, maximum] (9 and 12
//   unless set).
// - The change callbacks run on every change InputChanged reports: user edits, the clear
//   button, and SetText with |notify| true (not with false, and not when a length limit
//   changes). They get the code without spaces.
class MeetingCodeEdit : public QFLineEdit {
  Q_OBJECT

 public:
  static constexpr int kDefaultMinLength = 9;
  static constexpr int kDefaultMaxLength = 12;

  explicit MeetingCodeEdit(int flags = kFlagClearButton | kFlagArrowDownButton,
                           QWidget* parent = nullptr);
  ~MeetingCodeEdit() override;

  void SetMeetingCodeMinLength(int length);
  void SetMeetingCodeMaxLength(int length);
  int MeetingCodeMinLength() const { return min_length_; }
  int MeetingCodeMaxLength() const { return max_length_; }

  bool IsMeetingCodeValid() const;
  // The text without spaces.
  QString GetMeetingCode() const;
  void RegisterMeetingCodeChangeCallback(std::function<void(const QString& code)> callback);

  void SetText(const QString& text, bool notify) override;

  // "123456789" -> "123 456 789".
  static QString GroupDigits(const QString& digits);

 protected:
  void OnUserEdit(const QString& text) override;
  void ReportChange(const QString& text) override;

 private:
  int min_length_ = kDefaultMinLength;
  int max_length_ = kDefaultMaxLength;
  QString last_text_;
  std::vector<std::function<void(const QString&)>> callbacks_;
};
