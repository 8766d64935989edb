/*
 * Builds a password dialog from a masked field, a check box that starts hidden, and Cancel and
 * confirm buttons. Input and button clicks leave as signals, and the owner decides what follows,
 * including when to close. Enter, Escape and the close box respect the enabled state of the
 * matching button, so disabling a button also blocks its shortcuts. The setters write straight to
 * the child widgets, and the getters read the state back from them.
 */
#include "widget_kit/password_input_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "base/log/log.h"
#include "widget_kit/check_box.h"
#include "widget_kit/qf_line_edit.h"
#include "widget_kit/qf_push_button.h"
#include "widget_kit/qt_ui_util.h"
#include "widget_kit/title_bar.h"

namespace {

// ov_color_text_secondary is a theme name and not a colour Qt knows, so this sheet goes through
// OVQtUiUtil::SetStyleSheet instead of QWidget::setStyleSheet. The :disabled rules stand after the
// :hover rule of equal weight, because the later rule wins when both match.
constexpr char kDialogQss[] =
    "#password_input_main { background: transparent; }"
    "QCheckBox { color: ov_color_text_secondary; font-size: 13px; spacing: 6px; }"
    "QCheckBox::indicator { width: 16px; height: 16px; }"
    "QCheckBox::indicator:unchecked { image: url(:/widget_kit/images/checkbox_unchecked.png); }"
    "QCheckBox::indicator:unchecked:hover {"
    " image: url(:/widget_kit/images/checkbox_unchecked_hover.png); }"
    "QCheckBox::indicator:checked { image: url(:/widget_kit/images/checkbox_checked.png); }"
    "QCheckBox::indicator:unchecked:disabled {"
    " image: url(:/widget_kit/images/checkbox_unchecked_disabled.png); }"
    "QCheckBox::indicator:checked:disabled {"
    " image: url(:/widget_kit/images/checkbox_checked_disabled.png); }";

}  // namespace

PasswordInputDialog::PasswordInputDialog(BaseDialogDelegate* delegate, QWidget* parent)
    : BaseDialog(delegate, parent, "password_input_dialog", kStyleClose | kStyleShadow, "", {},
                 true),
      password_edit_(new QFLineEdit(QFLineEdit::kFlagClearButton)),
      remember_check_(new CheckBox()),
      cancel_button_(new QFPushButton(QFPushButton::kButtonTypeSecondary)),
      confirm_button_(new QFPushButton(QFPushButton::kButtonTypePrimary)) {
  SetFixedWndSize(kWidth, kHeight);
  QWidget* main = GetMainWidget();
  main->setObjectName(QStringLiteral("password_input_main"));
  OVQtUiUtil::SetStyleSheet(main, QString::fromLatin1(kDialogQss));

  password_edit_->setObjectName(QStringLiteral("password_edit"));
  password_edit_->setFixedHeight(36);
  password_edit_->GetLineEdit()->setEchoMode(QLineEdit::Password);
  // No input method: it would show the password while composing.
  password_edit_->EnableInputMethod(false);
  remember_check_->setObjectName(QStringLiteral("remember_password_check"));
  // Hidden explicitly, so showing the dialog does not reveal it;
  // SetRememberPasswordCheckBoxVisible does.
  remember_check_->setVisible(false);
  cancel_button_->setObjectName(QStringLiteral("cancel_button"));
  cancel_button_->setFixedHeight(32);
  cancel_button_->setMinimumWidth(88);
  cancel_button_->setText(QStringLiteral("Cancel"));
  confirm_button_->setObjectName(QStringLiteral("confirm_button"));
  confirm_button_->setFixedHeight(32);
  confirm_button_->setMinimumWidth(88);
  confirm_button_->setText(QStringLiteral("OK"));

  // The field, check box and buttons were made without a parent. Adding them to the layouts
  // installed on |main| makes them its children, and they are deleted with it.
  auto* layout = new QVBoxLayout(main);
  layout->setContentsMargins(24, 8, 24, 20);
  layout->setSpacing(0);
  layout->addWidget(password_edit_);
  layout->addSpacing(12);
  layout->addWidget(remember_check_);
  // The stretch takes up the spare height, so the buttons stay at the bottom whether the check box
  // is shown or not.
  layout->addStretch(1);
  auto* buttons = new QHBoxLayout();
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(12);
  buttons->addStretch(1);
  buttons->addWidget(cancel_button_);
  buttons->addWidget(confirm_button_);
  layout->addLayout(buttons);

  connect(password_edit_, &QFLineEdit::InputChanged, this, &PasswordInputDialog::InputChanged);
  // Enter acts as a click on the confirm button, so it does nothing while the owner keeps that
  // button disabled.
  connect(password_edit_, &QFLineEdit::EnterKeyPressed, this, [this] {
    if (confirm_button_->isEnabled()) confirm_button_->click();
  });
  // clicked comes from the user and not from setChecked(), so setting the box through
  // SetRememberPasswordCheckBoxChecked sends no signal.
  connect(remember_check_, &QCheckBox::clicked, this,
          &PasswordInputDialog::RememberPasswordCheckStateChanged);
  connect(confirm_button_, &QPushButton::clicked, this, &PasswordInputDialog::ConfirmBtnClicked);
  connect(cancel_button_, &QPushButton::clicked, this, &PasswordInputDialog::CancelBtnClicked);

  if (TitleBar* bar = GetTitleBar()) {
    // The close box asks, like Cancel; the owner closes the dialog.
    QObject::disconnect(bar->GetCloseButton(), &QPushButton::clicked, bar, nullptr);
    // The disconnect above names no slot and so cuts each link from the button's click to the
    // title bar. This handler then runs in place of the bar's own, not next to it.
    connect(bar->GetCloseButton(), &QPushButton::clicked, this, [this] { RequestCancel(); });
  }
  // QFLineEdit passes the focus on to its inner edit, so the user can type at once.
  password_edit_->setFocus(Qt::OtherFocusReason);
}

