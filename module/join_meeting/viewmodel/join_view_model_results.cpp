// The answer of the host to a join: the report, the flags it clears, and the dispatch of
// a failed join by result code to a toast, an alert or a reset of the page.
#include <optional>
#include <string>
#include <utility>

#include "base/json/json.h"
#include "base/log/log.h"
#include "framework/variant_helpers.h"
#include "orvane_common/utils/analytics.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_constants.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

namespace analytics = orvane_common::utils::analytics;
using base::variant::Variant;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

bool IsNotEnrolled(int32_t result) { return result == 22318 || result == 22319; }
bool IsExperienceEnd(int32_t result) {
  return result == 23000 || result == 23001 || result == 23007 || result == 23008;
}

}  // namespace

int32_t JoinViewModel::ResultOf(const Variant& payload) {
  const Variant* result = payload.Find("result");
  if (!result) return 0;
  return framework::Int32Of(*result).value_or(kResultMalformed);
}

void JoinViewModel::OnEventJoinMeetingComplete(const Variant* params) {
  if (!IsMapPayload(params, "join complete payload is not a map, ignore")) return;
  // Copied: the common failure path adds its text, and the payload is the host's.
  Variant payload = *params;
  const int32_t result = ResultOf(payload);
  analytics::LogEventWithProperty("join_view_join_complete", "result", std::to_string(result));
  const bool issued = std::exchange(is_join_request_, false);
  // A wrong password keeps its dialog: the dialog shows the error.
  if (result != kResultWrongPassword) {
    DismissPasswordDialog();
    had_selected_join_mode_ = false;
  }
  if (result == 0) return;
  OnJoinCompleteWhenFail(payload, result, issued);
}

void JoinViewModel::OnJoinCompleteWhenFail(Variant& payload, int32_t result, bool issued) {
  BASE_LOG(base::log::kLevelDebug) << "join fail, result: " << result;
  if (result == kResultWrongPassword) {
    OnJoinCompleteShowPasswordErrorDialog(payload);
    OnJoinCompleteWhenCommonFail(payload, false);
    return;
  }
  if (result == kResultNotice) {
    OnJoinCompleteShowAlert();
    OnJoinCompleteWhenCommonFail(payload, false);
    return;
  }
  if (result == kResultNeedPurchase) {
    OnJoinCompleteWithReset();
    OnJoinCompleteWithNeedPurchaseTips(payload);
    return;
  }
  // The manager comes after the three rows above and before every other one.
  if (join_limit_alert_manager_->DoHandleJoinMultiMeetingRoomError(result, &payload)) return;

  if (IsNotEnrolled(result)) {
    OnJoinCompleteWithNotEnrolled(payload);
  } else if (result == kResultRoomFull) {
    // Back to idle here too: a manager whose alert never calls back must not leave the
    // page joining (its own reset on the answer is a harmless second one).
    join_limit_alert_manager_->ShowMeetingRoomIsFullAlert();
    OnJoinCompleteWithReset();
  } else if (result == kResultMeetingLocked) {
    OnJoinCompleteWithMeetingLocked(issued);
  } else if (result == kResultViolation) {
    OnJoinCompleteWithMeetingViolation(payload);
  } else if (result == kResultResetThenFail) {
    OnJoinCompleteWithReset();
    OnJoinCompleteWhenCommonFail(payload, false);
  } else if (result == kResultPrivateNoPermission) {
    OnJoinCompleteWithReset();
    join_limit_alert_manager_->ShowPrivateNoPermissionError({}, true);
  } else if (result == kResultRiskyAccount) {
    OnJoinCompleteWithRiskyAccount(payload);
  } else if (IsExperienceEnd(result)) {
    OnJoinCompleteWithExperienceEnd(result);
  } else if (result == kResultFailCommonTips) {
    OnJoinCompleteWithFailCommonTips(payload);
  } else if (result == kResultResetOnly) {
    OnJoinCompleteWithReset();
  } else if (result == kResultConfirmCertifyNickname) {
    BASE_LOG(base::log::kLevelDebug) << "<cerify_nickname> confirm certify nickname triggered";
    OnJoinCompleteWithConfirmCertifyNickname();
  } else if (result == kResultSelectJoinMode) {
    OnJoinCompleteWithSelectJoinMode(payload);
  } else {
    OnJoinCompleteWhenCommonFail(payload, true);
  }
}

void JoinViewModel::OnJoinCompleteWithSelectJoinMode(const Variant& payload) {
  std::optional<Variant> choice = base::json::ParseToVariant(payload.GetString("error_msg"));
  if (choice && choice->IsMap()) {
    DoShowSelectJoinMode(*choice);
    return;
  }
  // Also JSON that is not an object: the join-mode page needs a map, and nothing else is
  // outstanding, so the page must not stay in its joining state.
  BASE_LOG(base::log::kLevelWarning) << "json parse error when select model";
  ShowPlainToast(FormatAssetString(kAssetTextSelectModeError)
                     .Arg("code", std::to_string(kResultSelectJoinMode))
                     .Str());
  OnJoinCompleteWithReset();
}

void JoinViewModel::OnJoinCompleteWhenCommonFail(Variant& payload, bool reset) {
  if (payload.GetString("error_msg").empty()) {
    payload.Set("error_msg", HandleErrorCode(payload.GetInt32("result")));
  }
  SetStatefulData(PageState::kJoinFailed, &payload);
  if (reset) OnJoinCompleteWithReset();
}

void JoinViewModel::OnJoinCompleteWithReset() { BackToIdle(); }

}  // namespace join_meeting
