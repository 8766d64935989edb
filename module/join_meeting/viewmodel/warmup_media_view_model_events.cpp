// The warm-up page following the host's webinar warm-up: materials, playlist, the player
// fallback, the warm-up state, the countdown and failure alerts, and the host's signals.
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator.h"
#include "framework/variant_helpers.h"
#include "model/warmup_media_model.h"
#include "orvane_common/utils/analytics.h"
#include "orvane_common/utils/download.h"
#include "orvane_common/utils/join.h"
#include "orvane_common/utils/meeting_code.h"
#include "orvanesdk/storage_cache.h"
#include "viewmodel/warmup_media_view_model.h"
#include "viewmodel/warmup_media_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;
namespace analytics = orvane_common::utils::analytics;
namespace warmup = fm::webinar_warmup;
using base::variant::Variant;
using warmup_media_model::Invoke;
using namespace warmup_page;  // NOLINT(google-build-using-namespace)

namespace {

constexpr uint32_t kTextNetworkUnavailable = 3747296895u;
constexpr uint32_t kTextEnterWarmupFailTitle = 3278258809u;
constexpr uint32_t kTextEnterWarmupFailContent = 4211612180u;
constexpr uint32_t kTextWarmupTimeoutContent = 1300399268u;
constexpr uint32_t kTextFailAlertButton = 1474491271u;
constexpr uint32_t kTextCountdownButton = 2220577802u;
constexpr uint32_t kAssetTextDissolvedTitle = 4124068149u;
constexpr uint32_t kAssetTextKickedOutTitle = 2394229427u;
constexpr int32_t kCountdownAlertType = 2;
constexpr int32_t kToastDurationMs = 2000;
constexpr int32_t kRoleTypeGuestSpeaker = 7;
constexpr char kAlertPositiveKey[] = "positive";

void LogParams(const Variant* params) {
  BASE_LOG(base::log::kLevelDebug)
      << "[webinar warmup] params: " << framework::VariantToString(params);
}

std::string StringAt(const Variant& list, size_t index) {
  const Variant& item = list.At(index);
  return item.IsString() ? item.StringRef() : std::string();
}

}  // namespace

// --- host calls ---

void WarmupMediaViewModel::EnterWarmup() {
  auto webinar = fm::GetAppModuleModel(fm::kWebinarWarmupModelId);
  if (!webinar) return;
  Variant input{{"meeting_id", meeting_id_}, {"meeting_code", JoinMeetingCode()}};
  webinar->SyncCall(warmup::Cmd::kEnterWarmup, &input, nullptr);
}

void WarmupMediaViewModel::ReleaseWarmup() {
  auto webinar = fm::GetAppModuleModel(fm::kWebinarWarmupModelId);
  if (!webinar) return;
  Variant input{{"meeting_id", meeting_id_}};
  webinar->SyncCall(warmup::Cmd::kReleaseWarmup, &input, nullptr);
}

void WarmupMediaViewModel::SetKickoutCheck(bool enable) {
  if (!orvane_common::utils::join::IsDisasterRecoveryDialogEnabled()) return;
  Variant input(enable);
  InvokeWarmupModel(Invoke::kInvokeSetKickoutCheckMeetingId, &input);
}

void WarmupMediaViewModel::ShowNetworkUnavailableToast() {
  ShowToast(0, GetLocalizedString(kTextNetworkUnavailable), kToastDurationMs, 0, std::string(),
            std::string());
}

void WarmupMediaViewModel::SetInviteButtonsVisible(bool visible) {
  SetPropValue(kPropInviteButtonVisible, visible);
  SetPropValue(kPropCopyButtonVisible, visible);
}

// --- materials and media ---

