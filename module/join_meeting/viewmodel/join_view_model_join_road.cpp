// The join road as far as the lookup needs it: the steps that follow a found meeting,
// the password dialog, the join results and the page's preferences.
#include <string>

#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;
using base::variant::Variant;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

constexpr int32_t kCallFuncCancelJoinMeeting = 24;
constexpr int32_t kVideoCallBeautyMode = 1;

constexpr uint32_t kTextErrorCode3 = 0x1A8EFF01;
constexpr uint32_t kTextErrorCode7 = 0x4E79DB26;
constexpr uint32_t kTextErrorCodeNetwork = 0xCCF7AAD3;
constexpr uint32_t kTextErrorCode5005 = 0x7FA3C97F;
constexpr uint32_t kTextErrorCode5021 = 0x1719C342;
constexpr uint32_t kTextErrorCodeDefault = 0x20BD6FB0;

std::string WithoutBlanks(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c != ' ') result.push_back(c);
  }
  return result;
}

}  // namespace

void JoinViewModel::HandleJoinMeeting(const Variant* param) {
  // Least body until the join road fills it (nickname and same-meeting checks, origin, reports).
  std::string code = WithoutBlanks(param ? param->GetString("meeting_code") : std::string());
  join_begin_by_click_ = true;
  Variant code_value = code;
  HandleQueryMeetingItemByCode(&code_value);
}

void JoinViewModel::HandleCancelJoinMeeting(const Variant*) {
  if (GetCurrentState() != kStateJoining) {
    Variant cancelled{{"result", 0}, {"error_msg", ""}};
    SetStatefulData(kStateJoinCancelled, &cancelled);
    return;
  }
  // The limit alert answers a join it holds; cancelling the host's join would cut it short.
  if (join_limit_alert_manager_->IsJoinHeldByLimitAlert()) return;
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  Variant output = Variant::MakeMap();
  if (session && session->SyncCall(kCallFuncCancelJoinMeeting, nullptr, &output)) {
    SetStatefulData(kStateJoinCancelled, &output);
    return;
  }
  BASE_LOG(base::log::kLevelWarning) << "cancel join failed, err_code:" << output.GetInt32("result")
                                     << ", err_msg:" << output.GetString("error_msg");
}

void JoinViewModel::ShowSelectJoinModeIfNeed(const Variant* param) {
  // Least body until the join road fills it with the join-mode choice.
  ContinueJoin(param);
}

void JoinViewModel::ContinueJoin(const Variant*) {
  // Least body until the join road fills it with the join call.
}

void JoinViewModel::DoHandlePrerequisiteChecked(const Variant* response) {
  // Least body until the join road fills it with the checks before joining.
  if (!response || !response->HasKey("meeting_item")) return;
  SetStatefulData(kStateMeetingChecked, response);
}

void JoinViewModel::ShowPasswordDialog(bool, bool, bool) {
  // Least body until the join road fills it with the whole dialog state.
  join_password_dialog_ui_.Set("dialog_visible", true);
  SetPropValue(kPropPasswordDialog, join_password_dialog_ui_);
}

void JoinViewModel::DismissPasswordDialog() {
  // Least body until the join road fills it with the whole dialog state.
  join_password_dialog_ui_.Set("dialog_visible", false);
  SetPropValue(kPropPasswordDialog, join_password_dialog_ui_);
}

void JoinViewModel::HandleOnPasswordTextChanged(const Variant*) {
  // Least body until the join road fills it.
}

void JoinViewModel::HandleOnPwdDialogNegativeClick(const Variant*) {
  // Least body until the join road fills it.
}

