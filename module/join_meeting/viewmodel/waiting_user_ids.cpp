/*
 * Asks the host's app models through synchronous calls for two values and returns each as a
 * string, with an empty string or "0" standing in when the model is absent.
 */
#include "viewmodel/waiting_user_ids.h"

#include "base/log/log.h"
#include "base/variant/variant.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/variant_helpers.h"

namespace join_meeting {

namespace fm = framework::module;
using base::variant::Variant;

std::string GetAppUid() {
  auto user = fm::GetAppModuleModel(fm::user::kModelId);
  if (!user) return std::string();
  Variant out = Variant::MakeMap();
  user->SyncCall(fm::user::Cmd::kQuerySelfUserInfo, nullptr, &out);
  return out.GetString("app_uid");
}

std::string GetMeetingId() {
  auto session = fm::GetAppModuleModel(fm::meeting_session::kModelId);
  if (!session) return "0";
  Variant out = Variant::MakeMap();
  uint64_t meeting_id = 0;
  // The id is read only after a successful call, so a failed query leaves the initial 0 and
  // returns "0".
  if (session->SyncCall(fm::meeting_session::Cmd::kQueryMeetingId, nullptr, &out)) {
    meeting_id = out.GetUint64("meeting_id");
  }
  BASE_LOG(base::log::kLevelDebug) << "get waiting room info: " << framework::VariantToString(out);
  return std::to_string(meeting_id);
}

}  // namespace join_meeting
