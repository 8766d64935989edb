#pragma once

#include <cstdint>

// The meeting window (host model 591).
namespace framework::module::in_meeting_window {

inline constexpr int32_t kModelId = 591;

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // a bool: whether the meeting window is active
    kInmeetingWindowActiveStateChanged = 14,
  };
};

}  // namespace framework::module::in_meeting_window
