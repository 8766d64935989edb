#pragma once

#include <cstdint>

// Security verification before joining (host model 556).
namespace framework::module::security_verify {

inline constexpr int32_t kModelId = 556;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: {"security_verification_type", "meeting_item", ...}; out: none; then the event
    kQuerySecurityVerifyAlertRes = 3,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // {"alert_result", "url", ...}
    kQuerySecurityVerifyAlertResComplete = 1000000,
  };
};

}  // namespace framework::module::security_verify
