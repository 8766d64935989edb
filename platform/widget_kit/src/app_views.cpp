#include "widget_kit/app_views.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "base/log/log.h"
#include "framework/controller.h"
#include "framework/extension/extension_contributes.h"
#include "widget_kit/in_meeting_utils.h"
#include "widget_kit/live_view_registry.h"
#include "widget_kit/qf_popup_tips.h"
#include "widget_kit/qt_ui_util.h"
#include "widget_kit/theme.h"

using base::variant::Variant;

// ---- AppBaseView ----

AppBaseView::AppBaseView() = default;

// No virtual calls here: the derived parts are gone already. The view model binding is
// released by framework::View.
AppBaseView::~AppBaseView() {
  if (view_id_ == 0) return;
  LiveViewRegistry::Unregister(view_id_);
  if (view_model() && view_model()->context()->view_id() == view_id_) {
    view_model()->context()->set_view_id(0);
  }
}

void AppBaseView::Activate(const Variant* params) {
  if (activated_ || disposing_ || disposed_) return;
  std::shared_ptr<AppBaseView> self = weak_from_this().lock();
  activated_ = true;
  // Pages this view's model opens name it as their requester (see the navigator).
  if (view_id_ == 0 && self) view_id_ = LiveViewRegistry::Register(self);
  if (view_model() && view_id_ != 0) view_model()->context()->set_view_id(view_id_);
  AttachViewModel(params);
  // The view model may have disposed the view while it attached.
  if (!activated_ || disposing_ || disposed_) return;
  OnActivate();
}

void AppBaseView::Deactivate() {
  if (!activated_) return;
  // Cleared first, so a Deactivate (or Dispose) from inside OnDeactivate does nothing.
  activated_ = false;
  OnDeactivate();
  UnbindAllProps();
  DetachViewModel();
}

void AppBaseView::Dispose() {
  if (disposing_ || disposed_) return;
  disposing_ = true;
  // The owner may drop the view from any hook below. Null while the view is already
  // being destroyed (Dispose from a destructor).
  std::shared_ptr<AppBaseView> self = weak_from_this().lock();
  Deactivate();
  // Also when it was never activated: bindings from OnViewModelBoundEx must not outlive it.
  UnbindAllProps();
  OnDispose();
  if (QWidget* frame = FrameToRelease()) {
    frame->hide();
    // Never synchronously: Dispose may run inside one of the frame's own handlers.
    frame->deleteLater();
  }
  disposed_ = true;
  disposing_ = false;
}

// ---- AppBaseQTView ----

namespace {
bool g_animations_immediate = false;
constexpr char kMoveAnimationProperty[] = "app_view_move_animation";
}  // namespace

AppBaseQTView::~AppBaseQTView() {
  if (tips_) tips_->SetCloseCallback(nullptr);
  HideTips();
}

void AppBaseQTView::SetAnimationsImmediate(bool immediate) { g_animations_immediate = immediate; }

void AppBaseQTView::DoMoveWidgetAnimation(QWidget* widget, const QPoint& start, const QPoint& end,
                                          float seconds, std::function<void(QWidget*)> done) {
  if (!widget) return;
  if (auto* running = widget->property(kMoveAnimationProperty).value<QObject*>()) {
    auto* animation = static_cast<QPropertyAnimation*>(running);
    animation->disconnect();
    animation->stop();
    animation->deleteLater();
    widget->setProperty(kMoveAnimationProperty, QVariant());
  }
  if (g_animations_immediate) {
    widget->move(end);
    if (done) done(widget);
    return;
  }
  auto* animation = new QPropertyAnimation(widget, "pos", widget);
  animation->setDuration(std::max(0, static_cast<int>(seconds * 1000.0F)));
  animation->setStartValue(start);
  animation->setEndValue(end);
  widget->setProperty(kMoveAnimationProperty, QVariant::fromValue<QObject*>(animation));
  QPointer<QWidget> guarded = widget;
  QObject::connect(animation, &QPropertyAnimation::finished, widget,
                   [guarded, animation, done = std::move(done)] {
                     if (!guarded) return;
                     guarded->setProperty(kMoveAnimationProperty, QVariant());
                     animation->deleteLater();
                     if (done) done(guarded.data());
                   });
  animation->start();
}

