#include <QApplication>
#include <cstdio>
#include <string>

#include "harness.h"

// orvane_bench [--filter=SUBSTRING]: runs the benchmarks, then prints the raw figures, one
// "NAME: RATIO" line per comparison and one "NAME: VALUE unit" line per figure. Exits 1 when
// a benchmark refused to report.
int main(int argc, char** argv) {
  // Widgets need a GUI application; windows go to the offscreen platform.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (auto code = bench::MaybeRunChild(argc, argv)) return *code;
  std::string filter;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--filter=", 0) == 0) {
      filter = arg.substr(9);
    } else {
      std::fprintf(stderr, "unknown argument: %s\nusage: orvane_bench [--filter=SUBSTRING]\n",
                   arg.c_str());
      return 2;
    }
  }
  bench::RunAll(filter);
  return bench::PrintReport() ? 0 : 1;
}
