#pragma once

#include <cstdint>

// Lawful-use agreement (host model 618).
namespace framework::module::lawful_agreement {

inline constexpr int32_t kModelId = 618;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: the agreement request; out: {"subscriber_token", ...}
    kRequestLawfulAgreement = 0,
  };
};

}  // namespace framework::module::lawful_agreement
