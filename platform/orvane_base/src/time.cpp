/*
 * Answers wall-clock and steady time, each from a replaceable clock that falls back to the
 * std::chrono one, and splits epoch seconds into local calendar fields. Both clocks work alike:
 * the setter swaps a shared pointer under a mutex and hands back the old clock, and the readers
 * copy that pointer under the same mutex.
 */
#include "util/time.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <utility>

namespace util::time {

namespace {

struct ClockState {
  std::mutex mutex;
  std::shared_ptr<const Clock> clock;
};

// Never destroyed, like the other process-wide state of the library.
ClockState& GetClockState() {
  static auto* state = new ClockState();
  return *state;
}

uint64_t SystemMilliseconds() {
  auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count());
}

}  // namespace

uint64_t GetTimestampMsec() {
  ClockState& state = GetClockState();
  std::shared_ptr<const Clock> clock;
  {
    std::lock_guard lock(state.mutex);
    clock = state.clock;
  }
  // Called after the lock is released, so a clock may itself call SetClockForTesting without
  // deadlock; the local pointer keeps it alive if it is replaced meanwhile.
  return clock ? (*clock)() : SystemMilliseconds();
}

uint64_t GetTimestamp() { return GetTimestampMsec(); }

Clock SetClockForTesting(Clock clock) {
  std::shared_ptr<const Clock> next;
  // An empty function leaves the pointer null, which brings the system clock back.
  if (clock) next = std::make_shared<const Clock>(std::move(clock));
  ClockState& state = GetClockState();
  std::shared_ptr<const Clock> previous;
  {
    std::lock_guard lock(state.mutex);
    previous = std::exchange(state.clock, std::move(next));
  }
  return previous ? *previous : Clock();
}

namespace {

struct SteadyClockState {
  std::mutex mutex;
  std::shared_ptr<const SteadyClock> clock;
};

SteadyClockState& GetSteadyClockState() {
  static auto* state = new SteadyClockState();
  return *state;
}

}  // namespace

SteadyTimePoint SteadyNow() {
  SteadyClockState& state = GetSteadyClockState();
  std::shared_ptr<const SteadyClock> clock;
  {
    std::lock_guard lock(state.mutex);
    clock = state.clock;
  }
  return clock ? (*clock)() : std::chrono::steady_clock::now();
}

SteadyClock SetSteadyClockForTesting(SteadyClock clock) {
  std::shared_ptr<const SteadyClock> next;
  if (clock) next = std::make_shared<const SteadyClock>(std::move(clock));
  SteadyClockState& state = GetSteadyClockState();
  std::shared_ptr<const SteadyClock> previous;
  {
    std::lock_guard lock(state.mutex);
    previous = std::exchange(state.clock, std::move(next));
  }
  return previous ? *previous : SteadyClock();
}

// The fields hold the full year and count January as 1: for March 2024 localtime_r gives 124 and
// 2, and the result holds 2024 and 3. Do not pass it to mktime or strftime, which expect the raw
// offsets.
struct tm MakeTime(uint64_t seconds_since_epoch) {
  struct tm fields {};
  auto seconds = static_cast<time_t>(seconds_since_epoch);
  localtime_r(&seconds, &fields);
  fields.tm_year += 1900;
  fields.tm_mon += 1;
  return fields;
}

}  // namespace util::time
