#pragma once

#include <cstdint>

// Security verification before joining (host model 556).
namespace framework::module::security_verify {

inline constexpr int32_t kModelId = 556;

}  // namespace framework::module::security_verify
