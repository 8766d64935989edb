#pragma once

#include <cstdint>

// The signed-in user (host model 508).
namespace framework::module::user {

inline constexpr int32_t kModelId = 508;

}  // namespace framework::module::user
