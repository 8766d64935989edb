#pragma once

#include <cstdint>

// The signed-in user (host model 508).
namespace framework::module::user {

inline constexpr int32_t kModelId = 508;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: none; out: {"nickname", "app_uid", "unique_id", ...}
    kQuerySelfUserInfo = 1,
    // in: {"user_id", "nickname", "is_waiting_user"}; out: none
    kModifyNickname = 15,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // none
    kSelfRemovedFromWaitingRoomByHost = 56,
    // {"msg", "host_status"}
    kHostStatusUpdate = 58,
    // the new nickname as a string
    kSelfNicknameChanged = 91,
    // none
    kHostUpdateSelfNickName = 93,
  };
};

}  // namespace framework::module::user
