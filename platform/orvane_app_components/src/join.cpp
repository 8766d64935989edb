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

}  // namespace orvane_common::utils::join
