#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "base/variant/variant.h"
#include "ui/desktop/view/waiting_room_chat_bullet_widget.h"
#include "widget_kit/app_views.h"

namespace join_meeting {



// The chat bullet inside the waiting room: shows what its view model publishes, sliding
// the old text up and out and the new one in from below, and forwards the click.
class WaitingRoomChatBulletView : public QObject, public AppQTView {
  Q_OBJECT

 public:
  static constexpr float kMoveSeconds = 0.4F;

  WaitingRoomChatBulletView();
  ~WaitingRoomChatBulletView() override;

  WaitingRoomChatBulletWidget* chat_bullet_widget() const { return chat_bullet_widget_.data(); }

 protected:
  void OnDeactivate() override;
  void OnViewModelBoundEx(framework::StatefulViewModel* view_model) override;
  void OnActivate() override;
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;

 private:
  void OnUpdateShowChatBulletMessage(const base::variant::Variant* record);
  void OnHideChatBullet();

  QPointer<WaitingRoomChatBulletWidget> chat_bullet_widget_;
  QMetaObject::Connection click_connection_;
};

}  // namespace join_meeting
