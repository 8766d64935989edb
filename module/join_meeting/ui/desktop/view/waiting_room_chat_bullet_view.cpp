/*
 * Shows waiting-room chat messages one at a time in a strip and reports clicks on it to the view
 * model. BuildFrame creates the widget, OnActivate and OnDeactivate connect and disconnect its
 * click, and OnViewModelBoundEx binds the show and hide properties. A new message runs two slides
 * in a row: the old text leaves upwards, then the text is replaced and enters from below.
 */
#include "ui/desktop/view/waiting_room_chat_bullet_view.h"

#include <QLabel>
#include <QLayout>

#include <memory>

#include "base/log/log.h"
#include "ui/desktop/view/waiting_room_chat_bullet_widget.h"
#include "viewmodel/waiting_room_chat_bullet_view_model_ids.h"

namespace join_meeting {

using base::variant::Variant;

WaitingRoomChatBulletView::WaitingRoomChatBulletView() = default;

WaitingRoomChatBulletView::~WaitingRoomChatBulletView() = default;

QWidget* WaitingRoomChatBulletView::BuildFrame(QWidget* parent, Variant*) {
  // The QPointer goes null if Qt deletes the widget with its parent, and the next call then builds
  // a new one.
  if (!chat_bullet_widget_) {
    chat_bullet_widget_ = new WaitingRoomChatBulletWidget(parent);
    if (parent && parent->layout()) parent->layout()->addWidget(chat_bullet_widget_);
    chat_bullet_widget_->show();
  }
  return chat_bullet_widget_;
}

void WaitingRoomChatBulletView::OnActivate() {
  if (!chat_bullet_widget_) return;
  click_connection_ =
      QObject::connect(chat_bullet_widget_, &WaitingRoomChatBulletWidget::widgetClicked, this, [this] {
        if (auto* vm = view_model()) vm->Handle(chat_bullet::kActionClickBullet, nullptr);
      });
}

void WaitingRoomChatBulletView::OnDeactivate() { QObject::disconnect(click_connection_); }

void WaitingRoomChatBulletView::OnViewModelBoundEx(framework::StatefulViewModel* view_model) {
  if (!view_model) return;
  // The callbacks hold only a weak reference, so they do not keep the view alive; they must lock
  // it before touching any member through |this|.
  std::weak_ptr<AppBaseView> weak = weak_from_this();
  BindProp(chat_bullet::kPropShowBullet, [weak, this](const Variant* value, const Variant*) {
    if (!weak.lock()) {
      BASE_LOG(base::log::kLevelError) << "self is released";
      return;
    }
    OnUpdateShowChatBulletMessage(value);
  });
  BindProp(chat_bullet::kPropHideBullet, [weak, this](const Variant*, const Variant*) {
    if (!weak.lock()) {
      BASE_LOG(base::log::kLevelError) << "self is released";
      return;
    }
    OnHideChatBullet();
  });
}

// The view model may publish before the widget exists (it hides at attach, and the window
// binds before it builds): without the widget there is nothing to change.
void WaitingRoomChatBulletView::OnHideChatBullet() {
  if (chat_bullet_widget_) chat_bullet_widget_->setVisible(false);
}

void WaitingRoomChatBulletView::OnUpdateShowChatBulletMessage(const Variant* record) {
  if (!chat_bullet_widget_ || !record) return;
  QWidget* info = chat_bullet_widget_->info_widget();
  QLabel* label = chat_bullet_widget_->info_label();
  const int margin = info->layout() ? info->layout()->contentsMargins().left()
                                    : WaitingRoomChatBulletWidget::kHorizontalMargin;
  const int x = info->x() + margin;
  // With the strip at y 0 and 36 high and the label 24 high, rest is y = 18 - 12 = 6, exit is y =
  // -24 just above the strip, and the later |below| is y = 36 just under it.
  const QPoint rest(x, info->height() / 2 - label->height() / 2);
  const QPoint exit(x, info->y() - label->height());
  // Copied because the text is set only after the first slide, when |record| may no longer be
  // valid.
  const Variant shown = *record;
  std::weak_ptr<AppBaseView> weak = weak_from_this();
  DoMoveWidgetAnimation(label, rest, exit, kMoveSeconds,
                        [weak, this, shown, rest, x](QWidget* moved) {
                          if (!weak.lock() || !chat_bullet_widget_) return;
                          // The text changes while the label is outside the strip, so the swap is
                          // not seen.
                          chat_bullet_widget_->SetData(shown);
                          chat_bullet_widget_->setVisible(true);
                          QWidget* strip = chat_bullet_widget_->info_widget();
                          const QPoint below(x, strip->y() + strip->height());
                          DoMoveWidgetAnimation(moved, below, rest, kMoveSeconds, nullptr);
                        });
}

}  // namespace join_meeting
