#pragma once

#include <cstdint>

// What the waiting-room window and its view model say to each other: the actions the
// window sends, the properties the view model publishes and the keys of their records.
namespace join_meeting::waiting_room {

// Actions (sent with a null parameter unless noted).
inline constexpr int32_t kActionWaitingNicknameModify = 0x0009CD7D;
inline constexpr int32_t kActionPromotionClick = 0x00103B82;
inline constexpr int32_t kActionLeaveMeeting = 0x03856AFF;
// The new microphone state as a bool.
inline constexpr int32_t kActionCheckOpenMic = 0x0B963E33;
inline constexpr int32_t kActionHostKeyClick = 0x0BCCD37C;
// The new speaker state as a bool.
inline constexpr int32_t kActionCheckSpeakerOn = 0x0EBE3D62;
inline constexpr int32_t kActionTestAudioAndMic = 0x0F2674E2;
inline constexpr int32_t kActionDisconnectAudio = 0x116311CC;
inline constexpr int32_t kActionCheckConnectAudio = 0x1280E945;
inline constexpr int32_t kActionCheckOpenCamera = 0x1CAE102C;
// Null toggles the chat tab; {"open": true} only opens it.
inline constexpr int32_t kActionChat = 0x28D2F84C;
inline constexpr int32_t kActionShowAudioSubBtnMenu = 0x3D88BAA4;
inline constexpr int32_t kActionPermissionConfirm = 0x42E8B573;
inline constexpr int32_t kActionPermissionCancel = 0x46C4656B;

// Properties.
inline constexpr int32_t kPropNicknameInfo = 0x00069878;         // nickname-info record
inline constexpr int32_t kPropPromotionTips = 0x0008DB7A;        // promotion-tips record
inline constexpr int32_t kPropUnreadMessageCount = 0x07168EDA;   // unsigned integer
inline constexpr int32_t kPropLoading = 0x0B1AB9C9;              // {"show", "text"}
inline constexpr int32_t kPropWaitingWording = 0x0DB43B17;       // wording record
inline constexpr int32_t kPropChatVisible = 0x0DD96B21;          // bool
inline constexpr int32_t kPropChatEnabled = 0x10E21227;          // bool
inline constexpr int32_t kPropVisibility = 0x12B68A69;           // visibility record
inline constexpr int32_t kPropTitles = 0x1CBC6CA9;               // titles record
inline constexpr int32_t kPropShow = 0x1DA4D443;                 // {"show"}
inline constexpr int32_t kPropAudioSubMenu = 0x21D79F5A;         // {"item_title"}
inline constexpr int32_t kPropAudioVideo = 0x2B62A025;           // audio-video record
inline constexpr int32_t kPropContents = 0x398D4FE5;             // contents record
inline constexpr int32_t kPropHostKey = 0x48054137;              // {"show", "text"}

// States of the new audio button ("audio_button_staus").
enum class AudioButtonStatus : int32_t {
  kNotConnected = 0,
  kMicOn = 1,
  kMicOff = 2,
};

// Keys shared by several records.
inline constexpr const char kKeyShow[] = "show";
inline constexpr const char kKeyText[] = "text";
inline constexpr const char kKeyIsZhCn[] = "is_zh-cn";
inline constexpr const char kKeyContentWaitingWording[] = "content_waiting_wording";
inline constexpr const char kKeyVisibleOfWaitingWording[] = "visible_of_waiting_wording";
inline constexpr const char kKeyItemTitle[] = "item_title";

// Titles record.
inline constexpr const char kKeyTitleStartTime[] = "title_start_time";
inline constexpr const char kKeyTitleTheme[] = "title_theme";
inline constexpr const char kKeyTitleChat[] = "title_chat";
inline constexpr const char kKeyTitleOpenVideo[] = "title_open_video";
inline constexpr const char kKeyTitleConnectAudio[] = "title_connect_audio";
inline constexpr const char kKeyTitleButtonTest[] = "title_button_test";
inline constexpr const char kKeyTitleButtonLeaveMeeting[] = "title_button_leave_meeting";
inline constexpr const char kKeyTitleNickname[] = "title_nickname";

// Visibility record (with the wording keys above).
inline constexpr const char kKeyVisibleOfStartTime[] = "visible_of_start_time";
inline constexpr const char kKeyVisibleOfTheme[] = "visible_of_theme";
inline constexpr const char kKeyVisibleOfCheckboxOpenCamera[] = "visible_of_checkbox_open_camera";
inline constexpr const char kKeyVisibleOfCheckboxConnectAudio[] =
    "visible_of_checkbox_connect_audio";
inline constexpr const char kKeyVisibleOfButtonTest[] = "visible_of_button_test";
inline constexpr const char kKeyVisibleOfButtonLeave[] = "visible_of_button_leave";
inline constexpr const char kKeyVisibleOfButtonChat[] = "visible_of_button_chat";
inline constexpr const char kKeyEnabledOfChat[] = "enabled_of_chat";
inline constexpr const char kKeyVisibleOfChatBullet[] = "visible_of_chat_bullet";

// Audio-video record (with kKeyTitleOpenVideo and kKeyTitleConnectAudio, switch on only).
inline constexpr const char kKeyCheckStateOpenCamera[] = "check_state_open_camera";
inline constexpr const char kKeyCheckStateConnectAudio[] = "check_state_connect_audio";
inline constexpr const char kKeyAudioBtnNewUiSwitch[] = "audio_btn_new_ui_switch";
inline constexpr const char kKeyAudioButtonStatus[] = "audio_button_staus";  // spelled so
inline constexpr const char kKeyAudioSubBtnVisible[] = "audio_sub_btn_visible";

// Contents record.
inline constexpr const char kKeyContentStartTime[] = "content_start_time";
inline constexpr const char kKeyContentTheme[] = "content_theme";

// Nickname-info record.
inline constexpr const char kKeyNicknameVisible[] =
    "WaitingRoomWaitingNicknameInfoFields_kBooleanVisibleNickname";
inline constexpr const char kKeyNicknameModifyButtonVisible[] =
    "WaitingRoomWaitingNicknameInfoFields_kBooleanVisibleNicknameModifyButton";
inline constexpr const char kKeyNickname[] = "WaitingRoomWaitingNicknameInfoFields_kStringNickname";

// Promotion-tips record; a record that only hides the tips holds kKeyPromotionIsShow alone.
inline constexpr const char kKeyPromotionIsShow[] = "WaitingRoomShowPromotionTipsFields_kBooleanIsShow";
inline constexpr const char kKeyPromotionText[] = "WaitingRoomShowPromotionTipsFields_kStringText";
inline constexpr const char kKeyPromotionIcon[] =
    "WaitingRoomShowPromotionTipsFields_kStringIconImageLocalPath";
inline constexpr const char kKeyPromotionIconHover[] =
    "WaitingRoomShowPromotionTipsFields_kStringIconImageLocalPathHover";
inline constexpr const char kKeyPromotionIconClick[] =
    "WaitingRoomShowPromotionTipsFields_kStringIconImageLocalPathClick";
inline constexpr const char kKeyPromotionGuideText[] =
    "WaitingRoomShowPromotionTipsFields_kStringGuideText";

// The item the window lays out first among the contributed ones.
inline constexpr const char kContributesId[] = "contributes:waiting_room.container";
inline constexpr const char kAdvertisementsExtensionId[] = "extension:advertisements.wait_room";

}  // namespace join_meeting::waiting_room
