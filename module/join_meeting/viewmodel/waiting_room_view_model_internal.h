#pragma once

#include <cstdint>
#include <string>

#include "base/variant/variant.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "viewmodel/waiting_user_ids.h"

// Shared by the sources of the waiting-room view models only.
namespace join_meeting::waiting_room::internal {

namespace fm = framework::module;
namespace session = fm::meeting_session;

// A synchronous call on a host model; false when the host has no such model.
inline bool CallHost(int32_t model_id, int32_t cmd, const base::variant::Variant* in,
                     base::variant::Variant* out) {
  auto model = fm::GetAppModuleModel(model_id);
  return model && model->SyncCall(cmd, in, out);
}

// Whether |language| (the edition's) counts as Chinese: "zh-cn", or none given.
inline bool IsZhCnLanguage(const std::string& language) {
  return language.empty() || language == "zh-cn";
}

// The self user's "app_uid", shared with the change-nickname page.
using join_meeting::GetAppUid;

// Whether the meeting's room mode is the waiting room; false when it cannot be read.
bool IsRoomModeWaitingRoom();

// A chat payload fit for the log: each sender's nickname masked.
std::string ChatPayloadLogText(const base::variant::Variant* payload);

inline const char* Flag(bool value) { return value ? "1" : "0"; }

}  // namespace join_meeting::waiting_room::internal
