#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "orvanesdk/warmup_delegates.h"

namespace orvanesdk {

// The participant side of the current meeting.
class IUserController {
 public:
  virtual ~IUserController() = default;
  // Whether the platform checks that the account was signed in elsewhere.
  virtual void SetKickoutCheck(bool enable) = 0;
};

// The platform's meeting service, as far as the warm-up page needs it.
class IMeetingService {
 public:
  virtual ~IMeetingService() = default;
  // One delegate per meeting; a second registration replaces the first.
  virtual void SetWarmupMediaDelegate(uint64_t meeting_id, IWarmupMediaDelegate* delegate) = 0;
  virtual void RemoveWarmupMediaDelegate(uint64_t meeting_id) = 0;
  // Null when there is no current meeting participant.
  virtual IUserController* GetUserController() = 0;
};

// A meeting service answered by script, for the sample host and tests. Its delegates may
// be called back from any thread, as the platform does.
class ScriptedMeetingService : public IMeetingService, public IUserController {
 public:
  void SetWarmupMediaDelegate(uint64_t meeting_id, IWarmupMediaDelegate* delegate) override;
  void RemoveWarmupMediaDelegate(uint64_t meeting_id) override;
  IUserController* GetUserController() override;
  void SetKickoutCheck(bool enable) override;

  // Whether GetUserController answers a controller (true until set).
  void set_has_user_controller(bool has) { has_user_controller_ = has; }
  // The delegate registered for |meeting_id|, or null.
  IWarmupMediaDelegate* DelegateOf(uint64_t meeting_id) const;
  size_t DelegateCount() const;
  // Calls the delegate of |meeting_id| on the calling thread; false when there is none.
  bool FireWarmupMediaTimeout(uint64_t meeting_id, int result, const char* error_msg);
  // The last value given to SetKickoutCheck; how many times it was set.
  bool kickout_check() const { return kickout_check_; }
  int kickout_check_calls() const { return kickout_check_calls_; }

 private:
  mutable std::mutex mutex_;
  std::map<uint64_t, IWarmupMediaDelegate*> delegates_;
  bool has_user_controller_ = true;
  bool kickout_check_ = true;
  int kickout_check_calls_ = 0;
};

namespace utils::service {
// Null until the host provides one.
IMeetingService* GetMeetingService();
// Host side; the caller keeps |service| alive while it is set.
void SetMeetingService(IMeetingService* service);
}  // namespace utils::service

}  // namespace orvanesdk
