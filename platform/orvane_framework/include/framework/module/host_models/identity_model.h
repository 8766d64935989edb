#pragma once

#include <cstdint>

// Account identities (host model 535).
namespace framework::module::identity {

inline constexpr int32_t kModelId = 535;

}  // namespace framework::module::identity
