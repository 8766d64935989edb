#pragma once

#include "zyui/ext/zy_module_runtime.h"

namespace join_meeting {

inline constexpr const char kTopOperationWaitingRoomWidgetId[] =
    "join_meeting:extension:join_meeting.top_operation_waiting_room";

// Builds the declarative waiting-room widget of the meeting window.
void ZYInMeetingWaitingRoom(const zyui::WidgetContext& context);

}  // namespace join_meeting
