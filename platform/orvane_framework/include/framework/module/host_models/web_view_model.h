#pragma once

#include <cstdint>

// Embedded web views (host model 583).
namespace framework::module::web_view {

inline constexpr int32_t kModelId = 583;

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // {"web_page_scene_tag"}
    kWebViewClosed = 15,
  };
};

}  // namespace framework::module::web_view
