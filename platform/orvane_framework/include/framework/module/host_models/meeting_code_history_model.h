#pragma once

#include <cstdint>

// Meeting-code history (host model 1000026).
namespace framework::module::meeting_code_history {

inline constexpr int32_t kModelId = 1000026;

}  // namespace framework::module::meeting_code_history
