#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>

namespace util::time {

// Milliseconds since the epoch, from the installed clock (the system clock by default).
uint64_t GetTimestamp();
uint64_t GetTimestampMsec();

using Clock = std::function<uint64_t()>;
// Replaces the clock (empty: the system clock) and answers the previous one. For tests.
Clock SetClockForTesting(Clock clock);

// The steady clock, which never steps back; replaceable for tests like the wall clock.
using SteadyTimePoint = std::chrono::steady_clock::time_point;
SteadyTimePoint SteadyNow();
using SteadyClock = std::function<SteadyTimePoint()>;
// Replaces the steady clock (empty: the system clock) and answers the previous one. For tests.
SteadyClock SetSteadyClockForTesting(SteadyClock clock);

// Local calendar fields of |seconds_since_epoch|, with tm_year the full calendar year
// (2024) and tm_mon numbered from 1, ready to be shown as they are.
struct tm MakeTime(uint64_t seconds_since_epoch);

}  // namespace util::time
