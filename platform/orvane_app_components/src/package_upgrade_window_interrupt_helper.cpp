#include "orvane/package_upgrade_window_interrupt_helper.h"

#include <map>
#include <utility>

#include "base/log/log.h"

namespace orvane {

namespace {
// UI thread only. Counted by name: two pages of one kind may interrupt together.
std::map<std::string, int>& Active() {
  static std::map<std::string, int> active;
  return active;
}
}  // namespace

PackageUpgradeWindowInterruptHelper::PackageUpgradeWindowInterruptHelper(std::string name)
    : name_(std::move(name)) {}

PackageUpgradeWindowInterruptHelper::~PackageUpgradeWindowInterruptHelper() {
  SetInterrupt(false, false);
}

void PackageUpgradeWindowInterruptHelper::SetInterrupt(bool interrupt, bool notify) {
  if (interrupt == interrupting_) return;
  interrupting_ = interrupt;
  auto& active = Active();
  if (interrupt) {
    ++active[name_];
  } else if (auto it = active.find(name_); it != active.end() && --it->second <= 0) {
    active.erase(it);
  }
  if (notify) {
    BASE_LOG(base::log::kLevelDebug)
        << "upgrade window interrupt " << name_ << ": " << (interrupt ? 1 : 0);
  }
}

std::set<std::string> PackageUpgradeWindowInterruptHelper::ActiveInterrupts() {
  std::set<std::string> names;
  for (const auto& [name, count] : Active()) names.insert(name);
  return names;
}

}  // namespace orvane
