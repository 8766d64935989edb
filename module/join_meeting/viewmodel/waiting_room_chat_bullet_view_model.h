#pragma once

#include "framework/view_model.h"

namespace join_meeting {

// Chat messages floating over the waiting room.
class WaitingRoomChatBulletViewModel : public framework::StatefulViewModel {
 public:
  WaitingRoomChatBulletViewModel() = default;
  ~WaitingRoomChatBulletViewModel() override = default;
};

}  // namespace join_meeting
