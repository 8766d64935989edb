#pragma once

#include <cstdint>

namespace framework::module {

// The host's numbered app-module models.
inline constexpr int32_t kApplicationModelId = 501;
inline constexpr int32_t kAppEventModelId = 502;
inline constexpr int32_t kAuthModelId = 504;
inline constexpr int32_t kPreMeetingModelId = 505;
inline constexpr int32_t kUserModelId = 508;
inline constexpr int32_t kDeviceModelId = 509;
inline constexpr int32_t kVideoModelId = 512;
inline constexpr int32_t kHostModel513Id = 513;
inline constexpr int32_t kMeetingSessionModelId = 514;
inline constexpr int32_t kLocalSettingModelId = 517;
inline constexpr int32_t kMeetingSettingModelId = 523;
inline constexpr int32_t kChatModelId = 524;
inline constexpr int32_t kIdentityModelId = 535;
inline constexpr int32_t kAccountProfileModelId = 537;
inline constexpr int32_t kDownloadModelId = 538;
inline constexpr int32_t kRemoteConfigModelId = 539;
inline constexpr int32_t kSecurityVerifyModelId = 556;
inline constexpr int32_t kWebViewModelId = 583;
inline constexpr int32_t kInMeetingWindowModelId = 591;
inline constexpr int32_t kMeetingCollectionModelId = 614;
inline constexpr int32_t kLawfulAgreementModelId = 618;
inline constexpr int32_t kWebinarWarmupModelId = 681;
inline constexpr int32_t kRealNameVerifyModelId = 723;
inline constexpr int32_t kWebActivityCardModelId = 10021;
inline constexpr int32_t kNicknameHistoryModelId = 10046;
inline constexpr int32_t kMultiJoinConfigModelId = 10068;
inline constexpr int32_t kBeautyTemplateModelId = 10113;
inline constexpr int32_t kBeautyModelId = 10114;
inline constexpr int32_t kSdkLifecycleModelId = 1000013;
inline constexpr int32_t kHostModel1000014Id = 1000014;
inline constexpr int32_t kMeetingCodeHistoryModelId = 1000026;
inline constexpr int32_t kHostModel1000069Id = 1000069;

// Every host model above, for hosts that install them all.
inline constexpr int32_t kAllAppModelIds[] = {
    kApplicationModelId,    kAppEventModelId,        kAuthModelId,
    kPreMeetingModelId,     kUserModelId,            kDeviceModelId,
    kVideoModelId,          kHostModel513Id,         kMeetingSessionModelId,
    kLocalSettingModelId,   kMeetingSettingModelId,  kChatModelId,
    kIdentityModelId,       kAccountProfileModelId,  kDownloadModelId,
    kRemoteConfigModelId,   kSecurityVerifyModelId,  kWebViewModelId,
    kInMeetingWindowModelId, kMeetingCollectionModelId, kLawfulAgreementModelId,
    kWebinarWarmupModelId,  kRealNameVerifyModelId,  kWebActivityCardModelId,
    kNicknameHistoryModelId, kMultiJoinConfigModelId, kBeautyTemplateModelId,
    kBeautyModelId,         kSdkLifecycleModelId,    kHostModel1000014Id,
    kMeetingCodeHistoryModelId, kHostModel1000069Id,
};

}  // namespace framework::module
