#pragma once

#include <cstdint>

// Meeting-code history (host model 1000026).
namespace framework::module::meeting_code_history {

inline constexpr int32_t kModelId = 1000026;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: {"type", ...}; out: {"items": [{"meeting_code", "meeting_code_by_mask", "subject"}]}
    kQueryHistory = 0,
    // in: {"type", ...}; out: none
    kClearHistory = 2,
  };
};

}  // namespace framework::module::meeting_code_history
