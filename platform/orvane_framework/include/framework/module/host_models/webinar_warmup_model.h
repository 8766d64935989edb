#pragma once

#include <cstdint>

// Webinar warm-up material (host model 681).
namespace framework::module::webinar_warmup {

inline constexpr int32_t kModelId = 681;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: {"meeting_id", "meeting_code"}; out: none; the warm-up reports through its events
    kEnterWarmup = 0,
    // in: {"meeting_id", "meeting_code", "is_back_home_view"}; out: none
    kLeaveWarmup = 1,
    // in: {"meeting_id"}; out: none
    kReleaseWarmup = 2,
    // in: the warm-up page parameters; out: not read
    kSetPageParams = 3,
    // in: {"meeting_id"}; out: bool, the open warm-up is for this meeting
    kIsSameMeeting = 4,
    // in: none; out: bool, a warm-up page is already open
    kIsPageShowing = 6,
    // in: a join-parameter map with "meeting_id"; out: not read
    kSetJoinParams = 7,
    // in: none; out: {"password", "webinar_token"}, each may be absent
    kQueryWarmupJoinInfo = 8,
    // in: none; out: not read
    kPageShown = 9,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // {"meeting_id", "warmup_materials_type", "role_type", "play_music", "enable_invite",
    //  "bit_mask_meeting_info_mask_flag", "begin_time", "subject", "meeting_code",
    //  "web_warmup_media_path_list", "warmup_picture_path_list", "warmup_music_path_list",
    //  "stream_warmup_media_path_list"}
    kWarmupMediaInfoChanged = 0,
    // the new page parameters, with "meeting_id"
    kWillEnterWarmupPage = 1,
    // {"state", "meeting_id"}
    kWarmupMediaStateChanged = 2,
    // {"result", "code"}
    kEnterWarmupComplete = 3,
    // none read
    kLeaveWarmupComplete = 5,
    // none read
    kCloseJoinPage = 6,
    // {"result"}
    kRoomJoinComplete = 7,
  };
};

}  // namespace framework::module::webinar_warmup