void WarmupMediaViewModel::OnEventWarmupMediaInfoChanged(const Variant* params) {
  if (!params) {
    BASE_LOG(base::log::kLevelError) << "[webinar warmup] params is null";
    return;
  }
  LogParams(params);
  if (params->IsMap() && params->HasKey("warmup_materials_type") && params->HasKey("role_type") &&
      params->HasKey("play_music")) {
    warmup_materials_ =
        Variant{{"warmup_materials_type", params->GetInt32("warmup_materials_type")},
                {"role_type", params->GetInt32("role_type")},
                {"play_music", params->GetInt32("play_music")}};
  }
  if (params->HasKey("enable_invite")) {
    const bool enable = params->GetBool("enable_invite");
    SetInviteButtonsVisible(enable);
    std::map<std::string, std::string> properties;
    if (enable && FillWarmupReportProperties(properties)) {
      analytics::LogEventWithProperties("app_webinar_warmingpage_invite_null_null_explore",
                                        properties);
    }
  }
  const uint32_t mask = params->GetUint32("bit_mask_meeting_info_mask_flag");
  if (orvane_common::utils::IsMeetingCodeMask(mask) &&
      orvane_common::utils::IsMeetingUrlMask(mask)) {
    BASE_LOG(base::log::kLevelDebug) << "hidde meeting.";
    SetInviteButtonsVisible(false);
  }
  UpdateMeetingInfoUIData(params);
  ApplyWarmupMaterials(*params);
}

void WarmupMediaViewModel::ApplyWarmupMaterials(const Variant& materials) {
  uint32_t materials_type = 0;
  std::string video_url;
  std::string stream_url;
  std::string image_url;
  std::string music_url;
  bool music_mode = false;
  bool unchanged = false;
  Variant record;
  UpdateBaseInfo(materials_type, video_url, stream_url, image_url, music_url, music_mode, unchanged,
                 record, materials);
  if (unchanged) return;

  if (materials_type == static_cast<uint32_t>(WarmupPlayType::kVideo) || music_mode) {
    UpdatePlaylist(stream_url, music_url, music_mode, materials);
    SetPropValue(kPropMediaInfo, std::move(record));
    return;
  }
  if (!image_url.empty()) {
    const std::string path = orvane_common::utils::GenerateDownloadImagePath(
        image_url, orvanesdk::utils::storage::cache::GetImagesStorageReference().GetPath());
    requested_downloads_[image_url] = path;
    if (auto download = fm::GetAppModuleModel(fm::kDownloadModelId)) {
      Variant input{{"url", image_url}, {"path", path}};
      download->SyncCall(fm::download::Cmd::kDownloadFile, &input, nullptr);
    }
    return;
  }
  SetPropValue(kPropMediaInfo, std::move(share_params_));
  share_params_ = Variant();
  std::map<std::string, std::string> properties;
  FillWarmupReportProperties(properties);
  properties["warmup_play_status"] = "0";
  analytics::LogEventWithProperties("app_webinar_warmingpage_warming_null_null_explore",
                                    properties);
}

void WarmupMediaViewModel::UpdatePlaylist(const std::string& stream_url,
                                          const std::string& music_url, bool music_mode,
                                          const Variant& materials) {
  const Variant& pictures = materials.Get("warmup_picture_path_list");
  const Variant& music = materials.Get("warmup_music_path_list");
  const Variant& streams = materials.Get("stream_warmup_media_path_list");

  std::string address = warmup_page_url_;
  const std::string& media = music_mode ? music_url : stream_url;
  if (media.empty()) {
    std::map<std::string, std::string> properties;
    FillWarmupReportProperties(properties);
    properties["warmup_play_status"] = "0";
    analytics::LogEventWithProperties("app_webinar_warmingpage_warming_null_null_explore",
                                      properties);
  } else {
    const std::string role =
        warmup_materials_.GetInt32("role_type") == kRoleTypeGuestSpeaker ? "1" : "0";
    address = PlayerUrlWithMedia(media, &role);
  }

  playlist_ = Variant::MakeArray();
  const size_t count =
      std::max({pictures.IsArray() ? pictures.Size() : 0, music.IsArray() ? music.Size() : 0,
                streams.IsArray() ? streams.Size() : 0});
  for (size_t i = 0; i < count; ++i) {
    playlist_.Append(Variant{{kPlaylistVideo, StringAt(streams, i)},
                             {kPlaylistAudio, StringAt(music, i)},
                             {kPlaylistImage, StringAt(pictures, i)},
                             {kPlaylistType, music_mode ? 1 : 0}});
  }
  // A copy: the relay action sends the same playlist later.
  SetPropValue(kPropPlaylist, playlist_);
  SetPropValue(kPropWebviewInfo, Variant{{kKeyWebviewUrl, address}});
}

