// The join road: the Join press with its checks and the lookup, the join-with-password
// action through the join-limit check to the host's join command, and the cancel.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/analytics/analytics.h"
#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator.h"
#include "orvane_common/utils/account.h"
#include "orvane_common/utils/analytics.h"
#include "orvane_common/utils/common_utils.h"
#include "orvane_common/utils/inmeeting.h"
#include "orvane_common/utils/pip.h"
#include "orvane_common/utils/string_utils.h"
#include "util/stringhelp.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_constants.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;

using NicknameHistoryCmd = framework::module::nickname_history::Cmd;
using SessionCmd = framework::module::meeting_session::Cmd;

namespace analytics = orvane_common::utils::analytics;
using base::variant::Variant;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

constexpr int32_t kJoinPurposeJoinPage = 2;

// What one join attempt decided for itself (skip the real-name check, the certified
// nickname, the join mode); a new attempt from the Join press starts without them.
constexpr const char* kPerAttemptJoinKeys[] = {"ignore_real_name_verify", "certify_name_type",
                                               "join_meeting_type"};

const char* OnOff(bool on) { return on ? "on" : "off"; }

Variant NicknameError(const std::string& text) {
  return Variant{
      {"result", kResultNicknameMissing}, {"error_msg", text}, {"is_nickname_err", true}};
}

}  // namespace

void JoinViewModel::HandleJoinMeeting(const Variant* param) {
  // One press, one join: a second press would query again and rewrite the join under way.
  if (IsJoinOutstanding()) {
    BASE_LOG(base::log::kLevelWarning) << "join refused: a join is under way";
    return;
  }
  rejoin_used_ = false;
  namespace inmeeting = orvane_common::utils::inmeeting;
  if (!inmeeting::IsInMeeting(false)) {
    fm::Navigator::Of(context(), framework::kPageStackOwn)
        .PopOther(inmeeting::GetInMeetingScheme());
  }
  JoinMeetingWithLogin(param);
}

void JoinViewModel::JoinMeetingWithLogin(const Variant* param) {
  analytics::LogEvent("join_null_null_joinbutton_null_null_click");
  const bool is_map = param && param->IsMap();
  const bool custom_nickname =
      orvane_common::utils::account::IsCustomNicknameLocallySavedEnable() && is_map &&
      param->GetBool("custom_nickname_switch", false);
  analytics::LogEventWithProperty("e#join_meeting#join_meeting#click", "is_save_name",
                                  custom_nickname ? "0" : "1");

  ClearPerAttemptJoinParams();

  // Filtered before the check: a nickname made only of filtered characters is empty, and
  // must be refused rather than sent and saved empty.
  Variant* payload = is_map ? AnswerInPlace(param) : nullptr;
  if (payload) {
    std::string nickname = payload->GetString("nickname");
    orvane_common::utils::string::StringFilterSpecialCharacters(nickname);
    payload->Set("nickname", std::move(nickname));
  }
  if (!PreCheckJoinWithLogin(param) || !payload) {
    BASE_LOG(base::log::kLevelWarning) << "pre check fail.";
    return;
  }

  UpdateCustomNicknameData(payload);
  UpdateButtonStates(payload);

  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  if (session && session->SyncCall(SessionCmd::kIsInMeeting, nullptr, nullptr) &&
      orvane_common::utils::pip::IsAllowSwitchAllMeeting() &&
      orvane_common::utils::IsInSameMeeting(payload)) {
    Variant error{{"result", kResultAlreadyInMeeting},
                  {"error_msg", GetAssetLocalizedString(kAssetTextAlreadyInMeeting)}};
    SetStatefulData(PageState::kJoinFailed, &error);
    return;
  }

  join_params_->Erase("join_from");
  if (payload->HasKey("join_from")) {
    join_params_->Set("join_from", payload->GetUint32("join_from"));
  } else if (join_from_ != kDefaultJoinFrom) {
    join_params_->Set("join_from", static_cast<int32_t>(join_from_));
  }

  std::string code = payload->GetString("meeting_code");
  util::stringhelp::ReplaceAll(code, " ", "");

  join_begin_by_click_ = true;
  SetJoinMeetingBeginByClick();
  Variant code_value = code;
  HandleQueryMeetingItemByCode(&code_value);
}

bool JoinViewModel::PreCheckJoinWithLogin(const Variant* param) {
  return CheckNicknameForJoin(param ? param->GetString("nickname") : std::string());
}

