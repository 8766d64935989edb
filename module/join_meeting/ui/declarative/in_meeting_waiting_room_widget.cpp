#include "ui/declarative/in_meeting_waiting_room_widget.h"

#include "base/log/log.h"
#include "runtime/module_entry.h"

namespace join_meeting {

void ZYInMeetingWaitingRoom(const zyui::WidgetContext& context) {
  BASE_LOG(base::log::kLevelDebug) << "waiting room widget " << context.widget_id;
}

namespace {
void* RegisterWaitingRoomWidget() {
  RegisterZYWidget({kTopOperationWaitingRoomWidgetId, ZYInMeetingWaitingRoom});
  return reinterpret_cast<void*>(&ZYInMeetingWaitingRoom);
}
}  // namespace

}  // namespace join_meeting

extern "C" {
__attribute__((visibility("default"))) void* __register_zy_widget_ZYInMeetingWaitingRoom_ = join_meeting::RegisterWaitingRoomWidget();
}
