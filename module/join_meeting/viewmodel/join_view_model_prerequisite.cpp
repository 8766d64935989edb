// What a found meeting may need before it is joined: security verification, enrolment,
// the virtual-background preview and the password; and the re-join after leave reason 21.
// Each detour hands back the lookup result changed so that it is not taken twice.
#include <memory>
#include <string>
#include <utility>

#include "base/log/log.h"
#include "base/threading/looper.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator.h"
#include "orvane/web_page.h"
#include "orvane_common/utils/inmeeting.h"
#include "orvane_common/utils/join.h"
#include "orvane_common/utils/login.h"
#include "orvane_common/utils/meeting_password.h"
#include "orvane_common/utils/preview.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_constants.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;

using SecurityCmd = framework::module::security_verify::Cmd;

using base::variant::Variant;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

constexpr int32_t kSecurityVerifyKeyTypeMeetingId = 1;
constexpr uint64_t kSecurityVerifyRequired = 0x1;

constexpr int32_t kAlertResultGoOn = 2;
constexpr int32_t kAlertResultOpenUrl = 4;

constexpr int32_t kRightlyActionAgree = 1;
constexpr int32_t kRightlyPolicyDataCrossBorder = 7;
constexpr int32_t kRightlyPolicyVersion = 0;

constexpr int32_t kLeaveReasonRejoin = 21;
constexpr int32_t kJoinFromVirtualBgPreview = 39;

int Bit(bool value) { return value ? 1 : 0; }

}  // namespace

// The checks run in a fixed order, and each detour ends the pass. A meeting that needs
// verification and a preview takes three passes: the first asks the security module, the second
// opens the preview, and the third publishes kMeetingChecked. The password is asked for last,
// after that state.
void JoinViewModel::DoHandlePrerequisiteChecked(const Variant* response) {
  if (!response || !response->HasKey("meeting_item")) return;
  const Variant& item = response->Get("meeting_item");

  const uint64_t verify_type = item.GetUint64("security_verify_type");
  // One bit decides: a type of 3 has it set and is verified, while a type of 2 passes. The whole
  // value is still sent with the query.
  if (verify_type & kSecurityVerifyRequired) {
    Variant query = Variant::MakeMap();
    query.Set("security_verify_key_type", kSecurityVerifyKeyTypeMeetingId);
    query.Set("security_verify_key_type_value", std::to_string(item.GetUint64("meeting_id")));
    query.Set("security_verification_type", verify_type);
    // After consent the join resumes from the meeting_item in the answer's payload, not from a
    // member of this page, so the item is sent along.
    query.Set("meeting_item", item);
    if (auto security = fm::GetAppModuleModel(fm::kSecurityVerifyModelId)) {
      security->SyncCall(SecurityCmd::kQuerySecurityVerifyAlertRes, &query, nullptr);
    }
    return;
  }

  // This road has no way back into the checks: loading and page state are reset first, and then
  // the alert explains why.
  if (item.GetBool("need_enroll")) {
    DisposeLoading(nullptr);
    BackToIdle();
    join_limit_alert_manager_->ShowNotEnrolledAlert(
        join_limit_alert_manager_->GetNotEnrolledErrorMessage(item));
    return;
  }

  // A missing key counts as true, so a fresh lookup gets its preview. ShowVirtualBgPreview sets
  // the key to false for the pass after it, which also keeps the default background from being set
  // again.
  const bool need_preview = response->GetBool("need_vbg_preview", true);
  if (need_preview) orvane_common::utils::inmeeting::SetJoinMeetingDefaultVirtualBkg(item);
  const bool is_virtual_bg = item.GetBool("is_virtual_background_preview", false);
  const bool show_preview = orvane_common::utils::IsShowMeetingPreview(camera_on_default_, item);
  BASE_LOG(base::log::kLevelDebug)
      << "join meeting preview, is camera on :" << Bit(camera_on_default_)
      << "need_vbg_preview:" << Bit(need_preview) << ", is_virtual_bg:" << Bit(is_virtual_bg)
      << ", enable_show_meeting_preview:" << Bit(show_preview);
  if (need_preview && (is_virtual_bg || show_preview)) {
    ShowVirtualBgPreview(response);
    return;
  }

  // The view may join at once from state 1 and the page may change meanwhile: what
  // follows works on its own copy.
  Variant ready = *response;
  const bool need_auth = item.GetBool("need_auth");
  if (need_auth) {
    // The tip is emptied in the copy when a password is needed, before the state is published, so
    // the view does not receive it. The caller's response keeps it.
    if (Variant* ready_item = ready.FindMutable("meeting_item")) {
      ready_item->Set("join_meeting_tip", "");
    }
  }
  // Holds this object until the method ends. Publishing the state runs the view's code, which may
  // let go of the page, and members are still used afterwards.
  auto keep_alive = weak_from_this().lock();
  SetStatefulData(PageState::kMeetingChecked, &ready);
  if (need_auth) {
    // Read again from the local copy, because response belongs to the caller and may have changed
    // while the state was published.
    const Variant& ready_item = ready.Get("meeting_item");
    CheckInMeetingStateAndShowPasswordDialog(ready_item);
    orvane_common::utils::ShowAutoRememberPasswordDisableToastIfNeeded(this, ready_item);
  }
}

