#pragma once

#include <cstdint>

// The signed-in account's profile (host model 537).
namespace framework::module::account_profile {

inline constexpr int32_t kModelId = 537;

}  // namespace framework::module::account_profile
