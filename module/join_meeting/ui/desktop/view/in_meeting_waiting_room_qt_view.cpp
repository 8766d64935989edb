#include "ui/desktop/view/in_meeting_waiting_room_qt_view.h"

namespace join_meeting {

InMeetingWaitingRoomQTView::InMeetingWaitingRoomQTView(zyui::NativeView*, int) {}

InMeetingWaitingRoomQTView::~InMeetingWaitingRoomQTView() = default;

namespace {
void* RegisterWaitingRoomQtCreator() {
  zyui::ZYQtViewCustomizableFactory::Instance().RegisterCreator(
      kWaitingRoomNativeExtensionId, [](zyui::NativeView* parent, int index) -> zyui::NativeView* {
        return new InMeetingWaitingRoomQTView(parent, index);
      });
  return nullptr;
}
}  // namespace

}  // namespace join_meeting

extern "C" {
__attribute__((visibility("default"))) void* __register_zyui_qt_creator_of_InMeetingWaitingRoomQTView_ = join_meeting::RegisterWaitingRoomQtCreator();
}
