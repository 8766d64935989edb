#pragma once

#include <cstdint>

// Meeting lookup before joining (host model 505).
namespace framework::module::pre_meeting {

inline constexpr int32_t kModelId = 505;

}  // namespace framework::module::pre_meeting
