// What the participant does in the waiting room.
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "base/log/log.h"
#include "framework/module/navigator.h"
#include "framework/variant_helpers.h"
#include "orvane/web_page.h"
#include "orvane_common/utils/activity.h"
#include "orvane_common/utils/analytics.h"
#include "orvane_common/utils/inmeeting.h"
#include "orvane_common/utils/meeting_settings.h"
#include "orvane_common/utils/sidebar.h"
#include "model/config_switch.h"
#include "viewmodel/bool_config.h"
#include "viewmodel/waiting_room_view_model.h"
#include "viewmodel/waiting_room_view_model_ids.h"
#include "viewmodel/waiting_room_view_model_internal.h"
#include "viewmodel/web_address.h"

namespace join_meeting {

using namespace waiting_room;            // NOLINT(google-build-using-namespace)
using namespace waiting_room::internal;  // NOLINT(google-build-using-namespace)
using base::variant::Variant;
namespace analytics = orvane_common::utils::analytics;
namespace sidebar = orvane_common::utils::sidebar;

namespace {

// Texts of the host.
constexpr uint32_t kAssetLeaveTitle = 0x7E9032AD;
constexpr uint32_t kAssetLeaveContent = 0xF9080303;
constexpr uint32_t kAssetLeaveConfirm = 0x6D330DB5;
constexpr uint32_t kAssetCancel = 0x3B77CBB1;
constexpr uint32_t kTextAudioSubMenuItem = 0x3C98B860;
constexpr uint32_t kTextNoCamera = 0x7FF426F2;

constexpr int32_t kLeaveReasonCode = 1;
constexpr int32_t kSettingTabAudio = 2;
constexpr int32_t kSidebarPositionMain = 0;
constexpr int32_t kSidebarPositionMember = 1;
constexpr int32_t kSidebarSource = 0;
constexpr int32_t kPromotionWindowWidth = 960;
constexpr int32_t kPromotionWindowHeight = 640;

constexpr const char kUserChangeNicknameUri[] = "orvane://page/user_change_nickname";
constexpr const char kSettingPageUri[] = "orvane://page/setting";
constexpr const char kHostKeyPageUri[] = "orvane://page/inmeeting/member/host_key";
constexpr const char kChatSidebarTab[] = "extension:chat.sidebar_tab_in_meeting";
constexpr const char kMemberSidebarTab[] = "extension:member.sidebar_tab_in_meeting";
constexpr const char kMemberSidebarWindow[] = "contributes:sidebar.app_member_window";
constexpr const char kMainGuideTipsSetting[] = "main.show_activity_guide_tips.enable";

void UpdateJoinParams(const Variant& changes) {
  CallHost(fm::kMeetingSessionModelId, session::Cmd::kUpdateJoinParams, &changes, nullptr);
}

}  // namespace

void WaitingRoomViewModel::HandleActionWaitingNicknameModify(const Variant*) {
  analytics::LogEventWith2Properties("e#waitingroom#edit_name#click", "meeting_id", GetMeetingId(),
                                     "app_uid", GetAppUid());
  BASE_LOG(base::log::kLevelDebug) << "HandleClick Change user name";
  if (!orvane_common::utils::meetingsettings::IsAllowRenaming()) return;
  framework::module::Navigator::Of(context(), framework::kPageStackOwn)
      .Push(kUserChangeNicknameUri, Variant());
}

void WaitingRoomViewModel::HandleActionPromotionClick(const Variant*) {
  const Variant* data = promotion_config_.IsMap() ? promotion_config_.Find("data") : nullptr;
  if (!data || !data->IsMap() || !data->HasKey("jump_url")) return;
  const std::string url = data->GetString("jump_url");
  // Only a real web address with a host is opened.
  if (!IsOpenableWebAddress(url)) return;
  if (data->GetBool("is_system_browser", false)) {
    orvane::OpenWebPage(url, context(), false, nullptr, orvane::NavigateParams());
  } else {
    Variant window{{"url", url},
                   {"wnd_size_width", kPromotionWindowWidth},
                   {"wnd_size_height", kPromotionWindowHeight},
                   {"fix_size", true}};
    // One in-client window per address.
    orvane::OpenWebPage(url, context(), true, &window, orvane::NavigateParams{url});
  }
  if (!HasUserSetting(kMainGuideTipsSetting)) WriteUserSettingBool(kMainGuideTipsSetting, true);
  orvane_common::utils::activity::ReportActivityPromotionEvent(
      "e#waitingroom#waitingroom_eventhub#click");
}

void WaitingRoomViewModel::HandleActionLeaveMeeting(const Variant*) {
  if (!orvane_common::utils::inmeeting::IsInWaitingRoom()) {
    BASE_LOG(base::log::kLevelDebug) << "is not in waiting room";
    return;
  }
  std::weak_ptr<WaitingRoomViewModel> weak = WeakSelf<WaitingRoomViewModel>();
  AlertBuilder(this)
      .SetTitle(GetAssetLocalizedString(kAssetLeaveTitle))
      .SetContent(GetAssetLocalizedString(kAssetLeaveContent))
      .SetPositiveText(GetAssetLocalizedString(kAssetLeaveConfirm))
      .SetNegativeText(GetAssetLocalizedString(kAssetCancel))
      .SetInteractiveFunc([weak](int64_t alert_id, int32_t code, const Variant* data) {
        if (auto self = weak.lock()) self->OnLeaveAlertAnswer(alert_id, code, data);
      })
      .Show();
  analytics::LogEventWithProperties("click_waiting_room_leave", {{"host_status", HostStatusText()}});
  analytics::LogEvent("e#waitingroom#leave#click");
}

void WaitingRoomViewModel::OnLeaveAlertAnswer(int64_t, int32_t code, const Variant*) {
  if (code == framework::kAlertButtonPositive) {
    LeaveMeeting();
    analytics::LogEventWithProperties("click_waiting_room_leave_confirm",
                                      {{"host_status", HostStatusText()}});
  } else if (code == framework::kAlertButtonNegative) {
    analytics::LogEventWithProperties("click_waiting_room_leave_cancel",
                                      {{"host_status", HostStatusText()}});
  }
}

void WaitingRoomViewModel::LeaveMeeting() {
  Variant in{{"reason_code", kLeaveReasonCode}};
  if (!CallHost(fm::kMeetingSessionModelId, session::Cmd::kLeaveMeeting, &in, nullptr)) {
    QuitMeeting();
  }
  ShowWaitingRoom(false);
}

void WaitingRoomViewModel::QuitMeeting() {
  CallHost(fm::kMeetingSessionModelId, session::Cmd::kQuitMeeting, nullptr, nullptr);
  Variant event{{"event_id", int32_t{fm::app_event::AppEventId::kQuitMeeting}}};
  CallHost(fm::kAppEventModelId, fm::app_event::Cmd::kPostAppEvent, &event, nullptr);
}

void WaitingRoomViewModel::OnJoinFailedAlertAnswer(bool, int32_t code, const std::string& url,
                                                   bool in_app) {
  QuitMeeting();
  // The alert's link comes from the server: only a real web address is opened.
  if (code != framework::kAlertButtonPositive || !IsOpenableWebAddress(url)) return;
  if (in_app) {
    const Variant no_params;
    orvane::OpenWebPage(url, context(), true, &no_params,
                        orvane::NavigateParams{"default_instance_id"});
  } else {
    orvane::OpenWebPage(url, context(), false, nullptr, orvane::NavigateParams());
  }
}

void WaitingRoomViewModel::HandleActionChat(const Variant* param) {
  analytics::LogEvent("e#waitingroom#chat#click");
  if (param && param->IsMap() && param->GetBool("open", false)) {
    sidebar::OpenApp(kChatSidebarTab, kSidebarPositionMain, kSidebarSource, nullptr, true);
  } else {
    sidebar::QuickOpenOrCloseApp(kChatSidebarTab);
  }
}

void WaitingRoomViewModel::HandleActionCheckConnectAudio(const Variant*) {
  if (GetConfigSwitchBool("inmeeting", "waiting_room_audio_btn_new_ui_switch", false)) {
    audio_changed_by_user_ = true;
    const auto status = static_cast<AudioButtonStatus>(audio_button_status_);
    if (status == AudioButtonStatus::kMicOn || status == AudioButtonStatus::kMicOff) {
      // The button toggles the microphone once audio is connected.
      UpdateJoinParams(Variant{{"mic_on", status == AudioButtonStatus::kMicOff}});
    } else {
      UpdateJoinParams(Variant{{"not_connect_local_audio_device", false}});
    }
  } else {
    ToggleLinkAudio();
  }
  UpdateAudioVideoStatus();
}

void WaitingRoomViewModel::ToggleLinkAudio() {
  const bool was_on = audio_on_;
  audio_on_ = !audio_on_;
  UpdateJoinParams(Variant{{"not_connect_local_audio_device", was_on}});
  UpdateAudioVideoStatus();
  analytics::LogEventWithProperty("e#waitingroom#linkaudio#click", "switch_state",
                                  Flag(audio_on_));
}

void WaitingRoomViewModel::HandleActionDisconnectAudio(const Variant*) {
  audio_changed_by_user_ = true;
  UpdateJoinParams(Variant{{"not_connect_local_audio_device", true}});
  UpdateAudioVideoStatus();
}

void WaitingRoomViewModel::HandleActionShowAudioSubBtnMenu(const Variant*) {
  SetPropValue(kPropAudioSubMenu,
               Variant{{kKeyItemTitle, GetLocalizedString(kTextAudioSubMenuItem)}});
}

void WaitingRoomViewModel::HandleActionCheckOpenCamera(const Variant*) {
  Variant cameras;
  CallHost(fm::kDeviceModelId, fm::device::Cmd::kQueryCameraList, nullptr, &cameras);
  if (!cameras.IsArray() || cameras.Empty()) {
    ShowToast(0, GetLocalizedString(kTextNoCamera), kToastDurationMs);
    return;
  }
  camera_on_ = !camera_on_;
  UpdateJoinParams(Variant{{"camera_on", camera_on_}});
  analytics::LogEventWithProperty("e#waitingroom#camera#click", "switch_state", Flag(camera_on_));
  UpdateAudioVideoStatus();
}

void WaitingRoomViewModel::HandleActionCheckOpenMic(const Variant* param) {
  if (!param || !param->IsBool()) {
    BASE_LOG(base::log::kLevelWarning) << "microphone state is not a bool";
    return;
  }
  const bool state = param->ToBool();
  UpdateJoinParams(Variant{{"mic_on", state}});
  analytics::LogEventWithProperty("e#waitingroom#microphone#click", "switch_state", Flag(state));
}

void WaitingRoomViewModel::HandleActionCheckSpeakerOn(const Variant* param) {
  if (!param || !param->IsBool()) {
    BASE_LOG(base::log::kLevelWarning) << "speaker state is not a bool";
    return;
  }
  const bool state = param->ToBool();
  UpdateJoinParams(Variant{{"speaker_on", state}});
  analytics::LogEventWithProperty("e#waitingroom#speaker#click", "switch_state", Flag(state));
}

void WaitingRoomViewModel::HandleActionTestAudioAndMic(const Variant*) {
  framework::module::Navigator::Of(context(), framework::kPageStackOwn)
      .Push(kSettingPageUri, Variant{{"selected_tab_id", kSettingTabAudio}});
  analytics::LogEventWithProperties("click_waiting_room_test_audio",
                                    {{"host_status", HostStatusText()}});
  analytics::LogEvent("e#waitingroom#test#click");
}

void WaitingRoomViewModel::HandleActionPermissionConfirm(const Variant*) {
  analytics::LogEventWithProperties("request_permission_confirm_to_settings",
                                    {{"permission", "permission_audio"}, {"scene", "3"}});
}

void WaitingRoomViewModel::HandleActionPermissionCancel(const Variant*) {
  analytics::LogEventWithProperties("request_permission_cancel_to_settings",
                                    {{"permission", "permission_audio"}, {"scene", "3"}});
}

void WaitingRoomViewModel::HandleHostKeyClick(const Variant*) {
  // Construction counts as a click: the first seconds after it are covered too.
  if (GetElapsedMs(last_host_key_click_) < kHostKeyDebounceMs) return;
  last_host_key_click_ = util::time::SteadyNow();
  BASE_LOG(base::log::kLevelDebug) << "";
  Variant params{{"from_scheme", "scheme_member"}};
  if (sidebar::IsAppOpened(kMemberSidebarTab, kSidebarPositionMember, false)) {
    params.Set("__instance_id__", kMemberSidebarWindow);
  }
  framework::module::Navigator::Of(context(), framework::kPageStackOwn)
      .Push(kHostKeyPageUri, params);
}

uint64_t WaitingRoomViewModel::GetElapsedMs(util::time::SteadyTimePoint since) {
  const util::time::SteadyTimePoint now = util::time::SteadyNow();
  if (now <= since) return 0;
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now - since).count());
}

