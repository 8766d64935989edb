// The identity steps the host may call for during a join: the guest join with its lawful
// agreement, the corporate real-name check and the secondary (risk) verification.
#include <cstdint>
#include <string>

#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator.h"
#include "orvane_common/utils/account.h"
#include "orvanesdk/utils/auth_service.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_constants.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;

using LawfulCmd = framework::module::lawful_agreement::Cmd;
using SessionCmd = framework::module::meeting_session::Cmd;
using SettingCmd = framework::module::local_setting::Cmd;

using base::variant::Variant;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

// Read with a default of false, so a key that was never written means the guest has not agreed.
constexpr const char* kGuestLawfulAgreeKey = "meeting.guest_lawful_agree";

// A missing settings model, a failed read and a value that is not a bool all give false. The cost
// of a failure is therefore one more agreement request, not a guest join without the agreement.
bool ReadGuestLawfulAgreed() {
  auto settings = fm::GetAppModuleModel(fm::kLocalSettingModelId);
  if (!settings) return false;
  Variant request{{"key", kGuestLawfulAgreeKey}, {"def_value", false}};
  Variant value;
  if (!settings->SyncCall(SettingCmd::kReadSetting, &request, &value)) return false;
  return value.ToBool(false);
}

// Takes the data by value and replaces a non-map with an empty map, so callers can pass a host
// output straight in, even when the failed call left it in another shape.
void SetState(JoinViewModel& page, PageState state, Variant data) {
  if (!data.IsMap()) data = Variant::MakeMap();
  page.SetStatefulData(state, &data);
}

}  // namespace

// The same params pointer travels through GuestPreJoin and GuestJoinMeeting into the session call,
// so what those steps write into the map is what the session receives. The joining state is
// published first because GuestPreJoin may replace it at once with kJoinFailed.
void JoinViewModel::OnEventCheckGuestIdentityResult(Variant* params, bool& handled) {
  handled = false;
  // The payload becomes the join's input: anything but a map would be sent as it came.
  if (!IsMapPayload(params, "guest identity payload is not a map, ignore")) return;
  // Without a session model the notice is skipped and the flow goes on; GuestJoinMeeting looks the
  // model up again and reports the failure there.
  if (auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId)) {
    session->SyncCall(SessionCmd::kJoinPageNotice, nullptr, nullptr);
  }
  SetState(*this, PageState::kJoining, Variant::MakeMap());
  GuestPreJoin(params);
}

// Ends in one of three ways: a stored agreement joins at once, an accepted agreement request
// returns and leaves the page in the joining state its caller set, and a request that cannot be
// made publishes kJoinFailed.
void JoinViewModel::GuestPreJoin(Variant* params) {
  const bool agreed = ReadGuestLawfulAgreed();
  BASE_LOG(base::log::kLevelDebug) << "has_checked_guest_lawful = " << (agreed ? 1 : 0);
  if (agreed) {
    BASE_LOG(base::log::kLevelDebug)
        << "there exist checked_guest_lawful cache, join meeting directly";
    GuestJoinMeeting(params);
    return;
  }
  Variant request{{"lawful_type", "guest_join"}};
  if (params) request.Set("meeting_code", params->GetString("meeting_code"));
  Variant output = Variant::MakeMap();
  auto lawful = fm::GetAppModuleModel(fm::kLawfulAgreementModelId);
  // Failure covers both a missing model and a refused call. In the first case output is still the
  // empty map created above, so the failed state carries no details.
  if (lawful && lawful->SyncCall(LawfulCmd::kRequestLawfulAgreement, &request, &output)) return;
  SetState(*this, PageState::kJoinFailed, output);
}

// The nickname and the ignore_real_name_verify flag have to be in params before the session call,
// which takes them as its input. The guest page is closed whether or not the session then accepts
// the join.
void JoinViewModel::GuestJoinMeeting(Variant* params) {
  UpdateCustomNicknameData(params);
  if (params && params->IsMap()) params->Set("ignore_real_name_verify", true);
  fm::Navigator::Of(context(), framework::kPageStackOwn).PopOther(kGuestJoinPageUri);
  Variant output = Variant::MakeMap();
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  if (session && session->SyncCall(SessionCmd::kJoinMeeting, params, &output)) {
    // Marked only once the session has accepted the call, so a refused join is not recorded as
    // issued.
    MarkJoinIssued();
    SetState(*this, PageState::kJoining, output);
    return;
  }
  SetState(*this, PageState::kJoinFailed, output);
}

// Claims the notice only if it has "from" equal to 0, a join is outstanding and the meeting is the
// one being joined. The id is compared first and the code second: a notice with id 0 and a code
// equal to the stored one still matches, and so does one whose id differs but whose code agrees.
bool JoinViewModel::ShouldHandlePriorityEventCorpRealNameVerifyNotify(const Variant* params) const {
  const int32_t from = params ? params->GetInt32("from") : 0;
  BASE_LOG(base::log::kLevelDebug) << "from=" << from;
  if (from != 0) return false;
  if (!is_join_request_) {
    BASE_LOG(base::log::kLevelDebug) << "no joining";
    return false;
  }
  if (!join_params_->IsMap()) {
    BASE_LOG(base::log::kLevelDebug) << "no join params";
    return false;
  }
  const Variant business = params ? params->Get("business_data") : Variant();
  // An unknown meeting (id 0, no code) is nobody's: it must not match an unset field.
  const uint64_t meeting_id = business.GetUint64("meeting_id", 0);
  if (meeting_id != 0 && meeting_id == join_params_->GetUint64("meeting_id", 0)) return true;
  const std::string code = business.GetString("meeting_code");
  if (!code.empty() && code == join_params_->GetString("meeting_code")) return true;
  BASE_LOG(base::log::kLevelDebug) << "not my meeting";
  return false;
}

