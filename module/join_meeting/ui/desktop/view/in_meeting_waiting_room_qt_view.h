#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "orvane_migration/zy_native_template_extension_view.h"
#include "widget_kit/app_views.h"
#include "zyui/qt_view_factory.h"

namespace join_meeting {

inline constexpr const char kWaitingRoomNativeExtensionId[] =
    "in_meeting_waiting_room.native_extension";

class InWaitingRoomView;

// The waiting-room window inside a declarative meeting window: makes the window and its
// view model once and lays the window's frame into |parent_|.
class InMeetingWaitingRoomQTView : public QObject, public AppQTView {
  Q_OBJECT

 public:
  explicit InMeetingWaitingRoomQTView(QWidget* parent);
  ~InMeetingWaitingRoomQTView() override;

  InWaitingRoomView* waiting_room_view() const { return waiting_room_view_.get(); }

 protected:
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;
  void OnFrameDestoryed(QWidget* frame) override;

 private:
  QWidget* waiting_room_frame_ = nullptr;
  std::shared_ptr<InWaitingRoomView> waiting_room_view_;
  QPointer<QWidget> parent_;
};

// The native view "in_meeting_waiting_room.native_extension": a zero-margin column holding
// the waiting-room window.
class InMeetingWaitingRoomExtensionQTView : public ZYNativeTemplateExtensionView {
  Q_OBJECT

 public:
  InMeetingWaitingRoomExtensionQTView();
  ~InMeetingWaitingRoomExtensionQTView() override;

 protected:
  std::shared_ptr<AppBaseQTView> BuildNativeContent() override;
};

// The Qt creator of "in_meeting_waiting_room.native_extension".
zyui::NativeView* CreateInMeetingWaitingRoomNativeView(zyui::NativeView* parent, int index);

}  // namespace join_meeting
