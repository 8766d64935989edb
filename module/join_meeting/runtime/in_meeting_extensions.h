#pragma once

#include "orvane/module_extension.h"

namespace join_meeting {

inline constexpr const char kWaitingRoomExtensionId[] = "extension:joinmeeting.waiting_room";
inline constexpr const char kTopOperationWaitingRoomExtensionId[] =
    "join_meeting:extension:join_meeting.top_operation_waiting_room";

// The waiting room inside the meeting window.
class WaitingRoomExtension : public orvane::ModuleExtension {
 public:
  WaitingRoomExtension() = default;
};

// The waiting-room item of the meeting window's top bar.
class InMeetingTopOperationWaitingRoomExtension : public orvane::ModuleExtension {
 public:
  InMeetingTopOperationWaitingRoomExtension() = default;
};

}  // namespace join_meeting
