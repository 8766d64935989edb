#pragma once

#include <cstdint>

// Settings of the current meeting (host model 523).
namespace framework::module::meeting_setting {

inline constexpr int32_t kModelId = 523;

}  // namespace framework::module::meeting_setting
