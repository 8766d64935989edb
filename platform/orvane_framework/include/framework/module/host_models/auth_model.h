#pragma once

#include <cstdint>

// Account authorization (host model 504).
namespace framework::module::auth {

inline constexpr int32_t kModelId = 504;

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // none read
    kNotifyLogoutOrSwitchAccount = 13,
  };
};

}  // namespace framework::module::auth
