#pragma once

#include <cstdint>

// A host model known only by its number; told while the select-account page is attached (host model 1000014).
namespace framework::module::model_1000014 {

inline constexpr int32_t kModelId = 1000014;

}  // namespace framework::module::model_1000014
