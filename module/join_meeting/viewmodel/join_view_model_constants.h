#pragma once

#include <cstdint>

// Numbers several parts of the join page share.
namespace join_meeting::join_page {

// Host texts of the page's alerts.
inline constexpr uint32_t kTextConfirm = 0xFBB7BF59;
inline constexpr uint32_t kTextCancel = 0x833B933A;
inline constexpr uint32_t kTextLockedTitle = 0x7205D07B;
inline constexpr uint32_t kAssetTextLockedContent = 0x8E754A8F;
inline constexpr uint32_t kTextLockedButton = 0xB71647D3;
inline constexpr int32_t kAlertTypeWarning = 2;

// A "result" the host sent of the wrong kind or out of range: a failure, never a success.
inline constexpr int32_t kResultMalformed = -1;
// A lookup or join refused because the nickname is missing.
inline constexpr int32_t kResultNicknameMissing = 7;
// "join_from" of the re-join after the user confirmed the certified nickname.
inline constexpr int32_t kJoinFromCertificationConfirm = 104;

// The local setting that records the one-time beauty default as applied.
inline constexpr const char kBeautyDefaultAppliedKey[] = "video.ai.beauty.filter.did.SET.default";

// The page's initial data and the join-with-password check.
inline constexpr uint32_t kTextNotAuthenticated = 0xDF5B367F;
inline constexpr uint32_t kTextNotConnectAudio = 0x80B4EEAD;
inline constexpr uint32_t kAssetText377819495 = 0xFDB4F9F7;
inline constexpr uint32_t kAssetTextMicCheck = 0x980315C8;
inline constexpr uint32_t kAssetText117562231 = 0x17DFB1A2;
inline constexpr uint32_t kTextCustomNicknameTitle = 0xB6E9582B;

// The members-only and membership-limit alerts.
inline constexpr uint32_t kTextLimitTitle = 0xB28E6EBF;
inline constexpr uint32_t kTextInvitedContent = 0xA131CE8B;
inline constexpr uint32_t kTextSameCorpContent = 0x90B80319;
inline constexpr uint32_t kTextSwitchOnlyContent = 0x39FAB566;
inline constexpr uint32_t kTextMembershipLimit = 0xCE080304;
inline constexpr uint32_t kTextMembershipLimitOk = 0x985A925E;
inline constexpr uint32_t kTextEnterWaitingRoom = 0x47528D56;
inline constexpr uint32_t kLibTextSwitchAccount = 0x4ADF6191;
inline constexpr uint32_t kLibTextCancel = 0x70FEC6DF;

// The notice, violation and experience-end alerts.
inline constexpr uint32_t kTextNoticeTitle = 0x977900A9;
inline constexpr uint32_t kTextNoticeContent = 0xF4B20135;
inline constexpr uint32_t kTextViolationTitle = 0xF625B601;
inline constexpr uint32_t kAssetTextExperienceEndTitle = 0x54F830E3;
inline constexpr uint32_t kAssetTextExperienceEnd = 0x7F218613;
inline constexpr uint32_t kAssetTextExperienceEndTrial = 0x5A1EB8F7;
inline constexpr uint32_t kTextExperienceEndButton = 0x35108C28;

// Dissolving the current meeting before a new join.
inline constexpr int32_t kResultMeetingAlreadyGone = 13651;
inline constexpr uint32_t kTextDissolveFailed = 0x41266135;

// The meeting-code history.
inline constexpr uint32_t kAssetTextHistoryLabel = 0xAD69688F;

// The join-mode choice.
inline constexpr int32_t kResultSelectJoinMode = 13450;
inline constexpr uint32_t kAssetTextSelectModeError = 0x875E8BBA;

// The join road and its error texts (HandleErrorCode).
inline constexpr int32_t kResultAlreadyInMeeting = 8;
inline constexpr uint32_t kTextNicknameEmpty = 0x4CFCFA26;
inline constexpr uint32_t kTextNicknameBlank = 0x9E006D7B;
inline constexpr uint32_t kAssetTextAlreadyInMeeting = 0xEF72D570;
inline constexpr uint32_t kTextErrorCode3 = 0x1A8EFF01;
inline constexpr uint32_t kTextErrorCode7 = 0x4E79DB26;
inline constexpr uint32_t kTextErrorCodeNetwork = 0xCCF7AAD3;
inline constexpr uint32_t kTextErrorCode5005 = 0x7FA3C97F;
inline constexpr uint32_t kTextErrorCode5021 = 0x1719C342;
inline constexpr uint32_t kTextErrorCodeDefault = 0x20BD6FB0;

// The meeting lookup.
inline constexpr int32_t kResultFound = 0;
inline constexpr int32_t kResultSignedOut = 5002;
inline constexpr int32_t kResultWrongCode9001 = 9001;
inline constexpr int32_t kResultWrongCode9003 = 9003;
inline constexpr uint32_t kAssetTextWrongCode = 0x49F8C7D8;
inline constexpr uint32_t kTextMeetingState1 = 0xA9AB4A9C;
inline constexpr uint32_t kTextMeetingState3 = 0xDAE59E96;

// The password dialog.
inline constexpr uint32_t kTextDialogTitle = 0x807DE3A5;
inline constexpr uint32_t kTextDialogHint = 0x0B1D3AB7;
inline constexpr uint32_t kTextDialogPositive = 0x3F6D5797;
inline constexpr uint32_t kTextWrongPassword = 0x204CE9F5;

// Join results the page answers itself (kJoinMeetingComplete "result").
inline constexpr int32_t kResultWrongPassword = 13402;
inline constexpr int32_t kResultNotice = 13408;
inline constexpr int32_t kResultNeedPurchase = 13436;
inline constexpr int32_t kResultRoomFull = 13409;
inline constexpr int32_t kResultMeetingLocked = 9005;
inline constexpr int32_t kResultViolation = 13413;
inline constexpr int32_t kResultResetThenFail = 6005;
inline constexpr int32_t kResultPrivateNoPermission = 9097;
inline constexpr int32_t kResultRiskyAccount = 13421;
inline constexpr int32_t kResultFailCommonTips = 13426;
inline constexpr int32_t kResultResetOnly = 13444;
inline constexpr int32_t kResultConfirmCertifyNickname = 13449;

// Routing after a join.
inline constexpr uint32_t kTextOtherWarmupTitle = 0x645A07FD;

}  // namespace join_meeting::join_page
