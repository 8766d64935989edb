/*
 * Provides the module's declarative runtime as a singleton made on demand, and fills it with the
 * texts and images of the select-account page. GetInstance creates the object under a small spin
 * lock and registers Release with the base library to destroy it. Release leaves the pointer null,
 * so a later GetInstance would make and register a new object.
 */
#include "runtime/zy_join_meeting_module_runtime.h"

#include <thread>

#include "base/singleton.h"
#include "orvane_common/utils/common_utils.h"
#include "viewmodel/select_account_join_view_model_ids.h"

namespace join_meeting {

namespace {

// The object pointer and the lock word that guards its creation and release.
base::ScopeSingletonContext g_singleton;

// exchange returns the previous value: 0 means this thread took the lock, 1 that another holds it.
// The lock isn't recursive, so nothing that runs under it may take it again.
void Lock() {
  while (g_singleton.lock.exchange(1, std::memory_order_acquire) != 0) std::this_thread::yield();
}

void Unlock() { g_singleton.lock.store(0, std::memory_order_release); }

void Release(base::ScopeSingletonContext* context) {
  if (!context->instance.load(std::memory_order_acquire)) return;
  Lock();
  // Taking the pointer out under the lock lets only one caller get it; the delete then runs
  // unlocked, so the destructor doesn't hold up other threads.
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
  // Two threads can both miss the fast path; the later one finds the other's object here. Relaxed
  // order is enough because taking the lock already synchronises with the thread that stored it.
  void* instance = g_singleton.instance.load(std::memory_order_relaxed);
  if (!instance) {
    instance = new ZYJoinMeetingZYModuleRuntime();
    // The release store pairs with the acquire load of the fast path, so a thread that sees the
    // pointer also sees the finished object.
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

void ZYJoinMeetingZYModuleRuntime::CreateResources() {
  namespace page = select_account_page;
  AddString(page::kStringCurrentAccountLabel, "Current");
  AddString(page::kStringLoading, "Loading...");
  AddString(page::kStringOtherAccountButton, "Switch");
  AddString(page::kStringCurrentAccountButton, "Join");
  AddString(page::kStringHeader, "Choose the identity to join the meeting with");
  // In Qt, a path that starts with ":/" points into the resource system, so these images must be
  // part of a loaded Qt resource.
  AddImage(page::kImageUnregisteredAvatar, ":/images/select_account/avatar_unregistered.png");
  AddImage(page::kImageCorpTagBase, ":/images/select_account/corp_tag_base.png");
  AddImage(page::kImageTagDot, ":/images/select_account/tag_dot.png");
  AddImage(page::kImageAvatarFrame, ":/images/select_account/avatar_frame.png");
  AddImage(page::kImageLoadingIndicator, ":/images/select_account/loading.png");
}

}  // namespace join_meeting
