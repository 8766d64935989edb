// The join preferences: the custom nickname the page pre-fills and stores, the face-beauty
// switch with its one-time default, the settings and audio-detection pages, and the usage
// reports of the device switches and of the page's origin.
#include <map>
#include <string>

#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator.h"
#include "orvane/beauty_util.h"
#include "orvane_common/utils/account.h"
#include "orvane_common/utils/analytics.h"
#include "util/stringhelp.h"
#include "viewmodel/bool_config.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_constants.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;

using AccountProfileCmd = framework::module::account_profile::Cmd;
using AuthCmd = framework::module::auth::Cmd;
using BeautyCmd = framework::module::beauty::Cmd;
using SettingCmd = framework::module::local_setting::Cmd;
using VideoCmd = framework::module::video::Cmd;

namespace analytics = orvane_common::utils::analytics;
using base::variant::Variant;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

constexpr const char* kCustomNicknameKey = "meeting.custom_nickname";
constexpr int32_t kSettingTabBeautyModeZero = 1;
constexpr int32_t kSettingTabBeautyOtherMode = 5;
constexpr int32_t kSettingItemBeauty = 1;

// The request is a map with the setting's key as its one entry, unlike the read request, which
// names the key under "key". Without the settings module the write is dropped silently.
void WriteSetting(const std::string& key, Variant value) {
  auto settings = fm::GetAppModuleModel(fm::kLocalSettingModelId);
  if (!settings) return;
  Variant request = Variant::MakeMap();
  request.Set(key, std::move(value));
  settings->SyncCall(SettingCmd::kWriteSetting, &request, nullptr);
}

// Without the video module out stays as the caller made it, so callers have to cope with an empty
// Variant.
void VideoCall(int32_t cmd, Variant* out = nullptr) {
  if (auto video = fm::GetAppModuleModel(fm::kVideoModelId)) video->SyncCall(cmd, nullptr, out);
}

}  // namespace

// The stored nickname wins. When it is empty, an authorized user of account type gets the
// account's nickname, and anyone else gets an empty text. The account's name is returned but not
// stored, so a later call asks for it again.
std::string JoinViewModel::DoGetCustomNickname() {
  std::string nickname;
  if (auto settings = fm::GetAppModuleModel(fm::kLocalSettingModelId)) {
    // The empty default makes a setting that was never written look like an empty one, and both
    // lead on to the account's nickname.
    Variant request{{"key", kCustomNicknameKey}, {"def_value", ""}};
    Variant value;
    if (settings->SyncCall(SettingCmd::kReadSetting, &request, &value)) nickname = value.ToString();
  }
  // The nickname is personal data, so the log gets its masked form.
  BASE_LOG(base::log::kLevelDebug) << "nickname " << util::convert::ConvertSensitiveMask(nickname);
  if (!nickname.empty()) return nickname;
  auto auth = fm::GetAppModuleModel(fm::kAuthModelId);
  if (!auth) return nickname;
  Variant auth_data;
  auth->SyncCall(AuthCmd::kQueryAuthData, nullptr, &auth_data);
  if (auth_data.GetInt32("auth_state") != fm::auth::AuthState::kAuthorized ||
      auth_data.GetInt32("auth_type") != fm::auth::AuthType::kAccount) {
    return nickname;
  }
  if (auto profile = fm::GetAppModuleModel(fm::kAccountProfileModelId)) {
    Variant account;
    profile->SyncCall(AccountProfileCmd::kQueryAccountNickname, nullptr, &account);
    nickname = account.GetString("nick_name");
  }
  return nickname;
}

// The answer is written into param itself, so the object behind the pointer must not have been
// created const.
void JoinViewModel::HandleQueryCustomNickname(const Variant* param) {
  if (!param) return;
  // The view hands in its own Variant and reads the answer back once the action returns.
  const_cast<Variant*>(param)->Set("custom_nickname", DoGetCustomNickname());
}

// With local saving enabled the switch decides: no switch in the payload stores nothing, off
// stores the switch alone, and on stores the switch, the modify mark and the nickname. With local
// saving disabled the nickname is written without looking at a switch. An empty nickname is
// written as well, and DoGetCustomNickname then falls back to the account's.
void JoinViewModel::UpdateCustomNicknameData(const Variant* params) {
  // Guest payloads come from the host as they are: only a map carries a nickname to keep.
  if (!params || !params->IsMap()) return;
  if (orvane_common::utils::account::IsCustomNicknameLocallySavedEnable()) {
    if (!params->HasKey("custom_nickname_switch")) return;
    const bool on = params->GetBool("custom_nickname_switch");
    SetBoolConfig(kCustomNicknameSwitchConfig, on);
    if (!on) return;
    SetBoolConfig(kCustomNicknameSwitchModifyConfig, true);
  }
  // Without a nickname the stored one stays as it was.
  if (params->HasKey("nickname")) WriteSetting(kCustomNicknameKey, params->GetString("nickname"));
}

bool JoinViewModel::IsBeautyModeZero() {
  Variant mode;
  VideoCall(VideoCmd::kQueryBeautyMode, &mode);
  return mode.ToInt32() == 0;
}

