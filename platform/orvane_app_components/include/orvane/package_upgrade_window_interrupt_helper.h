#pragma once

#include <set>
#include <string>

namespace orvane {

// Holds back the package-upgrade window while a page that must not be covered shows.
// Each helper is one named reason; the window waits while any reason is set.
class PackageUpgradeWindowInterruptHelper {
 public:
  explicit PackageUpgradeWindowInterruptHelper(std::string name);
  ~PackageUpgradeWindowInterruptHelper();  // clears its reason
  PackageUpgradeWindowInterruptHelper(const PackageUpgradeWindowInterruptHelper&) = delete;
  PackageUpgradeWindowInterruptHelper& operator=(const PackageUpgradeWindowInterruptHelper&) =
      delete;

  // |interrupt| sets or clears this helper's reason; |notify| tells the upgrade window at once.
  void SetInterrupt(bool interrupt, bool notify);
  bool interrupting() const { return interrupting_; }
  const std::string& name() const { return name_; }

  // Host side: the reasons set now.
  static std::set<std::string> ActiveInterrupts();

 private:
  std::string name_;
  bool interrupting_ = false;
};

}  // namespace orvane
