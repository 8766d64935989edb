/*
 * Times a synthetic left click on two labels of one open page, from the press until a single
 * processEvents pass returns, and records each label's median with its quartiles. Both labels
 * belong to the same page, so it has to be shown before their pointers are taken and stay open
 * until the last sample.
 */
#include <QTest>
#include <cstdio>
#include <vector>

#include "harness.h"
#include "join_page_env.h"
#include "ui/desktop/view/join_meeting_dialog.h"
#include "widget_kit/qf_label.h"

// A click on the join page's link labels, until the events it caused are handled: the
// audio-detect link has no pressed look, the beauty-preview link has one.

namespace {

constexpr int kClicks = 41;

double ClickMs(QFLabel* label) {
  const double start = bench::NowSeconds();
  QTest::mouseClick(label, Qt::LeftButton);
  QCoreApplication::processEvents();
  return (bench::NowSeconds() - start) * 1e3;
}

void LinkLabelClick() {
  bench::PageEnvironment environment;
  bench::QuietStdout quiet;
  bench::OurPage page;
  if (!page.Show() || !page.dialog()) {
    bench::RecordRefusal("link_label_click", "the page never painted");
    return;
  }
  struct Link {
    const char* name;
    QFLabel* label;
  } links[] = {{"link_label_click", page.dialog()->audio_detect_label()},
               {"link_label_click_pressed_look", page.dialog()->preview_beauty_label()}};
  for (const Link& link : links) {
    // This first click's time is dropped, so one-time work on the label's first click stays out of
    // the 41 samples.
    ClickMs(link.label);
    std::vector<double> samples;
    for (int i = 0; i < kClicks; ++i) samples.push_back(ClickMs(link.label));
    const bench::Spread spread = bench::SpreadOf(samples);
    char note[160];
    std::snprintf(note, sizeof note, "%.3f ms [%.3f, %.3f] a click and the events it causes",
                  spread.median, spread.q1, spread.q3);
    bench::RecordFigure(link.name, spread.median, "ms", note);
  }
  page.Close();
}
ORVANE_BENCHMARK("link_label_click", LinkLabelClick);

}  // namespace