QFPopupTips* AppBaseQTView::ShowTips(const BubbleTipsParams& params) {
  HideTips();
  if (!params.target) return nullptr;
  auto* tips = new QFPopupTips(params.target->window());
  tips->SetCloseCallback(params.close_callback);
  tips->Popup(params.text, params.anchor, params.placement == 4, params.duration_ms);
  tips_ = tips;
  return tips;
}

void AppBaseQTView::HideTips() {
  if (QFPopupTips* tips = tips_.data()) {
    tips_.clear();
    tips->close();
  }
}

QFPopupTips* AppBaseQTView::tips() const { return tips_.data(); }

void AppBaseQTView::MakeSameCenterToScheme(const std::string& uri, int left, int top, int right,
                                           int bottom) {
  QWidget* widget = frame();
  if (!widget) return;
  QWidget* page_window = InMeetingUtils::GetQtWindowByScheme(uri, false);
  QRect area;
  if (page_window) {
    area = page_window->isWindow()
               ? page_window->geometry()
               : QRect(page_window->mapToGlobal(QPoint(0, 0)), page_window->size());
    area.adjust(left, top, -right, -bottom);
  } else {
    area = OVQtUiUtil::GetWidgetFitScreenRect(widget);
  }
  QPoint top_left(area.x() + (area.width() - widget->width()) / 2,
                  area.y() + (area.height() - widget->height()) / 2);
  if (!widget->isWindow() && widget->parentWidget()) {
    top_left = widget->parentWidget()->mapFromGlobal(top_left);
  }
  widget->move(top_left);
}

// ---- AppQTView ----

void AppQTView::OnFrameBuilt(QWidget* frame) {
  if (!frame) return;
  std::weak_ptr<AppBaseView> weak = weak_from_this();
  QObject::connect(frame, &QObject::destroyed, [weak, this, frame] {
    auto self = weak.lock();
    if (!self) return;
    ForgetFrame(frame);
    OnFrameDestoryed(frame);
  });
}

void AppQTView::OnFrameDestoryed(QWidget*) { Dispose(); }

void AppQTView::ShowToast(const QString& text, int duration_ms) {
  QWidget* host = frame();
  auto* label = new QLabel(text, host);
  if (!host) {
    label->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    label->setAttribute(Qt::WA_ShowWithoutActivating);
  }
  label->setObjectName(QStringLiteral("toast"));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(false);
  label->setStyleSheet(ResolveThemeTokens(QStringLiteral(
      "QLabel#toast { background: ov_color_toast_background; color: ov_color_text_on_primary;"
      " border-radius: 6px; padding: 8px 16px; }")));
  label->adjustSize();
  const QRect area = host ? host->rect() : OVQtUiUtil::GetWidgetFitScreenRect(label);
  label->move(area.x() + (area.width() - label->width()) / 2,
              area.y() + (area.height() - label->height()) / 2);
  label->show();
  label->raise();
  QTimer::singleShot(std::max(duration_ms, 0), label, &QObject::deleteLater);
}

// ---- ContributeQTWindowView ----

void ContributeQTWindowView::OnViewModelBoundEx(framework::StatefulViewModel* view_model) {
  auto* contributes = dynamic_cast<framework::extension::ExtensionContributesImpl*>(view_model);
  if (!contributes) return;
  std::weak_ptr<AppBaseView> weak = weak_from_this();
  contributes->SetContributesObserver([weak, this](const Variant& data_source) {
    auto self = weak.lock();
    if (!self) return;
    data_source_ = data_source;
    HandleUpdateContributesDataSource();
  });
}

std::shared_ptr<AppBaseView> ContributeQTWindowView::ResolveItemView(const Variant& item) const {
  auto* contributes =
      dynamic_cast<framework::extension::ExtensionContributesImpl*>(view_model());
  if (!contributes) return nullptr;
  return std::dynamic_pointer_cast<AppBaseView>(
      contributes->ResolveItemView(item.GetUint64("view")));
}

