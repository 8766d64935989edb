#include <benchmark/benchmark.h>

#include <string>

#include "base/log/log.h"

namespace {

// A statement the level filters out must cost about as much as no statement at all.
void FilteredLogStatement(benchmark::State& state) {
  base::log::SetLogLevel(base::log::kLevelError);
  std::string nickname = "Alex Morgan";
  int counter = 0;
  for (auto _ : state) {
    BASE_LOG(base::log::kLevelDebug) << "join with nickname " << nickname << " attempt "
                                     << counter;
    benchmark::DoNotOptimize(++counter);
  }
}
BENCHMARK(FilteredLogStatement)->Name("filtered_log_statement");

void EmptyStatement(benchmark::State& state) {
  int counter = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(++counter);
  }
}
BENCHMARK(EmptyStatement)->Name("filtered_log_statement/baseline");

}  // namespace
