// Meetings only invited or enterprise members may join: go on into the waiting room,
// switch to an account that is admitted, or stop.
#include <memory>
#include <string>

#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/presenter.h"
#include "orvane_common/utils/analytics.h"
#include "orvane_common/utils/common_utils.h"
#include "orvane_common/utils/join.h"
#include "orvane_common/utils/login.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_constants.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;

using PreMeetingCmd = framework::module::pre_meeting::Cmd;

namespace analytics = orvane_common::utils::analytics;
using base::variant::Variant;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

constexpr int32_t kAlertTypeInvited = 1;

// These four names are used by both the invited-member alert and the enterprise alert with a
// waiting-room button, so the reports alone do not tell the two apart.
constexpr const char* kReportExposure = "e#set_limit_waiting_room_toast#exposure";
constexpr const char* kReportSwitch = "e#set_limit_waiting_room_toast#switch_account#click";
constexpr const char* kReportEnter = "e#set_limit_waiting_room_toast#enter_waiting_room#click";
constexpr const char* kReportCancel = "e#set_limit_waiting_room_toast#cancel#click";

std::string Lib(uint32_t id) { return orvane_common::utils::GetLocalizedString(id); }

}  // namespace

// Entry point for the invited-members check. It sorts the answer into three ways on: continue the
// lookup silently, ask the user with an alert that offers the waiting room, or hand over to the
// shared dialog when the waiting room is closed. A payload that is not a map changes nothing.
void JoinViewModel::OnEventCheckMeetingInvitedMemberOnly(const Variant* params) {
  if (!IsMapPayload(params, "invited member only payload is not a map, ignore")) return;
  BASE_LOG(base::log::kLevelDebug) << "check meeting invited member only complete, result: "
                                   << params->ToLogString();
  const bool can_join = params->GetBool("can_join_waiting_room");
  const bool invited = params->GetBool("is_exit_invited_account");
  // The one combination left out is can_join true with invited false: there the lookup simply
  // continues without an alert, so the page must not be put into kMembersOnly first. For example,
  // true/true and false/false both set the state, true/false does not.
  if (!can_join || invited) {
    Variant empty = Variant::MakeMap();
    SetStatefulData(PageState::kMembersOnly, &empty);
  }
  // The event's payload is const, so the code being looked up is added to a copy. The alert below
  // reads it back as "meeting_code" for the account switch.
  Variant data = *params;
  data.Set("meeting_code", querying_code_);
  if (can_join) {
    ShowInvitedMemberOnlyJoinWaitingRoomAndSwitchAccountAlert(&data);
  } else {
    orvane_common::utils::join::OnEventShowInvitedMemberOnlyDialog(data, this, context(), {}, {});
  }
}

void JoinViewModel::ShowInvitedMemberOnlyJoinWaitingRoomAndSwitchAccountAlert(const Variant* data) {
  if (!data) {
    BASE_LOG(base::log::kLevelError) << "params is null";
    return;
  }
  // Without an invited account there is nothing to switch to, so the user is not asked and the
  // cached lookup answer is processed at once.
  if (!data->GetBool("is_exit_invited_account")) {
    BASE_LOG(base::log::kLevelDebug)
        << "only invited member join meeting, and ont invited account, enter waiting room";
    ContinueWithCachedQueryResponse();
    return;
  }
  // The values are taken out as strings because data points to a local of the event handler, which
  // is gone by the time a button is pressed. The callback must capture these copies, never the
  // pointer.
  const std::string code = data->GetString("meeting_code");
  const std::string corp_id = data->GetString("corp_id");
  const std::string account_corp_id = data->GetString("account_corp_id");
  const std::string app_uid = data->GetString("app_uid");
  AlertBuilder(this)
      .SetType(kAlertTypeInvited)
      .SetTitle(GetLocalizedString(kTextLimitTitle))
      .SetContent(GetLocalizedString(kTextInvitedContent))
      .SetPositiveText(Lib(kLibTextSwitchAccount))
      .SetNeutralText(GetLocalizedString(kTextEnterWaitingRoom))
      .SetNegativeText(Lib(kLibTextCancel))
      .SetTopMost(true)
      .SetInteractiveFunc(Guarded([code, corp_id, account_corp_id, app_uid](JoinViewModel& self,
                                                                            int64_t, int32_t button,
                                                                            const Variant*) {
        if (button == framework::kAlertButtonPositive) {
          analytics::LogEvent(kReportSwitch);
          orvane_common::utils::join::HandleSwitchAccountWhenShowInvitedMemberOnlyDialog(
              code, corp_id, account_corp_id, app_uid);
        } else if (button == framework::kAlertButtonNeutral) {
          BASE_LOG(base::log::kLevelDebug) << "only invited member click join waiting room";
          analytics::LogEvent(kReportEnter);
          self.ContinueWithCachedQueryResponse();
        } else {
          // Any answer other than the two buttons above counts as cancel. It is only reported; the
          // lookup is not continued.
          BASE_LOG(base::log::kLevelDebug) << "only invited member click cancel";
          analytics::LogEvent(kReportCancel);
        }
      }))
      .Show();
  // Reached only when the alert was really put up, since both early returns above skip it.
  analytics::LogEvent(kReportExposure);
}

