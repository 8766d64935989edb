#pragma once

#include <cstdint>

// SDK life cycle (host model 1000013).
namespace framework::module::sdk_lifecycle {

inline constexpr int32_t kModelId = 1000013;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // sent by the join page when a dissolve retry is declined; no input, answer not read
    kJoinPageDissolveDeclined = 15,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // none read
    kSdkUninit = 10,
  };
};

}  // namespace framework::module::sdk_lifecycle
