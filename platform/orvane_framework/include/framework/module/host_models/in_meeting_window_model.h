#pragma once

#include <cstdint>

// The meeting window (host model 591).
namespace framework::module::in_meeting_window {

inline constexpr int32_t kModelId = 591;

}  // namespace framework::module::in_meeting_window
