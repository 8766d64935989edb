#pragma once

#include <map>
#include <string>

// Each comparison pairs a benchmark of ours with a baseline: "<name>" and "<name>/baseline".
inline constexpr const char* kBaselineSuffix = "/baseline";

// Figures that are no ratio (a memory size), printed as "name: value" after the ratios. The
// last value reported under a name wins.
inline std::map<std::string, double>& Figures() {
  static std::map<std::string, double> figures;
  return figures;
}
inline void ReportFigure(const std::string& name, double value) { Figures()[name] = value; }

// Set by a benchmark that runs in a child process of its own: answers the process's exit code.
using ChildRun = int (*)(const std::string& argument);
inline std::map<std::string, ChildRun>& ChildRuns() {
  static std::map<std::string, ChildRun> runs;
  return runs;
}
