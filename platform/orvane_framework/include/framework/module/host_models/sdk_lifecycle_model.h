#pragma once

#include <cstdint>

// SDK life cycle (host model 1000013).
namespace framework::module::sdk_lifecycle {

inline constexpr int32_t kModelId = 1000013;

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // none read
    kSdkUninit = 10,
  };
};

}  // namespace framework::module::sdk_lifecycle
