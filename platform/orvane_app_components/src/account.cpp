#include "orvane_common/utils/account.h"

#include <memory>
#include <utility>

#include "orvane_common/utils/common_utils.h"

namespace orvane_common::utils::account {

namespace {
bool g_custom_nickname_saved = false;
std::string g_local_custom_nickname;

std::string& RiskyAccountUrl() {
  static std::string url = "https://orvane.example/account/verify";
  return url;
}
}  // namespace

bool IsCustomNicknameLocallySavedEnable() { return g_custom_nickname_saved; }
void SetCustomNicknameLocallySavedEnable(bool enable) { g_custom_nickname_saved = enable; }

void UpdateLocalCustomNicknameIfNeed(const base::variant::Variant& params, bool update_switch) {
  if (!g_custom_nickname_saved || !params.IsMap()) return;
  if (params.GetBool("custom_nickname_switch")) {
    g_local_custom_nickname = params.GetString("nickname");
  } else if (update_switch) {
    g_local_custom_nickname.clear();
  }
}

const std::string& LocalCustomNickname() { return g_local_custom_nickname; }
void ClearLocalCustomNickname() { g_local_custom_nickname.clear(); }

bool ShowRiskyAccountAlert(const char* text, size_t length, framework::UIViewModel* view_model,
                           std::function<void(int, std::string)> callback) {
  if (!view_model) return false;
  framework::UIViewModel::AlertBuilder(view_model)
      .SetTitle(GetLocalizedString(kTextRiskyTitle))
      .SetContent(std::string(text ? text : "", text ? length : 0))
      .SetPositiveText(GetLocalizedString(kTextRiskyVerify))
      .SetNegativeText(GetLocalizedString(kTextRiskyCancel))
      .SetInteractiveFunc([callback](int64_t, int32_t code, const base::variant::Variant*) {
        if (!callback) return;
        callback(code, code == framework::kAlertButtonPositive ? RiskyAccountUrl() : std::string());
      })
      .Show();
  return true;
}

void SetRiskyAccountUrl(const std::string& url) { RiskyAccountUrl() = url; }

namespace {
std::vector<base::variant::Variant>& RealNameAlerts() {
  static std::vector<base::variant::Variant> shown;
  return shown;
}
std::vector<base::variant::Variant>& RiskVerifications() {
  static std::vector<base::variant::Variant> opened;
  return opened;
}
}  // namespace

void ShowRealNameAlert(framework::UIViewModel* view_model, const base::variant::Variant& notice,
                       std::shared_ptr<framework::Context>, std::function<void()>) {
  if (view_model) RealNameAlerts().push_back(notice);
}

void OnAccountRiskVerify(const base::variant::Variant& payload,
                         std::shared_ptr<framework::Context>, bool) {
  RiskVerifications().push_back(payload);
}

const std::vector<base::variant::Variant>& ShownRealNameAlerts() { return RealNameAlerts(); }
const std::vector<base::variant::Variant>& OpenedRiskVerifications() {
  return RiskVerifications();
}
void ClearAccountPageRecords() {
  RealNameAlerts().clear();
  RiskVerifications().clear();
}

}  // namespace orvane_common::utils::account
