#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

#include "base/variant/variant.h"

class QWidget;

namespace join_meeting {
class JoinMeetingDialog;
class JoinMeetingQTController;
}  // namespace join_meeting

// What the join page benchmarks share: a host (texts, a view model that publishes what the
// join view model publishes), our page opened through its controller, the same look built
// directly from the dialog with no view or view model, and a plain-Qt page of the same tree.

namespace bench {

// While it lives: the bench's presenter (the page's texts), a silent log sink and the paint
// spy that WaitPainted reads. The previous presenter and sink come back afterwards.
class PageEnvironment {
 public:
  PageEnvironment();
  ~PageEnvironment();
  PageEnvironment(const PageEnvironment&) = delete;
  PageEnvironment& operator=(const PageEnvironment&) = delete;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

// The history the bench view model publishes from now on (|entries| items), and to a view
// attached already.
void SetHistoryEntries(int entries);

// The page's view model: the bench's (publishes a fixed state) or the module's own.
enum class PageViewModel { kBench, kModule };
void SetPageViewModel(PageViewModel kind);

// Paints are counted while a PageEnvironment lives: take a mark, act, then wait
// until |window| is exposed and has been painted after the mark (false after |timeout_ms|).
uint64_t PaintMark();
bool WaitPainted(QWidget* window, uint64_t since, int timeout_ms = 10000);
// Runs posted events and deferred deletions.
void Flush();

// Our join page, opened through its controller as the host opens it.
class OurPage {
 public:
  OurPage();
  ~OurPage();
  // "show" until the window is painted; false when it never is.
  bool Show();
  // The window is hidden, not closed: the next Show shows the built page again.
  void Hide();
  void Close();
  QWidget* window() const;
  join_meeting::JoinMeetingDialog* dialog() const;

 private:
  std::shared_ptr<join_meeting::JoinMeetingQTController> controller_;
};

// The same look: the join dialog built directly and given the same state the view gives it.
class SameLookPage {
 public:
  bool Show();
  void Close();
  QWidget* window() const;
  join_meeting::JoinMeetingDialog* dialog() const { return dialog_.data(); }

 private:
  QPointer<join_meeting::JoinMeetingDialog> dialog_;
};

// The same widget tree in plain Qt widgets: no style sheets, fonts, colours or images.
class PlainQtPage {
 public:
  bool Show();
  void Hide();
  void Close();
  QWidget* window() const { return dialog_.data(); }

 private:
  QPointer<QWidget> dialog_;
};

// Shows and paints, then closes, a window with a label in each font the page uses, under a
// style sheet: what a running host has warmed already. Answers the seconds it took.
double WarmFontsAndStyle();

// The page's destructor writes a line to standard output; it must not land in the figures.
class QuietStdout {
 public:
  QuietStdout();
  ~QuietStdout();
  QuietStdout(const QuietStdout&) = delete;
  QuietStdout& operator=(const QuietStdout&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace bench
