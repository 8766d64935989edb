#pragma once

#include <cstdint>

// Meeting lookup before joining (host model 505).
namespace framework::module::pre_meeting {

inline constexpr int32_t kModelId = 505;

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // {"is_show"}
    kQueryPstnToMeetingComplete = 61,
  };
};

}  // namespace framework::module::pre_meeting
