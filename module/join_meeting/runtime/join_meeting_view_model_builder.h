#pragma once

#include <cstdint>
#include <memory>

#include "framework/view_model.h"

namespace join_meeting {

// View-model type ids, by which controllers, extensions and pages ask for view models.
inline constexpr int32_t kJoinViewModelType = 0x00DAC483;
inline constexpr int32_t kSelectAccountJoinViewModelType = 0x01A50827;
inline constexpr int32_t kWaitingRoomChatBulletViewModelType = 0x0CA3E5A5;
inline constexpr int32_t kInMeetingTopOperationWaitingRoomViewModelType = 0x177A3330;
inline constexpr int32_t kUserChangeNameViewModelType = 0x1A47C0AC;
inline constexpr int32_t kWarmupMediaViewModelType = 0x1D15E356;
inline constexpr int32_t kDisasterRecoveryViewModelType = 0x1D54A3F3;
inline constexpr int32_t kWaitingRoomViewModelType = 0x30C62FFF;
inline constexpr int32_t kSelectJoinModeViewModelType = 0x31D452D1;
inline constexpr int32_t kMeetingWebActivityCardViewModelType = 0x45A409E7;

class JoinMeetingViewModelBuilder {
 public:
  // A new view model of |type_id| that knows its type; empty for an unknown id.
  static std::shared_ptr<framework::StatefulViewModel> Build(int32_t type_id);
};

}  // namespace join_meeting
