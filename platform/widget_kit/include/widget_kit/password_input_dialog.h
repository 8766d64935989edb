#pragma once

#include <QPointer>
#include <QString>

#include "widget_kit/base_dialog.h"

class CheckBox;
class QFLineEdit;
class QFPushButton;
class QRegularExpressionValidator;

// Asks for a password: a title, a password field with a clear button, an optional
// remember-password box, and Cancel and Confirm buttons.
//
// Rules the owner relies on:
// - InputChanged reports the user's edits of the field (typing, pasting, the clear button);
//   SetPswText is silent.
// - RememberPasswordCheckStateChanged reports the user's clicks on the box;
//   SetRememberPasswordCheckBoxChecked is silent.
// - ConfirmBtnClicked comes from the Confirm button and from Return or Enter in the field,
//   the latter only while Confirm is enabled.
// - Cancel, Esc and the title bar's close box all emit CancelBtnClicked, and only while
//   Cancel is enabled; none of them closes the dialog: its owner closes it when it is done.
// - SetPswPattern takes a regular expression that the whole field must match; input that
//   would leave it is refused while typing. An empty or broken pattern removes the rule.
class PasswordInputDialog : public BaseDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 208;

  PasswordInputDialog(BaseDialogDelegate* delegate, QWidget* parent);
  ~PasswordInputDialog() override;

  void SetPswPlaceHolder(const QString& text);
  void SetPswPattern(const QString& pattern);
  void SetCancelBtnText(const QString& text);
  void SetCancelBtnEnable(bool enable);
  void SetConfirmBtnText(const QString& text);
  void SetConfirmBtnEnable(bool enable);
  void SetRememberPasswordCheckBoxTitle(const QString& text);
  void SetRememberPasswordCheckBoxChecked(bool checked);
  void SetRememberPasswordCheckBoxVisible(bool visible);
  void SetPswText(const QString& text);

  QString GetPswText() const;
  bool GetRememberPasswordCheckBoxCheckState() const;

  QFLineEdit* password_edit() const { return password_edit_; }
  CheckBox* remember_check() const { return remember_check_; }
  QFPushButton* cancel_button() const { return cancel_button_; }
  QFPushButton* confirm_button() const { return confirm_button_; }

 signals:
  void InputChanged(const QString& text);
  void ConfirmBtnClicked();
  void CancelBtnClicked();
  void RememberPasswordCheckStateChanged(bool checked);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void RequestCancel();

  QFLineEdit* password_edit_;
  CheckBox* remember_check_;
  QFPushButton* cancel_button_;
  QFPushButton* confirm_button_;
  QPointer<QRegularExpressionValidator> pattern_validator_;
};
