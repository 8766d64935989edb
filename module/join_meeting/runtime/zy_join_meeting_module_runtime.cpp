#include "runtime/zy_join_meeting_module_runtime.h"

#include <thread>

#include "base/singleton.h"
#include "orvane_common/utils/common_utils.h"

namespace join_meeting {

namespace {

// The object pointer and the lock word that guards its creation and release.
base::ScopeSingletonContext g_singleton;

void Lock() {
  while (g_singleton.lock.exchange(1, std::memory_order_acquire) != 0) std::this_thread::yield();
}

void Unlock() { g_singleton.lock.store(0, std::memory_order_release); }

void Release(base::ScopeSingletonContext* context) {
  if (!context->instance.load(std::memory_order_acquire)) return;
  Lock();
  void* instance = context->instance.exchange(nullptr, std::memory_order_acq_rel);
  Unlock();
  delete static_cast<ZYJoinMeetingZYModuleRuntime*>(instance);
}

}  // namespace

ZYJoinMeetingZYModuleRuntime* ZYJoinMeetingZYModuleRuntime::GetInstance() {
  if (void* instance = g_singleton.instance.load(std::memory_order_acquire)) {
    return static_cast<ZYJoinMeetingZYModuleRuntime*>(instance);
  }
  Lock();
  void* instance = g_singleton.instance.load(std::memory_order_relaxed);
  if (!instance) {
    instance = new ZYJoinMeetingZYModuleRuntime();
    g_singleton.instance.store(instance, std::memory_order_release);
    base::RegisterScopeSingleton(&g_singleton, Release);
  }
  Unlock();
  return static_cast<ZYJoinMeetingZYModuleRuntime*>(instance);
}

ZYJoinMeetingZYModuleRuntime::~ZYJoinMeetingZYModuleRuntime() = default;

bool ZYJoinMeetingZYModuleRuntime::IsZipResMode(const std::string& name) {
  return orvane_common::utils::abilityswitch::IsZipResModeEnable(name);
}

}  // namespace join_meeting
