#pragma once

#include <cstdint>

#include "base/variant/variant.h"
#include "framework/subscriptions.h"
#include "orvane/module_extension.h"

namespace join_meeting {

inline constexpr const char kWaitingRoomExtensionId[] = "extension:joinmeeting.waiting_room";
inline constexpr const char kTopOperationWaitingRoomExtensionId[] =
    "join_meeting:extension:join_meeting.top_operation_waiting_room";

// The waiting room inside the meeting window; its view is the waiting-room window.
class WaitingRoomExtension : public orvane::ModuleExtension {
 public:
  WaitingRoomExtension() = default;

  framework::module::IModuleRuntime* GetModuleRuntime() override;
  int32_t GetViewModelType() override;
};

// The waiting-room item of the meeting window's top bar: shown while the participant
// waits in the waiting room.
class InMeetingTopOperationWaitingRoomExtension : public orvane::ModuleExtension {
 public:
  InMeetingTopOperationWaitingRoomExtension() = default;

  void FillItemData(base::variant::Variant* item) override;
  framework::module::IModuleRuntime* GetModuleRuntime() override;
  int32_t GetViewModelType() override;

 protected:
  void OnInit() override;
  void OnUninit() override;

 private:
  void OnEventJoinMeetingComplete(base::variant::Variant* payload);
  void OnEventEnterWaitingRoom(base::variant::Variant* payload);
  void UpdateItemStatusFromMeeting();

  framework::Subscriptions subscriptions_{this};
};

}  // namespace join_meeting
