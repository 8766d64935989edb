#include "base/singleton.h"

#include <mutex>
#include <utility>
#include <vector>

namespace base {

namespace {

struct Registration {
  ScopeSingletonContext* context;
  ScopeSingletonRelease release;
};

struct Registry {
  std::mutex mutex;
  std::vector<Registration> entries;
};

// Never destroyed: a singleton may still register or end the scope during exit.
Registry& GetRegistry() {
  static auto* registry = new Registry();
  return *registry;
}

}  // namespace

void RegisterScopeSingleton(ScopeSingletonContext* context, ScopeSingletonRelease release) {
  Registry& registry = GetRegistry();
  std::lock_guard lock(registry.mutex);
  registry.entries.push_back({context, std::move(release)});
}

void EndSingletonScope() {
  Registry& registry = GetRegistry();
  std::vector<Registration> entries;
  {
    std::lock_guard lock(registry.mutex);
    entries.swap(registry.entries);
  }
  // Outside the lock: a release may register again, and that one belongs to the next scope.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->release) it->release(it->context);
  }
}

}  // namespace base
