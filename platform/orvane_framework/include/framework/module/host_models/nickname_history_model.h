#pragma once

#include <cstdint>

// Nickname history (host model 10046).
namespace framework::module::nickname_history {

inline constexpr int32_t kModelId = 10046;

}  // namespace framework::module::nickname_history
