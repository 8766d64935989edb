// Where an accepted join goes next: the in-meeting page, or a webinar's warm-up page.
#include <memory>
#include <string>
#include <utility>

#include "base/analytics/analytics.h"
#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator.h"
#include "orvane_common/utils/inmeeting.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_constants.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;

using WarmupCmd = framework::module::webinar_warmup::Cmd;

using base::variant::Variant;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

// A room_type of 1 selects PageState::kJoinedRoomType1 in OnEventRouterToInMeeting; other values,
// such as 0 or 2, select kJoined.
constexpr int32_t kRoomTypeWaiting = 1;

// The answer comes from the output, not from what SyncCall returns. A missing warm-up model reads
// as false, so a caller cannot tell it from a host that answered no: for kIsPageShowing both lead
// to the path that opens a new page. Callers that only send a command ignore the result.
bool WarmupCall(int32_t cmd, const Variant* input) {
  auto warmup = fm::GetAppModuleModel(fm::kWebinarWarmupModelId);
  if (!warmup) return false;
  Variant output;
  warmup->SyncCall(cmd, input, &output);
  // Only a bool counts: an output the host leaves empty reads as false.
  return output.ToBool(false);
}

}  // namespace

// Two gates stand before the page state changes. The first drops a route that arrives while no
// join of this page is outstanding; the second lets a join through once, so a repeated event
// cannot publish the joined state again.
void JoinViewModel::OnEventRouterToInMeeting(const Variant* params) {
  if (!is_join_request_) {
    BASE_LOG(base::log::kLevelDebug) << "is_join_request_ " << is_join_request_ << " "
                                     << static_cast<const void*>(this);
    return;
  }
  // std::exchange returns the old value while setting the flag: the first event sees false and
  // goes on, the next one sees true and stops here. It must stay behind the is_join_request_ test,
  // or an ignored event would use up the latch.
  if (std::exchange(join_routed_, true)) {
    BASE_LOG(base::log::kLevelWarning) << "join routed already, ignore";
    return;
  }
  // Null params become an empty map, which carries no room_type and so ends in kJoined.
  const Variant payload = params ? *params : Variant::MakeMap();
  const int32_t room_type = payload.GetInt32("room_type");
  BASE_LOG(base::log::kLevelDebug) << "romm_type: " << room_type;
  base::analytics::SetDefaultParam("media_set_type", std::to_string(media_set_type_));
  DismissPasswordDialog();
  SetStatefulData(room_type == kRoomTypeWaiting ? PageState::kJoinedRoomType1 : PageState::kJoined,
                  &payload);
}

void JoinViewModel::HandleGoInMeeting(const Variant* param) {
  // Works on a copy, so the caller's map stays as it was. Null or a non-map turns into an empty
  // map, because the same value is then pushed as the page's parameters.
  Variant params = param && param->IsMap() ? *param : Variant::MakeMap();
  UpdateFromNativeParam(params);
  fm::Navigator::Of(context(), framework::kPageStackOwn)
      .Push(orvane_common::utils::inmeeting::GetInMeetingScheme(), params);
}

// Three outcomes follow from two questions to the warm-up model. Nothing showing: hand over the
// parameters and open the page. This meeting showing: push the page again and notify the model.
// Another meeting showing: ask the user first, and switch inside the alert's callback.
void JoinViewModel::OnEventSelfMoveToWarmupMedia(const Variant* params) {
  if (!IsMapPayload(params, "[webinar warmup] payload is not a map, ignore")) return;
  const Variant payload = *params;
  // The warm-up page owns the join from here: the join page may start the next one.
  join_handed_to_warmup_ = true;
  const uint64_t meeting_id = payload.GetUint64("meeting_id");
  const Variant meeting_code = payload.Get("meeting_code");
  BASE_LOG(base::log::kLevelDebug) << "[webinar warmup] params: " << payload.ToLogString();
  BASE_LOG(base::log::kLevelDebug) << "[webinar warmup] meeting_id = : " << meeting_id
                                   << " meeting_code = :" << meeting_code.ToLogString();
  DismissPasswordDialog();

  const bool showing = WarmupCall(WarmupCmd::kIsPageShowing, nullptr);
  Variant same_input{{"meeting_id", meeting_id}};
  const bool same = WarmupCall(WarmupCmd::kIsSameMeeting, &same_input);

  // A copy, so that adding the meeting here leaves join_params_ alone. The shared parameters take
  // the new meeting_id only in the branch where no warm-up is showing; a user who cancels the
  // alert below leaves them unchanged.
  Variant page = *join_params_;
  page.Set("meeting_id", meeting_id);
  page.Set("meeting_code", meeting_code);

  if (!showing) {
    join_params_->Set("meeting_id", meeting_id);
    // The model receives the join parameters before the page is opened, so they are already in
    // place when the page starts.
    WarmupCall(WarmupCmd::kSetJoinParams, join_params_.get());
    SetStatefulData(PageState::kToWarmup, nullptr);
    OpenWarmupMediaPage(std::move(page));
    return;
  }
  // The question was asked with only the meeting_id, so "same" means the same id; the meeting code
  // plays no part.
  if (same) {
    SetStatefulData(PageState::kToWarmup, nullptr);
    fm::Navigator::Of(context(), framework::kPageStackOwn).Push(kWarmupMediaPageUri, page);
    NotifyWarmupPageShown();
    return;
  }

  // Another webinar's warm-up is open: it is closed only once the user agrees, so a
  // cancel leaves it as it was.
  AlertBuilder(this)
      .SetType(kAlertTypeWarning)
      .SetTitle(GetLocalizedString(kTextOtherWarmupTitle))
      .SetContent(" ")
      .SetAutoDismiss(true)
      .SetPositiveText(GetLocalizedString(kTextConfirm))
      .SetNegativeText(GetLocalizedString(kTextCancel))
      .SetInteractiveFunc(Guarded([page](JoinViewModel& self, int64_t, int32_t code,
                                         const Variant*) {
        // Whatever is not the positive button counts as a refusal and returns the page to idle.
        // The lambda holds its own copy of the page map, since this runs after the function that
        // built it has returned.
        if (code != framework::kAlertButtonPositive) {
          self.SetStatefulData(PageState::kIdle, nullptr);
          return;
        }
        // The page map holds the password and token of the join: log only its meeting.
        BASE_LOG(base::log::kLevelDebug)
            << "[webinar warmup] params: meeting_id " << page.GetUint64("meeting_id")
            << ", meeting_code " << page.Get("meeting_code").ToLogString();
        auto navigator = fm::Navigator::Of(self.context(), framework::kPageStackOwn);
        // The order matters: the other webinar's page goes first, then the model gets the new join
        // and page parameters, and only then is the new page pushed. Pushing earlier would open it
        // while the model still held the previous meeting.
        navigator.PopOther(kWarmupMediaPageUri);
        WarmupCall(WarmupCmd::kSetJoinParams, &page);
        WarmupCall(WarmupCmd::kSetPageParams, &page);
        self.SetStatefulData(PageState::kToWarmup, nullptr);
        navigator.Push(kWarmupMediaPageUri, page);
        self.NotifyWarmupPageShown();
      }))
      .Show();
}

void JoinViewModel::OpenWarmupMediaPage(Variant page) {
  fm::Navigator::Of(context(), framework::kPageStackOwn).Push(kWarmupMediaPageUri, page);
}

void JoinViewModel::NotifyWarmupPageShown() { WarmupCall(WarmupCmd::kPageShown, nullptr); }

}  // namespace join_meeting
