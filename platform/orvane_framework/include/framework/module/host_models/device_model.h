#pragma once

#include <cstdint>

// Camera, microphone and speaker devices (host model 509).
namespace framework::module::device {

inline constexpr int32_t kModelId = 509;

}  // namespace framework::module::device
