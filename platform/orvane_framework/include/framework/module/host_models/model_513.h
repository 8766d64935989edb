#pragma once

#include <cstdint>

// A host model known only by its number (host model 513).
namespace framework::module::model_513 {

inline constexpr int32_t kModelId = 513;

}  // namespace framework::module::model_513