// Entry point for the enterprise check. The two flags give four cases: can_join with no same-corp
// account continues the lookup; can_join with one offers switching or the waiting room; no
// can_join with one offers switching only; neither flag leaves a plain notice.
void JoinViewModel::OnEventCheckMeetingEnterpriseOnly(const Variant* params) {
  if (!IsMapPayload(params, "enterprise only payload is not a map, ignore")) return;
  analytics::LogEvent("mainpage_enterpriseonlylayer_null_null_null_null_explore");
  const Variant payload = *params;
  const bool can_join = payload.GetBool("can_join_waiting_room");
  const bool same_corp = payload.GetBool("is_exist_same_corp_account");
  // This case is split off before the state change below because it normally ends in a continued
  // lookup, not in an alert, and so must not show kMembersOnly.
  if (can_join && !same_corp) {
    ShowJoinWaitingRoomAndSwitchAccountAlert(payload);
    return;
  }
  Variant empty = Variant::MakeMap();
  SetStatefulData(PageState::kMembersOnly, &empty);
  if (can_join) {
    ShowJoinWaitingRoomAndSwitchAccountAlert(payload);
  } else {
    ShowSwitchAccountAlert(payload);
  }
}

bool JoinViewModel::IsSwitchAccountAlertOpen() {
  // The page tracks the alert's end itself: its answer, its disposal or the detach.
  return switch_account_alert_id_ != kNoSwitchAccountAlert;
}

void JoinViewModel::DisposeAlert(int64_t alert_id) {
  // Other alerts of the page are disposed through here as well, so the id is cleared only on a
  // match. Clearing it for a different alert would let a second switch-account alert open over the
  // first.
  if (alert_id == switch_account_alert_id_) switch_account_alert_id_ = kNoSwitchAccountAlert;
  AuthorizeViewModelT::DisposeAlert(alert_id);
}

void JoinViewModel::ShowJoinWaitingRoomAndSwitchAccountAlert(const Variant& payload) {
  // Only one switch-account alert may be open at a time, and this check comes first. While one is
  // open, a further event is dropped entirely: it neither opens an alert nor continues the lookup.
  if (IsSwitchAccountAlertOpen()) {
    BASE_LOG(base::log::kLevelWarning) << "switch_account_alert_ptr is error";
    return;
  }
  const bool same_corp = payload.GetBool("is_exist_same_corp_account");
  BASE_LOG(base::log::kLevelDebug)
      << "show join waiting room and switch account alert, is_exist_same_corp_account: "
      << same_corp;
  if (!same_corp) {
    BASE_LOG(base::log::kLevelDebug) << "not exist same account, join meeting continue";
    ContinueWithCachedQueryResponse();
    return;
  }
  AlertBuilder builder(this);
  builder.SetTitle(GetLocalizedString(kTextLimitTitle))
      .SetContent(GetLocalizedString(kTextSameCorpContent))
      .SetPositiveText(Lib(kLibTextSwitchAccount))
      .SetNeutralText(Lib(kTextEnterWaitingRoom))
      .SetNegativeText(Lib(kLibTextCancel))
      .SetTopMost(true)
      .SetInteractiveFunc(Guarded([payload](JoinViewModel& self, int64_t, int32_t button,
                                            const Variant*) {
        // Cleared before the button is acted on. Continuing the lookup can lead to another
        // members-only check, and that one would be turned away if this alert still counted as
        // open.
        self.switch_account_alert_id_ = kNoSwitchAccountAlert;
        if (button == framework::kAlertButtonPositive) {
          analytics::LogEvent(kReportSwitch);
          self.SwitchAccountBtnClick(payload);
        } else if (button == framework::kAlertButtonNeutral) {
          analytics::LogEvent(kReportEnter);
          BASE_LOG(base::log::kLevelDebug) << "join waiting room btn click, join meeting continue";
          self.ContinueWithCachedQueryResponse();
        } else {
          analytics::LogEvent(kReportCancel);
        }
      }));
  // Create and Show are separate so that the id is stored before the alert can be answered. Stored
  // after Show, it could overwrite the reset done by the callback and block later alerts.
  switch_account_alert_id_ = builder.Create();
  builder.Show();
  analytics::LogEvent(kReportExposure);
}

