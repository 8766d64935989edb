#include "orvane_common/utils/join.h"

#include <memory>
#include <utility>

#include "base/log/log.h"
#include "orvane_common/utils/common_utils.h"

namespace orvane_common::utils::join {

namespace {
bool g_limit_claims_join = false;
int g_pre_check_count = 0;
bool g_privacy_sync_done = true;

struct CommonJoinFailedLink {
  std::string url = "https://orvane.example/help/join-failed";
  bool open_inside = false;
};
CommonJoinFailedLink& JoinFailedLink() {
  static CommonJoinFailedLink link;
  return link;
}

std::string& PrivacyPolicyUrl() {
  static std::string url = "https://orvane.example/privacy/data-oversea";
  return url;
}
}  // namespace

bool PreCheckMeetingItemLimitBeforeJoin(const base::variant::Variant& meeting_item,
                                        framework::ViewModel*, std::function<void()>) {
  ++g_pre_check_count;
  if (g_limit_claims_join) {
    BASE_LOG(base::log::kLevelDebug)
        << "meeting limit alert for " << meeting_item.GetString("meeting_code");
  }
  return g_limit_claims_join;
}

void SetMeetingItemLimitClaimsJoin(bool claims) { g_limit_claims_join = claims; }

int PreCheckMeetingItemLimitCount() { return g_pre_check_count; }

void ShowPrivacyDataOverseaAlert(const base::variant::Variant& verify_answer,
                                 framework::UIViewModel* view_model,
                                 PrivacyDataOverseaCallback callback) {
  if (!callback) return;
  if (!view_model) {
    callback(false, kPrivacyResultDecline, std::string(), false);
    return;
  }
  BASE_LOG(base::log::kLevelDebug)
      << "data oversea alert for meeting "
      << verify_answer.Get("meeting_item").GetUint64("meeting_id");
  // Shared so that only the first answer counts, whatever the presenter does later.
  auto once = std::make_shared<PrivacyDataOverseaCallback>(std::move(callback));
  framework::UIViewModel::AlertBuilder(view_model)
      .SetTitle(GetLocalizedString(kTextPrivacyTitle))
      .SetContent(GetLocalizedString(kTextPrivacyContent))
      .SetPositiveText(GetLocalizedString(kTextPrivacyAgree))
      .SetNeutralText(GetLocalizedString(kTextPrivacyPolicy))
      .SetNegativeText(GetLocalizedString(kTextPrivacyDecline))
      .SetInteractiveFunc([once](int64_t, int32_t code, const base::variant::Variant*) {
        if (!*once) return;
        auto answer = std::exchange(*once, nullptr);
        if (code == framework::kAlertButtonPositive) {
          answer(true, kPrivacyResultAgree, std::string(), g_privacy_sync_done);
        } else if (code == framework::kAlertButtonNeutral) {
          answer(false, kPrivacyResultOpenPolicy, PrivacyPolicyUrl(), g_privacy_sync_done);
        } else {
          answer(false, kPrivacyResultDecline, std::string(), g_privacy_sync_done);
        }
      })
      .Show();
}

void SetPrivacyAnswerSyncDone(bool done) { g_privacy_sync_done = done; }
void SetPrivacyPolicyUrl(const std::string& url) { PrivacyPolicyUrl() = url; }

void ShowCommonJoinFailedAlert(const char* text, size_t length,
                               const base::variant::Variant& extra,
                               framework::UIViewModel* view_model,
                               CommonJoinFailedCallback callback,
                               const base::variant::Variant& options) {
  if (!view_model) return;
  BASE_LOG(base::log::kLevelDebug) << "join failed alert, creator " << extra.GetString("creator_uid")
                                   << ", close button " << options.GetBool("show_close_button", true);
  framework::UIViewModel::AlertBuilder(view_model)
      .SetTitle(GetLocalizedString(kTextJoinFailedTitle))
      .SetContent(std::string(text ? text : "", text ? length : 0))
      .SetPositiveText(GetLocalizedString(kTextJoinFailedMore))
      .SetNegativeText(GetLocalizedString(kTextJoinFailedClose))
      .SetInteractiveFunc([callback](int64_t, int32_t code, const base::variant::Variant*) {
        if (!callback) return;
        const bool positive = code == framework::kAlertButtonPositive;
        const auto& link = JoinFailedLink();
        callback(true, code, positive ? link.url : std::string(), positive && link.open_inside);
      })
      .Show();
}

void SetCommonJoinFailedLink(const std::string& url, bool open_inside) {
  JoinFailedLink() = {url, open_inside};
}

void JoinMeetingFailConfirmCertifyNickname(framework::UIViewModel* view_model,
                                           std::function<void(bool)> callback) {
  if (!view_model || !callback) return;
  auto once = std::make_shared<std::function<void(bool)>>(std::move(callback));
  framework::UIViewModel::AlertBuilder(view_model)
      .SetTitle(GetLocalizedString(kTextCertifyTitle))
      .SetContent(GetLocalizedString(kTextCertifyContent))
      .SetPositiveText(GetLocalizedString(kTextCertifyYes))
      .SetNegativeText(GetLocalizedString(kTextCertifyNo))
      .SetInteractiveFunc([once](int64_t, int32_t code, const base::variant::Variant*) {
        if (!*once) return;
        std::exchange(*once, nullptr)(code == framework::kAlertButtonPositive);
      })
      .Show();
}

std::map<std::string, std::string> GetJoinAlertReportParam(const base::variant::Variant& creator) {
  return {{"creator_uid", creator.GetString("creator_uid")},
          {"creator_appid", creator.GetString("creator_appid")}};
}

namespace {
std::vector<base::variant::Variant>& InvitedSwitches() {
  static std::vector<base::variant::Variant> switches;
  return switches;
}
}  // namespace

bool OnEventShowInvitedMemberOnlyDialog(const base::variant::Variant& data,
                                        framework::UIViewModel* view_model,
                                        std::shared_ptr<framework::Context>,
                                        std::function<void()> on_confirm,
                                        std::function<void()> on_cancel) {
  if (!view_model) return false;
  BASE_LOG(base::log::kLevelDebug) << "invited member only dialog for "
                                   << data.GetString("meeting_code");
  framework::UIViewModel::AlertBuilder(view_model)
      .SetContent(GetLocalizedString(kTextInvitedOnly))
      .SetPositiveText(GetLocalizedString(kTextInvitedOnlyOk))
      .SetInteractiveFunc([on_confirm, on_cancel](int64_t, int32_t code,
                                                  const base::variant::Variant*) {
        if (code == framework::kAlertButtonPositive) {
          if (on_confirm) on_confirm();
        } else if (on_cancel) {
          on_cancel();
        }
      })
      .Show();
  return true;
}

bool HandleSwitchAccountWhenShowInvitedMemberOnlyDialog(const std::string& meeting_code,
                                                        const std::string& corp_id,
                                                        const std::string& account_corp_id,
                                                        const std::string& app_uid) {
  InvitedSwitches().push_back(base::variant::Variant{{"meeting_code", meeting_code},
                                                     {"corp_id", corp_id},
                                                     {"account_corp_id", account_corp_id},
                                                     {"app_uid", app_uid}});
  return true;
}

namespace {
std::vector<base::variant::Variant>& AfterSwitchJoins() {
  static std::vector<base::variant::Variant> joins;
  return joins;
}
std::function<void(const base::variant::Variant&)>& AfterSwitchObserver() {
  static std::function<void(const base::variant::Variant&)> observer;
  return observer;
}
}  // namespace

void RegisterSwitchAccountAfterCallback(base::variant::Variant* params) {
  base::variant::Variant join = params ? *params : base::variant::Variant();
  AfterSwitchJoins().push_back(join);
  BASE_LOG(base::log::kLevelInfo) << "join after the account switch: "
                                  << join.GetString("meeting_id");
  if (auto observer = AfterSwitchObserver()) observer(join);
}

const std::vector<base::variant::Variant>& SwitchAccountAfterCallbacks() { return AfterSwitchJoins(); }
void ClearSwitchAccountAfterCallbacks() { AfterSwitchJoins().clear(); }
void SetSwitchAccountAfterCallbackObserver(
    std::function<void(const base::variant::Variant&)> observer) {
  AfterSwitchObserver() = std::move(observer);
}

const std::vector<base::variant::Variant>& InvitedAccountSwitches() { return InvitedSwitches(); }
void ClearInvitedAccountSwitches() { InvitedSwitches().clear(); }

}  // namespace orvane_common::utils::join

namespace orvane_common::utils::join {

namespace {
struct KickOutJoinState {
  std::function<void(const base::variant::Variant&)> handler;
  std::vector<base::variant::Variant> joins;
};
KickOutJoinState& KickOutJoin() {
  static KickOutJoinState state;
  return state;
}
}  // namespace

void JoinMeetingFromKickOutAlert(const base::variant::Variant& meeting_item,
                                 std::shared_ptr<framework::Context>) {
  BASE_LOG(base::log::kLevelInfo) << "rejoin after kick-out: "
                                  << meeting_item.GetString("meeting_code");
  KickOutJoinState& state = KickOutJoin();
  state.joins.push_back(meeting_item);
  // A copy: the handler may replace itself.
  auto handler = state.handler;
  if (handler) handler(meeting_item);
}

void SetKickOutJoinHandler(std::function<void(const base::variant::Variant&)> handler) {
  KickOutJoin().handler = std::move(handler);
}

const std::vector<base::variant::Variant>& KickOutJoins() { return KickOutJoin().joins; }

void ClearKickOutJoins() { KickOutJoin().joins.clear(); }

}  // namespace orvane_common::utils::join
