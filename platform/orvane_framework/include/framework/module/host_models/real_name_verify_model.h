#pragma once

#include <cstdint>

// Real-name verification (host model 723).
namespace framework::module::real_name_verify {

inline constexpr int32_t kModelId = 723;

}  // namespace framework::module::real_name_verify