// Used when the waiting room is closed, so neither form has a button for it. It shares the
// open-alert id with the three-button alert, and each blocks the other.
void JoinViewModel::ShowSwitchAccountAlert(const Variant& payload) {
  if (IsSwitchAccountAlertOpen()) {
    BASE_LOG(base::log::kLevelWarning) << "switch_account_alert_ptr is error";
    return;
  }
  const bool same_corp = payload.GetBool("is_exist_same_corp_account");
  BASE_LOG(base::log::kLevelDebug)
      << "show switch account alert, is_exist_same_corp_account: " << same_corp;
  AlertBuilder builder(this);
  // With a same-corp account the user can switch to it. Without one the alert is a mere notice,
  // and its callback takes no payload because no button leads to a switch.
  if (same_corp) {
    builder.SetTitle(GetLocalizedString(kTextLimitTitle))
        .SetContent(GetLocalizedString(kTextSwitchOnlyContent))
        .SetPositiveText(Lib(kLibTextSwitchAccount))
        .SetNegativeText(Lib(kLibTextCancel))
        .SetTopMost(true)
        .SetInteractiveFunc(
            Guarded([payload](JoinViewModel& self, int64_t, int32_t button, const Variant*) {
              self.switch_account_alert_id_ = kNoSwitchAccountAlert;
              if (button == framework::kAlertButtonPositive) {
                self.SwitchAccountBtnClick(payload);
              } else {
                // Only the cancel is reported here, because SwitchAccountBtnClick reports the
                // positive button itself.
                analytics::LogEvent("mainpage_enterpriseonlylayer_null_cancel_null_null_click");
              }
            }));
  } else {
    builder.SetTitle("")
        .SetContent(GetLocalizedString(kTextMembershipLimit))
        .SetPositiveText(GetLocalizedString(kTextMembershipLimitOk))
        .SetTopMost(true)
        .SetFrozenMode(false)
        .SetInteractiveFunc(
            Guarded([](JoinViewModel& self, int64_t, int32_t button, const Variant*) {
              self.switch_account_alert_id_ = kNoSwitchAccountAlert;
              // The positive button just acknowledges the notice and is not reported; every other
              // ending is reported as a cancel.
              if (button != framework::kAlertButtonPositive) {
                analytics::LogEvent("join_meeting_membership_limit_cancel");
              }
            }));
  }
  switch_account_alert_id_ = builder.Create();
  builder.Show();
}

void JoinViewModel::SwitchAccountBtnClick(const Variant& payload) {
  BASE_LOG(base::log::kLevelDebug) << "switch account btn click";
  std::string reason;
  // A refusal fills reason, which is shown as a toast, and no switch is started.
  if (!orvane_common::utils::login::GetCanRouteToIdentityList(reason, Variant())) {
    ShowPlainToast(reason);
  } else {
    // The join request for the new account needs a meeting code. With none, this step is skipped
    // and the account is switched all the same.
    if (!response_meeting_code_.empty()) {
      if (auto pre_meeting = fm::GetAppModuleModel(fm::kPreMeetingModelId)) {
        Variant input{{"switch_crop_id", payload.GetString("corp_id")},
                      {"switch_account_corp_id", payload.GetString("account_corp_id")},
                      {"switch_app_uid", payload.GetString("app_uid")},
                      {"join_meeting_code", response_meeting_code_}};
        // Handed over before SwitchAccount is called below. The result is not checked, so a failed
        // call does not hold up the switch.
        pre_meeting->SyncCall(PreMeetingCmd::kSwitchAccountAndJoin, &input, nullptr);
      }
    }
    Variant params = payload;
    params.Set("loading_dependent_scheme", kJoinPageUri);
    orvane_common::utils::login::SwitchAccount(
        &params, "switch_account_scene_enterprise_internal_join_meeting");
  }
  // Sits after both branches: the click is counted even when the switch was refused.
  analytics::LogEvent("mainpage_enterpriseonlylayer_null_change_null_null_click");
}

// Resumes the join from the lookup answer already held, without sending a new query. The alerts'
// waiting-room buttons and the cases that need no alert all come through here. With no cached
// answer it logs a warning and does nothing.
void JoinViewModel::ContinueWithCachedQueryResponse() {
  if (!cached_query_meeting_response_) {
    BASE_LOG(base::log::kLevelWarning) << "cached_query_meeting_response_ is nullptr";
    return;
  }
  // Copied: the lookup's handling may replace the cached response.
  const Variant response = *cached_query_meeting_response_;
  HandleQueryMeetingItemResult(&response);
}

}  // namespace join_meeting
