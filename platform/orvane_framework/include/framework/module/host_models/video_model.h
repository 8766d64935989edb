#pragma once

#include <cstdint>

// Local video and beauty support (host model 512).
namespace framework::module::video {

inline constexpr int32_t kModelId = 512;

}  // namespace framework::module::video
