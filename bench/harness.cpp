/*
 * Keeps benchmarks, child entry points and results in one process-wide state, runs the benchmarks
 * that match a filter and prints what they recorded. Registration fills the lists, a running
 * benchmark adds comparisons, figures or refusals, and PrintReport reads them last. RunChild
 * starts this same executable again; there MaybeRunChild hands over to the registered function,
 * whose ChildAnswer lines the parent parses back into a map. The state has no lock, so
 * registering, running and recording belong on one thread.
 */
#include "harness.h"

#include <time.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace bench {

namespace {

struct Figure {
  std::string name;
  double value;
  std::string unit;
  std::string note;
};

struct State {
  std::vector<std::pair<std::string, BenchmarkFn>> benchmarks;
  std::map<std::string, ChildRun> children;
  std::vector<Comparison> comparisons;
  std::vector<Figure> figures;
  std::vector<std::pair<std::string, std::string>> refusals;
};

// Built on first call, so static initialisers in other source files can register whatever order
// they run in.
State& Get() {
  static State state;
  return state;
}

// Interpolates linearly between neighbours; |sorted| must be ascending. For {10, 20, 30, 40} and q
// = 0.25, at = 0.75, low = 0, high = 1, and the answer is 17.5.
double Quantile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0;
  const double at = q * static_cast<double>(sorted.size() - 1);
  const size_t low = static_cast<size_t>(at);
  // Keeps the upper index inside the vector when |low| is already the last element, as with a
  // single value.
  const size_t high = std::min(low + 1, sorted.size() - 1);
  return sorted[low] + (sorted[high] - sorted[low]) * (at - static_cast<double>(low));
}

}  // namespace

// Sorts its own copy, so the caller's samples stay in round order.
Spread SpreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return {Quantile(values, 0.5), Quantile(values, 0.25), Quantile(values, 0.75)};
}

bool ComparePaired(const std::string& name, int rounds, const SampleFn& ours,
                   const SampleFn& baseline, const std::string& unit, const std::string& note) {
  Comparison comparison{name, unit, note, {}, {}, {}};
  for (int round = 0; round < rounds; ++round) {
    double a = 0;
    double b = 0;
    // Alternate who goes first: neither side always runs after the other's leftovers.
    if (round % 2 == 0) {
      a = ours();
      b = baseline();
    } else {
      b = baseline();
      a = ours();
    }
    // A zero from ours is a valid sample, but the baseline is the divisor and must be above zero.
    // One bad round drops the rounds gathered so far, since |comparison| is local.
    if (a < 0 || b <= 0) {
      RecordRefusal(name, "a run failed");
      return false;
    }
    comparison.ours.push_back(a);
    comparison.baseline.push_back(b);
    // The ratio is taken within the round, so the reported median is not the ratio of the two
    // medians. Ours 2, 4, 9 against 1, 4, 3 gives ratios 2, 1, 3 and a median of 2, while the
    // medians would give 1.33.
    comparison.ratios.push_back(a / b);
  }
  RecordComparison(std::move(comparison));
  return true;
}

void RecordComparison(Comparison comparison) { Get().comparisons.push_back(std::move(comparison)); }

void RecordFigure(const std::string& name, double value, const std::string& unit,
                  const std::string& note) {
  Get().figures.push_back({name, value, unit, note});
}

void RecordRefusal(const std::string& name, const std::string& why) {
  Get().refusals.emplace_back(name, why);
}