void JoinViewModel::OnEventOnQuerySecurityVerifyAlertResComplete(const Variant* params) {
  if (!IsMapPayload(params, "security verify answer is not a map, ignore")) return;
  const Variant& payload = *params;
  const int32_t ret = payload.GetInt32("ret_code");
  // A failed query ends the attempt: the server's message is shown, or a general one when it is
  // empty, and the page goes idle.
  if (ret != 0) {
    BASE_LOG(base::log::kLevelError) << "query failed : " << ret;
    const std::string message = payload.GetString("ret_msg");
    ShowPlainToast(message.empty() ? GetLocalizedString(kTextNotAuthenticated) : message);
    SetStatefulData(PageState::kIdle, nullptr);
    return;
  }
  // The alert answers later, when the page may be gone. The callback therefore holds a weak
  // pointer, and its own copy of the payload, since params need not outlive this event.
  std::weak_ptr<JoinViewModel> weak = WeakSelf<JoinViewModel>();
  orvane_common::utils::join::ShowPrivacyDataOverseaAlert(
      payload, this,
      [weak, copy = payload](bool, int result, std::string url, bool sync_done) {
        auto self = weak.lock();
        if (!self) {
          BASE_LOG(base::log::kLevelError) << "already released";
          return;
        }
        self->OnShowSecurityVerifyAlertResultComplete(copy, result, url, sync_done);
      });
}

// Result 4 with a url opens the page, whatever sync_done says. Result 2 goes on with the join if
// sync_done is true; with false it ends in the toast and idle. Everything else, including result 4
// with an empty url, returns to idle.
void JoinViewModel::OnShowSecurityVerifyAlertResultComplete(Variant payload, int32_t result,
                                                            const std::string& url,
                                                            bool sync_done) {
  if (!sync_done) {
    ShowPlainToast(GetLocalizedString(kTextNotAuthenticated));
  }
  if (result == kAlertResultOpenUrl && !url.empty()) {
    Variant page_params{{"top_most", true}};
    orvane::OpenWebPage(url, context(), true, &page_params, orvane::NavigateParams{});
    return;
  }
  BASE_LOG(base::log::kLevelDebug) << "result : " << result
                                   << ", sync_sever_done: " << Bit(sync_done);
  if (result == kAlertResultGoOn && sync_done) {
    // Without the erase the next pass would find the required bit again and ask for the same
    // consent in a loop. payload is this method's own copy, so nobody else sees the change.
    if (Variant* item = payload.FindMutable("meeting_item")) item->Erase("security_verify_type");
    BASE_LOG(base::log::kLevelDebug)
        << "continue join after security alert: "
        << Bit(payload.Get("meeting_item").HasKey("security_verify_type"));
    DoHandlePrerequisiteChecked(&payload);
    orvane_common::utils::login::ReportRightlyAction("data_cross_border", kRightlyActionAgree,
                                                     kRightlyPolicyDataCrossBorder, true,
                                                     kRightlyPolicyVersion, "");
    return;
  }
  SetStatefulData(PageState::kIdle, nullptr);
}

