/*
 * Gives each host model's number a distinct name in framework::module, taking the value from that
 * model's own header so that the number is written in one place. The same constants then fill an
 * array that a host can walk to install a model per id. Nothing here runs or holds state: all
 * values are compile-time constants, usable as case labels and template arguments. Including this
 * header also brings in the command and event numbers of every model it names.
 */
#pragma once

#include <cstdint>

#include "framework/module/host_models/application_model.h"
#include "framework/module/host_models/app_event_model.h"
#include "framework/module/host_models/auth_model.h"
#include "framework/module/host_models/pre_meeting_model.h"
#include "framework/module/host_models/user_model.h"
#include "framework/module/host_models/device_model.h"
#include "framework/module/host_models/video_model.h"
#include "framework/module/host_models/model_513.h"
#include "framework/module/host_models/meeting_session_model.h"
#include "framework/module/host_models/local_setting_model.h"
#include "framework/module/host_models/meeting_setting_model.h"
#include "framework/module/host_models/chat_model.h"
#include "framework/module/host_models/identity_model.h"
#include "framework/module/host_models/account_profile_model.h"
#include "framework/module/host_models/download_model.h"
#include "framework/module/host_models/remote_config_model.h"
#include "framework/module/host_models/security_verify_model.h"
#include "framework/module/host_models/web_view_model.h"
#include "framework/module/host_models/in_meeting_window_model.h"
#include "framework/module/host_models/meeting_collection_model.h"
#include "framework/module/host_models/lawful_agreement_model.h"
#include "framework/module/host_models/webinar_warmup_model.h"
#include "framework/module/host_models/real_name_verify_model.h"
#include "framework/module/host_models/web_activity_card_model.h"
#include "framework/module/host_models/nickname_history_model.h"
#include "framework/module/host_models/multi_join_config_model.h"
#include "framework/module/host_models/beauty_template_model.h"
#include "framework/module/host_models/beauty_model.h"
#include "framework/module/host_models/sdk_lifecycle_model.h"
#include "framework/module/host_models/model_1000014.h"
#include "framework/module/host_models/meeting_code_history_model.h"
#include "framework/module/host_models/model_1000069.h"

namespace framework::module {

// The host's numbered app-module models.
inline constexpr int32_t kApplicationModelId = application::kModelId;
// Each model header calls its constant kModelId, so the namespace qualifier is what picks the
// right one; here it yields 502.
inline constexpr int32_t kAppEventModelId = app_event::kModelId;
// Ids have gaps (502 is followed by 504 here), so an id can't be turned into a position in
// kAllAppModelIds by subtraction.
inline constexpr int32_t kAuthModelId = auth::kModelId;
inline constexpr int32_t kPreMeetingModelId = pre_meeting::kModelId;
inline constexpr int32_t kUserModelId = user::kModelId;
inline constexpr int32_t kDeviceModelId = device::kModelId;
inline constexpr int32_t kVideoModelId = video::kModelId;
// The number in this name is not tied to the value: the constant follows model_513::kModelId
// whatever the name says.
inline constexpr int32_t kHostModel513Id = model_513::kModelId;
inline constexpr int32_t kMeetingSessionModelId = meeting_session::kModelId;
// Command numbers mean something only together with a model id: command 3 reads a setting on this
// model (517), but queries the authorization data on 504 and the current meeting on 514.
inline constexpr int32_t kLocalSettingModelId = local_setting::kModelId;
inline constexpr int32_t kMeetingSettingModelId = meeting_setting::kModelId;
inline constexpr int32_t kChatModelId = chat::kModelId;
// Model 535 answers command 31 later, through its own event 26, so a caller that needs the end of
// the request must subscribe on this same id.
inline constexpr int32_t kIdentityModelId = identity::kModelId;
inline constexpr int32_t kAccountProfileModelId = account_profile::kModelId;
// Command 1 on this model (538) has no output; success shows only in event 3, where "code" is 0.
inline constexpr int32_t kDownloadModelId = download::kModelId;
inline constexpr int32_t kRemoteConfigModelId = remote_config::kModelId;
inline constexpr int32_t kSecurityVerifyModelId = security_verify::kModelId;
inline constexpr int32_t kWebViewModelId = web_view::kModelId;
inline constexpr int32_t kInMeetingWindowModelId = in_meeting_window::kModelId;
inline constexpr int32_t kMeetingCollectionModelId = meeting_collection::kModelId;
inline constexpr int32_t kLawfulAgreementModelId = lawful_agreement::kModelId;
inline constexpr int32_t kWebinarWarmupModelId = webinar_warmup::kModelId;
inline constexpr int32_t kRealNameVerifyModelId = real_name_verify::kModelId;
inline constexpr int32_t kWebActivityCardModelId = web_activity_card::kModelId;
inline constexpr int32_t kNicknameHistoryModelId = nickname_history::kModelId;
inline constexpr int32_t kMultiJoinConfigModelId = multi_join_config::kModelId;
inline constexpr int32_t kBeautyTemplateModelId = beauty_template::kModelId;
// 10114 is a separate model from 10113 above, and subscriptions belong to one model, so following
// both the filter and its templates takes a subscription on each.
inline constexpr int32_t kBeautyModelId = beauty::kModelId;
inline constexpr int32_t kSdkLifecycleModelId = sdk_lifecycle::kModelId;
inline constexpr int32_t kHostModel1000014Id = model_1000014::kModelId;
inline constexpr int32_t kMeetingCodeHistoryModelId = meeting_code_history::kModelId;
// A further model needs its include, a constant here and an entry in the array below; the compiler
// doesn't notice a missing array entry, and a host looping over the array would then skip that
// model.
inline constexpr int32_t kHostModel1000069Id = model_1000069::kModelId;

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
