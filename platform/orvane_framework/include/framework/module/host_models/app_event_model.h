#pragma once

#include <cstdint>

// App-wide events posted by modules (host model 502).
namespace framework::module::app_event {

inline constexpr int32_t kModelId = 502;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: {"event_id", ...}; out: none
    kPostAppEvent = 1,
  };
};

// Ids of the app events posted with Cmd::kPostAppEvent.
struct AppEventId {
  enum : int32_t {
    // the waiting room's user quits the meeting
    kQuitMeeting = 96,
    // the join page's view went away
    kJoinPageDetached = 111,
  };
};

}  // namespace framework::module::app_event
