/*
 * Turns alert and toast requests into Qt widgets and sends the user's answers back to the
 * framework. Alerts are found by the caller's id and toasts by an id counted here; both maps hold
 * QPointers, so a widget that Qt destroys reads as null instead of dangling. Button clicks and
 * rejected dialogs meet in Answer, which may lead back into CloseAlert before it returns. Texts
 * are looked up in the host's table by kind and id.
 */
#include "host/host_presenter.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "base/log/log.h"
#include "host/host_texts.h"

namespace orvane_host {

using base::variant::Variant;

namespace {

constexpr int kDefaultToastMs = 2000;
constexpr int kMaxToastWidth = 360;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The buttons of an alert, in the order QDialogButtonBox lays out their roles.
struct AlertButton {
  // Also the stem of the key UpdateAlert reads: "positive" goes with "positive_text".
  const char* object_name;
  QDialogButtonBox::ButtonRole role;
  int32_t code;
};
constexpr AlertButton kAlertButtons[] = {
    {"positive", QDialogButtonBox::AcceptRole, framework::kAlertButtonPositive},
    {"neutral", QDialogButtonBox::ActionRole, framework::kAlertButtonNeutral},
    {"negative", QDialogButtonBox::RejectRole, framework::kAlertButtonNegative},
};

QPushButton* ButtonOf(QDialog* dialog, const char* object_name) {
  return dialog->findChild<QPushButton*>(object_name);
}

// An empty text hides the button instead of removing it, so a later UpdateAlert can bring it back
// by giving it a text.
void SetButtonText(QDialog* dialog, const char* object_name, const std::string& text) {
  if (QPushButton* button = ButtonOf(dialog, object_name)) {
    button->setText(Q(text));
    button->setVisible(!text.empty());
  }
}

// Without an active window the toast is centered on the primary screen, and without a screen on a
// fixed 800 by 600 area.
QRect AnchorRect() {
  if (QWidget* window = QApplication::activeWindow()) return window->frameGeometry();
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

}  // namespace

HostPresenter::~HostPresenter() {
  for (auto& [id, dialog] : alerts_) delete dialog.data();
  for (auto& [id, toast] : toasts_) delete toast.data();
}

void HostPresenter::ShowAlert(int64_t alert_id, const framework::AlertOptions& options) {
  // An id that is still shown is replaced: its old dialog goes without sending an answer.
  CloseAlert(alert_id);
  // The active window becomes the parent, so the dialog is destroyed with it; the entry in alerts_
  // then holds a null pointer until it is closed or replaced.
  auto* dialog = new QDialog(QApplication::activeWindow());
  dialog->setObjectName("alert");
  dialog->setWindowTitle(options.title.empty() ? QStringLiteral("orvane") : Q(options.title));
  dialog->setModal(false);
  if (options.top_most) dialog->setWindowFlag(Qt::WindowStaysOnTopHint);

  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(20, 16, 20, 14);
  layout->setSpacing(8);
  auto* title = new QLabel(Q(options.title), dialog);
  title->setObjectName("title");
  QFont title_font = title->font();
  title_font.setBold(true);
  title->setFont(title_font);
  title->setVisible(!options.title.empty());
  auto* content = new QLabel(Q(options.content), dialog);
  content->setObjectName("content");
  content->setWordWrap(true);
  content->setMinimumWidth(280);
  layout->addWidget(title);
  layout->addWidget(content);
  layout->addSpacing(8);

  auto* buttons = new QDialogButtonBox(dialog);
  for (const auto& entry : kAlertButtons) {
    auto* button = buttons->addButton(QString(), entry.role);
    button->setObjectName(entry.object_name);
    // The button box's own accepted and rejected signals are not connected to the dialog, so a
    // click alone does not hide it. The alert stays open until CloseAlert runs, and the negative
    // button answers once, not a second time through the rejected signal below.
    QObject::connect(button, &QPushButton::clicked, dialog,
                     [this, alert_id, code = entry.code] { Answer(alert_id, code); });
  }
  SetButtonText(dialog, "positive", options.positive_text);
  SetButtonText(dialog, "neutral", options.neutral_text);
  SetButtonText(dialog, "negative", options.negative_text);
  layout->addWidget(buttons);

  // Escape and the close box reject the dialog: the negative answer.
  QObject::connect(dialog, &QDialog::rejected, dialog,
                   [this, alert_id] { Answer(alert_id, framework::kAlertButtonNegative); });
  alerts_[alert_id] = dialog;
  dialog->show();
  BASE_LOG(base::log::kLevelInfo) << "alert " << alert_id << " shown: " << options.title;
}

void HostPresenter::Answer(int64_t alert_id, int32_t button_code) {
  auto it = alerts_.find(alert_id);
  if (it == alerts_.end()) return;
  // Copied out of the map because AnswerAlert can erase the entry and leave the iterator invalid.
  // If the alert was closed that way, the check at the end is harmless: CloseAlert finds no entry
  // and returns.
  QPointer<QDialog> dialog = it->second;
  BASE_LOG(base::log::kLevelInfo) << "alert " << alert_id << " answered " << button_code;
  // An auto-dismissing alert comes back through CloseAlert before this returns.
  framework::AnswerAlert(alert_id, button_code, nullptr);
  // A rejected dialog is hidden already; forget it even when the alert stays known.
  if (dialog && !dialog->isVisible()) CloseAlert(alert_id);
}

void HostPresenter::UpdateAlert(int64_t alert_id, const Variant& ui) {
  QDialog* dialog = AlertDialog(alert_id);
  if (!dialog) return;
  // Only the keys present are applied; the rest of the dialog keeps what it shows. An empty title
  // hides the title label.
  if (ui.HasKey("title")) {
    dialog->setWindowTitle(Q(ui.GetString("title")));
    if (auto* title = dialog->findChild<QLabel*>("title")) {
      title->setText(Q(ui.GetString("title")));
      title->setVisible(!title->text().isEmpty());
    }
  }
  if (ui.HasKey("content")) {
    if (auto* content = dialog->findChild<QLabel*>("content")) {
      content->setText(Q(ui.GetString("content")));
    }
  }
  for (const auto& entry : kAlertButtons) {
    std::string key = std::string(entry.object_name) + "_text";
    if (ui.HasKey(key)) SetButtonText(dialog, entry.object_name, ui.GetString(key));
  }
}

void HostPresenter::CloseAlert(int64_t alert_id) {
  auto it = alerts_.find(alert_id);
  if (it == alerts_.end()) return;
  QPointer<QDialog> dialog = it->second;
  alerts_.erase(it);
  if (!dialog) return;
  // Closed by the module: no answer goes back.
  QObject::disconnect(dialog, &QDialog::rejected, nullptr, nullptr);
  dialog->hide();
  // Deferred, since this can run inside a click or rejected signal of the same dialog.
  dialog->deleteLater();
}

QDialog* HostPresenter::AlertDialog(int64_t alert_id) const {
  auto it = alerts_.find(alert_id);
  return it == alerts_.end() ? nullptr : it->second.data();
}

int64_t HostPresenter::ShowToast(const framework::ToastOptions& options) {
  int64_t toast_id = next_toast_id_++;
  // Has no parent, so a toast still showing at the end is freed by the destructor.
  auto* toast = new QLabel(Q(options.text));
  toast->setObjectName("toast");
  toast->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  toast->setAttribute(Qt::WA_TranslucentBackground);
  // Translucency turns the background off, and with it the style sheet's rounded box.
  toast->setAttribute(Qt::WA_NoSystemBackground, false);
  toast->setAttribute(Qt::WA_ShowWithoutActivating);
  toast->setStyleSheet(
      "QLabel#toast { background: rgba(32, 32, 36, 220); color: white; "
      "border-radius: 8px; padding: 10px 18px; }");
  toast->adjustSize();
  // The width is measured on unwrapped text first. A toast 500 pixels wide is fixed at 360 and
  // wrapped, and the second adjustSize finds its new height; one of 200 keeps its natural size.
  if (toast->width() > kMaxToastWidth) {
    toast->setWordWrap(true);
    toast->setFixedWidth(kMaxToastWidth);
    toast->adjustSize();
  }
  QRect anchor = AnchorRect();
  // Centers the toast: at 360 by 60 around the point (640, 400) its top left corner lands on (460,
  // 370).
  toast->move(anchor.center() - QPoint(toast->width() / 2, toast->height() / 2));
  toasts_[toast_id] = toast;
  toast->show();
  int duration = options.duration_ms > 0 ? options.duration_ms : kDefaultToastMs;
  // The toast is the timer's context, so nothing fires once it is destroyed, and the destructor
  // leaves no callback holding a dead presenter. After an early CloseToast a late call finds no
  // entry.
  QTimer::singleShot(duration, toast, [this, toast_id] { CloseToast(toast_id); });
  BASE_LOG(base::log::kLevelInfo) << "toast " << toast_id << ": " << options.text;
  return toast_id;
}

void HostPresenter::CloseToast(int64_t toast_id) {
  auto it = toasts_.find(toast_id);
  if (it == toasts_.end()) return;
  QPointer<QLabel> toast = it->second;
  toasts_.erase(it);
  if (!toast) return;
  toast->hide();
  toast->deleteLater();
}

QLabel* HostPresenter::Toast(int64_t toast_id) const {
  auto it = toasts_.find(toast_id);
  return it == toasts_.end() ? nullptr : it->second.data();
}

// Only logs the request, with a null variant when there are no params; no loading view is kept
// here.
void HostPresenter::DisposeLoading(const Variant* params) {
  BASE_LOG(base::log::kLevelDebug) << "dispose loading " << (params ? *params : Variant());
}

std::string HostPresenter::GetText(framework::TextKind kind, uint32_t id) {
  return HostTextFor(kind, id);
}

// An id without a row yields its hexadecimal form, which has no braces and so passes through the
// formatting unchanged.
std::string HostPresenter::FormatText(framework::TextKind kind, uint32_t id,
                                      const std::map<std::string, std::string>& args) {
  return FormatHostText(HostTextFor(kind, id), args);
}

}  // namespace orvane_host
