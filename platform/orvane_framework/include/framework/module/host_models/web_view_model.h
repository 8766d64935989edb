#pragma once

#include <cstdint>

// Embedded web views (host model 583).
namespace framework::module::web_view {

inline constexpr int32_t kModelId = 583;

}  // namespace framework::module::web_view
