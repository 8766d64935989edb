#pragma once

#include <cstdint>

// Nickname history (host model 10046).
namespace framework::module::nickname_history {

inline constexpr int32_t kModelId = 10046;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: {"nickname"}; out: none
    kSaveNickname = 1,
    // in: none; out: an array of earlier nicknames (strings), most recent first
    kQueryNicknameHistory = 3,
  };
};

}  // namespace framework::module::nickname_history
