#pragma once

#include <cstdint>

// Remote configuration switches (host model 539).
namespace framework::module::remote_config {

inline constexpr int32_t kModelId = 539;

}  // namespace framework::module::remote_config
