#pragma once

#include <cstdint>

// Beauty filter (host model 10114).
namespace framework::module::beauty {

inline constexpr int32_t kModelId = 10114;

}  // namespace framework::module::beauty
