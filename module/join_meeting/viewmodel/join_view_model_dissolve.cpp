// Ending the meeting the account is in so that the new one can be joined, as the
// join-limit alert manager asks, and the host's answer to it.
#include <memory>

#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/presenter.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_constants.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;

using SdkLifecycleCmd = framework::module::sdk_lifecycle::Cmd;
using SessionCmd = framework::module::meeting_session::Cmd;

using base::variant::Variant;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

Variant IdleAfterDissolve() { return Variant{{"result", 0}, {"error_msg", ""}}; }

}  // namespace

bool JoinViewModel::DissolveCurrentMeetingAndRejoin(uint64_t meeting_id) {
  BASE_LOG(base::log::kLevelDebug) << "dissolve meeting id " << meeting_id;
  if (meeting_id == 0) {
    BASE_LOG(base::log::kLevelWarning) << "meeting id invalid.";
    return false;
  }
  dissolve_meeting_id_ = meeting_id;
  Variant input{{"meeting_id", meeting_id}, {"delete_meeting", false}, {"remove_all_users", true}};
  Variant output = Variant::MakeMap();
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  const bool called = session && session->SyncCall(SessionCmd::kDissolveMeeting, &input, &output);
  const int32_t result = output.GetInt32("result");
  BASE_LOG(base::log::kLevelDebug) << "dissolve cur meeting " << meeting_id << ", ret " << result
                                   << (called ? "" : ", call failed");
  if (called && result == 0) return true;

  // Refused, or never sent: no dissolve event will follow, so nothing waits for one and
  // the page leaves its joining state.
  ShowPlainToast(GetLocalizedString(kTextDissolveFailed));
  dissolve_meeting_id_ = 0;
  Variant idle = IdleAfterDissolve();
  SetStatefulData(PageState::kIdle, &idle);
  return true;
}

void JoinViewModel::CancelDissolveCurrentMeetingAndQuit() {
  dissolve_meeting_id_ = 0;
  Variant idle = IdleAfterDissolve();
  SetStatefulData(PageState::kIdle, &idle);
  if (auto lifecycle = fm::GetAppModuleModel(fm::kSdkLifecycleModelId)) {
    lifecycle->SyncCall(SdkLifecycleCmd::kJoinPageDissolveDeclined, nullptr, nullptr);
  }
}

void JoinViewModel::OnEventDissolveComplete(const Variant* params) {
  const uint64_t meeting_id = params ? params->GetUint64("meeting_id") : 0;
  if (dissolve_meeting_id_ == 0 || dissolve_meeting_id_ != meeting_id) return;
  // Answered: a later event of the same meeting is not this page's to act on.
  dissolve_meeting_id_ = 0;
  const int32_t result = params->GetInt32("result");
  if (result == 0 || result == kResultMeetingAlreadyGone) {
    const Variant rejoin = *join_params_;
    ShowSelectJoinModeIfNeed(&rejoin);
    return;
  }
  AlertBuilder(this)
      .SetTitle(GetLocalizedString(kTextDissolveFailed))
      .SetPositiveText(GetLocalizedString(kTextConfirm))
      .SetNegativeText(GetLocalizedString(kTextCancel))
      .SetInteractiveFunc(
          Guarded([meeting_id](JoinViewModel& self, int64_t, int32_t code, const Variant*) {
            orvane::IShowJoinLimitAlertManangerDelegate* delegate = &self;
            if (code == framework::kAlertButtonPositive) {
              delegate->DissolveCurrentMeetingAndRejoin(meeting_id);
            } else {
              delegate->CancelDissolveCurrentMeetingAndQuit();
            }
          }))
      .Show();
}

}  // namespace join_meeting