void WarmupMediaViewModel::OnEventDownloadResult(const Variant* params) {
  if (!share_params_.IsMap()) {
    BASE_LOG(base::log::kLevelDebug) << "[webinar warmup] share_params_ not map";
    return;
  }
  const std::string picture = share_params_.GetString(kMediaImageUrl);
  if (picture.empty() || !params || params->GetString("url") != picture) return;
  LogParams(params);
  auto requested = requested_downloads_.find(picture);
  if (requested == requested_downloads_.end()) return;
  const std::string& path = requested->second;
  BASE_LOG(base::log::kLevelDebug)
      << picture << "download finish;path:" << params->GetString("path");

  // Only a report that says 0 is a success; the file is the one this page asked for,
  // whatever path the report names.
  const Variant& code = params->Get("code");
  if (!code.IsInteger() || code.ToInt64(-1) != 0) {
    share_params_.Set(kMediaImageUrl, std::string());
    BASE_LOG(base::log::kLevelDebug) << picture << "download fail";
    ReportWarmupPlayStatus(false);
  } else {
    share_params_.Set(kMediaImageUrl, path);
    if (std::find(downloaded_files_.begin(), downloaded_files_.end(), path) ==
        downloaded_files_.end()) {
      downloaded_files_.push_back(path);
    }
    ReportWarmupPlayStatus(true);
  }
  SetPropValue(kPropMediaInfo, std::move(share_params_));
  share_params_ = Variant();
}

void WarmupMediaViewModel::OnEventVideoLoadSuccess(const Variant* params) {
  if (!params || !params->IsMap()) {
    BASE_LOG(base::log::kLevelError)
        << "[webinar warmup] handle event change full show state failed!";
    return;
  }
  if (params->GetBool(kKeyIsVideoLoadSuccess)) return;
  // Each branch needs the page address and its own media address.
  if (!warmup_page_url_.empty() && !warmup_video_mp4_url_.empty() && prefer_mp4_url_) {
    const std::string address = PlayerUrlWithMedia(warmup_video_mp4_url_, nullptr);
    BASE_LOG(base::log::kLevelDebug) << "warmup_video_mp4_url:" << address;
    SetPropValue(kPropUpdateWebviewUrl, Variant{{kKeyUpdateWebviewUrl, address}});
    prefer_mp4_url_ = false;
  } else if (!warmup_page_url_.empty() && !warmup_video_m3u8_url_.empty() && !prefer_mp4_url_) {
    const std::string address = PlayerUrlWithMedia(warmup_video_m3u8_url_, nullptr);
    BASE_LOG(base::log::kLevelDebug) << "warmup_video_m3u8_url:" << address;
    SetPropValue(kPropUpdateWebviewUrl, Variant{{kKeyUpdateWebviewUrl, address}});
    prefer_mp4_url_ = true;
  } else {
    BASE_LOG(base::log::kLevelError) << "video_url_error";
  }
}

// --- warm-up state ---

bool WarmupMediaViewModel::ApplyWarmupState(int64_t value) {
  switch (value) {
    case static_cast<int64_t>(WarmupState::kNone):
      return true;
    case static_cast<int64_t>(WarmupState::kMeetingStarted):
      EnterMeeting();
      return true;
    case static_cast<int64_t>(WarmupState::kKickOutDissolved):
    case static_cast<int64_t>(WarmupState::kKickOutDissolvedToo):
      ShowKickOutReasonDissolveWarmupAlert(GetAssetLocalizedString(kAssetTextDissolvedTitle),
                                           std::string());
      return true;
    case static_cast<int64_t>(WarmupState::kKickOutOther):
      ShowKickOutReasonDissolveWarmupAlert(GetAssetLocalizedString(kAssetTextKickedOutTitle),
                                           std::string());
      return true;
    default:
      return false;
  }
}

