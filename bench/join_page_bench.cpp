/*
 * Measures how long the join page takes to appear and how much heap it adds, and records the
 * results with the harness. The page types are template arguments with a common set of methods, so
 * the same timing and heap code serves ours and the baselines. The pixel check and the first open
 * run in child processes, registered by name here and started by the benchmarks that need their
 * answers. Each function that opens pages creates a PageEnvironment before them, because Show
 * waits on the paint spy that the environment installs.
 */
#include <malloc.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "harness.h"
#include "join_page_env.h"
#include "ui/desktop/view/join_meeting_dialog.h"
#include "widget_kit/meeting_code_edit.h"
#include "widget_kit/qf_line_edit.h"

// The join page against two baselines:
// - the same look (the join dialog built directly, no controller, view or view model): what
//   the module's own machinery costs; the bench refuses to report when the two differ by a
//   pixel, so the baseline cannot drift into doing less;
// - a plain-Qt page of the same tree (no style sheets, fonts, colours, images): what the
//   look costs.
// Every figure comes from paired rounds; the first open of a process runs in fresh child
// processes, one per sample.

namespace {

// With 41 samples the quartiles and the median fall exactly on sorted indices 10, 20 and 30,
// without interpolation. With 31 the median is index 15 and the quartiles lie halfway between two
// samples.
constexpr int kRounds = 41;
constexpr int kProcessesPerSide = 31;

// One sample: the seconds |show| takes, in milliseconds; -1 when the window never painted.
template <class Page>
double TimedShowMs(Page& page) {
  // The clock covers Show alone, which returns once the window is painted or the wait gives up.
  // The -1 of a failed show makes ComparePaired refuse the comparison.
  const double start = bench::NowSeconds();
  const bool painted = page.Show();
  const double ms = (bench::NowSeconds() - start) * 1e3;
  return painted ? ms : -1;
}

// Makes a sampler that uses a new page for each sample. The page object is constructed and closed
// outside the clock, but the baselines create their widgets inside Show, so building them is
// timed.
template <class Page>
bench::SampleFn BuildAndShow() {
  return [] {
    bench::QuietStdout quiet;
    Page page;
    const double ms = TimedShowMs(page);
    page.Close();
    return ms;
  };
}

// A built page shown again after a hide.
template <class Page>
bench::SampleFn Reshow(Page& page) {
  // Captures the page by reference, so it must outlive the sampler. Hiding happens before
  // TimedShowMs starts its clock.
  return [&page] {
    bench::QuietStdout quiet;
    page.Hide();
    return TimedShowMs(page);
  };
}

// ---- the pixel check ----

enum class LookState { kAtRest, kWithText, kFocused };
// Indexed by the number of the LookState, so both lists must keep the same order.
constexpr const char* kStateNames[] = {"at rest", "with text", "focused"};

// Feeds the same input to either look, so that a difference in the grabs comes from the page and
// not from its content.
void PutInState(join_meeting::JoinMeetingDialog* dialog, LookState state) {
  if (!dialog) return;
  QLineEdit* code = dialog->meeting_code_edit()->GetLineEdit();
  QLineEdit* nickname = dialog->nickname_edit()->GetLineEdit();
  switch (state) {
    case LookState::kAtRest:
      break;
    case LookState::kWithText:
      // Moves the cursor to the end first, so the digit is appended to the code already there.
      QTest::keyClick(code, Qt::Key_End);
      QTest::keyClicks(code, QStringLiteral("4"));
      // Selects the whole name, so the typed one replaces it.
      QTest::keyClick(nickname, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(nickname, QStringLiteral("Grace Hopper"));
      break;
    case LookState::kFocused:
      dialog->activateWindow();
      nickname->setFocus(Qt::TabFocusReason);
      break;
  }
  // Lets queued updates from the input finish before the window is grabbed.
  bench::Flush();
}

// Builds a fresh page for each grab, so no state carries over from the one before. The image stays
// null when the page never painted, which DifferingPixels turns into -1.
template <class Page>
QImage Grab(LookState state) {
  bench::QuietStdout quiet;
  Page page;
  QImage image;
  if (page.Show()) {
    PutInState(page.dialog(), state);
    // DifferingPixels reads rows as QRgb, which needs this 32-bit layout.
    image = page.window()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  }
  page.Close();
  return image;
}

// Answers -1 when an image is missing or the sizes differ. That is not zero, so LooksDiffer counts
// it as a difference.
int64_t DifferingPixels(const QImage& a, const QImage& b) {
  if (a.isNull() || b.isNull() || a.size() != b.size()) return -1;
  int64_t differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* line_a = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* line_b = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) differing += line_a[x] != line_b[x];
  }
  return differing;
}