bool JoinViewModel::CheckNicknameForJoin(const std::string& nickname) {
  if (nickname.empty()) {
    BASE_LOG(base::log::kLevelWarning) << "nickname is empty";
    Variant error = NicknameError(GetLocalizedString(kTextNicknameEmpty));
    SetStatefulData(PageState::kJoinFailed, &error);
    return false;
  }
  if (orvane_common::utils::string::IsAllOfSpace(nickname)) {
    Variant error = NicknameError(GetLocalizedString(kTextNicknameBlank));
    SetStatefulData(PageState::kJoinFailed, &error);
    return false;
  }
  return true;
}

void JoinViewModel::ClearPerAttemptJoinParams() {
  for (const char* key : kPerAttemptJoinKeys) join_params_->Erase(key);
  // The chosen mode went with "join_meeting_type": the new attempt asks again.
  had_selected_join_mode_ = false;
}

void JoinViewModel::SetJoinMeetingBeginByClick() {
  if (auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId)) {
    Variant input{{"join_meeting_begin_by_click", true}};
    session->SyncCall(SessionCmd::kSetJoinMeetingBeginByClick, &input, nullptr);
  }
}

void JoinViewModel::HandleCancelJoinMeeting(const Variant*) {
  if (!IsJoinOutstanding()) {
    Variant cancelled{{"result", 0}, {"error_msg", ""}};
    SetStatefulData(PageState::kJoinCancelled, &cancelled);
    return;
  }
  // The limit alert answers a join it holds; cancelling the host's join would cut it short.
  if (join_limit_alert_manager_->IsJoinHeldByLimitAlert()) return;
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  Variant output = Variant::MakeMap();
  if (session && session->SyncCall(SessionCmd::kCancelJoinMeeting, nullptr, &output)) {
    is_join_request_ = false;
    SetStatefulData(PageState::kJoinCancelled, &output);
    return;
  }
  BASE_LOG(base::log::kLevelWarning) << "cancel join failed, err_code:" << output.GetInt32("result")
                                     << ", err_msg:" << output.GetString("error_msg");
}

void JoinViewModel::ContinueJoin(const Variant* param) {
  analytics::LogEvent("join_view_join_action");
  if (!param) {
    BASE_LOG(base::log::kLevelWarning) << "JoinMeeting params == nullptr";
    return;
  }
  base::analytics::LogEvent("join_view_join_action", 0);
  if (GetCurrentState() == StateNumber(PageState::kJoinCancelled)) {
    BASE_LOG(base::log::kLevelWarning) << "cancel internal join";
    return;
  }
  // The host's answers may close the page while the join is handed on.
  auto keep_alive = weak_from_this().lock();

  // The certified-nickname origin goes with its own call only, never with later re-joins.
  const std::optional<Variant> join_from_before =
      join_params_->HasKey("join_from") ? std::optional<Variant>(join_params_->Get("join_from"))
                                        : std::nullopt;

  if (join_password_dialog_ui_.GetBool("dialog_visible")) {
    if (IsSignedInUser()) {
      BASE_LOG(base::log::kLevelDebug) << "show pwd dialog loading";
      ShowPasswordDialog(false, true, false);
    } else {
      BASE_LOG(base::log::kLevelDebug) << "vst join meeting";
      DismissPasswordDialog();
    }
  } else {
    SetStatefulData(PageState::kJoining, param);
  }

  PrepareJoinParams(*param);
  InternalJoin(*join_params_);
  if (join_params_->GetInt32("join_from") == kJoinFromCertificationConfirm) {
    if (join_from_before) {
      join_params_->Set("join_from", *join_from_before);
    } else {
      join_params_->Erase("join_from");
    }
  }
  ReportJoinParams(param);
}

void JoinViewModel::ReportJoinParams(const Variant* param) {
  std::map<std::string, std::string> properties;
  if (join_params_->HasKey("not_connect_local_audio_device")) {
    properties["mic_on"] = OnOff(!join_params_->GetBool("not_connect_local_audio_device"));
  }
  if (join_params_->HasKey("camera_on")) {
    properties["camera_on"] = OnOff(join_params_->GetBool("camera_on"));
  }
  if (join_params_->HasKey("speaker_on")) {
    properties["speaker_on"] = OnOff(join_params_->GetBool("speaker_on"));
  }
  analytics::LogEventWithProperties("join_view_param", properties);
  analytics::LogEventWithProperty(
      "enter_with_default_history_meeting_code", "value",
      analytics::BoolText(param->GetString("meeting_code") == brief_query_code_));
  analytics::LogEventWithProperty("joinpage_null_null_facebeautyon_null_null_click", "is_enable",
                                  analytics::BoolText(PropBool(kPropBeautyOn)));
}

