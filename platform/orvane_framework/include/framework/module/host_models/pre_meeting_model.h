#pragma once

#include <cstdint>

// Meeting lookup before joining (host model 505).
namespace framework::module::pre_meeting {

inline constexpr int32_t kModelId = 505;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: none; out: none; the join-mode page was closed without a choice.
    kSelectJoinModeClosed = 71,
    // in: none; out: {"title", "enable_multi_item", "disable_multi_item", "switch_item"},
    // each item {"title", "desc"}
    kQuerySelectJoinModeTexts = 90,
    // in: none; out: none; told by the SaaS edition when the warm-up page is left
    kLeaveWarmupMedia = 71,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // {"is_show"}
    kQueryPstnToMeetingComplete = 61,
  };
};

}  // namespace framework::module::pre_meeting