void JoinViewModel::OnPriorityEventCorpRealNameVerifyNotify(Variant* params, bool& handled) {
  handled = false;
  // A true answer also proves that params is not null, since a match needs an id or code out of
  // its business_data. The writes below rely on this.
  if (!ShouldHandlePriorityEventCorpRealNameVerifyNotify(params)) {
    BASE_LOG(base::log::kLevelDebug) << "skip";
    return;
  }
  // The join stops counting as outstanding here, so a later route event is dropped by
  // OnEventRouterToInMeeting unless a new join sets the flag again.
  is_join_request_ = false;
  params->Set("handled", true);
  // The subscriber's address travels as a plain number: it identifies the subscriber and carries
  // no ownership.
  params->Set("subscriber_token", static_cast<uint64_t>(reinterpret_cast<uintptr_t>(subscriber())));
  orvane_common::utils::account::ShowRealNameAlert(this, *params, context(), {});
}

void JoinViewModel::OnEventIgnoreRealNameVerify(const Variant* params) {
  const int32_t from = params ? params->GetInt32("from") : 0;
  BASE_LOG(base::log::kLevelDebug) << "from=" << from;
  if (from != 0 || !params) return;
  // The host reads "handled" back from the payload it delivered.
  const_cast<Variant*>(params)->Set("handled", true);
  // "handled" has been set by now, so the host sees the event as taken even when no join is
  // resumed below.
  if (!params->GetBool("is_in_buffer", false)) return;
  // Only a join this page prepared can be resumed, as on leave reason 21.
  if (!join_params_->GetBool("join_from_join_view")) {
    BASE_LOG(base::log::kLevelDebug) << "ignore real-name verify, but no join to resume";
    return;
  }
  BASE_LOG(base::log::kLevelDebug) << "rejoin";
  // The flag goes into a copy, so skipping the real-name check applies to this rejoin and does not
  // stay behind in join_params_ for later ones.
  Variant rejoin = *join_params_;
  rejoin.Set("ignore_real_name_verify", params->Get("ignore_real_name_verify"));
  ShowSelectJoinModeIfNeed(&rejoin);
}

// The page leaves its joining state and drops the loading indicator before the verification opens.
// The join continues later, from join_param_for_secondary_verify_, once the complete event brings
// the code.
void JoinViewModel::OnPriorityEventJoinMeetingSecondaryVerify(Variant* params, bool& handled) {
  BASE_LOG(base::log::kLevelDebug) << "join meeting secondary verify";
  handled = false;
  if (!IsMapPayload(params, "secondary verify payload is not a map, ignore")) return;
  BackToIdle();
  DisposeLoading(nullptr);
  if (join_password_dialog_ui_.GetBool("dialog_visible", false)) {
    ShowPasswordDialog(false, false, true);
  }
  // Both keys are written into the payload itself, because that same map is handed to the risk
  // verification as its input.
  params->Set("target_scheme", kJoinPageUri);
  params->Set("application_modal", true);
  orvane_common::utils::account::OnAccountRiskVerify(*params, context(), true);
}

void JoinViewModel::OnPriorityEventJoinMeetingSecondaryVerifyComplete(Variant* params,
                                                                     bool& handled) {
  BASE_LOG(base::log::kLevelDebug) << "secondary verify complete";
  handled = false;
  // A keyed write would turn empty parameters into a join carrying only the code.
  if (!join_param_for_secondary_verify_.IsMap() || join_param_for_secondary_verify_.Empty()) {
    BASE_LOG(base::log::kLevelDebug) << "join_param_for_secondary_verify_ empty";
    return;
  }
  // The key is set even when params is null. RejoinAfterSecondaryVerifyIfNeed tests for the
  // presence of the key, so the rejoin is attempted in that case too.
  join_param_for_secondary_verify_.Set("security_component_code",
                                       params ? params->GetString("verifyCode") : std::string());
  RejoinAfterSecondaryVerifyIfNeed();
}

// Needs two things: saved parameters that already hold a security code, and an authorized account.
// If the account is not authorized, it returns without clearing the parameters, so a later call
// can still resume the join.
void JoinViewModel::RejoinAfterSecondaryVerifyIfNeed() {
  if (!join_param_for_secondary_verify_.IsMap() ||
      !join_param_for_secondary_verify_.HasKey("security_component_code")) {
    BASE_LOG(base::log::kLevelDebug) << "join_param_for_secondary_verify_ empty";
    return;
  }
  auto auth = orvanesdk::utils::service::GetAuthService();
  if (!auth || auth->GetAuthorizationState() != fm::auth::AuthState::kAuthorized) {
    BASE_LOG(base::log::kLevelDebug) << "is not authed";
    return;
  }
  BASE_LOG(base::log::kLevelDebug) << "continue join meeting";
  SetState(*this, PageState::kJoining, Variant::MakeMap());
  JoinMeeting(join_param_for_secondary_verify_);
  // Emptied after use, so a second call stops at the first test instead of issuing the same join
  // again.
  join_param_for_secondary_verify_ = Variant();
}

}  // namespace join_meeting