void JoinViewModel::HandleOnAutoRememberPasswordChanged(const Variant*) {
  // Least body until the join road fills it.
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

void JoinViewModel::HandleGoInMeeting(const Variant*) {
  // Least body until the join road fills it with the routing into the meeting.
}

void JoinViewModel::HandleOpenBeautySettings(const Variant*) {
  // Least body until the join road fills it with the join preferences.
}

void JoinViewModel::HandleBeautyCheckChanged(const Variant*) {
  // Least body until the join road fills it with the join preferences.
}

void JoinViewModel::HandleDeviceStateChanged(const Variant*) {
  // Least body until the join road fills it with the join preferences.
}

void JoinViewModel::HandleReportSchemeFromWhere(const Variant*) {
  // Least body until the join road fills it with the join preferences.
}

void JoinViewModel::HandleQueryCustomNickname(const Variant*) {
  // Least body until the join road fills it: the view keeps the Variant as it sent it.
}

void JoinViewModel::HandleOpenAudioDetect(const Variant*) {
  // Least body until the join road fills it with the join preferences.
}

bool JoinViewModel::IsBeautyModeZero() {
  Variant mode;
  if (auto video = fm::GetAppModuleModel(fm::kVideoModelId)) {
    video->SyncCall(kVideoCallBeautyMode, nullptr, &mode);
  }
  return mode.ToInt32() == 0;
}

void JoinViewModel::RejoinAfterSecondaryVerifyIfNeed() {
  // Least body until the join road fills it with the re-join after verification.
}

bool JoinViewModel::DissolveCurrentMeetingAndRejoin(uint64_t meeting_id) {
  // Least body until the join road fills it with the dissolve and re-join.
  return meeting_id != 0;
}

void JoinViewModel::CancelDissolveCurrentMeetingAndQuit() {
  // Least body until the join road fills it with the dissolve and re-join.
}

void JoinViewModel::OnEventJoinMeetingComplete(const Variant*) {
  // Least body until the join road fills it with the join results.
}

void JoinViewModel::OnEventMeetingLeft(const Variant*) {
  // Least body until the join road fills it with the checks before joining.
}

void JoinViewModel::OnEventRouterToInMeeting(const Variant*) {
  // Least body until the join road fills it with the routing after a join.
}

void JoinViewModel::OnEventDissolveComplete(const Variant*) {
  // Least body until the join road fills it with the dissolve and re-join.
}

void JoinViewModel::OnEventSelfMoveToWarmupMedia(const Variant*) {
  // Least body until the join road fills it with the routing after a join.
}

void JoinViewModel::OnEventShowSelectJoinMode(const Variant*) {
  // Least body until the join road fills it with the join-mode choice.
}

void JoinViewModel::OnPriorityEventJoinMeetingSecondaryVerify(Variant*, bool& handled) {
  // Least body until the join road fills it with the secondary verification.
  handled = false;
}

void JoinViewModel::OnPriorityEventJoinMeetingSecondaryVerifyComplete(Variant*, bool& handled) {
  // Least body until the join road fills it with the secondary verification.
  handled = false;
}

void JoinViewModel::OnPriorityEventCorpRealNameVerifyNotify(Variant*, bool& handled) {
  // Least body until the join road fills it with the real-name check.
  handled = false;
}

void JoinViewModel::OnEventIgnoreRealNameVerify(const Variant*) {
  // Least body until the join road fills it with the real-name check.
}

void JoinViewModel::OnEventCheckMeetingEnterpriseOnly(const Variant*) {
  // Least body until the join road fills it with the enterprise-only alert.
}

void JoinViewModel::OnEventCheckMeetingInvitedMemberOnly(const Variant*) {
  // Least body until the join road fills it with the invited-only alert.
}

void JoinViewModel::OnEventCheckGuestIdentityResult(Variant*, bool& handled) {
  // Least body until the join road fills it with the guest join.
  handled = false;
}

void JoinViewModel::OnEventRemoteConfigUpdate(const Variant*) {
  // Least body until the join road fills it with the password filter update.
}

void JoinViewModel::OnEventVideoBeautyStateUpdate(const Variant*) {
  // Least body until the join road fills it with the beauty state.
}

void JoinViewModel::OnEventBeautyTemplateUpdate(const Variant*) {
  // Least body until the join road fills it with the beauty state.
}

void JoinViewModel::OnEventOnQuerySecurityVerifyAlertResComplete(const Variant*) {
  // Least body until the join road fills it with the security verification.
}

}  // namespace join_meeting
