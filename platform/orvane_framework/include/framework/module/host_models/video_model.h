#pragma once

#include <cstdint>

// Local video and beauty support (host model 512).
namespace framework::module::video {

inline constexpr int32_t kModelId = 512;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: none; out: the beauty mode (integer; 0 or not 0)
    kQueryBeautyMode = 1,
    // in: {}; out: bool, beauty is supported (beauty mode 0)
    kQueryBeautySupported = 3,
    // in: none; out: bool, the beauty switch is on (beauty mode 0)
    kQueryBeautyOnModeZero = 4,
    // in: none; out: bool, the beauty switch is on (other beauty modes)
    kQueryBeautyOnOtherMode = 14,
    // in: none; out: not read
    kBeautyFilterOn = 31,
    // in: none; out: not read; the one-time beauty default in beauty mode 0
    kApplyBeautyDefaultModeZero = 32,
    // in: none; out: not read
    kBeautyFilterOff = 35,
    // in: {"warmup_showing"}; out: none
    kNotifyWarmupShowing = 67,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // payload not read
    kVideoBeautyStateUpdate = 0,
  };
};

}  // namespace framework::module::video