// In a process of its own (the scale is fixed at start-up): both looks in each state.
int ChildPixels(const std::string&) {
  bench::PageEnvironment environment;
  // A text cursor that blinks would make two grabs differ.
  QApplication::setCursorFlashTime(0);
  for (int i = 0; i < 3; ++i) {
    const auto state = static_cast<LookState>(i);
    const QImage ours = Grab<bench::OurPage>(state);
    const QImage same = Grab<bench::SameLookPage>(state);
    // Written after both grabs have returned, when their QuietStdout has put standard output back.
    bench::ChildAnswer("differing_" + std::to_string(i),
                       static_cast<double>(DifferingPixels(ours, same)));
    bench::ChildAnswer("pixels_" + std::to_string(i),
                       static_cast<double>(ours.width()) * ours.height());
  }
  return 0;
}
// Registered during static initialisation, so the name is known when main calls MaybeRunChild.
const bool kPixelsRegistered = bench::RegisterChild("pixels", &ChildPixels);

// Answers an empty string when both looks match at scales 1 and 2, else what differs.
std::string LooksDiffer() {
  std::string differences;
  for (const char* scale : {"1", "2"}) {
    auto answers = bench::RunChild("pixels", "", {std::string("QT_SCALE_FACTOR=") + scale});
    if (!answers) return std::string("the pixel check failed at scale ") + scale;
    for (int i = 0; i < 3; ++i) {
      const double differing = (*answers)["differing_" + std::to_string(i)];
      // Zero differences are not enough: a missing key also reads as 0 from the map. Requiring a
      // positive pixel count keeps an absent or empty grab from passing as a match.
      if (differing == 0 && (*answers)["pixels_" + std::to_string(i)] > 0) continue;
      char line[160];
      std::snprintf(line, sizeof line, "%s%s at scale %s: %.0f pixels differ",
                    differences.empty() ? "" : "; ", kStateNames[i], scale, differing);
      differences += line;
    }
  }
  return differences;
}

void VsSameLook() {
  bench::PageEnvironment environment;
  // The looks are checked before any timing, so a mismatch costs no measuring rounds and leaves no
  // ratio in the report.
  if (const std::string differences = LooksDiffer(); !differences.empty()) {
    bench::RecordRefusal("join_page_vs_same_look", "the looks differ: " + differences);
    return;
  }
  // One unmeasured round each: first-use costs belong to the first-open figures.
  BuildAndShow<bench::OurPage>()();
  BuildAndShow<bench::SameLookPage>()();
  bench::ComparePaired("join_page_vs_same_look", kRounds, BuildAndShow<bench::OurPage>(),
                       BuildAndShow<bench::SameLookPage>(), "ms",
                       "build and show until painted, in a warm process; the looks match to "
                       "the pixel at rest, with text and focused, at scales 1 and 2");
}
ORVANE_BENCHMARK("join_page_vs_same_look", VsSameLook);

