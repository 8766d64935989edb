#pragma once

#include <cstdint>

// A host model known only by its number (host model 513).
namespace framework::module::model_513 {

inline constexpr int32_t kModelId = 513;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: none; out: none; the warm-up page is being left
    kLeaveWarmupMedia = 29,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // payload handed to the join page's beauty-settings action
    kOpenBeautySettings = 5,
  };
};

}  // namespace framework::module::model_513
