// The records the waiting-room window shows, each published whole.
#include <cstdio>
#include <string>

#include "base/log/log.h"
#include "framework/variant_helpers.h"
#include "orvane/chat_utils.h"
#include "orvane_common/utils/activity.h"
#include "orvane_common/utils/analytics.h"
#include "orvane_common/utils/common_utils.h"
#include "orvane_common/utils/inmeeting.h"
#include "orvane_common/utils/meeting_settings.h"
#include "orvane_common/utils/member.h"
#include "model/config_switch.h"
#include "util/time.h"
#include "viewmodel/bool_config.h"
#include "viewmodel/waiting_room_view_model.h"
#include "viewmodel/waiting_room_view_model_ids.h"
#include "viewmodel/waiting_room_view_model_internal.h"

namespace join_meeting {

using namespace waiting_room;            // NOLINT(google-build-using-namespace)
using namespace waiting_room::internal;  // NOLINT(google-build-using-namespace)
using base::variant::Variant;

namespace {

// Texts of the host.
constexpr uint32_t kAssetTitleStartTime = 0x052725E3;
constexpr uint32_t kAssetTitleTheme = 0x7DDE6B9E;
constexpr uint32_t kAssetTitleChat = 0xCAB9D46B;
constexpr uint32_t kAssetTitleOpenVideo = 0xE556EACE;
constexpr uint32_t kAssetTitleConnectAudio = 0xC3CCC9C7;
constexpr uint32_t kAssetTitleButtonTest = 0x3F0D3DD3;
constexpr uint32_t kAssetTitleButtonLeave = 0xF21B3F59;
constexpr uint32_t kAssetTitleNickname = 0x32202135;
constexpr uint32_t kTextCameraOn = 0x94084CB4;
constexpr uint32_t kTextCameraOff = 0x9CA361F7;
constexpr uint32_t kTextAudioNotConnected = 0x1EA3A673;
constexpr uint32_t kTextAudioMicOn = 0xE7F0DE1B;
constexpr uint32_t kTextAudioMicOff = 0x0E380BE3;
constexpr uint32_t kAssetStartTimeFormat = 0x81A5A811;
constexpr uint32_t kAssetHostKey = 0xE721CAD5;
constexpr uint32_t kTextPromotionGuide = 0xD473DD6A;

// Also the value assumed when the status has no host_status, so a bare message shows all the
// controls including the start time.
constexpr int32_t kHostStatusShownWithStartTime = 0;
constexpr int32_t kHostStatusShown = 1;

// The second value of these two items is false, so without a stored setting the default is audio
// not connected and microphone off.
constexpr BoolConfigItem kConnectAudioDefault{"audio.connect.use_vop", false};
constexpr BoolConfigItem kMicOnDefault{"joinparam.mic_on_default", false};
constexpr const char kGuideTipsSetting[] = "waiting_room.show_activity_guide_tips.enable";

std::string TwoDigits(int value) {
  // Pads to at least two digits and does not cut longer numbers: 7 gives "07" and 123 gives "123".
  // Sixteen bytes hold any 32-bit integer with its sign and the terminator.
  char text[16];
  std::snprintf(text, sizeof(text), "%02d", value);
  return text;
}

bool IsZhCn() { return IsZhCnLanguage(orvane_common::utils::GetVersionLanguage()); }

}  // namespace

void WaitingRoomViewModel::UpdateUiData() {
  Variant titles{{kKeyTitleStartTime, GetAssetLocalizedString(kAssetTitleStartTime)},
                 {kKeyTitleTheme, GetAssetLocalizedString(kAssetTitleTheme)},
                 {kKeyTitleChat, GetAssetLocalizedString(kAssetTitleChat)},
                 {kKeyTitleOpenVideo, GetAssetLocalizedString(kAssetTitleOpenVideo)},
                 {kKeyTitleConnectAudio, GetAssetLocalizedString(kAssetTitleConnectAudio)},
                 {kKeyTitleButtonTest, GetAssetLocalizedString(kAssetTitleButtonTest)},
                 {kKeyTitleButtonLeaveMeeting, GetAssetLocalizedString(kAssetTitleButtonLeave)},
                 {kKeyTitleNickname, GetAssetLocalizedString(kAssetTitleNickname)}};
  Variant join_params;
  // The join parameters are read for the log alone; if the query fails, the titles are still
  // published.
  if (CallHost(fm::kMeetingSessionModelId, session::Cmd::kQueryJoinParams, nullptr,
               &join_params)) {
    BASE_LOG(base::log::kLevelDebug)
        << "update Uidata" << framework::VariantToStringMaskingNicknames(join_params);
    std::string pmi_code = join_params.GetString("pmi_code");
    BASE_LOG(base::log::kLevelDebug) << "pmi_code: " << pmi_code
                                     << " is pmi_meeting:" << Flag(!pmi_code.empty());
  }
  SetPropValue(kPropTitles, std::move(titles));
  Variant message;
  // If the host gives no message, the visibility record is not rebuilt and the window keeps what
  // it last received.
  if (CallHost(fm::kMeetingSessionModelId, session::Cmd::kQueryWaitingRoomMessage, nullptr,
               &message)) {
    UpdateHostStatus(&message);
  }
}

void WaitingRoomViewModel::UpdateHostStatus(const Variant* status) {
  BASE_LOG(base::log::kLevelDebug) << framework::VariantToString(status);
  // A null pointer and a null value are treated alike: text empty, the status-driven controls
  // hidden, and host_status_ left at its last value. The record is still published, so calling
  // this without a status hides those controls rather than leaving them as they were.
  const bool present = status && !status->IsNull();
  const bool self_move = present && status->Get("self_move").ToBool(false);
  bool chat_support = im_supported_;
  // In the meeting the live answer is preferred to the cached one. A status marked self_move, set
  // by OnEventSelfMoveToWaitingRoom, keeps the cached value because the user is on the way back to
  // the waiting room.
  if (orvane_common::utils::inmeeting::IsInMeeting(false) && !self_move) {
    chat_support = orvane::ChatUtils::IsMeetingSupportIM(true);
  }

  std::string text;
  bool shown = false;
  bool start_time_visible = false;
  if (present) {
    text = status->GetString("msg");
    host_status_ = status->GetInt32("host_status", 0);
    // Status 0 shows the controls and the start time, and status 1 shows the same controls without
    // the start time. Any other number, say 5, is logged and hides them, though its text still
    // goes into the record and the number stays in host_status_.
    if (host_status_ == kHostStatusShownWithStartTime) {
      shown = true;
      start_time_visible = true;
    } else if (host_status_ == kHostStatusShown) {
      shown = true;
    } else {
      BASE_LOG(base::log::kLevelError) << "unknown host status: " << host_status_;
    }
  }

  Variant record{{kKeyVisibleOfStartTime, start_time_visible},
                 {kKeyVisibleOfTheme, shown},
                 {kKeyVisibleOfCheckboxOpenCamera, shown},
                 {kKeyVisibleOfCheckboxConnectAudio, shown},
                 {kKeyVisibleOfButtonTest, shown},
                 {kKeyVisibleOfButtonLeave, shown},
                 {kKeyVisibleOfWaitingWording, shown},
                 {kKeyContentWaitingWording, text},
                 {kKeyVisibleOfButtonChat, chat_support}};
  Variant meeting_info = Variant::MakeMap();
  const bool info_read = CallHost(fm::kMeetingSessionModelId,
                                  session::Cmd::kQueryCurrentMeetingInfo, nullptr, &meeting_info);
  // When the meeting info cannot be read the button is marked enabled, but its visibility still
  // follows chat_support, so an unsupported chat stays hidden.
  record.Set(kKeyEnabledOfChat, info_read ? chat_support : true);
  bool chat_bullet = false;
  // The switch is consulted only when chat is supported, so the bullet cannot be visible without
  // it.
  if (chat_support) {
    chat_bullet = GetConfigSwitchBool("meeting", "waiting_room_chat_bullet_switch", false);
    BASE_LOG(base::log::kLevelDebug) << "switch_chat_bullet = " << Flag(chat_bullet);
  }
  record.Set(kKeyVisibleOfChatBullet, chat_bullet);
  record.Set(kKeyIsZhCn, IsZhCn());
  BASE_LOG(base::log::kLevelDebug) << "support_im = " << Flag(chat_support);
  SetPropValue(kPropVisibility, std::move(record));
}

void WaitingRoomViewModel::UpdateAudioVideoStatus() {
  Variant join_params;
  // Without join parameters nothing is published, and the members keep the values of the last
  // successful read.
  if (!CallHost(fm::kMeetingSessionModelId, session::Cmd::kQueryJoinParams, nullptr,
                &join_params)) {
    BASE_LOG(base::log::kLevelError) << "cannot get join_param";
    return;
  }
  camera_on_ = join_params.GetBool("camera_on", false);
  // The host stores the negative, so the value is turned round: a missing
  // not_connect_local_audio_device reads as false and means audio is connected.
  audio_on_ = !join_params.GetBool("not_connect_local_audio_device", false);
  const bool new_ui =
      GetConfigSwitchBool("inmeeting", "waiting_room_audio_btn_new_ui_switch", false);
  Variant record{{kKeyCheckStateOpenCamera, camera_on_},
                 {kKeyCheckStateConnectAudio, audio_on_},
                 {kKeyAudioBtnNewUiSwitch, new_ui}};
  // The old layout gets just the two check states and the switch. Button status, titles and the
  // sub-button flag belong to the new one, and audio_button_status_ is not updated on this path.
  if (!new_ui) {
    SetPropValue(kPropAudioVideo, std::move(record));
    return;
  }

  bool connected = audio_on_;
  bool microphone = join_params.GetBool("mic_on", false);
  if (should_use_default_settings_when_joined_ && !audio_changed_by_user_) {
    // The stored defaults win until the user touches the audio button.
    connected = GetBoolConfig(kConnectAudioDefault);
    microphone = GetBoolConfig(kMicOnDefault);
    // The defaults are written back to the host, again with the connection negated, because
    // JoinFromWaitingRoom takes its parameters from there and would otherwise join with settings
    // other than those on the button.
    Variant update{{"not_connect_local_audio_device", !connected}, {"mic_on", microphone}};
    CallHost(fm::kMeetingSessionModelId, session::Cmd::kUpdateJoinParams, &update, nullptr);
  }
  AudioButtonStatus status = AudioButtonStatus::kNotConnected;
  uint32_t audio_title = kTextAudioNotConnected;
  // The microphone matters only once audio is connected. Connected with mic_on false gives
  // kMicOff, which is 2, and a visible sub-button; not connected gives 0 and hides the sub-button
  // even if mic_on is true.
  if (connected) {
    status = microphone ? AudioButtonStatus::kMicOn : AudioButtonStatus::kMicOff;
    audio_title = microphone ? kTextAudioMicOn : kTextAudioMicOff;
  }
  audio_button_status_ = static_cast<int32_t>(status);
  record.Set(kKeyTitleConnectAudio, GetLocalizedString(audio_title));
  record.Set(kKeyTitleOpenVideo, GetLocalizedString(camera_on_ ? kTextCameraOn : kTextCameraOff));
  record.Set(kKeyAudioButtonStatus, audio_button_status_);
  record.Set(kKeyAudioSubBtnVisible, status != AudioButtonStatus::kNotConnected);
  SetPropValue(kPropAudioVideo, std::move(record));
}

void WaitingRoomViewModel::UpdateWaitingWording(const Variant* message) {
  Variant record = Variant::MakeMap();
  bool have_text = false;
  std::string text;
  // A message from the caller wins, even if its msg is empty; the host is asked only when the
  // pointer is null.
  if (message) {
    text = message->GetString("msg");
    have_text = true;
  } else {
    Variant answer;
    if (CallHost(fm::kMeetingSessionModelId, session::Cmd::kQueryWaitingRoomMessage, nullptr,
                 &answer)) {
      text = answer.GetString("msg");
      have_text = true;
    }
  }
  // If neither source gave a message, the text and visibility keys are left out altogether and the
  // record holds nothing but the language flag.
  if (have_text) {
    record.Set(kKeyContentWaitingWording, text);
    record.Set(kKeyVisibleOfWaitingWording, true);
  }
  record.Set(kKeyIsZhCn, IsZhCn());
  SetPropValue(kPropWaitingWording, std::move(record));
}

void WaitingRoomViewModel::UpdateMeetingContents(const Variant& info) {
  // The parts of begin_time are passed to a localized format by name, so a translation can order
  // them freely. Month, day, hour and minute are padded, so five past nine gives "09" and "05".
  struct tm t = util::time::MakeTime(info.GetUint64("begin_time"));
  std::string start_time = FormatAssetString(kAssetStartTimeFormat)
                               .Arg("year", Variant(static_cast<int32_t>(t.tm_year)))
                               .Arg("month", TwoDigits(t.tm_mon))
                               .Arg("day", TwoDigits(t.tm_mday))
                               .Arg("hour", TwoDigits(t.tm_hour))
                               .Arg("min", TwoDigits(t.tm_min))
                               .Str();
  SetPropValue(kPropContents, Variant{{kKeyContentStartTime, start_time},
                                      {kKeyContentTheme, info.GetString("subject")}});
  // The audio-video record and the chat state are refreshed along with the contents, so both ways
  // into the waiting room get them without a call of their own.
  UpdateAudioVideoStatus();
  SetPropValue(kPropChatEnabled, orvane::ChatUtils::IsMeetingSupportIM(true));
}

void WaitingRoomViewModel::QueryHostKeyState() {
  Variant answer;
  // The result of the call is not checked: if the host has no such model, the answer stays null
  // and the host key is hidden.
  CallHost(fm::kMeetingSettingModelId, fm::meeting_setting::Cmd::kQueryHostKeyState, nullptr,
           &answer);
  UpdateHostKeyUi(answer.ToBool(false));
}

void WaitingRoomViewModel::UpdateHostKeyUi(bool enable) {
  BASE_LOG(base::log::kLevelDebug) << "host_key_enable = " << Flag(enable);
  SetPropValue(kPropHostKey,
               Variant{{kKeyShow, enable}, {kKeyText, GetAssetLocalizedString(kAssetHostKey)}});
}

void WaitingRoomViewModel::SetPropNicknameInfo(bool from_setting_update) {
  const bool allow = orvane_common::utils::meetingsettings::IsAllowRenaming();
  Variant record{{kKeyNicknameVisible, orvane_common::utils::member::IsWaitingUserRename()},
                 {kKeyNicknameModifyButtonVisible, allow}};
  Variant user;
  // The user is read even on a settings update, although the nickname is not taken from it then,
  // because the event at the end needs app_uid.
  CallHost(fm::kUserModelId, fm::user::Cmd::kQuerySelfUserInfo, nullptr, &user);
  // A settings update changes whether renaming is allowed, not the name, so the cached nickname is
  // published again. Other callers refresh the cache first.
  if (!from_setting_update) {
    nickname_ = user.GetString("nickname");
    if (nickname_.empty()) BASE_LOG(base::log::kLevelDebug) << "nickname is empty";
  }
  record.Set(kKeyNickname, nickname_);
  SetPropValue(kPropNicknameInfo, std::move(record));
  // The exposure counts the edit button becoming available through a setting change, so it is
  // logged neither when renaming is off nor on an ordinary refresh.
  if (allow && from_setting_update) {
    orvane_common::utils::analytics::LogEventWith2Properties(
        "e#waitingroom#edit_name#exposure", "meeting_id", GetMeetingId(), "app_uid",
        user.GetString("app_uid"));
  }
}

void WaitingRoomViewModel::UpdatePromotionTips() {
  // An unsuccessful or incomplete configuration publishes nothing, so tips already on screen stay
  // until HidePromotionTips is called.
  if (!promotion_config_.GetBool("success", false) || !promotion_config_.HasKey("data")) return;
  const Variant& data = promotion_config_.Get("data");
  Variant record{{kKeyPromotionText, data.GetString("text")},
                 {kKeyPromotionIcon, data.GetString("icon_image_local_path")},
                 {kKeyPromotionIconHover, data.GetString("icon_image_local_path_hover")},
                 {kKeyPromotionIconClick, data.GetString("icon_image_local_path_click")}};
  // The setting defaults to true, so the guide text appears the first time; writing false right
  // after keeps it out of later records.
  if (ReadUserSettingBool(kGuideTipsSetting, true)) {
    // The guide text is shown once per user.
    record.Set(kKeyPromotionGuideText, GetLocalizedString(kTextPromotionGuide));
    WriteUserSettingBool(kGuideTipsSetting, false);
  }
  record.Set(kKeyPromotionIsShow, true);
  SetPropValue(kPropPromotionTips, std::move(record));
  orvane_common::utils::activity::ReportActivityPromotionEvent(
      "e#waitingroom#waitingroom_eventhub#exposure");
}

void WaitingRoomViewModel::HidePromotionTips() {
  SetPropValue(kPropPromotionTips, Variant{{kKeyPromotionIsShow, false}});
}

bool WaitingRoomViewModel::ReadUserSettingBool(const std::string& key, bool def_value) {
  // The default travels with the request and is used again on this side, both when the call fails
  // and when the answer is converted, so a caller gets its own default rather than a fixed false.
  Variant in{{"key", key}, {"def_value", def_value}};
  Variant answer;
  if (!CallHost(fm::kLocalSettingModelId, fm::local_setting::Cmd::kReadUserSetting, &in,
                &answer)) {
    return def_value;
  }
  return answer.ToBool(def_value);
}

// Reduces the status to a flag: 0 gives "0", and any other value, including an unknown one kept by
// UpdateHostStatus, gives "1".
std::string WaitingRoomViewModel::HostStatusText() const { return host_status_ != 0 ? "1" : "0"; }

void WriteUserSettingBool(const char* key, bool value) {
  Variant in = Variant::MakeMap();
  // For writing, the setting's name is itself the key of the record, unlike reading, where the
  // name is passed under "key". The result of the call is ignored, so a failed write goes
  // unnoticed by the caller.
  in.Set(key, value);
  CallHost(fm::kLocalSettingModelId, fm::local_setting::Cmd::kWriteUserSetting, &in, nullptr);
}

}  // namespace join_meeting
