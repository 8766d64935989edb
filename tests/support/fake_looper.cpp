/*
 * Keeps a mutex-guarded list of tasks stamped with a due time and a posting number, and scans it
 * for the smallest pair when one is to run. The lock is dropped before a task is called, since a
 * task that posts would otherwise deadlock on it.
 */
#include "support/fake_looper.h"

#include <algorithm>
#include <utility>

namespace testing_support {

FakeLooper::FakeLooper()
    : previous_(base::threading::LooperThread::SetMainLooperForTesting(this)) {}

FakeLooper::~FakeLooper() { base::threading::LooperThread::SetMainLooperForTesting(previous_); }

void FakeLooper::PostTask(base::threading::Task task) { PostDelayedTask(std::move(task), 0); }

void FakeLooper::PostDelayedTask(base::threading::Task task, int delay_ms) {
  if (!task) return;
  std::lock_guard lock(mutex_);
  // A negative delay counts as zero, so a task is never due before the current time.
  tasks_.push_back({now_ms_ + std::max(0, delay_ms), next_order_++, std::move(task)});
}

bool FakeLooper::RunNext() {
  base::threading::Task task;
  {
    std::lock_guard lock(mutex_);
    auto next = std::min_element(tasks_.begin(), tasks_.end(), [](const auto& a, const auto& b) {
      return a.due_ms != b.due_ms ? a.due_ms < b.due_ms : a.order < b.order;
    });
    if (next == tasks_.end() || next->due_ms > now_ms_) return false;
    task = std::move(next->task);
    tasks_.erase(next);
  }
  task();
  return true;
}

void FakeLooper::AdvanceBy(int64_t ms) {
  std::unique_lock lock(mutex_);
  const int64_t until = now_ms_ + std::max<int64_t>(0, ms);
  for (;;) {
    auto next = std::min_element(tasks_.begin(), tasks_.end(), [](const auto& a, const auto& b) {
      return a.due_ms != b.due_ms ? a.due_ms < b.due_ms : a.order < b.order;
    });
    if (next == tasks_.end() || next->due_ms > until) break;
    // Stepping the clock to each due time makes nested delays count from there: in AdvanceBy(100)
    // from 0, a task due at 30 that posts with delay 50 gets 80 and still runs.
    now_ms_ = std::max(now_ms_, next->due_ms);
    base::threading::Task task = std::move(next->task);
    tasks_.erase(next);
    lock.unlock();
    task();
    task = nullptr;  // what it holds may post again
    lock.lock();
  }
  now_ms_ = until;
}

}  // namespace testing_support
