#pragma once

#include <cstdint>

// Multi-device join configuration (host model 10068).
namespace framework::module::multi_join_config {

inline constexpr int32_t kModelId = 10068;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: {"meeting_id"}; out: {"free_trial_enable", "enable_multi_join"}
    kQueryMultiJoinConfig = 18,
  };
};

}  // namespace framework::module::multi_join_config