void WarmupMediaViewModel::OnEventWarmupMediaStateChanged(const Variant* params) {
  if (!params) return;
  LogParams(params);
  const uint32_t state = params->GetUint32("state");
  if (params->GetUint64("meeting_id") != meeting_id_ || state == 0) return;
  ApplyWarmupState(state);
}

void WarmupMediaViewModel::OnEventEnterWarmupComplete(const Variant* params) {
  if (!params) return;
  LogParams(params);
  const int32_t result = params->GetInt32("result");
  if (result == 0) return;
  if (ApplyWarmupState(params->GetInt32("code", -1))) return;
  ShowEnterWarmupFailAlert(
      GetAssetLocalizedString(kTextEnterWarmupFailTitle),
      FormatAssetString(kTextEnterWarmupFailContent).Arg("result", result).Str());
}

void WarmupMediaViewModel::OnEventWarmupMediaTimeout(const Variant* params) {
  if (!params || !params->IsMap()) {
    BASE_LOG(base::log::kLevelError) << "params is null!";
    return;
  }
  LogParams(params);
  std::string content;
  if (params->HasKey("result")) {
    content = params->GetString("error_msg");
    if (content.empty()) {
      content =
          FormatString(kTextEnterWarmupFailContent).Arg("result", params->GetInt32("result")).Str();
    }
  } else {
    content = GetLocalizedString(kTextWarmupTimeoutContent);
  }
  ShowEnterWarmupFailAlert(GetLocalizedString(kTextEnterWarmupFailTitle), content);
}

void WarmupMediaViewModel::OnEventWillEnterWarmupPage(const Variant* params) {
  if (!params || !params->IsMap()) {
    BASE_LOG(base::log::kLevelError) << "[webinar warmup] handle router_params failed!";
    return;
  }
  ReleaseWarmup();
  DisposeAlertAll();
  StopCountdown();
  join_params_ = *params;
  BASE_LOG(base::log::kLevelDebug)
      << "[webinar warmup] join_params_: "
      << framework::VariantToStringMaskingNicknames(join_params_);
  if (!join_params_.HasKey("meeting_id")) return;
  // The platform's time-out follows the page to the new meeting.
  RemoveWarmupMediaDelegate(meeting_id_);
  meeting_id_ = join_params_.GetUint64("meeting_id");
  SetWarmupMediaDelegate(meeting_id_);
  EnterWarmup();
  BASE_LOG(base::log::kLevelDebug) << "[webinar warmup] scheme meeting_id:" << meeting_id_;
  SetPropValue(kPropWindowDeactivated, Variant());
}

// --- small handlers ---

void WarmupMediaViewModel::OnEventLeaveWarmupComplete(const Variant* params) { LogParams(params); }

void WarmupMediaViewModel::OnEventSelfMoveToWarmupMedia(const Variant* params) {
  LogParams(params);
}

void WarmupMediaViewModel::OnEventCloseJoinPage(const Variant*) {
  SetPropValue(kPropCloseJoinPage, Variant());
}

void WarmupMediaViewModel::OnEventRoomJoinComplete(const Variant* params) {
  // A waiting-room report carries no "result": it counts as joined.
  const int32_t result = params ? params->GetInt32("result") : 0;
  if (result != 0) return;
  LogParams(params);
  SetPropValue(kPropDisposeView, Variant());
}

void WarmupMediaViewModel::OnEventFullShowStateUpdate(const Variant* params) {
  if (!params || !params->IsBool()) {
    BASE_LOG(base::log::kLevelError)
        << "[webinar warmup] handle event change full show state failed!";
    return;
  }
  SetPropValue(kPropFullShowState, params->ToBool());
}

