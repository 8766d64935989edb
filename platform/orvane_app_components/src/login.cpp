#include "orvane_common/utils/login.h"

namespace orvane_common::utils::login {

namespace {
std::vector<RightlyActionReport>& Reports() {
  static std::vector<RightlyActionReport> reports;
  return reports;
}
}  // namespace

void ReportRightlyAction(const std::string& scene, int action, int policy_type, bool agreed,
                         int policy_version, const std::string& extra) {
  Reports().push_back({scene, action, policy_type, agreed, policy_version, extra});
}

const std::vector<RightlyActionReport>& RightlyActionReports() { return Reports(); }
void ClearRightlyActionReports() { Reports().clear(); }

}  // namespace orvane_common::utils::login