PasswordInputDialog::~PasswordInputDialog() = default;

// Shared by Escape and the close box: a disabled Cancel button holds both back.
void PasswordInputDialog::RequestCancel() {
  if (cancel_button_->isEnabled()) emit CancelBtnClicked();
}

void PasswordInputDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Escape ends here even when Cancel is disabled, so BaseDialog gets no chance to act on it.
    // Escape with a modifier is passed on.
    event->accept();
    RequestCancel();
    return;
  }
  BaseDialog::keyPressEvent(event);
}

void PasswordInputDialog::SetPswPlaceHolder(const QString& text) {
  password_edit_->SetPlaceHolderText(text);
}

void PasswordInputDialog::SetPswPattern(const QString& pattern) {
  QLineEdit* line = password_edit_->GetLineEdit();
  delete pattern_validator_;
  line->setValidator(nullptr);
  if (pattern.isEmpty()) return;
  // The whole field must match.
  QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
  // An invalid pattern is logged and leaves the field unfiltered, just like an empty one.
  if (!expression.isValid()) {
    BASE_LOG(base::log::kLevelWarning)
        << "password pattern ignored: " << expression.errorString().toStdString();
    return;
  }
  // With "[0-9]{4}" a typed letter is refused, while "12" may stand as the start of a match.
  // QFLineEdit takes Enter before the inner edit sees it, so what holds back a partial password is
  // the enabled state of the confirm button, not this validator.
  pattern_validator_ = new QRegularExpressionValidator(expression, line);
  line->setValidator(pattern_validator_);
}

void PasswordInputDialog::SetCancelBtnText(const QString& text) { cancel_button_->setText(text); }

void PasswordInputDialog::SetCancelBtnEnable(bool enable) { cancel_button_->setEnabled(enable); }

void PasswordInputDialog::SetConfirmBtnText(const QString& text) { confirm_button_->setText(text); }

void PasswordInputDialog::SetConfirmBtnEnable(bool enable) { confirm_button_->setEnabled(enable); }

void PasswordInputDialog::SetRememberPasswordCheckBoxTitle(const QString& text) {
  remember_check_->SetText(text, true);
}

void PasswordInputDialog::SetRememberPasswordCheckBoxChecked(bool checked) {
  remember_check_->setChecked(checked);
}

void PasswordInputDialog::SetRememberPasswordCheckBoxVisible(bool visible) {
  remember_check_->setVisible(visible);
}

// Passing false keeps InputChanged silent, so a password filled in by the owner does not come back
// as input. An owner that enables the confirm button from that signal must set it here itself.
void PasswordInputDialog::SetPswText(const QString& text) { password_edit_->SetText(text, false); }

QString PasswordInputDialog::GetPswText() const { return password_edit_->GetText(); }

// The state is reported even while the box is hidden.
bool PasswordInputDialog::GetRememberPasswordCheckBoxCheckState() const {
  return remember_check_->isChecked();
}