// response must not be null; DoHandlePrerequisiteChecked has tested it. The keys for the preview
// page go into a separate copy, so the lookup captured for the second pass stays free of them.
void JoinViewModel::ShowVirtualBgPreview(const Variant* response) {
  Variant data = *response;
  data.Set("from", "JoinViewModel");
  data.Set("button_states", button_states_);
  data.Set("join_from", static_cast<int32_t>(kDefaultJoinFrom));
  Variant push{{"data", std::move(data)}};

  std::weak_ptr<JoinViewModel> weak = WeakSelf<JoinViewModel>();
  base::threading::Looper* looper = base::threading::LooperThread::CurrentLooper();
  fm::Navigator::Of(context(), framework::kPageStackOwn)
      .Push(kVirtualBgPreviewUri, push)
      .Then(looper, weak,
            [weak, lookup = *response](const Variant& result) mutable {
              auto self = weak.lock();
              if (!self) return;
              // A result that is not a map counts as a cancel, and it also resets the use of the
              // preview's button states.
              const bool is_map = result.IsMap();
              const bool go_on = is_map && result.GetBool("continue_join", false);
              self->use_button_states_from_virtual_preview_ =
                  is_map && result.GetBool("use_button_states_from_virtual_preview");
              // Taken over before the decision is looked at, so changes to the switches made in
              // the preview are kept even when the user cancels.
              if (is_map && result.HasKey("new_button_states")) {
                self->UpdateButtonStates(&result.Get("new_button_states"));
              }
              if (!go_on) {
                BASE_LOG(base::log::kLevelDebug) << "[VBG PREVIEW] cancel join meeting.";
                Variant cancelled{{"result", 0}, {"error_msg", ""}};
                self->SetStatefulData(PageState::kJoinCancelled, &cancelled);
                return;
              }
              BASE_LOG(base::log::kLevelDebug) << "[VBG PREVIEW] continue join meeting.";
              // Marks the preview as done; without it the second pass would open the preview
              // again.
              lookup.Set("need_vbg_preview", false);
              self->join_params_->Set("join_from", kJoinFromVirtualBgPreview);
              // The second pass runs as a task of its own, after this continuation.
              base::threading::LooperThread::MainLooper()->PostTask(
                  [weak, lookup = std::move(lookup)] {
                    // The page may have been released between posting the task and running it, so
                    // the weak pointer is tested again.
                    if (auto again = weak.lock()) again->DoHandlePrerequisiteChecked(&lookup);
                  });
            })
      // A preview page that cannot open must not leave the page joining.
      .OnError(looper, weak, [weak](const std::string& error) {
        BASE_LOG(base::log::kLevelWarning) << "[VBG PREVIEW] page failed: " << error;
        if (auto self = weak.lock()) self->BackToIdle();
      });
}

void JoinViewModel::OnEventMeetingLeft(const Variant* params) {
  if (!params || params->GetInt32("leave_reason") != kLeaveReasonRejoin) return;
  // Only a join this page prepared can be resumed; anything else would fail on an empty
  // nickname or rejoin some older meeting.
  // Only while that join is under way, from what it was sent with (later lookups rewrite
  // the page's own parameters), and once per join.
  if (!is_join_request_ || !rejoin_params_ || rejoin_used_) {
    BASE_LOG(base::log::kLevelDebug) << "meeting left for a rejoin, but no join to resume";
    return;
  }
  // Takes the stored parameters out and leaves the member empty in one step. The test above has
  // made sure that there is a value to take.
  Variant rejoin = *std::exchange(rejoin_params_, std::nullopt);
  rejoin_used_ = true;
  // The origin is the page's own: the certified-nickname one went with its call only.
  if (join_params_->HasKey("join_from")) {
    rejoin.Set("join_from", join_params_->Get("join_from"));
  } else {
    // Without an origin of the page's own, the one sent with the earlier join is removed, so that
    // it is not reported for this join too.
    rejoin.Erase("join_from");
  }
  InternalJoin(rejoin);
}

}  // namespace join_meeting