bool PrintReport() {
  const State& state = Get();
  std::printf("Raw figures: median [first quartile, third quartile]\n");
  for (const Comparison& c : state.comparisons) {
    const Spread ours = SpreadOf(c.ours);
    const Spread base = SpreadOf(c.baseline);
    const Spread ratio = SpreadOf(c.ratios);
    std::printf(
        "  %-32s %zu rounds  ours %.4g %s [%.4g, %.4g]  baseline %.4g %s [%.4g, %.4g]"
        "  ratio %.3f [%.3f, %.3f]\n",
        c.name.c_str(), c.ratios.size(), ours.median, c.unit.c_str(), ours.q1, ours.q3, base.median,
        c.unit.c_str(), base.q1, base.q3, ratio.median, ratio.q1, ratio.q3);
    if (!c.note.empty()) std::printf("  %-32s %s\n", "", c.note.c_str());
  }
  for (const Figure& f : state.figures) {
    if (!f.note.empty()) std::printf("  %-32s %s\n", f.name.c_str(), f.note.c_str());
  }
  for (const auto& [name, why] : state.refusals) {
    std::printf("  %-32s NOT REPORTED: %s\n", name.c_str(), why.c_str());
  }
  std::printf("\n");
  for (const Comparison& c : state.comparisons) {
    std::printf("%s: %.3f\n", c.name.c_str(), SpreadOf(c.ratios).median);
  }
  std::printf("\n");
  for (const Figure& f : state.figures) {
    // Precision shrinks as the value grows: 3.14159 prints as 3.14, 42.51 as 42.5 and 1234.6 as
    // 1235.
    std::printf("%s: %.*f %s\n", f.name.c_str(), f.value < 10 ? 2 : (f.value < 100 ? 1 : 0),
                f.value, f.unit.c_str());
  }
  std::fflush(stdout);
  return state.refusals.empty();
}

bool Register(const char* name, BenchmarkFn fn) {
  Get().benchmarks.emplace_back(name, fn);
  return true;
}

void RunAll(const std::string& filter) {
  for (const auto& [name, fn] : Get().benchmarks) {
    if (!filter.empty() && name.find(filter) == std::string::npos) continue;
    std::fprintf(stderr, "running %s\n", name.c_str());
    fn();
  }
}

bool RegisterChild(const char* name, ChildRun run) {
  // A second registration under the same name replaces the first, unlike benchmarks, which are
  // appended.
  Get().children[name] = run;
  return true;
}

std::optional<std::map<std::string, double>> RunChild(const std::string& name,
                                                      const std::string& argument,
                                                      const std::vector<std::string>& environment) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const std::string& entry : environment) {
    const size_t eq = entry.find('=');
    // Splits at the first '=', so the value may contain more of them. An entry without one becomes
    // a variable with an empty value. An inherited variable of the same name is replaced.
    env.insert(QString::fromStdString(entry.substr(0, eq)),
               QString::fromStdString(eq == std::string::npos ? "" : entry.substr(eq + 1)));
  }
  child.setProcessEnvironment(env);
  // The offscreen platform's complaints are no figures.
  child.setStandardErrorFile(QProcess::nullDevice());
  child.start(QCoreApplication::applicationFilePath(),
              {QString::fromStdString("--child=" + name + ":" + argument)});
  // A child gets 60 seconds. After a timeout the QProcess destructor kills it on return.
  if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit ||
      child.exitCode() != 0) {
    return std::nullopt;
  }
  std::map<std::string, double> answers;
  const QStringList lines = QString::fromLatin1(child.readAllStandardOutput())
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (const QString& line : lines) {
    const QStringList parts = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool ok = false;
    // Lines that are not exactly a key and a number are skipped, so other output does not spoil
    // the answers; a repeated key keeps its last value.
    const double value = parts.size() == 2 ? parts[1].toDouble(&ok) : 0.0;
    if (ok) answers[parts[0].toStdString()] = value;
  }
  return answers;
}

std::optional<int> MaybeRunChild(int argc, char** argv) {
  const std::string prefix = "--child=";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind(prefix, 0) != 0) continue;
    const std::string rest = arg.substr(prefix.size());
    // Only the first colon separates: "first_open:running:ours" runs "first_open" with the
    // argument "running:ours".
    const size_t colon = rest.find(':');
    auto run = Get().children.find(rest.substr(0, colon));
    // The non-zero exit code makes RunChild in the parent answer nothing.
    if (run == Get().children.end()) return 2;
    return run->second(colon == std::string::npos ? std::string() : rest.substr(colon + 1));
  }
  return std::nullopt;
}

void ChildAnswer(const std::string& key, double value) {
  std::printf("%s %.6f\n", key.c_str(), value);
  // Pushes the line out now, while standard output still leads to the parent.
  std::fflush(stdout);
}

double NowSeconds() {
  timespec now{};
  // Unaffected by changes to the system's date; only the difference of two readings means
  // something.
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ThreadCpuSeconds() {
  timespec now{};
  // Counts the calling thread alone, so both readings of an interval must come from the same
  // thread.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace bench