// Where the template utility is supported it does the whole change. Otherwise the beauty module
// and the video filter are both told, and have to be kept in step. The page's switch is not
// published here but in the two update handlers below.
void JoinViewModel::HandleBeautyCheckChanged(const Variant* param) {
  if (!param || !param->IsBool()) return;
  const bool on = param->ToBool();
  if (orvane::VideoBeautyUtil::IsSupportBrivelBeauty()) {
    if (on) {
      orvane::BeautyTemplateUtil::EnableBeautyAndTemplate();
    } else {
      orvane::BeautyTemplateUtil::DisableBeautyAndTemplate();
    }
  } else {
    if (auto beauty = fm::GetAppModuleModel(fm::kBeautyModelId)) {
      Variant request{{"beauty_enable", on}};
      beauty->SyncCall(BeautyCmd::kSetBeautyEnable, &request, nullptr);
    }
    VideoCall(on ? VideoCmd::kBeautyFilterOn : VideoCmd::kBeautyFilterOff);
  }
  analytics::LogEventWithProperty("e#join_meeting#open_beauty#click", "is_enable",
                                  analytics::BoolText(on));
}

// With template support this just publishes the state. Otherwise the query depends on the beauty
// mode, and the first such event also applies the default.
void JoinViewModel::OnEventVideoBeautyStateUpdate(const Variant*) {
  if (orvane::VideoBeautyUtil::IsSupportBrivelBeauty()) {
    SetPropValue(kPropBeautyOn, orvane::BeautyTemplateUtil::IsBeautyOrTemplateEnabled());
    return;
  }
  Variant state;
  VideoCall(
      IsBeautyModeZero() ? VideoCmd::kQueryBeautyOnModeZero : VideoCmd::kQueryBeautyOnOtherMode,
      &state);
  // An answer that is not a bool, for example when there is no video module, shows as off.
  SetPropValue(kPropBeautyOn, state.IsBool() && state.ToBool());
  if (beauty_default_applied_) return;
  // The flag is set and stored before the default is applied. A state event raised by that very
  // command then finds it set and does not apply the default a second time.
  beauty_default_applied_ = true;
  WriteSetting(kBeautyDefaultAppliedKey, true);
  VideoCall(IsBeautyModeZero() ? VideoCmd::kApplyBeautyDefaultModeZero : VideoCmd::kBeautyFilterOn);
}

void JoinViewModel::OnEventBeautyTemplateUpdate(const Variant*) {
  // Asks the template utility directly, without the support test and without the one-time default
  // of the video handler.
  SetPropValue(kPropBeautyOn, orvane::BeautyTemplateUtil::IsBeautyOrTemplateEnabled());
}

void JoinViewModel::HandleOpenBeautySettings(const Variant*) {
  analytics::LogEvent("joinpage_null_null_facebeautysetting_null_null_click");
  Variant params = Variant::MakeMap();
  // Filled in before the tab is chosen, so the tab set below wins if the native parameters carry
  // the same key.
  UpdateFromNativeParam(params);
  // In mode zero the tab alone is enough; in other modes the item within the tab is named too.
  if (IsBeautyModeZero()) {
    params.Set("selected_tab_id", kSettingTabBeautyModeZero);
  } else {
    params.Set("selected_tab_id", kSettingTabBeautyOtherMode);
    params.Set("item_params", kSettingItemBeauty);
  }
  fm::Navigator::Of(context(), framework::kPageStackOwn).Push(kSettingPageUri, params);
}

void JoinViewModel::HandleOpenAudioDetect(const Variant*) {
  fm::Navigator::Of(context(), framework::kPageStackOwn).Push(kAudioDetectPageUri, Variant());
}

// Counts the use of a device switch and changes no device. A type outside 0 to 3 is not reported.
void JoinViewModel::HandleDeviceStateChanged(const Variant* param) {
  if (!param) return;
  static const std::map<int32_t, const char*> kDeviceEvents = {
      {0, "e#join_meeting#open_mic#click"},
      {1, "e#join_meeting#open_speaker#click"},
      {2, "e#join_meeting#open_camera#click"},
      {3, "e#join_meeting#open_connect_audio#click"},
  };
  // A payload without a type reads as 0 and is therefore counted as the microphone switch.
  auto event = kDeviceEvents.find(param->GetInt32("type", 0));
  if (event == kDeviceEvents.end()) return;
  analytics::LogEventWithProperty(event->second, "is_enable",
                                  analytics::BoolText(param->GetBool("is_enable", false)));
}

void JoinViewModel::HandleReportSchemeFromWhere(const Variant* param) {
  // Sent from outside this module: anything but a text is not an origin.
  if (!param || !param->IsString()) return;
  if (calyx_sso_) BASE_LOG(base::log::kLevelDebug) << "scheme from calyx";
  // This comes from the page's own flag, not from the payload. It goes out twice: alone in the
  // first event, and together with the origin in the second.
  const std::string from_cx = analytics::BoolText(calyx_sso_);
  std::map<std::string, std::string> props{{"from_where", param->ToString()},
                                           {"from_cx", from_cx}};
  analytics::LogEventWithProperty("join_null_null_null_null_null_explore", "from_cx", from_cx);
  analytics::LogEventWithProperties("e#join_meeting#all#exposure", props);
}

}  // namespace join_meeting
