#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/location.h"

namespace orvane_common::utils::timer {

// A timer owned by the object that starts it: destroying it stops it, also from inside
// its own tick.
class Timer {
 public:
  virtual ~Timer() = default;
  // Starts (or restarts) the timer: the tick runs every |interval_ms|, or once.
  virtual void Start(int interval_ms, bool repeat) = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;
};

// A stopped timer that runs |tick| on the UI thread once started.
std::unique_ptr<Timer> CreateTimer(std::function<void()> tick, const base::Location& location);

namespace testing {
// While one exists, timers made by CreateTimer run on a manual clock instead of Qt's:
// nothing ticks until Advance. For tests, on the UI thread.
class ManualTimers {
 public:
  ManualTimers();
  ~ManualTimers();
  ManualTimers(const ManualTimers&) = delete;
  ManualTimers& operator=(const ManualTimers&) = delete;
  // Moves the manual clock on by |ms|, running every tick that falls due on the way, in
  // time order.
  void Advance(int64_t ms);
  // Timers that are started now.
  size_t ActiveCount() const;
};
}  // namespace testing

}  // namespace orvane_common::utils::timer
