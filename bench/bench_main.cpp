#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "comparison.h"

namespace {

// Prints the usual table and keeps each benchmark's median for the ratio lines.
class MedianCollector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      bool is_median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      bool is_single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (is_median || is_single) medians_[run.run_name.str()] = run.GetAdjustedRealTime();
    }
  }

  void PrintRatios() const {
    const std::string suffix = kBaselineSuffix;
    for (const auto& [name, ours] : medians_) {
      if (name.size() > suffix.size() &&
          name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        continue;
      }
      auto baseline = medians_.find(name + suffix);
      if (baseline == medians_.end() || baseline->second <= 0) continue;
      std::printf("%s: %.3f\n", name.c_str(), ours / baseline->second);
    }
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MedianCollector reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
