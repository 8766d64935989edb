#pragma once

#include <cstdint>

// Meeting lookup before joining (host model 505).
namespace framework::module::pre_meeting {

inline constexpr int32_t kModelId = 505;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // P2P; in: {"meeting_code", "purpose_type", "query_flags"}; out: {"call_id"}; then the event
    kQueryMeetingItemByCode = 4,
    // P2P; in: {"call_id"}; out: none
    kCancelQueryMeetingItem = 7,
    // P2P; in: {"call_id"}; out: {"result" (bool)}
    kIsQueryingMeetingItem = 11,
    // in: the clipboard text; out: the meeting code found in it
    kHandleClipboardContent = 37,
    // P2P; in: the meeting code; out: none; answer: Event::kQueryBriefMeetingItemByCodeComplete
    kQueryBriefMeetingItemByCode = 41,
    // in: none; out: none; a pre-meeting page was left: the join-mode page closed without
    // a choice, or the warm-up page left by the SaaS edition (the host's meaning).
    kPreMeetingPageLeft = 71,
    // in: {"switch_crop_id", "switch_account_corp_id", "switch_app_uid", "join_meeting_code"}
    kSwitchAccountAndJoin = 78,
    // in: none; out: {"title", "enable_multi_item", "disable_multi_item", "switch_item"},
    // each item {"title", "desc"}
    kQuerySelectJoinModeTexts = 90,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // {"result", "call_id", "meeting_item", "error_msg", ...}
    kQueryMeetingItemByCodeComplete = 4,
    // {"result", "meeting_item", ...}
    kQueryBriefMeetingItemByCodeComplete = 18,
    // {"is_show"}
    kQueryPstnToMeetingComplete = 61,
  };
};

}  // namespace framework::module::pre_meeting