void WarmupMediaViewModel::OnEventInmeetingWindowActiveStateChanged(const Variant* params) {
  if (!params || !params->IsBool()) {
    BASE_LOG(base::log::kLevelError)
        << "window active state is not a bool: " << framework::VariantToString(params);
    return;
  }
  const bool active = params->ToBool();
  BASE_LOG(base::log::kLevelDebug) << "window active state changed to " << (active ? "1" : "0");
  if (!active) SetPropValue(kPropWindowDeactivated, Variant());
}

void WarmupMediaViewModel::OnEventUnAuthorized(const Variant*) {
  BASE_LOG(base::log::kLevelDebug) << "[webinar warmup] un authorized";
  fm::Navigator::Of(context(), framework::kPageStackOwn).Pop(Variant());
}

void WarmupMediaViewModel::OnEventSdkUninit(const Variant*) {
  BASE_LOG(base::log::kLevelDebug) << "SdkUninit";
  Leave(true);
}

// --- alerts ---

void WarmupMediaViewModel::ShowEnterWarmupFailAlert(const std::string& title,
                                                    const std::string& content) {
  DisposeAlertAll();
  std::weak_ptr<WarmupMediaViewModel> weak = WeakSelf<WarmupMediaViewModel>();
  AlertBuilder(this)
      .SetTitle(title)
      .SetContent(content)
      .SetFrozenMode(false)
      .SetTopMost(true)
      .SetPositiveText(GetLocalizedString(kTextFailAlertButton))
      .SetInteractiveFunc([weak](int64_t, int32_t, const Variant*) {
        if (auto self = weak.lock()) self->Leave(true);
      })
      .Show();
}

void WarmupMediaViewModel::ShowKickOutReasonDissolveWarmupAlert(const std::string& title,
                                                                const std::string& content) {
  DisposeAlertAll();
  const std::string button =
      FormatString(kTextCountdownButton).Arg("time_count", kCountdownSeconds).Str();
  std::weak_ptr<WarmupMediaViewModel> weak = WeakSelf<WarmupMediaViewModel>();
  const int64_t alert_id = AlertBuilder(this)
                               .SetTitle(title)
                               .SetContent(content)
                               .SetTopMost(true)
                               .SetType(kCountdownAlertType)
                               .SetPositiveText(button)
                               .SetAutoDismiss(false)
                               .SetFrozenMode(false)
                               .SetInteractiveFunc([weak](int64_t, int32_t, const Variant*) {
                                 auto self = weak.lock();
                                 if (!self) return;
                                 self->StopCountdown();
                                 self->Leave(true);
                               })
                               .Create();
  // A countdown already under way keeps its own alert and its own end.
  if (!countdown_timer_) {
    countdown_timer_ = orvane_common::utils::timer::CreateTimer(
        [weak, alert_id] {
          if (auto self = weak.lock()) self->OnCountdownTick(alert_id);
        },
        FROM_HERE);
    countdown_timer_->Start(kCountdownIntervalMs, true);
  }
  ShowAlert(alert_id);
}

void WarmupMediaViewModel::OnCountdownTick(int64_t alert_id) {
  ++countdown_ticks_;
  const int32_t remaining = kCountdownSeconds - countdown_ticks_;
  if (remaining > 0) {
    UpdateAlertUI(alert_id,
                  Variant{{kAlertPositiveKey,
                           FormatString(kTextCountdownButton).Arg("time_count", remaining).Str()}});
    return;
  }
  countdown_ticks_ = 0;
  countdown_timer_.reset();  // the timer running this tick
  DisposeAlertAll();
  Leave(true);
}

void WarmupMediaViewModel::StopCountdown() {
  if (!countdown_timer_) return;
  countdown_timer_.reset();
  countdown_ticks_ = 0;
}

}  // namespace join_meeting
