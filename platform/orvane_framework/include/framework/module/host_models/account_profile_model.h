#pragma once

#include <cstdint>

// The signed-in account's profile (host model 537).
namespace framework::module::account_profile {

inline constexpr int32_t kModelId = 537;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: none; out: {"nick_name"}
    kQueryAccountNickname = 12,
  };
};

}  // namespace framework::module::account_profile
