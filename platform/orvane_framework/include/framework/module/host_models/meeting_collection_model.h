#pragma once

#include <cstdint>

// Collected meetings (host model 614).
namespace framework::module::meeting_collection {

inline constexpr int32_t kModelId = 614;

}  // namespace framework::module::meeting_collection
