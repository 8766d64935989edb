#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "base/log/log.h"
#include "harness.h"
#include "micro.h"

namespace {

// What a statement the level filters out may cost: a load and a compare, well under the
// price of formatting anything.
constexpr double kBoundNs = 5.0;
constexpr int kSamples = 15;

// The log level it sets comes back afterwards, so later benchmarks log as before.
class ScopedLogLevel {
 public:
  explicit ScopedLogLevel(int level) : previous_(base::log::GetLogLevel()) {
    base::log::SetLogLevel(level);
  }
  ~ScopedLogLevel() { base::log::SetLogLevel(previous_); }
  ScopedLogLevel(const ScopedLogLevel&) = delete;
  ScopedLogLevel& operator=(const ScopedLogLevel&) = delete;

 private:
  int previous_;
};

void FilteredLogStatement() {
  ScopedLogLevel level(base::log::kLevelError);
  std::string nickname = "Alex Morgan";
  int counter = 0;
  bench::MicroSampler statement([&](int64_t n) {
    for (int64_t i = 0; i < n; ++i) {
      BASE_LOG(base::log::kLevelDebug)
          << "join with nickname " << nickname << " attempt " << counter;
      benchmark::DoNotOptimize(++counter);
    }
  });
  std::vector<double> samples;
  for (int i = 0; i < kSamples; ++i) samples.push_back(statement());
  const bench::Spread spread = bench::SpreadOf(samples);
  char note[160];
  std::snprintf(note, sizeof note, "%.2f ns [%.2f, %.2f] a statement, bound %.1f ns: %s",
                spread.median, spread.q1, spread.q3, kBoundNs,
                spread.median <= kBoundNs ? "within" : "OVER THE BOUND");
  bench::RecordFigure("filtered_log_statement", spread.median, "ns", note);
  if (spread.median > kBoundNs) bench::RecordRefusal("filtered_log_statement", "over its bound");
}
ORVANE_BENCHMARK("filtered_log_statement", FilteredLogStatement);

}  // namespace
