#pragma once

#include <cstdint>

// Remote configuration switches (host model 539).
namespace framework::module::remote_config {

inline constexpr int32_t kModelId = 539;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: {"group_id", "id"}; out: the switch's value (a bool; null when unset)
    kQueryConfigSwitch = 1,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // payload not read
    kRemoteConfigUpdate = 1,
  };
};

}  // namespace framework::module::remote_config
