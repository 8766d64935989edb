#pragma once

#include <cstdint>

// Beauty filter (host model 10114).
namespace framework::module::beauty {

inline constexpr int32_t kModelId = 10114;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: {"beauty_enable"}; out: none
    kSetBeautyEnable = 952925468,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // payload not read
    kBeautyStateChanged = 418908577,
  };
};

}  // namespace framework::module::beauty
