/*
 * Makes timers that run on Qt's event loop or, while a testing::ManualTimers exists, on a manual
 * clock that moves only when Advance is called. CreateTimer picks the kind once, at creation, so a
 * timer never switches clocks. Both kinds copy their callback before calling it, since the
 * callback may destroy the timer. The manual clock is one shared global.
 */
#include "orvane_common/utils/timer.h"

#include <QObject>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace orvane_common::utils::timer {

namespace {

class ManualTimer;

// The manual clock of testing::ManualTimers (UI thread only).
struct ManualClock {
  int64_t now_ms = 0;
  // Not owned: each timer enters itself on construction and leaves on destruction.
  std::vector<ManualTimer*> timers;
};
ManualClock* g_manual_clock = nullptr;

class QtTimer : public Timer {
 public:
  explicit QtTimer(std::function<void()> tick) : tick_(std::move(tick)), timer_(new QTimer()) {
    QObject::connect(timer_, &QTimer::timeout, [this] {
      // A copy: the tick may destroy this timer, and with it tick_.
      auto tick = tick_;
      in_tick_ = true;
      // On the heap and held by a local too, so the code after the tick can tell whether the timer
      // still exists without touching its members.
      bool* alive = alive_ = new bool(true);
      tick();
      if (*alive) {
        in_tick_ = false;
        alive_ = nullptr;
      }
      delete alive;
    });
  }
  ~QtTimer() override {
    timer_->stop();
    if (alive_) *alive_ = false;
    // Deleted later when destroyed from its own timeout.
    if (in_tick_) {
      timer_->deleteLater();
    } else {
      delete timer_;
    }
  }
  void Start(int interval_ms, bool repeat) override {
    timer_->setSingleShot(!repeat);
    timer_->start(std::max(0, interval_ms));
  }
  void Stop() override { timer_->stop(); }
  bool IsActive() const override { return timer_->isActive(); }

 private:
  std::function<void()> tick_;
  QTimer* timer_;
  bool in_tick_ = false;
  bool* alive_ = nullptr;
};

class ManualTimer : public Timer {
 public:
  explicit ManualTimer(std::function<void()> tick) : tick_(std::move(tick)) {
    g_manual_clock->timers.push_back(this);
  }
  ~ManualTimer() override {
    if (g_manual_clock) std::erase(g_manual_clock->timers, this);
  }
  void Start(int interval_ms, bool repeat) override {
    // At least 1 ms: with 0 a repeating timer would stay due at the same time and Advance would
    // never end.
    interval_ms_ = std::max(1, interval_ms);
    repeat_ = repeat;
    active_ = true;
    due_ms_ = (g_manual_clock ? g_manual_clock->now_ms : 0) + interval_ms_;
  }
  void Stop() override { active_ = false; }
  bool IsActive() const override { return active_; }

  int64_t due_ms() const { return due_ms_; }
  // Runs one tick that fell due; the timer may be destroyed by it.
  void Fire() {
    // Settled before the tick, so a Stop or Start made inside it has the last word.
    if (repeat_) {
      due_ms_ += interval_ms_;
    } else {
      active_ = false;
    }
    auto tick = tick_;
    tick();
  }

 private:
  std::function<void()> tick_;
  int64_t interval_ms_ = 1;
  int64_t due_ms_ = 0;
  bool repeat_ = false;
  bool active_ = false;
};

}  // namespace

std::unique_ptr<Timer> CreateTimer(std::function<void()> tick, const base::Location&) {
  if (g_manual_clock) return std::make_unique<ManualTimer>(std::move(tick));
  return std::make_unique<QtTimer>(std::move(tick));
}

namespace testing {

ManualTimers::ManualTimers() {
  if (!g_manual_clock) g_manual_clock = new ManualClock();
}

ManualTimers::~ManualTimers() {
  // Timers that outlive the clock stay stopped forever.
  if (!g_manual_clock) return;
  for (ManualTimer* timer : g_manual_clock->timers) timer->Stop();
  delete g_manual_clock;
  g_manual_clock = nullptr;
}

// Fires due timers in time order, rescanning after every tick because a tick may start, stop or
// destroy timers. On equal times the earlier created goes first. A repeating 10 ms timer started
// at 0 fires at 10 and 20 on Advance(25), and is next due at 30.
void ManualTimers::Advance(int64_t ms) {
  if (!g_manual_clock) return;
  const int64_t target = g_manual_clock->now_ms + std::max<int64_t>(0, ms);
  for (;;) {
    ManualTimer* next = nullptr;
    for (ManualTimer* timer : g_manual_clock->timers) {
      if (!timer->IsActive() || timer->due_ms() > target) continue;
      if (!next || timer->due_ms() < next->due_ms()) next = timer;
    }
    if (!next) break;
    // The clock stands at the due time during the tick, so a timer started there counts from that
    // moment, not from the target.
    g_manual_clock->now_ms = next->due_ms();
    next->Fire();
  }
  g_manual_clock->now_ms = target;
}

size_t ManualTimers::ActiveCount() const {
  if (!g_manual_clock) return 0;
  return static_cast<size_t>(std::count_if(g_manual_clock->timers.begin(),
                                           g_manual_clock->timers.end(),
                                           [](ManualTimer* timer) { return timer->IsActive(); }));
}

}  // namespace testing

}  // namespace orvane_common::utils::timer
