#pragma once

#include <cstdint>

// Lawful-use agreement (host model 618).
namespace framework::module::lawful_agreement {

inline constexpr int32_t kModelId = 618;

}  // namespace framework::module::lawful_agreement
