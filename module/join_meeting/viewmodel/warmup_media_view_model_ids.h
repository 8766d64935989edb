#pragma once

#include <cstdint>

// What the warm-up window and its view model say to each other: action ids the window
// sends, property ids the view model publishes, and the keys of the records they carry.
namespace join_meeting::warmup_page {

inline constexpr char kWarmupMediaUri[] = "orvane://page/warmup_media";

// Actions.
inline constexpr int32_t kActionLoadError = 138642;          // none
inline constexpr int32_t kActionRelayBool = 296901;          // bool
inline constexpr int32_t kActionCopyMeetingCode = 549802;    // string: the code as shown
inline constexpr int32_t kActionReportImageExpose = 554738;  // bool
inline constexpr int32_t kActionImageSizeAdjust = 640156;    // any
inline constexpr int32_t kActionEnterFullScreen = 679816;    // none
inline constexpr int32_t kActionRelayPlaylist = 733175;      // not read
inline constexpr int32_t kActionInvite = 818024;             // none; 300 ms threshold
inline constexpr int32_t kActionVideoLoadSuccess = 899296;   // {kKeyIsVideoLoadSuccess}
inline constexpr int32_t kActionLeave = 1025399;             // none
inline constexpr int32_t kInviteThresholdMs = 300;

// Properties, in the order the window binds them.
inline constexpr int32_t kPropUiData = 1026451;           // UI-data record
inline constexpr int32_t kPropMediaInfo = 264515;         // media-information record
inline constexpr int32_t kPropWebviewInfo = 646189;       // {kKeyWebviewUrl}
inline constexpr int32_t kPropUpdateWebviewUrl = 754287;  // {kKeyUpdateWebviewUrl}
inline constexpr int32_t kPropFullShowState = 924709;     // bool
inline constexpr int32_t kPropDisposeView = 884902;       // null: the window disposes itself
inline constexpr int32_t kPropPlaylist = 403468;          // array of playlist items
inline constexpr int32_t kPropCloseJoinPage = 886875;     // null: the window closes the join page
inline constexpr int32_t kPropClipboardText = 825677;     // string for the clipboard
inline constexpr int32_t kPropInviteButtonVisible = 660614;  // bool
inline constexpr int32_t kPropCopyButtonVisible = 492139;    // bool
inline constexpr int32_t kPropWindowDeactivated = 575053;    // null; no window binds it

// UI-data record (kPropUiData).
inline constexpr char kUiNavHeaderTitle[] = "WarmupMediaUiDataFields_kStringNavHeaderTitle";
inline constexpr char kUiWarmupTitle[] = "WarmupMediaUiDataFields_kStringWarmupTitle";
inline constexpr char kUiMeetingCodeTitle[] = "WarmupMediaUiDataFields_kStringMeetingCodeTitle";
inline constexpr char kUiMeetingThemeTitle[] = "WarmupMediaUiDataFields_kStringMeetingThemeTitle";
inline constexpr char kUiMeetingTimeTitle[] = "WarmupMediaUiDataFields_kStringMeetingTimeTitle";
inline constexpr char kUiLeaveTitle[] = "WarmupMediaUiDataFields_kStringLeaveTitle";
inline constexpr char kUiInviteBtnText[] = "WarmupMediaUiDataFields_kStringInviteBtnText";
inline constexpr char kUiMeetingCode[] = "WarmupMediaUiDataFields_kStringMeetingCode";
inline constexpr char kUiMeetingTheme[] = "WarmupMediaUiDataFields_kStringMeetingTheme";
inline constexpr char kUiMeetingTime[] = "WarmupMediaUiDataFields_kStringMeetingTime";
inline constexpr char kUiMeetingCodeHoverTips[] =
    "WarmupMediaUiDataFields_kStringMeetingCodeHoverTips";

// Media-information record (kPropMediaInfo).
inline constexpr char kMediaStreamUrl[] = "WarmupMediaMediaInfoFields_kStringStreamUrl";
inline constexpr char kMediaWebUrl[] = "WarmupMediaMediaInfoFields_kStringWebUrl";
inline constexpr char kMediaImageUrl[] = "WarmupMediaMediaInfoFields_kStringImageUrl";
inline constexpr char kMediaMusicUrl[] = "WarmupMediaMediaInfoFields_kStringMusicUrl";
inline constexpr char kMediaMusicType[] = "WarmupMediaMediaInfoFields_kIntegerMusicType";
inline constexpr char kMediaMaterialType[] = "WarmupMediaMediaInfoFields_kIntegerMaterialType";

// The play type of kMediaMaterialType.
enum class WarmupPlayType : int32_t {
  kPicture = 0,
  kVideo = 1,  // web video or stream, played by the player page
  kMusic = 2,  // played by the player page
};

// Player page records.
inline constexpr char kKeyWebviewUrl[] = "WarmupMediaWebviewInfoFields_kStringWarmupVedioUrl";
inline constexpr char kKeyUpdateWebviewUrl[] =
    "WarmupMediaUpdateWebviewUrlFields_kStringWarmupVedioUrl";
inline constexpr char kKeyIsVideoLoadSuccess[] =
    "WarmupMediaIsVideoLoadSuccessFields_kBooleanIsSuccess";

// Playlist item (kPropPlaylist): {"video", "audio", "image", "type"}.
inline constexpr char kPlaylistVideo[] = "video";
inline constexpr char kPlaylistAudio[] = "audio";
inline constexpr char kPlaylistImage[] = "image";
inline constexpr char kPlaylistType[] = "type";  // 1 in music mode, else 0

// The player page's bridge ("WarmupMediaPlugin"), spoken by the window.
inline constexpr int kBridgeMediaInfo = 443;    // to page: the playlist (kPropPlaylist)
inline constexpr int kBridgeFullScreen = 444;   // to page: bool
inline constexpr int kBridgeLoadError = 526;    // from page: {"load_error": bool}
inline constexpr int kBridgeFullScreenAsk = 601;  // from page: bool
inline constexpr int kBridgePlay = 602;         // from page: {"play": bool}
inline constexpr char kBridgeKeyLoadError[] = "load_error";
inline constexpr char kBridgeKeyPlay[] = "play";

// Warm-up state (681 event 2 "state") and enter-warm-up code (681 event 3 "code").
enum class WarmupState : int32_t {
  kNone = 0,
  kMeetingStarted = 1,
  // 2 to 4: the webinar ends the warm-up; the page counts down and goes home. 2 and 3
  // share their alert's title, 4 has its own.
  kKickOutDissolved = 2,
  kKickOutDissolvedToo = 3,
  kKickOutOther = 4,
};

}  // namespace join_meeting::warmup_page
