#pragma once

#include <cstdint>

// Web activity cards (host model 10021).
namespace framework::module::web_activity_card {

inline constexpr int32_t kModelId = 10021;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: none; out: not read; the pending activity ends without a join
    kFinishPendingWebActivity = 370623667,
    // in: none; out: not read; goes on into the pending in-meeting activity
    kContinuePendingWebActivity = 656507961,
    // in: bool, whether the card is up; out: none
    kSetWebActivityCardShowing = 1051245680,
    // in: none; out: {"has_pending", "scheme_url", ...}
    kQueryPendingWebActivity = 1220440217,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // not read; the card is to close
    kCloseWebActivityCard = 548506729,
  };
};

}  // namespace framework::module::web_activity_card
