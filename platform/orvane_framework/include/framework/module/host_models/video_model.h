#pragma once

#include <cstdint>

// Local video and beauty support (host model 512).
namespace framework::module::video {

inline constexpr int32_t kModelId = 512;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: {"warmup_showing"}; out: none
    kNotifyWarmupShowing = 67,
  };
};

}  // namespace framework::module::video
