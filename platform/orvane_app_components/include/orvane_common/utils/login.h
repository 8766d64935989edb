#pragma once

#include <string>
#include <vector>

namespace orvane_common::utils::login {

// Reports what the user did about a policy (agreed to the data of |scene| crossing borders,
// for instance) to the rights record of the account.
void ReportRightlyAction(const std::string& scene, int action, int policy_type, bool agreed,
                         int policy_version, const std::string& extra);

// Host side: every report, oldest first.
struct RightlyActionReport {
  std::string scene;
  int action = 0;
  int policy_type = 0;
  bool agreed = false;
  int policy_version = 0;
  std::string extra;
};
const std::vector<RightlyActionReport>& RightlyActionReports();
void ClearRightlyActionReports();

}  // namespace orvane_common::utils::login
