#include "orvane_common/utils/login.h"

#include <utility>

#include "framework/module/navigator.h"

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

namespace {
struct IdentityRoute {
  bool can_route = true;
  std::string reason;
};
IdentityRoute& Route() {
  static IdentityRoute route;
  return route;
}
std::vector<SwitchAccountRequest>& Switches() {
  static std::vector<SwitchAccountRequest> switches;
  return switches;
}
}  // namespace

bool GetCanRouteToIdentityList(std::string& reason, const base::variant::Variant&) {
  if (!Route().can_route) reason = Route().reason;
  return Route().can_route;
}

void SetCanRouteToIdentityList(bool can_route, const std::string& reason) {
  Route() = {can_route, reason};
}

void SwitchAccount(base::variant::Variant* params, const std::string& scene) {
  Switches().push_back({params ? *params : base::variant::Variant(), scene});
}

const std::vector<SwitchAccountRequest>& SwitchAccountRequests() { return Switches(); }
void ClearSwitchAccountRequests() { Switches().clear(); }

void GoToSwitchAccountPage(const std::string& scene, std::shared_ptr<framework::Context> context,
                           const base::variant::Variant& params) {
  base::variant::Variant page = base::variant::Variant::MakeMap();
  page.Set("scene", scene);
  if (!params.IsNull()) page.Set("params", params);
  framework::module::Navigator::Of(std::move(context), framework::kPageStackOwn)
      .Push(kSwitchAccountPageUri, page);
}

}  // namespace orvane_common::utils::login
