#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "comparison.h"

namespace {

// Prints the usual table and keeps each benchmark's median for the ratio lines.
class MedianCollector : public benchmark::ConsoleReporter {
 public:
  // Plain text: the figures are read by scripts and land in logs.
  MedianCollector() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      bool is_median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      bool is_single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      // By function name: manual timing and fixed iterations add to the full name.
      if (is_median || is_single) {
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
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
  // Widgets need a GUI application; windows go to the offscreen platform.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // "--child=<name>:<argument>": one run of a benchmark in a fresh process, then exit.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const std::string prefix = "--child=";
    if (arg.rfind(prefix, 0) != 0) continue;
    const std::string rest = arg.substr(prefix.size());
    const size_t colon = rest.find(':');
    auto run = ChildRuns().find(rest.substr(0, colon));
    if (run == ChildRuns().end()) return 2;
    return run->second(colon == std::string::npos ? std::string() : rest.substr(colon + 1));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MedianCollector reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  reporter.PrintRatios();
  for (const auto& [name, value] : Figures()) std::printf("%s: %.0f\n", name.c_str(), value);
  benchmark::Shutdown();
  return 0;
}
