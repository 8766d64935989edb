#pragma once

#include <cstdint>

// What the change-nickname page and its view model say to each other.
namespace join_meeting::user_change_name_page {

// Properties.
inline constexpr int32_t kPropUiData = 588286;               // map, the UI record below
inline constexpr int32_t kPropHistoryListVisible = 740943;   // bool
inline constexpr int32_t kPropHistoryNames = 849794;         // array of strings
inline constexpr int32_t kPropInputData = 1050663;           // map {kKeyInputHistoryName}

// Actions.
inline constexpr int32_t kActionClickComplete = 742548;  // {"nickname", "custom_nickname_switch"}
inline constexpr int32_t kActionClickCancel = 849414;    // none
inline constexpr int32_t kActionSelectHistory = 645959;  // {"history_name"}
inline constexpr int32_t kActionInputChanged = 778864;   // {"input_name"}
inline constexpr int32_t kActionRefreshHistory = 139808;       // none
inline constexpr int32_t kActionRefreshHistoryAgain = 594292;  // none
inline constexpr int32_t kActionClickClear = 664102;           // none

// Keys of the UI record.
inline constexpr char kKeyCompleteBtn[] = "UserChangeNameUiDataFields_kStringCompleteBtn";
inline constexpr char kKeyInputHintText[] = "UserChangeNameUiDataFields_kStringInputHintText";
inline constexpr char kKeyTitleText[] = "UserChangeNameUiDataFields_kStringTitleText";
inline constexpr char kKeyHistoryText[] = "UserChangeNameUiDataFields_kStringHistoryText";
inline constexpr char kKeyCancelBtn[] = "UserChangeNameUiDataFields_kStringCancelBtn";
inline constexpr char kKeySureBtn[] = "UserChangeNameUiDataFields_kStringSureBtn";
inline constexpr char kKeyCustomNicknameSwitchTitle[] =
    "UserChangeNameUiDataFields_kStringCustomNicknameSwitchTitle";
inline constexpr char kKeyCustomNicknameSwitch[] =
    "UserChangeNameUiDataFields_kBooleanCustomNicknameSwitch";
inline constexpr char kKeyCustomNicknameSwitchVisiable[] =
    "UserChangeNameUiDataFields_kBooleanCustomNicknameSwitchVisiable";
// Key of the input record.
inline constexpr char kKeyInputHistoryName[] = "UserChangeNameInputDataFields_kStringHistoryName";

// Keys of the actions' parameters.
inline constexpr char kKeyNickname[] = "nickname";
inline constexpr char kKeyCustomNicknameSwitchParam[] = "custom_nickname_switch";
inline constexpr char kKeyHistoryName[] = "history_name";
inline constexpr char kKeyInputName[] = "input_name";

// Texts: asset strings.
inline constexpr uint32_t kAssetCompleteBtn = 0x513B410A;
inline constexpr uint32_t kAssetInputHint = 0xA5BBA758;
inline constexpr uint32_t kAssetTitle = 0xDC6B4D32;
inline constexpr uint32_t kAssetHistoryTitle = 0x1D333C59;
inline constexpr uint32_t kAssetCancelBtn = 0x05490944;
inline constexpr uint32_t kAssetSureBtn = 0x3F9E2A88;
inline constexpr uint32_t kAssetRenamingForbidden = 0x1D3F7B20;
// Texts: localized strings.
inline constexpr uint32_t kStringCustomNicknameSwitchTitle = 0xB6E9582B;
inline constexpr uint32_t kStringNicknameEmpty = 0x4CFCFA26;

// Toasts and the forbidden-renaming close.
inline constexpr int32_t kToastDurationMs = 2000;
inline constexpr int32_t kClosePageDelayMs = 2000;

// Usage reports.
inline constexpr char kReportRecentNameExposure[] = "e#waitingroom#recent_name#exposure";
inline constexpr char kReportRecentNameClick[] = "e#waitingroom#recent_name#click";
inline constexpr char kReportEditNameYes[] = "e#waitroom_edit_name#yes#click";

}  // namespace join_meeting::user_change_name_page
