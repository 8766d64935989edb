#pragma once

#include <cstdint>

// Meeting chat (host model 524).
namespace framework::module::chat {

inline constexpr int32_t kModelId = 524;

}  // namespace framework::module::chat
