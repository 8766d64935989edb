#pragma once

#include <cstdint>

// App-wide events posted by modules (host model 502).
namespace framework::module::app_event {

inline constexpr int32_t kModelId = 502;

}  // namespace framework::module::app_event
