#include "orvane/join_limit_alert_manager.h"

#include <utility>

#include "base/log/log.h"
#include "orvane_common/utils/common_utils.h"

namespace orvane {

namespace {
// The host script; UI thread only, like the managers themselves.
ShowJoinLimitAlertManager::Decision g_host_decision = ShowJoinLimitAlertManager::Decision::kLetJoin;
}  // namespace

void ShowJoinLimitAlertManager::SetHostDecision(Decision decision) { g_host_decision = decision; }

ShowJoinLimitAlertManager::Decision ShowJoinLimitAlertManager::host_decision() {
  return g_host_decision;
}

ShowJoinLimitAlertManager::ShowJoinLimitAlertManager() = default;
ShowJoinLimitAlertManager::~ShowJoinLimitAlertManager() = default;

void ShowJoinLimitAlertManager::SetDelegate(IShowJoinLimitAlertManangerDelegate* delegate) {
  delegate_ = delegate;
}

void ShowJoinLimitAlertManager::SetViewModel(framework::ViewModel* view_model) {
  view_model_ = view_model;
}

void ShowJoinLimitAlertManager::SetViewAttached() { view_attached_ = true; }

void ShowJoinLimitAlertManager::SetViewDetached() {
  view_attached_ = false;
  held_join_ = false;
}

void ShowJoinLimitAlertManager::SetIsOutMeeting(bool out_meeting) { out_meeting_ = out_meeting; }

void ShowJoinLimitAlertManager::UpdateJoiningMeetingInfo(
    const base::variant::Variant& meeting_item) {
  joining_meeting_info_ = meeting_item;
}

void ShowJoinLimitAlertManager::CheckAndJoinNewMeeting(uint64_t meeting_id,
                                                       const std::string& subject,
                                                       const base::variant::Variant&) {
  BASE_LOG(base::log::kLevelDebug) << "check join limit, meeting " << meeting_id << " " << subject;
  checked_meeting_id_ = meeting_id;
  switch (g_host_decision) {
    case Decision::kLetJoin: Decide(true); break;
    case Decision::kRefuse: Decide(false); break;
    case Decision::kHold:
      held_join_ = true;
      if (delegate_) delegate_->OnJoinLimitAlertShown();
      break;
  }
}

void ShowJoinLimitAlertManager::AnswerHeldJoin(bool go_on) {
  if (!held_join_) return;
  held_join_ = false;
  Decide(go_on);
}

void ShowJoinLimitAlertManager::Decide(bool go_on) {
  // The page may be gone already: its delegate was taken away before it died.
  if (!delegate_) return;
  if (go_on) {
    delegate_->RunPendingJoinCallback();
  } else {
    delegate_->OnJoinLimitAlertDismissed();
  }
}

std::string ShowJoinLimitAlertManager::GetNotEnrolledErrorMessage(
    const base::variant::Variant& meeting_item) const {
  std::string text = orvane_common::utils::GetLocalizedString(kTextNotEnrolled);
  const std::string subject = meeting_item.GetString("subject");
  return subject.empty() ? text : text + " (" + subject + ")";
}

void ShowJoinLimitAlertManager::ShowNotEnrolledAlert(const std::string& text) {
  auto* page = dynamic_cast<framework::UIViewModel*>(view_model_);
  if (!page) return;
  framework::UIViewModel::AlertBuilder(page)
      .SetTitle(orvane_common::utils::GetLocalizedString(kTextNotEnrolledTitle))
      .SetContent(text)
      .SetPositiveText(orvane_common::utils::GetLocalizedString(kTextNotEnrolledButton))
      .Show();
}

namespace {
std::set<int32_t>& ClaimedErrorCodes() {
  static std::set<int32_t> codes;
  return codes;
}
}  // namespace

void ShowJoinLimitAlertManager::SetClaimedErrorCodes(std::set<int32_t> codes) {
  ClaimedErrorCodes() = std::move(codes);
}

bool ShowJoinLimitAlertManager::DoHandleJoinMultiMeetingRoomError(
    int32_t result, const base::variant::Variant*) {
  if (!ClaimedErrorCodes().count(result)) return false;
  BASE_LOG(base::log::kLevelDebug) << "join limit manager handles result " << result;
  return true;
}

void ShowJoinLimitAlertManager::ShowMeetingRoomIsFullAlert() {
  auto* page = dynamic_cast<framework::UIViewModel*>(view_model_);
  if (!page) return;
  // The page waits in its joining state until this alert is answered.
  framework::UIViewModel::AlertBuilder(page)
      .SetTitle(orvane_common::utils::GetLocalizedString(kTextRoomFullTitle))
      .SetContent(orvane_common::utils::GetLocalizedString(kTextRoomFull))
      .SetPositiveText(orvane_common::utils::GetLocalizedString(kTextAlertOk))
      // Held weakly: the manager dies with its page, the alert may be answered later.
      .SetInteractiveFunc([weak = weak_from_this()](int64_t, int32_t,
                                                    const base::variant::Variant*) {
        auto self = weak.lock();
        if (self && self->delegate_) self->delegate_->OnJoinLimitAlertDismissed();
      })
      .Show();
}

int64_t ShowJoinLimitAlertManager::ShowPrivateNoPermissionError(std::function<void()> on_closed,
                                                                bool top_most) {
  auto* page = dynamic_cast<framework::UIViewModel*>(view_model_);
  if (!page) return 0;
  return framework::UIViewModel::AlertBuilder(page)
      .SetContent(orvane_common::utils::GetLocalizedString(kTextNoPermission))
      .SetPositiveText(orvane_common::utils::GetLocalizedString(kTextAlertOk))
      .SetTopMost(top_most)
      .SetInteractiveFunc([on_closed](int64_t, int32_t, const base::variant::Variant*) {
        if (on_closed) on_closed();
      })
      .Show();
}

void ShowCalyxMeetingJoinLimitAlertManager::ShowCalyxMeetingJoinLimitAlert(
    const base::variant::Variant& data, int source_type, bool, bool) {
  ++shown_alert_count_;
  last_alert_data_ = data;
  auto* page = dynamic_cast<framework::UIViewModel*>(view_model_);
  if (!page) return;
  BASE_LOG(base::log::kLevelDebug) << "calyx join limit alert, source " << source_type;
  framework::UIViewModel::AlertBuilder(page)
      .SetTitle(orvane_common::utils::GetLocalizedString(kTextPurchaseTitle))
      .SetContent(data.GetString("message"))
      .SetPositiveText(orvane_common::utils::GetLocalizedString(kTextPurchaseButton))
      .Show();
}

void IShowCalyxMeetingJoinLimitAlertManagerDelegate::CalyxMeetingJoinLimitRejoinMeeting() {
  BASE_LOG(base::log::kLevelDebug) << "calyx join limit: rejoin";
}

void IShowCalyxMeetingJoinLimitAlertManagerDelegate::CalyxMeetingJoinLimitGotoCalyxMeeting() {
  BASE_LOG(base::log::kLevelDebug) << "calyx join limit: go to the enterprise meeting";
}

}  // namespace orvane