void JoinViewModel::InternalJoin(Variant& join_params) {
  if (GetCurrentState() == StateNumber(PageState::kJoinCancelled)) {
    BASE_LOG(base::log::kLevelWarning) << "cancel internal join";
    RestorePasswordDialogAfterStop();
    return;
  }
  // Filtered before the check, as on the Join press.
  std::string nickname = join_params.GetString("nickname");
  orvane_common::utils::string::StringFilterSpecialCharacters(nickname);
  join_params.Set("nickname", nickname);
  if (!CheckNicknameForJoin(nickname)) {
    RestorePasswordDialogAfterStop();
    return;
  }
  UpdateCustomNicknameData(&join_params);
  if (auto history = fm::GetAppModuleModel(fm::kNicknameHistoryModelId)) {
    Variant save{{"nickname", nickname}};
    history->SyncCall(NicknameHistoryCmd::kSaveNickname, &save, nullptr);
  }
  join_params.Set("camera_adapt", false);
  join_params.Set("purpose_type", kJoinPurposeJoinPage);
  CheckInMeetingStateAndJoinMeeting(join_params);
}

bool JoinViewModel::CheckInMeetingStateAndJoinMeeting(const Variant& params) {
  std::weak_ptr<JoinViewModel> weak = WeakSelf<JoinViewModel>();
  StorePendingJoinCallback([weak, params]() {
    if (auto self = weak.lock()) self->JoinMeeting(params);
    return true;
  });
  join_limit_alert_manager_->CheckAndJoinNewMeeting(params.GetUint64("meeting_id"),
                                                    params.GetString("subject"), params);
  return true;
}

bool JoinViewModel::CheckInMeetingStateAndShowPasswordDialog(const Variant& meeting_item) {
  std::weak_ptr<JoinViewModel> weak = WeakSelf<JoinViewModel>();
  StorePendingJoinCallback([weak]() {
    if (auto self = weak.lock()) self->ShowPasswordDialog(false, false, false);
    return true;
  });
  join_limit_alert_manager_->CheckAndJoinNewMeeting(
      meeting_item.GetUint64("meeting_id"), meeting_item.GetString("subject"), meeting_item);
  return true;
}

void JoinViewModel::JoinMeeting(Variant params) {
  join_param_for_secondary_verify_ = params;
  params.Set("support_secondary_verify", true);
  Variant output = Variant::MakeMap();
  auto session = fm::AppRuntimeModelOf(fm::kMeetingSessionModelId);
  if (session && session->SyncCall(SessionCmd::kJoinMeeting, &params, &output)) {
    MarkJoinIssued();
    if (!rejoin_used_) rejoin_params_ = join_param_for_secondary_verify_;
    return;
  }
  if (!output.IsMap()) output = Variant::MakeMap();
  SetStatefulData(PageState::kJoinFailed, &output);
  RestorePasswordDialogAfterStop();
}

void JoinViewModel::JoinMeetingAfterConfirmCertifyNickname(bool confirmed) {
  // The map itself always exists: what matters is whether a join was ever prepared in it.
  if (join_params_->Empty()) {
    BASE_LOG(base::log::kLevelDebug)
        << "<cerify_nickname> confirm certify nickname, join_params is empty";
    return;
  }
  Variant rejoin = *join_params_;
  rejoin.Set("certify_name_type", 1 + (confirmed ? 1 : 0));
  rejoin.Set("join_from", kJoinFromCertificationConfirm);
  ShowSelectJoinModeIfNeed(&rejoin);
}

std::string JoinViewModel::HandleErrorCode(int32_t code) {
  BASE_LOG(base::log::kLevelDebug) << "join view errcode:" << code;
  switch (code) {
    case 3: return GetLocalizedString(kTextErrorCode3);
    case 7: return GetLocalizedString(kTextErrorCode7);
    case 12:
    case 5024:
    case 5025:
    case 5026: return GetLocalizedString(kTextErrorCodeNetwork);
    case 5005: return GetLocalizedString(kTextErrorCode5005);
    case 5021: return GetLocalizedString(kTextErrorCode5021);
    default: return FormatString(kTextErrorCodeDefault).Arg("err_code", std::to_string(code)).Str();
  }
}

}  // namespace join_meeting
