#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "base/threading/looper.h"

namespace testing_support {

// A main looper whose time the test moves: posted and delayed tasks (and the timers built
// on them) run only inside AdvanceBy, in the order of their due time, equal times in
// posting order. Installed as the main looper while alive. Posting is safe from any
// thread (platform callbacks post from theirs); the tasks run on the thread that advances.
class FakeLooper : public base::threading::Looper {
 public:
  FakeLooper();
  ~FakeLooper() override;
  FakeLooper(const FakeLooper&) = delete;
  FakeLooper& operator=(const FakeLooper&) = delete;

  void PostTask(base::threading::Task task) override;
  void PostDelayedTask(base::threading::Task task, int delay_ms) override;
  bool BelongsToCurrentThread() const override { return true; }

  // Moves time on by |ms| and runs every task due by then, tasks they post included.
  void AdvanceBy(int64_t ms);
  // Runs what is due now (posted tasks and zero delays).
  void RunDue() { AdvanceBy(0); }
  // Runs the first task due now alone, not the tasks it posts; false when none is due.
  bool RunNext();
  size_t PendingCount() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
  }
  int64_t now_ms() const { return now_ms_; }

 private:
  struct Pending {
    int64_t due_ms;
    uint64_t order;
    base::threading::Task task;
  };
  mutable std::mutex mutex_;
  std::vector<Pending> tasks_;
  int64_t now_ms_ = 0;
  uint64_t next_order_ = 0;
  base::threading::Looper* previous_ = nullptr;
};

}  // namespace testing_support
