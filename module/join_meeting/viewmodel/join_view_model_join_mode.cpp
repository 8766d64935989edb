// The join-mode choice: when the account is already in the meeting on another device, the
// select-join-mode page lets the user join beside it or instead of it.
#include <functional>
#include <memory>
#include <string>

#include "base/log/log.h"
#include "base/threading/future.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator.h"
#include "orvane_common/utils/common_utils.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_constants.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;

using SessionCmd = framework::module::meeting_session::Cmd;

using base::variant::Variant;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

constexpr int32_t kPurposeTypeSelectJoinMode = 6;

bool IsCancelled(const Variant& result) {
  return !result.IsMap() || !result.HasKey("join_meeting_type");
}

// Runs |on_result| with the page's result on the current looper; a page that cannot open
// (the future fails) answers like a cancel, so neither the page nor the host waits for ever.
void WhenAnswered(base::threading::Future<Variant> future, const std::weak_ptr<JoinViewModel>& weak,
                  std::function<void(const Variant&)> on_result) {
  base::threading::Looper* looper = base::threading::LooperThread::CurrentLooper();
  future.Then(looper, weak, on_result).OnError(looper, weak, [on_result](const std::string&) {
    on_result(Variant{{"continue_join", false}});
  });
}

void BackToIdleAfterCancel(JoinViewModel& view_model) {
  BASE_LOG(base::log::kLevelDebug) << "[SelectJoinMode] cancel join meeting";
  view_model.BackToIdle();
}

std::shared_ptr<framework::Model> SessionModel() {
  return fm::AppRuntimeModelOf(fm::kMeetingSessionModelId);
}

}  // namespace

base::threading::Future<Variant> JoinViewModel::ShowSelectJoinMode(const Variant* info) {
  if (!info || !info->IsMap()) {
    BASE_LOG(base::log::kLevelError) << "params is illegal";
    return {};
  }
  const bool enable_multi = info->GetBool("enable_select_multi", false);
  Variant params{{"meeting_id", info->GetUint64("meeting_id", 0)},
                 {"enable_select_multi", enable_multi}};
  if (!enable_multi) params.Set("disable_reason", info->GetString("disable_reason"));
  return fm::Navigator::Of(context(), framework::kPageStackOwn)
      .Push(kSelectJoinModePageUri, params);
}

void JoinViewModel::ShowSelectJoinModeIfNeed(const Variant* param) {
  Variant info = join_params_->Get("multi_join_info");
  const bool support = info.IsMap() && info.GetBool("support_multi_join", false);
  const bool elsewhere = support && info.GetUint32("joined_instances", 0) != 0;
  BASE_LOG(base::log::kLevelDebug) << "had_selected_join_mode_ = " << (had_selected_join_mode_ ? 1 : 0)
                                   << " support_multi_join_mode = " << (support ? 1 : 0)
                                   << " had_other_instance_inmeeting" << (elsewhere ? 1 : 0);
  if (had_selected_join_mode_ || !support || !elsewhere) {
    ContinueJoin(param);
    return;
  }
  info.Set("meeting_id", join_params_->GetUint64("meeting_id", 0));
  std::weak_ptr<JoinViewModel> weak = WeakSelf<JoinViewModel>();
  Variant payload = param ? *param : Variant();
  auto on_result = Guarded([payload](JoinViewModel& self, const Variant& result) {
    if (IsCancelled(result)) {
      BackToIdleAfterCancel(self);
      return;
    }
    self.had_selected_join_mode_ = true;
    self.join_params_->Set("join_meeting_type", result.GetInt32("join_meeting_type"));
    self.ContinueJoin(&payload);
  });
  WhenAnswered(ShowSelectJoinMode(&info), weak, on_result);
}

void JoinViewModel::DoShowSelectJoinMode(const Variant& choice) {
  if (!choice.IsMap()) {
    BASE_LOG(base::log::kLevelError) << "params is illegal";
    return;
  }
  std::weak_ptr<JoinViewModel> weak = WeakSelf<JoinViewModel>();
  WhenAnswered(
      ShowSelectJoinMode(&choice), weak, Guarded([](JoinViewModel& self, const Variant& result) {
        if (IsCancelled(result)) {
          BackToIdleAfterCancel(self);
          return;
        }
        Variant request{{"join_meeting_type", result.GetInt32("join_meeting_type")},
                        {"purpose_type", kPurposeTypeSelectJoinMode}};
        // Set before the call so a synchronous answer is taken as this page's join.
        self.MarkJoinIssued();
        auto session = SessionModel();
        if (session && session->SyncCall(SessionCmd::kJoinMeetingWithJoinMode, &request, nullptr)) {
          return;
        }
        // Refused: no join of this page is outstanding any more.
        self.is_join_request_ = false;
        self.ShowPlainToast(self.FormatAssetString(kAssetTextSelectModeError)
                                .Arg("code", std::to_string(kResultSelectJoinMode))
                                .Str());
        self.OnJoinCompleteWithReset();
      }));
}

void JoinViewModel::OnEventShowSelectJoinMode(const Variant* params) {
  if (!IsMapPayload(params, "params is illegal")) return;
  // A request without its meeting would open the choice for meeting 0.
  if (params->GetUint64("meeting_id", 0) == 0) {
    BASE_LOG(base::log::kLevelError) << "select join mode without a meeting, ignore";
    return;
  }
  std::weak_ptr<JoinViewModel> weak = WeakSelf<JoinViewModel>();
  WhenAnswered(ShowSelectJoinMode(params), weak,
               Guarded([](JoinViewModel& self, const Variant& result) {
                 if (IsCancelled(result)) BackToIdleAfterCancel(self);
                 if (auto session = SessionModel()) {
                   Variant answer = result;
                   session->SyncCall(SessionCmd::kAnswerSelectJoinMode, &answer, nullptr);
                 }
               }));
}

}  // namespace join_meeting
