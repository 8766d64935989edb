#include <QAbstractButton>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <cstdio>
#include <vector>

#include "harness.h"
#include "join_page_env.h"
#include "ui/desktop/view/join_meeting_dialog.h"
#include "ui/desktop/view/qf_history_list_widget.h"
#include "widget_kit/meeting_code_edit.h"
#include "widget_kit/qf_label.h"

// The meeting-code history popup with 10, 1,000 and 10,000 entries: a click on the history
// arrow of the open join page until the popup has painted its last row (the clean row), in
// milliseconds. The sizes take turns round by round.

namespace {

constexpr int kRounds = 15;
constexpr int kSizes[] = {10, 1000, 10000};

class PaintedOnce : public QObject {
 public:
  explicit PaintedOnce(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~PaintedOnce() override {
    if (widget_) widget_->removeEventFilter(this);
  }
  bool painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::Paint) painted_ = true;
    return false;
  }

 private:
  QPointer<QWidget> widget_;
  bool painted_ = false;
};

// Runs events until |painted| saw its paint; false after a minute.
bool WaitFor(const PaintedOnce& painted) {
  QElapsedTimer timer;
  timer.start();
  while (!painted.painted()) {
    if (timer.elapsed() > 60000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// Scroll steps of an open popup (three rows, as a wheel step), each until the rows are
// painted again; in milliseconds.
void ScrollSteps(join_meeting::QFHistoryListWidget* popup, std::vector<double>* samples) {
  QScrollBar* bar = popup->list()->verticalScrollBar();
  for (int step = 0; step < 20 && bar->value() < bar->maximum(); ++step) {
    PaintedOnce painted(popup->list()->viewport());
    const double start = bench::NowSeconds();
    bar->setValue(bar->value() + 3 * join_meeting::QFHistoryListWidget::kRowHeight);
    if (!WaitFor(painted)) return;
    samples->push_back((bench::NowSeconds() - start) * 1e3);
  }
}

// Milliseconds from the click to the popup's paint; -1 when it never paints. With
// |scroll_samples|, the open popup is scrolled too.
double OpenPopupMs(bench::OurPage& page, std::vector<double>* scroll_samples) {
  join_meeting::JoinMeetingDialog* dialog = page.dialog();
  if (!dialog) return -1;
  QAbstractButton* arrow = dialog->meeting_code_edit()->GetArrowDownButton();
  const double start = bench::NowSeconds();
  QTest::mouseClick(arrow, Qt::LeftButton);
  join_meeting::QFHistoryListWidget* popup = dialog->history_list();
  if (!popup) return -1;
  // The clean row is the popup's last child: painted last.
  PaintedOnce painted(popup->label());
  if (!WaitFor(painted)) return -1;
  const double ms = (bench::NowSeconds() - start) * 1e3;
  if (scroll_samples) ScrollSteps(popup, scroll_samples);
  // The arrow closes an open popup.
  QTest::mouseClick(arrow, Qt::LeftButton);
  bench::Flush();
  return ms;
}

void HistoryPopup() {
  bench::PageEnvironment environment;
  bench::QuietStdout quiet;
  bench::OurPage page;
  if (!page.Show()) {
    bench::RecordRefusal("history_popup_open", "the page never painted");
    return;
  }
  std::vector<double> samples[3];
  std::vector<double> scroll_samples;
  for (int round = -1; round < kRounds; ++round) {
    for (int turn = 0; turn < 3; ++turn) {
      const int size = (round + 3 + turn) % 3;
      bench::SetHistoryEntries(kSizes[size]);
      bench::Flush();
      const bool largest = size == 2 && round >= 0;
      const double ms = OpenPopupMs(page, largest ? &scroll_samples : nullptr);
      if (ms < 0) {
        bench::RecordRefusal("history_popup_open", "the popup never painted");
        page.Close();
        return;
      }
      // Round -1 warms the popup's first use.
      if (round >= 0) samples[size].push_back(ms);
    }
  }
  page.Close();
  bench::SetHistoryEntries(5);
  double medians[3];
  for (int size = 0; size < 3; ++size) {
    const bench::Spread spread = bench::SpreadOf(samples[size]);
    medians[size] = spread.median;
    char note[160];
    std::snprintf(note, sizeof note, "%.2f ms [%.2f, %.2f] over %d opens: click until painted",
                  spread.median, spread.q1, spread.q3, kRounds);
    bench::RecordFigure("history_popup_open_" + std::to_string(kSizes[size]), spread.median, "ms",
                        note);
  }
  const bench::Spread scroll = bench::SpreadOf(scroll_samples);
  char note[160];
  std::snprintf(note, sizeof note,
                "%.2f ms [%.2f, %.2f] over %zu steps of three rows, until painted", scroll.median,
                scroll.q1, scroll.q3, scroll_samples.size());
  bench::RecordFigure("history_popup_scroll_step_10000", scroll.median, "ms", note);
  bench::RecordFigure("history_popup_growth", medians[2] / (10 * medians[1]), "x",
                      "the 10,000-entry open over ten times the 1,000-entry open; 1 is linear");
}
ORVANE_BENCHMARK("history_popup", HistoryPopup);

}  // namespace
