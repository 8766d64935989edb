#pragma once

#include <cstdint>

// Beauty templates (host model 10113).
namespace framework::module::beauty_template {

inline constexpr int32_t kModelId = 10113;

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // payload not read
    kBeautyTemplateChanged = 0,
  };
};

}  // namespace framework::module::beauty_template
