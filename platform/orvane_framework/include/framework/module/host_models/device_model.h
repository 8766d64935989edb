#pragma once

#include <cstdint>

// Camera, microphone and speaker devices (host model 509).
namespace framework::module::device {

inline constexpr int32_t kModelId = 509;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: none; out: the cameras as an array
    kQueryCameraList = 5,
  };
};

}  // namespace framework::module::device
