/*
 * Maps meeting ids to borrowed delegates under a mutex, and keeps the process-wide meeting service
 * in an atomic pointer. Delegates must be removed before they are destroyed, as the map doesn't
 * own them.
 */
#include "orvanesdk/meeting_service.h"

#include <atomic>

namespace orvanesdk {

void ScriptedMeetingService::SetWarmupMediaDelegate(uint64_t meeting_id,
                                                    IWarmupMediaDelegate* delegate) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A null delegate still leaves an entry: DelegateCount includes it, while FireWarmupMediaTimeout
  // answers false.
  delegates_[meeting_id] = delegate;
}

void ScriptedMeetingService::RemoveWarmupMediaDelegate(uint64_t meeting_id) {
  std::lock_guard<std::mutex> lock(mutex_);
  delegates_.erase(meeting_id);
}

IUserController* ScriptedMeetingService::GetUserController() {
  // The service is its own user controller, so the pointer lives as long as the service.
  return has_user_controller_ ? this : nullptr;
}

void ScriptedMeetingService::SetKickoutCheck(bool enable) {
  kickout_check_ = enable;
  ++kickout_check_calls_;
}

IWarmupMediaDelegate* ScriptedMeetingService::DelegateOf(uint64_t meeting_id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = delegates_.find(meeting_id);
  return it == delegates_.end() ? nullptr : it->second;
}

size_t ScriptedMeetingService::DelegateCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return delegates_.size();
}

bool ScriptedMeetingService::FireWarmupMediaTimeout(uint64_t meeting_id, int result,
                                                    const char* error_msg) {
  // DelegateOf releases the lock before returning, so the delegate can remove or replace itself
  // from inside the callback.
  IWarmupMediaDelegate* delegate = DelegateOf(meeting_id);
  if (!delegate) return false;
  delegate->OnWarmupMediaTimeout(result, error_msg);
  return true;
}

namespace utils::service {

namespace {
std::atomic<IMeetingService*>& Current() {
  static std::atomic<IMeetingService*> service{nullptr};
  return service;
}
}  // namespace

IMeetingService* GetMeetingService() { return Current().load(); }
void SetMeetingService(IMeetingService* service) { Current().store(service); }

}  // namespace utils::service

}  // namespace orvanesdk
