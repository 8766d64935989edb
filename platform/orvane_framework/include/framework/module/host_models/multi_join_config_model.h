#pragma once

#include <cstdint>

// Multi-device join configuration (host model 10068).
namespace framework::module::multi_join_config {

inline constexpr int32_t kModelId = 10068;

}  // namespace framework::module::multi_join_config
