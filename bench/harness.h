#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A small harness for figures that tell the truth on a loaded machine:
// - a comparison runs ours and its baseline in paired, interleaved rounds (the side that goes
//   first alternates), and reports the median of the per-round ratios with its interquartile
//   range, so load that drifts during the run touches both sides of a pair alike;
// - a figure is an absolute value (milliseconds, microseconds, KiB) with its unit.
// Benchmarks register themselves by name and run in the order they were registered.

namespace bench {

struct Spread {
  double median = 0;
  double q1 = 0;
  double q3 = 0;
};
Spread SpreadOf(std::vector<double> values);

// One sample of a side: how long one run took, in the comparison's unit.
using SampleFn = std::function<double()>;

struct Comparison {
  std::string name;
  std::string unit;
  std::string note;
  std::vector<double> ours;
  std::vector<double> baseline;
  std::vector<double> ratios;
};

// Runs |rounds| paired rounds and records the comparison; answers false (and records
// nothing) when a side fails (a sample below zero).
bool ComparePaired(const std::string& name, int rounds, const SampleFn& ours,
                   const SampleFn& baseline, const std::string& unit, const std::string& note = {});
// Records a comparison whose pairs were measured elsewhere (in child processes).
void RecordComparison(Comparison comparison);
// Records an absolute figure: "name: value unit", with |note| among the raw figures.
void RecordFigure(const std::string& name, double value, const std::string& unit,
                  const std::string& note = {});
// A benchmark that cannot report says why (in the raw figures); its lines are missing.
void RecordRefusal(const std::string& name, const std::string& why);

// Prints the raw figures, then "NAME: RATIO" per comparison, then "NAME: VALUE unit" per
// figure. Answers whether every benchmark reported.
bool PrintReport();

using BenchmarkFn = void (*)();
// Adds a benchmark; |name| is matched by --filter=SUBSTRING.
bool Register(const char* name, BenchmarkFn fn);
// Runs the registered benchmarks whose name contains |filter|.
void RunAll(const std::string& filter);

// A run of this executable in a fresh process: "--child=<name>:<argument>". Its standard
// output ends with "key value" lines that RunChild answers.
using ChildRun = int (*)(const std::string& argument);
bool RegisterChild(const char* name, ChildRun run);
// Runs the child in a fresh process; |environment| adds "KEY=value" entries.
std::optional<std::map<std::string, double>> RunChild(
    const std::string& name, const std::string& argument,
    const std::vector<std::string>& environment = {});
// Dispatches "--child=" arguments; answers the exit code, or nothing when there is none.
std::optional<int> MaybeRunChild(int argc, char** argv);
// What a child answers, as "key value" lines on standard output.
void ChildAnswer(const std::string& key, double value);

// Seconds of wall-clock and of this thread's CPU, for timing.
double NowSeconds();
double ThreadCpuSeconds();

}  // namespace bench

#define ORVANE_BENCH_CONCAT_(a, b) a##b
#define ORVANE_BENCH_CONCAT(a, b) ORVANE_BENCH_CONCAT_(a, b)
#define ORVANE_BENCHMARK(name, fn) \
  static const bool ORVANE_BENCH_CONCAT(kRegistered_, __LINE__) = ::bench::Register(name, fn)
