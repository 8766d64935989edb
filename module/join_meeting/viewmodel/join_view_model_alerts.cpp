// The alerts that answer a failed join: their texts, buttons, reports and callbacks.
#include <memory>
#include <optional>
#include <string>

#include "base/json/json.h"
#include "base/log/log.h"
#include "orvane/web_page.h"
#include "orvane_common/utils/account.h"
#include "orvane_common/utils/analytics.h"
#include "orvane_common/utils/join.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_constants.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

namespace analytics = orvane_common::utils::analytics;
using base::variant::Variant;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

constexpr int kCalyxReportScene = 1;
constexpr int kCalyxSourceJoinPage = 2;
constexpr int32_t kJoinFromCalyx = 15;

}  // namespace

// Built afresh from the members on each call, so it carries the creator known at that moment. The
// common failure alert and the purchase report both take it.
Variant JoinViewModel::CreatorData() const {
  return Variant{{"creator_uid", creator_uid_}, {"creator_appid", creator_appid_}};
}

// No callback is set, so neither button runs any code of this page.
void JoinViewModel::OnJoinCompleteShowAlert() {
  AlertBuilder(this)
      .SetTitle(GetLocalizedString(kTextNoticeTitle))
      .SetContent(GetLocalizedString(kTextNoticeContent))
      .SetPositiveText(GetLocalizedString(kTextConfirm))
      .SetNegativeText(GetLocalizedString(kTextCancel))
      .Show();
}

// The reset comes before the check of issued, so the page leaves its joining state even when the
// alert is not its own to show.
void JoinViewModel::OnJoinCompleteWithMeetingLocked(bool issued) {
  OnJoinCompleteWithReset();
  // A join of another page gets its own alert there.
  if (!issued) return;
  AlertBuilder(this)
      .SetTitle(GetLocalizedString(kTextLockedTitle))
      .SetContent(GetAssetLocalizedString(kAssetTextLockedContent))
      .SetPositiveText(GetLocalizedString(kTextLockedButton))
      .Show();
}

void JoinViewModel::OnJoinCompleteWithNotEnrolled(const Variant& payload) {
  OnJoinCompleteWithReset();
  analytics::LogEvent("mainpage_null_null_inputmeetcode_webinar_null_null");
  join_limit_alert_manager_->ShowNotEnrolledAlert(payload.GetString("error_msg"));
}

// Here the reset waits for the alert to be answered, whereas the neighbouring failures reset
// before showing theirs. The callback ignores which button was used, so any answer it receives
// resets the page. The weak pointer keeps the alert from holding the view model alive; if the page
// is gone, the answer has no effect.
void JoinViewModel::OnJoinCompleteWithMeetingViolation(const Variant& payload) {
  std::weak_ptr<JoinViewModel> weak = WeakSelf<JoinViewModel>();
  AlertBuilder(this)
      .SetTitle(GetLocalizedString(kTextViolationTitle))
      .SetType(kAlertTypeWarning)
      .SetContent(payload.GetString("error_msg"))
      .SetPositiveText(GetLocalizedString(kTextConfirm))
      .SetInteractiveFunc([weak](int64_t, int32_t, const Variant*) {
        BASE_LOG(base::log::kLevelDebug) << "click confirm";
        // Nothing else is outstanding: the page would stay in its joining state.
        if (auto self = weak.lock()) self->OnJoinCompleteWithReset();
      })
      .Show();
}

void JoinViewModel::OnJoinCompleteWithRiskyAccount(const Variant& payload) {
  OnJoinCompleteWithReset();
  // Kept in a named local because the call takes a raw pointer and a length, which must stay valid
  // while it runs.
  const std::string text = payload.GetString("error_msg");
  std::weak_ptr<JoinViewModel> weak = WeakSelf<JoinViewModel>();
  orvane_common::utils::account::ShowRiskyAccountAlert(
      text.c_str(), text.size(), this, [weak](int code, std::string url) {
        auto self = weak.lock();
        // Dismissing the alert, or an answer that brings no url, opens nothing.
        if (!self || code != framework::kAlertButtonPositive || url.empty()) return;
        orvane::OpenWebPage(url, self->context(), false, nullptr, orvane::NavigateParams());
      });
}

