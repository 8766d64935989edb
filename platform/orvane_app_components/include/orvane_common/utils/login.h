#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/variant/variant.h"
#include "framework/context.h"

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

// Whether the user may be taken to the list of their identities now; false fills |reason|
// with the text to show.
bool GetCanRouteToIdentityList(std::string& reason, const base::variant::Variant& options);
// Host side: the answer and the reason given (may go; no reason until set).
void SetCanRouteToIdentityList(bool can_route, const std::string& reason);

// Starts the switch to another account of the user for |scene|.
void SwitchAccount(base::variant::Variant* params, const std::string& scene);
// Host side: every switch asked for, oldest first.
struct SwitchAccountRequest {
  base::variant::Variant params;
  std::string scene;
};
const std::vector<SwitchAccountRequest>& SwitchAccountRequests();
void ClearSwitchAccountRequests();

inline constexpr const char kSwitchAccountPageUri[] = "orvane://page/switch_account";

// Opens the host's switch-account page for |scene| on the own stack of |context|: pushes
// kSwitchAccountPageUri with {"scene"} and, when |params| is not null, "params".
void GoToSwitchAccountPage(const std::string& scene, std::shared_ptr<framework::Context> context,
                           const base::variant::Variant& params);

}  // namespace orvane_common::utils::login
