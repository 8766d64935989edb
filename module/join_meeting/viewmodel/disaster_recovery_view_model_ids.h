#pragma once

#include <cstdint>

// What the disaster-recovery window and its view model say to each other: the actions the
// window sends, the records the view model publishes, and the numbers inside them.
namespace join_meeting::disaster_recovery {

// Actions.
inline constexpr int32_t kActionCheckOpenCamera = 0x07106A6B;
inline constexpr int32_t kActionCheckOpenMic = 0x0B7784D7;  // bool
inline constexpr int32_t kActionClose = 0x0E0D44FA;
inline constexpr int32_t kActionDisconnectAudio = 0x0F66F4D2;
inline constexpr int32_t kActionLeaveMeeting = 0x18EC6081;
inline constexpr int32_t kActionShowAudioSubBtnMenu = 0x31C8E44E;
inline constexpr int32_t kActionTestAudioAndMic = 0x3AF97EE0;
inline constexpr int32_t kActionCheckSpeakerOn = 0x3BB6482C;  // bool
inline constexpr int32_t kActionCheckConnectAudio = 0x4487662F;

// Records.
inline constexpr int32_t kPropContents = 0x0D7118C8;
inline constexpr int32_t kPropAudioVideo = 0x0E87D50D;
inline constexpr int32_t kPropWording = 0x23B67D0E;
inline constexpr int32_t kPropAudioSubMenu = 0x39D8590C;
inline constexpr int32_t kPropTitles = 0x44B5A5D5;

// Keys of the titles record.
inline constexpr const char* kKeyWndTitle = "wnd_title";
inline constexpr const char* kKeyTitleStartTime = "title_start_time";
inline constexpr const char* kKeyTitleTheme = "title_theme";
inline constexpr const char* kKeyTitleChat = "title_chat";
inline constexpr const char* kKeyTitleOpenVideo = "title_open_video";  // also audio-video
inline constexpr const char* kKeyTitleSetting = "title_setting";
inline constexpr const char* kKeyTitleConnectAudio = "title_connect_audio";  // also audio-video
inline constexpr const char* kKeyTitleButtonTest = "title_button_test";
inline constexpr const char* kKeyTitleButtonBecomeHost = "title_button_become_host";
inline constexpr const char* kKeyTitleButtonLeaveMeeting = "title_button_leave_meeting";
inline constexpr const char* kKeyMeetingCode = "meeting_code";

// Keys of the audio-video record.
inline constexpr const char* kKeyCheckStateOpenCamera = "check_state_open_camera";
inline constexpr const char* kKeyCheckStateConnectAudio = "check_state_connect_audio";
inline constexpr const char* kKeyCheckStateOpenMic = "check_state_open_mic";
inline constexpr const char* kKeyCheckStateSpeakerOn = "check_state_speaker_on";
inline constexpr const char* kKeyAudioBtnNewUiSwitch = "audio_btn_new_ui_switch";
inline constexpr const char* kKeyAudioButtonStatus = "audio_button_status";
inline constexpr const char* kKeyAudioSubBtnVisible = "audio_sub_btn_visible";

// Keys of the contents, wording and audio sub-menu records.
inline constexpr const char* kKeyContentStartTime = "content_start_time";
inline constexpr const char* kKeyContentTheme = "content_theme";
inline constexpr const char* kKeyContentWaitingWording = "content_waiting_wording";
inline constexpr const char* kKeyVisibleOfWaitingWording = "visible_of_waiting_wording";
inline constexpr const char* kKeyIsZhCn = "is_zh-cn";
inline constexpr const char* kKeyItemTitle = "item_title";

// "audio_button_status" of the audio-video record while the new audio button is on.
enum class AudioButtonStatus : int32_t {
  kNotConnected = 0,
  kMicOn = 1,
  kMicOff = 2,
};

// The audio sub-menu's one item.
inline constexpr int kAudioSubMenuItemId = 1;

}  // namespace join_meeting::disaster_recovery
