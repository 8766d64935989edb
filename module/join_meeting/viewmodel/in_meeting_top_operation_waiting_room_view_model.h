#pragma once

#include "framework/view_model.h"

namespace join_meeting {

// The waiting-room item of the meeting window's top bar; the base does all it needs.
class InMeetingTopOperationWaitingRoomViewModel : public framework::StatefulViewModel {};

}  // namespace join_meeting