void VsPlainQt() {
  bench::PageEnvironment environment;
  // These two runs are thrown away, as in VsSameLook. There is no pixel check, since the plain
  // page is expected to look different.
  BuildAndShow<bench::OurPage>()();
  BuildAndShow<bench::PlainQtPage>()();
  bench::ComparePaired("join_page_vs_plain_qt", kRounds, BuildAndShow<bench::OurPage>(),
                       BuildAndShow<bench::PlainQtPage>(), "ms",
                       "build and show until painted, in a warm process; the plain page has "
                       "no style sheets, fonts, colours or images: the ratio is the look's");
}
ORVANE_BENCHMARK("join_page_vs_plain_qt", VsPlainQt);

void ReshowBench() {
  bench::PageEnvironment environment;
  // The samplers silence output again inside this scope. That nests, because each QuietStdout
  // restores the descriptor it found.
  bench::QuietStdout quiet;
  bench::OurPage ours;
  bench::PlainQtPage plain;
  if (!ours.Show() || !plain.Show()) {
    bench::RecordRefusal("join_page_reshow", "a page never painted");
    return;
  }
  // Both pages stay built through all rounds; their first show, above, is not measured.
  bench::ComparePaired("join_page_reshow", kRounds, Reshow(ours), Reshow(plain), "ms",
                       "show of a built page after a hide, until painted");
  ours.Close();
  plain.Close();
}
ORVANE_BENCHMARK("join_page_reshow", ReshowBench);

// ---- the first open of a process ----

// "<fresh|running>:<ours|same_look>": one first open, after warming fonts and style when
// running. Answers "open_ms" and, when running, "warm_ms".
int ChildFirstOpen(const std::string& argument) {
  // "running:ours" gives mode "running" and side "ours". A side other than "ours" opens the same
  // look.
  const size_t colon = argument.find(':');
  const std::string mode = argument.substr(0, colon);
  const std::string side = colon == std::string::npos ? "" : argument.substr(colon + 1);
  bench::PageEnvironment environment;
  // Must be answered before the QuietStdout below, which would send the line to the null device.
  if (mode == "running") bench::ChildAnswer("warm_ms", bench::WarmFontsAndStyle() * 1e3);
  double ms = -1;
  {
    bench::QuietStdout quiet;
    if (side == "ours") {
      bench::OurPage page;
      ms = TimedShowMs(page);
      page.Close();
    } else {
      bench::SameLookPage page;
      ms = TimedShowMs(page);
      page.Close();
    }
  }
  // Exit code 1 makes RunChild answer nothing, and FirstOpen then refuses this mode.
  if (ms < 0) return 1;
  bench::ChildAnswer("open_ms", ms);
  return 0;
}
const bool kFirstOpenRegistered = bench::RegisterChild("first_open", &ChildFirstOpen);

void FirstOpen() {
  for (const char* mode : {"running", "fresh"}) {
    const std::string name = std::string("join_page_first_open_") + mode;
    // Filled by hand, since each pair needs two child processes and a failed one must stop the
    // whole mode.
    bench::Comparison comparison{name,
                                 "ms",
                                 std::string(mode) == std::string("running")
                                     ? "first open in a fresh process whose fonts and style are "
                                       "warm already, against the same look"
                                     : "first open in a fresh process, font start-up included, "
                                       "against the same look",
                                 {},
                                 {},
                                 {}};
    std::vector<double> warm_ms;
    bool failed = false;
    for (int round = 0; round < kProcessesPerSide && !failed; ++round) {
      double sides[2] = {0, 0};
      for (int turn = 0; turn < 2; ++turn) {
        // Alternate who goes first.
        const int side = (round + turn) % 2;
        auto answers =
            bench::RunChild("first_open", std::string(mode) + (side == 0 ? ":ours" : ":same_look"));
        if (!answers || !answers->count("open_ms")) {
          failed = true;
          break;
        }
        sides[side] = (*answers)["open_ms"];
        // Both sides warm up in the same way before they open a page, so their readings are
        // pooled: up to 62 over 31 rounds.
        if (answers->count("warm_ms")) warm_ms.push_back((*answers)["warm_ms"]);
      }
      if (failed) break;
      comparison.ours.push_back(sides[0]);
      comparison.baseline.push_back(sides[1]);
      comparison.ratios.push_back(sides[0] / sides[1]);
    }
    if (failed) {
      bench::RecordRefusal(name, "a child process failed");
      // Refuses this mode alone; the loop goes on with the other.
      continue;
    }
    bench::RecordComparison(comparison);
    // Empty in "fresh" mode, whose children send no "warm_ms", so the figure is recorded once.
    if (!warm_ms.empty()) {
      const bench::Spread warm = bench::SpreadOf(warm_ms);
      char note[200];
      std::snprintf(note, sizeof note,
                    "%.2f ms [%.2f, %.2f]: the first window with the page's fonts in a fresh "
                    "process; the fresh first open pays it, the running one does not",
                    warm.median, warm.q1, warm.q3);
      bench::RecordFigure("join_page_font_startup", warm.median, "ms", note);
    }
  }
}
ORVANE_BENCHMARK("join_page_first_open", FirstOpen);

