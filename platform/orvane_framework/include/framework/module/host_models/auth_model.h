#pragma once

#include <cstdint>

// Account authorization (host model 504).
namespace framework::module::auth {

inline constexpr int32_t kModelId = 504;

}  // namespace framework::module::auth