void JoinViewModel::OnJoinCompleteWithExperienceEnd(int32_t result) {
  BASE_LOG(base::log::kLevelDebug) << "join cast meeting faild, reason:-> " << result;
  OnJoinCompleteWithReset();
  // These two results select the trial wording and every other one the general text: 23001 shows
  // kAssetTextExperienceEndTrial, 23002 would show kAssetTextExperienceEnd.
  const bool trial = result == 23001 || result == 23008;
  AlertBuilder(this)
      .SetTitle(GetAssetLocalizedString(kAssetTextExperienceEndTitle))
      .SetType(kAlertTypeWarning)
      .SetContent(GetAssetLocalizedString(trial ? kAssetTextExperienceEndTrial
                                                : kAssetTextExperienceEnd))
      .SetPositiveText(GetLocalizedString(kTextExperienceEndButton))
      .Show();
}

// Resets the page first, then shows the host's text in the shared failure alert. The alert's
// answer decides afterwards whether a web page opens, so the page no longer depends on that answer
// to leave its joining state.
void JoinViewModel::OnJoinCompleteWithFailCommonTips(const Variant& payload) {
  OnJoinCompleteWithReset();
  const std::string text = payload.GetString("error_msg");
  std::weak_ptr<JoinViewModel> weak = WeakSelf<JoinViewModel>();
  orvane_common::utils::join::ShowCommonJoinFailedAlert(
      text.c_str(), text.size(), CreatorData(), this,
      [weak](bool, int code, std::string url, bool open_inside) {
        auto self = weak.lock();
        if (!self || code != framework::kAlertButtonPositive || url.empty()) return;
        // The answer itself says how to open the url. Opening inside passes a named page instance
        // and an empty parameter object; otherwise the defaults are used.
        if (open_inside) {
          Variant no_params;
          orvane::NavigateParams navigate;
          navigate.page_instance_id = "default_instance_id";
          orvane::OpenWebPage(url, self->context(), true, &no_params, navigate);
        } else {
          orvane::OpenWebPage(url, self->context(), false, nullptr, orvane::NavigateParams());
        }
      },
      Variant());
}

// Unlike in the other failures, "error_msg" is not display text here but a JSON object describing
// the alert. It is parsed, completed with values the page holds, and given to the limit alert
// manager.
void JoinViewModel::OnJoinCompleteWithNeedPurchaseTips(const Variant& payload) {
  // Only for the log line: the pointer is set when the key is really there, so a missing message
  // is logged as "nullptr" instead of being dereferenced.
  const Variant* error_msg = payload.IsMap() && payload.HasKey("error_msg")
                                 ? &payload.Get("error_msg")
                                 : nullptr;
  // The host's text may hold secrets: logged the masking way.
  BASE_LOG(base::log::kLevelDebug)
      << "need purchase: " << (error_msg ? error_msg->ToLogString() : "nullptr");
  std::optional<Variant> data = base::json::ParseToVariant(payload.GetString("error_msg"));
  // JSON that is not an object carries no alert data either; the page was reset before.
  if (!data || !data->IsMap()) {
    BASE_LOG(base::log::kLevelError) << "json parse error";
    return;
  }
  // Set after parsing, so these three replace any fields of the same name in the host's JSON.
  data->Set("result", payload.GetInt32("result"));
  data->Set("creator_uid", creator_uid_);
  data->Set("creator_appid", creator_appid_);
  // The scene goes to the manager before the alert is requested, as the alert call itself does not
  // carry it.
  calyx_join_limit_alert_manager_.SetDataReportScene(kCalyxReportScene);
  // A join whose "join_from" is 15 gets no limit alert from this page. join_params_ is
  // dereferenced unchecked, so it must be set by the time a join result arrives here.
  if (join_params_->GetInt32("join_from") != kJoinFromCalyx) {
    calyx_join_limit_alert_manager_.ShowCalyxMeetingJoinLimitAlert(*data, kCalyxSourceJoinPage,
                                                                   false, false);
  }
  analytics::LogEventWithProperties(
      "e#inmeeting_crossmeeting_buy_pop#all#exposure",
      orvane_common::utils::join::GetJoinAlertReportParam(CreatorData()));
}

// Both answers go on to JoinMeetingAfterConfirmCertifyNickname, which gets the user's choice as a
// flag. Nothing is reset here, so that method has to deal with a refusal too.
void JoinViewModel::OnJoinCompleteWithConfirmCertifyNickname() {
  orvane_common::utils::join::JoinMeetingFailConfirmCertifyNickname(
      this, Guarded([](JoinViewModel& self, bool confirmed) {
        self.JoinMeetingAfterConfirmCertifyNickname(confirmed);
      }));
}

}  // namespace join_meeting