// ---- heap ----

size_t AllocatedBytes() {
  const struct mallinfo2 info = mallinfo2();
  // Large blocks are mapped outside the arena and counted in hblkhd; without that term they would
  // be missed.
  return info.uordblks + info.hblkhd;
}

size_t BackingStoreBytes(QWidget* window) {
  QBackingStore* store = window ? window->backingStore() : nullptr;
  QPaintDevice* device = store ? store->paintDevice() : nullptr;
  // The cast below is valid only for a backing store that paints into a QImage; another kind
  // counts as 0 bytes.
  if (!device || device->devType() != QInternal::Image) return 0;
  return static_cast<size_t>(static_cast<QImage*>(device)->sizeInBytes());
}

// What one open page adds to the heap, without its window's backing store; in KiB.
template <class Page>
double HeapKib(size_t* backing_store) {
  bench::QuietStdout quiet;
  {
    // Opens one page first, so caches filled on first use are not charged to the samples.
    Page warm;
    warm.Show();
    warm.Close();
  }
  std::vector<double> samples;
  for (int i = 0; i < 7; ++i) {
    Page page;
    // Read after the page object is constructed, so the figure covers what Show allocates and not
    // the constructor's share.
    const size_t before = AllocatedBytes();
    page.Show();
    const size_t after = AllocatedBytes();
    const size_t store = BackingStoreBytes(page.window());
    if (backing_store) *backing_store = store;
    page.Close();
    // The sizes are unsigned, so the comparison must come before the subtraction or a small
    // |after| would wrap around. Before 1000, after 5000 and store 3000 give 1000 bytes; after
    // 3500 gives 0.
    const double added = after > before + store ? static_cast<double>(after - before - store) : 0;
    samples.push_back(added / 1024.0);
  }
  return bench::SpreadOf(samples).median;
}

void Heap() {
  bench::PageEnvironment environment;
  size_t store = 0;
  // Only this call passes |store|, which ends up holding the size from the last of the seven
  // samples.
  const double ours = HeapKib<bench::OurPage>(&store);
  const double same = HeapKib<bench::SameLookPage>(nullptr);
  const double plain = HeapKib<bench::PlainQtPage>(nullptr);
  bench::RecordFigure("join_page_heap", ours, "KiB",
                      "heap an open page adds in a warm process, its backing store left out");
  bench::RecordFigure("join_page_heap_same_look", same, "KiB");
  bench::RecordFigure("join_page_heap_plain_qt", plain, "KiB");
  bench::RecordFigure("join_page_backing_store", static_cast<double>(store) / 1024.0, "KiB",
                      "the window's backing store, which any window of that size has");
}
ORVANE_BENCHMARK("join_page_heap", Heap);

}  // namespace
