#pragma once

#include <cstdint>

// The current meeting: join, leave, waiting room, join parameters (host model 514).
namespace framework::module::meeting_session {

inline constexpr int32_t kModelId = 514;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: the join parameters; out: none; the outcome comes as Event::kJoinMeetingComplete.
    kJoinMeeting = 12,
    // in: {"pre_pstn_enter_meeting_code"}; out: none
    kSetPrePstnEnterMeetingCode = 102,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // {"result", "meeting_id", "meeting_code", ...}
    kJoinMeetingComplete = 1,
  };
};

}  // namespace framework::module::meeting_session
