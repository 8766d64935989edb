#pragma once

#include <cstdint>

// Real-name verification (host model 723).
namespace framework::module::real_name_verify {

inline constexpr int32_t kModelId = 723;

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // priority; the verification's parameters
    kCorpRealNameVerifyNotify = 1,
    // {"from", "is_in_buffer", ...}
    kIgnoreRealNameVerify = 2,
  };
};

}  // namespace framework::module::real_name_verify
