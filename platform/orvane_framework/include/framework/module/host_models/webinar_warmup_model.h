#pragma once

#include <cstdint>

// Webinar warm-up material (host model 681).
namespace framework::module::webinar_warmup {

inline constexpr int32_t kModelId = 681;

}  // namespace framework::module::webinar_warmup
