#pragma once

#include <cstdint>

// File downloads (host model 538).
namespace framework::module::download {

inline constexpr int32_t kModelId = 538;

}  // namespace framework::module::download