bool WaitingRoomViewModel::HasUserSetting(const std::string& key) {
  Variant in(key);
  Variant answer;
  return CallHost(fm::kLocalSettingModelId, fm::local_setting::Cmd::kReadUserSetting, &in,
                  &answer) &&
         !answer.IsNull();
}

void WaitingRoomViewModel::InitAudioVideoStatusOfJoinParamsIfNeeded() {
  Variant join_params;
  if (!CallHost(fm::kMeetingSessionModelId, session::Cmd::kQueryJoinParams, nullptr,
                &join_params)) {
    BASE_LOG(base::log::kLevelError) << "cannot get join_param";
    return;
  }
  Variant in{{"join_to_waiting_room", true}};
  Variant answer;
  CallHost(fm::kMeetingSessionModelId, session::Cmd::kShouldUseDefaultSettingsWhenJoined, &in,
           &answer);
  should_use_default_settings_when_joined_ = answer.GetBool("result", false);
  BASE_LOG(base::log::kLevelDebug) << "should_use_default_settings_when_joined = "
                                   << Flag(should_use_default_settings_when_joined_);
  if (!should_use_default_settings_when_joined_) return;
  audio_on_ = GetBoolConfig({"audio.connect.use_vop", audio_on_});
  Variant update{{"not_connect_local_audio_device", !audio_on_}};
  UpdateJoinParams(update);
  BASE_LOG(base::log::kLevelDebug) << "join_params_updates = "
                                   << framework::VariantToString(update);
}

void WaitingRoomViewModel::ReportWaitingRoomExposure() {
  analytics::LogEventWithProperties("waiting_room_exposure", {{"host_status", HostStatusText()}});
}

}  // namespace join_meeting
