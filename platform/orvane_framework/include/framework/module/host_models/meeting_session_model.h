#pragma once

#include <cstdint>

// The current meeting: join, leave, waiting room, join parameters (host model 514).
namespace framework::module::meeting_session {

inline constexpr int32_t kModelId = 514;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: none; out: none; succeeds while this client is in a meeting
    kIsInMeeting = 0,
    // in: none; out: {"meeting_item", ...}; succeeds while in a meeting
    kQueryCurrentMeetingInfo = 3,
    // in: none; out: the join parameters {"meeting_code", "camera_on", "mic_on", ...}
    kQueryJoinParams = 7,
    // in: none; out: {"begin_time" (seconds), "subject", ...}
    kQueryWaitingRoomInfo = 9,
    // in: none; out: {"msg", "host_status"}
    kQueryWaitingRoomMessage = 10,
    // in: none; out: the room mode as an integer (1: the waiting room)
    kQueryRoomMode = 11,
    // in: the join parameters; out: {"error_msg"} on failure; outcome: kJoinMeetingComplete
    kJoinMeeting = 12,
    // in: {"reason_code"}; out: none
    kLeaveMeeting = 13,
    // in: {"meeting_id", "delete_meeting", "remove_all_users"}; out: {"result"}
    kDissolveMeeting = 14,
    // in: some of {"camera_on", "mic_on", "speaker_on", "not_connect_local_audio_device"}
    kUpdateJoinParams = 22,
    // in: none; out: {"result", "error_msg"}
    kCancelJoinMeeting = 24,
    // in: none; out: {"meeting_id"}
    kQueryMeetingId = 29,
    // no input, answer not read; sent by the join page when shown and on a guest identity
    kJoinPageNotice = 34,
    // in: {"join_meeting_begin_by_click"}; out: none
    kSetJoinMeetingBeginByClick = 48,
    // in: none; out: none; ends the meeting this client waits for
    kQuitMeeting = 50,
    // in: {"join_to_waiting_room"}; out: {"result"}
    kShouldUseDefaultSettingsWhenJoined = 65,
    // in: the select-join-mode page's result as it came; out: none
    kAnswerSelectJoinMode = 74,
    // in: {"nickname"}; out: none
    kUpdateNickname = 82,
    // in: {"join_meeting_type", "purpose_type"}; out: none; the call's result: the join was sent
    kJoinMeetingWithJoinMode = 99,
    // in: {"pre_pstn_enter_meeting_code"}; out: none
    kSetPrePstnEnterMeetingCode = 102,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // {"result", "meeting_id", "meeting_code", ...}
    kJoinMeetingComplete = 1,
    // payload not read by this module; the change-nickname page closes on it
    kMeetingEvent2 = 2,
    // {"result", "meeting_id"}
    kDissolveComplete = 3,
    // {"is_rejoin", "host_status", "msg", "begin_time", "subject"}
    kWaitingRoomJoined = 13,
    // {"msg", "host_status"}
    kSelfMoveToWaitingRoom = 14,
    // none
    kSelfMoveToMeetingRoom = 15,
    // {"meeting_id", "room_type", ...}
    kRouterToInMeeting = 17,
    // {"leave_reason", ...}
    kMeetingLeft = 26,
    // none
    kShowLoadingNotice = 28,
    // a join is about to be sent; payload not read
    kPreJoinMeeting = 29,
    // {"meeting_id", "meeting_code"}: a webinar not yet started moves the user to its warm-up
    kSelfMoveToWarmupMedia = 35,
    // {"result", "code", "error_msg"}
    kJoinMeetingRoomFromWaitingRoomError = 36,
    // {"content"}
    kMeetingLimitInfoUpdate = 40,
    // {"action_scene", "action_type"}
    kIMWindowAction = 41,
    // the select-join-mode page's parameters
    kShowSelectJoinMode = 42,
    // none
    kSelfMoveToMeetingRoomCancel = 51,
    // the verification request, handed on whole to the verification page
    kJoinMeetingSecondaryVerify = 56,
    // {"verifyCode"}
    kJoinMeetingSecondaryVerifyComplete = 57,
  };
};

}  // namespace framework::module::meeting_session
