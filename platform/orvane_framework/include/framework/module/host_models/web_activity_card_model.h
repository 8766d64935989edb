#pragma once

#include <cstdint>

// Web activity cards (host model 10021).
namespace framework::module::web_activity_card {

inline constexpr int32_t kModelId = 10021;

}  // namespace framework::module::web_activity_card
