#pragma once

#include <cstdint>

// Local settings (host model 517).
namespace framework::module::local_setting {

inline constexpr int32_t kModelId = 517;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: the key as a string, or {"key", "def_value"}; out: the value, null when unset
    kReadUserSetting = 1,
    // in: {key: value, ...}; out: none
    kWriteUserSetting = 2,
    // in: {"key", "def_value"}; out: the value
    kReadSetting = 3,
    // in: {key: value}; out: none
    kWriteSetting = 4,
  };
};

}  // namespace framework::module::local_setting