// ---- AppQTWindowView ----

AppQTWindowView::AppQTWindowView() = default;

AppQTWindowView::~AppQTWindowView() {
  QWidget* window = frame();
  if (!window) return;
  // The window may outlive the view (released without Dispose, or a deletion already
  // posted): it must not call back into it.
  if (auto* dialog = qobject_cast<BaseDialog*>(window); dialog && dialog->delegate() == this) {
    dialog->SetDelegate(nullptr);
  }
  if (!IsDisposed() && QCoreApplication::instance()) {
    // Nobody else owns a top-level window; leaving it would leave it on screen forever.
    window->hide();
    window->deleteLater();
  }
}

void AppQTWindowView::Build(std::weak_ptr<AppBaseView> parent, std::unique_ptr<Variant> params) {
  AppQTView::Build(std::move(parent), nullptr, params ? *params : Variant(), true);
}

void AppQTWindowView::OnFrameBuilt(QWidget* frame) {
  AppQTView::OnFrameBuilt(frame);
  if (!frame) return;
  frame->setAttribute(Qt::WA_DeleteOnClose);
  if (auto* dialog = qobject_cast<BaseDialog*>(frame)) {
    // ~BaseDialog tells the delegate before the frame's destroyed signal; by then the
    // frame must be out of reach of Dispose (an OnDestroyEvent may dispose the view).
    std::weak_ptr<AppBaseView> weak = weak_from_this();
    QObject::connect(dialog, &BaseDialog::Destroying, [weak, this, frame] {
      if (auto self = weak.lock()) ForgetFrame(frame);
    });
  }
}

void AppQTWindowView::Show() {
  QWidget* window = frame();
  if (!window) return;
  window->show();
  window->raise();
  window->activateWindow();
}

void AppQTWindowView::Hide() {
  if (QWidget* window = frame()) window->hide();
}

void AppQTWindowView::Close() {
  QWidget* window = frame();
  if (!window) return;
  closing_ = true;
  if (auto* dialog = qobject_cast<BaseDialog*>(window)) {
    // reject() closes without a close event (Qt 6.3+), so the delegate cannot veto a
    // close its own owner asked for, and modal loops end.
    dialog->reject();
  } else {
    window->hide();
  }
  // The destroyed signal disposes the view once the event loop turns.
  window->deleteLater();
}

void AppQTWindowView::BringToTop() {
  if (QWidget* window = frame()) OVQtUiUtil::BringToTop(window);
}

namespace {

// Ends a local event loop once the watched window is hidden and stays hidden (hiding
// and showing again, as changing window flags does, keeps the loop running).
class HiddenWatcher : public QObject {
 public:
  HiddenWatcher(QWidget* window, QEventLoop* loop) : window_(window), loop_(loop) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Hide) {
      QTimer::singleShot(0, this, [this] {
        if (!window_ || !window_->isVisible()) loop_->quit();
      });
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
  QEventLoop* loop_;
};

}  // namespace

void AppQTWindowView::DoModal(bool block, Qt::WindowModality modality) {
  QPointer<QWidget> window = frame();
  if (!window) return;
  window->setWindowModality(modality);
  if (!block) {
    Show();
    return;
  }
  // The window may close, and the view go away, while the loop runs.
  std::shared_ptr<AppBaseView> self = weak_from_this().lock();
  Show();
  if (!window || !window->isVisible()) return;
  QEventLoop loop;
  HiddenWatcher watcher(window, &loop);
  QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::DialogExec);
}

bool AppQTWindowView::OnCloseEvent(BaseDialog*) { return true; }

void AppQTWindowView::OnDestroyEvent(BaseDialog*) {}

// ---- ContributeQTWindowView ----

ContributeQTWindowView::ContributeQTWindowView() = default;

ContributeQTWindowView::~ContributeQTWindowView() = default;
