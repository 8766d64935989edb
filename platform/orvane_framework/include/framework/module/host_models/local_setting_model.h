#pragma once

#include <cstdint>

// Local settings (host model 517).
namespace framework::module::local_setting {

inline constexpr int32_t kModelId = 517;

}  // namespace framework::module::local_setting
