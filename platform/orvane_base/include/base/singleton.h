#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace base {

// A process-wide object whose life ends with the base library's scope: the object
// pointer and the lock word that guards its creation and release.
struct ScopeSingletonContext {
  std::atomic<void*> instance{nullptr};
  std::atomic<uint32_t> lock{0};
};

using ScopeSingletonRelease = std::function<void(ScopeSingletonContext*)>;

// Remembers |release| for |context|; EndSingletonScope calls it.
void RegisterScopeSingleton(ScopeSingletonContext* context, ScopeSingletonRelease release);

// Ends the scope: calls every registered release, newest first, and forgets them.
// The host calls this at shut-down; tests call it to start afresh.
void EndSingletonScope();

}  // namespace base
