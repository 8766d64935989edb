#pragma once

#include <cstdint>

// Beauty templates (host model 10113).
namespace framework::module::beauty_template {

inline constexpr int32_t kModelId = 10113;

}  // namespace framework::module::beauty_template
