#pragma once

#include <cstdint>

// The client application: window geometry, meeting-code length, app-wide calls (host model 501).
namespace framework::module::application {

inline constexpr int32_t kModelId = 501;

}  // namespace framework::module::application
