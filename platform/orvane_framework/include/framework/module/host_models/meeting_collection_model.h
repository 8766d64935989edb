#pragma once

#include <cstdint>

// Collected meetings (host model 614).
namespace framework::module::meeting_collection {

inline constexpr int32_t kModelId = 614;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: bool, whether the web activity card is up; out: none
    kSetWebActivityCardShown = 5,
    // in: a meeting item; out: none; the result says whether it is collected
    kQueryMeetingCollected = 11,
  };
};

}  // namespace framework::module::meeting_collection
