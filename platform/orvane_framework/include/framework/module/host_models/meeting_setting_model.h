#pragma once

#include <cstdint>

// Settings of the current meeting (host model 523).
namespace framework::module::meeting_setting {

inline constexpr int32_t kModelId = 523;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: none; out: the host key is enabled, as a bool
    kQueryHostKeyState = 70,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // the changed settings: {"is_allow_renaming", "host_key_enable", ...}
    kMeetingSettingUpdate = 0,
  };
};

}  // namespace framework::module::meeting_setting
