#pragma once

#include <cstdint>

// SDK life cycle (host model 1000013).
namespace framework::module::sdk_lifecycle {

inline constexpr int32_t kModelId = 1000013;

}  // namespace framework::module::sdk_lifecycle
