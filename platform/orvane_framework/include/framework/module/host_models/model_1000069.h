#pragma once

#include <cstdint>

// A host model known only by its number; told whether the warm-up page is showing (host model 1000069).
namespace framework::module::model_1000069 {

inline constexpr int32_t kModelId = 1000069;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: a bool, whether the warm-up page shows; out: none
    kSetWarmupShowing = 0,
  };
};

}  // namespace framework::module::model_1000069
