#pragma once

#include <cstdint>

// The module's pages and view models: the URIs its routes install and the type ids by
// which controllers, extensions and pages ask for view models.
namespace join_meeting {

// Page URIs.
inline constexpr const char kJoinPageUri[] = "orvane://page/premeeting/join";
inline constexpr const char kWebActivityCardPageUri[] = "orvane://page/meeting_web_activity_card";
inline constexpr const char kSelectJoinModePageUri[] = "orvane://page/premeeting/select_join_mode";
inline constexpr const char kSelectJoinModeQtPageUri[] =
    "orvane://page/premeeting/select_join_mode_qt";
inline constexpr const char kUserChangeNicknamePageUri[] = "orvane://page/user_change_nickname";
inline constexpr const char kWarmupMediaPageUri[] = "orvane://page/warmup_media";
inline constexpr const char kDisasterRecoveryPageUri[] = "orvane://page/disaster_recovery";

// Pages of the client that the module opens.
inline constexpr const char kHomePageUri[] = "orvane://page/home";
inline constexpr const char kSettingPageUri[] = "orvane://page/setting";
inline constexpr const char kAudioDetectPageUri[] = "orvane://page/audio_detect";
inline constexpr const char kGuestJoinPageUri[] = "orvane://page/guest_join_meeting";
inline constexpr const char kVirtualBgPreviewUri[] = "orvane://page/virtualbg_preview";
inline constexpr const char kInMeetingPageUri[] = "orvane://page/inmeeting";
inline constexpr const char kLoginGuidePageUri[] = "orvane://page/guide";
inline constexpr const char kLaunchUri[] = "orvane://launch";

// View-model type ids, by which controllers, extensions and pages ask for view models.
inline constexpr int32_t kJoinViewModelType = 0x00DAC483;
inline constexpr int32_t kSelectAccountJoinViewModelType = 0x01A50827;
inline constexpr int32_t kWaitingRoomChatBulletViewModelType = 0x0CA3E5A5;
inline constexpr int32_t kInMeetingTopOperationWaitingRoomViewModelType = 0x177A3330;
inline constexpr int32_t kUserChangeNameViewModelType = 0x1A47C0AC;
inline constexpr int32_t kWarmupMediaViewModelType = 0x1D15E356;
inline constexpr int32_t kDisasterRecoveryViewModelType = 0x1D54A3F3;
inline constexpr int32_t kWaitingRoomViewModelType = 0x30C62FFF;
inline constexpr int32_t kSelectJoinModeViewModelType = 0x31D452D1;
inline constexpr int32_t kMeetingWebActivityCardViewModelType = 0x45A409E7;

}  // namespace join_meeting
