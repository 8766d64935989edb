#pragma once

#include <cstdint>

// Meeting lookup before joining (host model 505).
namespace framework::module::pre_meeting {

inline constexpr int32_t kModelId = 505;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: none; out: none; a pre-meeting page was left: the join-mode page closed without
    // a choice, or the warm-up page left by the SaaS edition (the host's meaning).
    kPreMeetingPageLeft = 71,
    // in: none; out: {"title", "enable_multi_item", "disable_multi_item", "switch_item"},
    // each item {"title", "desc"}
    kQuerySelectJoinModeTexts = 90,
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
