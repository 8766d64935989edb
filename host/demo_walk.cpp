/*
 * Drives the demo through the real pages in two ways: DemoWalk opens a list of pages in turn and
 * captures each, while DemoRoad acts out one join or rejoin with typed text and clicks until a
 * target page appears. Neither blocks; each step arms a one-shot timer for the next and returns to
 * the event loop. The timers use timers_ as their context, so pending steps, which hold a bare
 * this, are dropped once it is destroyed. Both report their end through a callback.
 */
#include "host/demo_walk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdio>
#include <utility>

#include "base/log/log.h"
#include "framework/module/navigator.h"
#include "host/demo_typing.h"
#include "host/printable_text.h"

namespace orvane_host {

using base::variant::Variant;
namespace fm = framework::module;

namespace {

// Lets nested page parameters be written as one expression in the step table below.
Variant Params(std::initializer_list<std::pair<const std::string, Variant>> items) {
  Variant params = Variant::MakeMap();
  for (const auto& [key, value] : items) params.Set(key, value);
  return params;
}

}  // namespace

// The tour in visiting order. The name ends up in the screenshot's file name and the URI both
// opens and closes the page, so a name must be fit for a file name. Built on first use; callers
// get a reference to the shared list.
const std::vector<DemoStep>& DemoSteps() {
  static const std::vector<DemoStep> steps = {
      {"join", "orvane://page/premeeting/join", Variant()},
      {"select_join_mode", "orvane://page/premeeting/select_join_mode",
       Params({{"meeting_id", 1001}, {"enable_select_multi", true}, {"disable_reason", ""}})},
      {"select_join_account", "orvane://page/premeeting/select_join_account",
       Params({{"meeting_code", "100100100"}, {"meeting_id", "1001"}, {"pstn_join_type", 1}})},
      {"web_activity_card", "orvane://page/meeting_web_activity_card",
       Params({{"account_token", Variant{{"account_name", "Jordan Lee"},
                                         {"identity_type", "id_email"},
                                         {"is_login", 1},
                                         {"is_same_user", 2}}},
               {"meeting_item", Variant{{"meeting_url", "https://meet.quor.example/w/2002"}}},
               {"district", 0}})},
      {"change_nickname", "orvane://page/user_change_nickname", Variant()},
      {"warmup_media", "orvane://page/warmup_media",
       Params({{"meeting_id", 3003}, {"meeting_code", "300300300"}})},
      // A delay longer than the tour's visit: the page is shown, not rejoined.
      {"disaster_recovery", "orvane://page/disaster_recovery",
       Params({{"router_params",
                Params({{"disaster_recovery_dialog",
                         Params({{"title", "The meeting was interrupted. Rejoining shortly"},
                                 {"meeting_subject", "Weekly sync"},
                                 {"meeting_start_time", int64_t{1767002400}},
                                 {"meeting_code", "100100100"},
                                 {"delay_join_time", 600000}})}})}})},
  };
  return steps;
}

DemoWalk::DemoWalk(std::vector<DemoStep> steps, QString screenshot_dir, Capture capture,
                   std::function<void()> done)
    : steps_(std::move(steps)),
      screenshot_dir_(std::move(screenshot_dir)),
      capture_(std::move(capture)),
      done_(std::move(done)) {}

// A folder that cannot be made does not stop the tour: clearing the path is what turns captures
// off in FinishStep. A folder that already exists counts as success.
void DemoWalk::Start() {
  if (!screenshot_dir_.isEmpty() && !QDir().mkpath(screenshot_dir_)) {
    std::fprintf(stderr, "demo: cannot create %s; no screenshots\n",
                 EscapeControlCharacters(screenshot_dir_.toStdString()).c_str());
    BASE_LOG(base::log::kLevelWarning) << "demo: cannot create " << screenshot_dir_.toStdString();
    screenshot_dir_.clear();
  }
  RunStep(0);
}

// The index is the tour's whole position: each step passes on index + 1, and the first index past
// the end reports completion. An empty list therefore completes straight from Start.
void DemoWalk::RunStep(size_t index) {
  if (index >= steps_.size()) {
    BASE_LOG(base::log::kLevelInfo)
        << "demo: done, " << skipped_ << " of " << steps_.size() << " pages skipped";
    if (done_) done_();
    return;
  }
  const DemoStep& step = steps_[index];
  BASE_LOG(base::log::kLevelInfo) << "demo step " << index + 1 << ": " << step.uri;
  auto future =
      fm::Navigator::Of(fm::Navigator::application_context, 1).Push(step.uri, step.params);
  // Only an error known right after the push is looked at. The page is then skipped and counted,
  // and the tour goes on.
  if (future.HasError()) {
    ++skipped_;
    std::fprintf(stderr, "demo: cannot open %s, skipped\n", step.uri.c_str());
    BASE_LOG(base::log::kLevelWarning) << "demo: cannot open " << step.uri << ", skipped";
    // Goes through the event loop instead of calling RunStep directly, so a run of failing pages
    // does not nest calls.
    QTimer::singleShot(0, timers_.get(), [this, index] { RunStep(index + 1); });
    return;
  }
  // Gives the page kSettleMs to appear and fill in before it is captured and closed.
  QTimer::singleShot(kSettleMs, timers_.get(), [this, index] { FinishStep(index); });
}

void DemoWalk::FinishStep(size_t index) {
  const DemoStep& step = steps_[index];
  if (!screenshot_dir_.isEmpty() && capture_) {
    // Numbered from 1 and padded to two digits so that files sort in tour order: index 4,
    // change_nickname, gives 05-change_nickname.png.
    QString path = QDir(screenshot_dir_)
                       .filePath(QString("%1-%2.png")
                                     .arg(index + 1, 2, 10, QChar('0'))
                                     .arg(QString::fromStdString(step.name)));
    // A failed capture is only reported; the page is still closed and the tour continues.
    if (capture_(step.uri, path)) {
      std::fprintf(stderr, "demo: saved %s\n", qPrintable(path));
    } else {
      std::fprintf(stderr, "demo: no window to capture for %s\n", step.uri.c_str());
    }
  }
  // Closing is posted by the navigator; the next page opens on a later turn.
  fm::Dispatcher::GetInstance()->Finish(step.uri);
  QTimer::singleShot(0, timers_.get(), [this, index] { RunStep(index + 1); });
}

}  // namespace orvane_host

namespace orvane_host {

namespace {

// The named widget may be the line edit itself or a wrapper around one, and both are accepted.
// Null comes back for a null window, an unknown name or a wrapper without a line edit, so callers
// check before typing.
QLineEdit* InnerLineEdit(QWidget* window, const char* name) {
  QWidget* field = window ? window->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
  if (!field) return nullptr;
  if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit;
  return field->findChild<QLineEdit*>();
}

}  // namespace

// Returns the window, not the child. Both must be visible, so a hidden page that still holds a
// child of that name is passed over.
QWidget* FindWindowWithChild(const QString& object_name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    auto* child = window->findChild<QWidget*>(object_name);
    if (child && child->isVisible()) return window;
  }
  return nullptr;
}

DemoRoad::DemoRoad(Target target, QString screenshot_dir, FindPage find_page,
                   std::function<void(bool)> done)
    : target_(std::move(target)),
      screenshot_dir_(std::move(screenshot_dir)),
      find_page_(std::move(find_page)),
      done_(std::move(done)) {}

// Starts the join road: open the page, wait until its Join button is visible, then type. Later
// stages are chained from the callbacks, and each failure ends in Finish(false).
void DemoRoad::Start() {
  if (!screenshot_dir_.isEmpty() && !QDir().mkpath(screenshot_dir_)) screenshot_dir_.clear();
  auto future = fm::Navigator::Of(fm::Navigator::application_context, 1).Push(kJoinUri, Variant());
  if (future.HasError()) {
    Say("cannot open the join page");
    Finish(false);
    return;
  }
  WaitFor(
      "the join page", [] { return FindWindowWithChild(QStringLiteral("join_button")); },
      [this](QWidget* page) { TypeAndJoin(page); });
}

// The rejoin road types and clicks nothing: it opens the recovery page and waits for the page to
// rejoin by itself. It looks for kInMeetingUri and not the target's arrive_uri, but Arrived still
// takes the report and file name from the target's arrive_name.
void DemoRoad::StartRejoin(Variant page_params) {
  if (!screenshot_dir_.isEmpty() && !QDir().mkpath(screenshot_dir_)) screenshot_dir_.clear();
  auto future = fm::Navigator::Of(fm::Navigator::application_context, 1)
                    .Push(kDisasterRecoveryUri, page_params);
  if (future.HasError()) {
    Say("cannot open the disaster-recovery page");
    Finish(false);
    return;
  }
  // Read from the same nested parameters the page gets, and used only for the progress line.
  const std::string code = page_params.Get("router_params")
                               .Get("disaster_recovery_dialog")
                               .GetString("meeting_code");
  WaitFor(
      "the disaster-recovery page",
      [] {
        // Once its texts are in: they arrive a turn after the window.
        QWidget* page = FindWindowWithChild(QStringLiteral("disaster_bg_image"));
        auto* leave = page ? page->findChild<QLabel*>(QStringLiteral("LeaveBtn")) : nullptr;
        return leave && !leave->text().isEmpty() ? page : nullptr;
      },
      [this, code](QWidget* page) {
        Say("disaster-recovery page open, rejoining " + code + " after the delay");
        Save(page, "disaster_recovery");
        // A new wait with its own full time limit, counted from when the texts are in, so the
        // page's rejoin delay has to fit within kStepTimeoutMs.
        WaitFor(
            "the in-meeting page", [this] { return find_page_(kInMeetingUri); },
            [this](QWidget* in_meeting) { Arrived(in_meeting); });
      });
}

// Tries ready at once, in the caller's turn, and then every kPollMs. On success next takes over
// the road; on timeout the road ends here, so callers need no failure path of their own.
void DemoRoad::WaitFor(const std::string& what, std::function<QWidget*()> ready,
                       std::function<void(QWidget*)> next, int waited_ms) {
  if (QWidget* widget = ready()) {
    next(widget);
    return;
  }
  // Comes after ready, so a widget that shows up by the last poll still counts. waited_ms adds up
  // the poll intervals, not measured time, so a busy event loop can stretch the real wait.
  if (waited_ms >= kStepTimeoutMs) {
    Say("gave up waiting for " + what);
    Finish(false);
    return;
  }
  QTimer::singleShot(kPollMs, timers_.get(),
                     [this, what, ready = std::move(ready), next = std::move(next), waited_ms] {
                       // The lambda is not mutable, so ready and next are copied into the next
                       // round; whatever they capture has to be copyable.
                       WaitFor(what, ready, next, waited_ms + kPollMs);
                     });
}

void DemoRoad::TypeAndJoin(QWidget* join_page) {
  Say("join page open");
  QLineEdit* code = InnerLineEdit(join_page, "meeting_code_edit");
  QLineEdit* nickname = InnerLineEdit(join_page, "nickname_edit");
  auto* join = join_page->findChild<QAbstractButton*>(QStringLiteral("join_button"));
  // All three widgets are checked before any key is sent, so a page that lacks one is left
  // untouched.
  if (!code || !nickname || !join) {
    Say("the join page lacks its code field, nickname field or Join button");
    Finish(false);
    return;
  }
  join_page->activateWindow();
  // Whatever the page filled in goes first, as a user would clear it.
  QTest::keyClick(code, Qt::Key_A, Qt::ControlModifier);
  // Ctrl+A has selected the old text, so a single Backspace empties the field.
  QTest::keyClick(code, Qt::Key_Backspace);
  TypeText(code, QString::fromStdString(target_.meeting_code));
  Say("typed meeting code " + target_.meeting_code);
  QTest::keyClick(nickname, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(nickname, Qt::Key_Backspace);
  TypeText(nickname, QString::fromStdString(target_.nickname));
  Say("typed nickname " + target_.nickname);
  Save(join_page, "join");
  // Read right after typing, with no wait: the page has to enable the button while it handles the
  // keys.
  if (!join->isEnabled()) {
    Say("the Join button stays disabled");
    Finish(false);
    return;
  }
  QTest::mouseClick(join, Qt::LeftButton);
  Say("pressed Join");
  // Looked at before the password: a target with both set waits for the join-mode page, and its
  // password is not typed.
  if (target_.move_to_this_device) {
    WaitFor(
        "the join-mode page",
        [] { return FindWindowWithChild(QStringLiteral("multiple_device_joining_center_title")); },
        [this](QWidget* dialog) { ChooseMoveToThisDevice(dialog); });
    return;
  }
  // An empty password means no dialog is expected, so the road goes straight to waiting for the
  // target page.
  if (target_.password.empty()) {
    WaitForArrival();
    return;
  }
  WaitFor(
      "the password dialog", [] { return FindWindowWithChild(QStringLiteral("password_edit")); },
      [this](QWidget* dialog) { AnswerPassword(dialog); });
}

// Entered once a visible password_edit is found. It types, saves the picture before the click can
// close the dialog, confirms and then waits for the target page.
void DemoRoad::AnswerPassword(QWidget* dialog) {
  Say("password dialog open");
  QLineEdit* password = InnerLineEdit(dialog, "password_edit");
  auto* confirm = dialog->findChild<QAbstractButton*>(QStringLiteral("confirm_button"));
  if (!password || !confirm) {
    Say("the password dialog lacks its field or confirm button");
    Finish(false);
    return;
  }
  TypeText(password, QString::fromStdString(target_.password));
  Save(dialog, "password");
  QTest::mouseClick(confirm, Qt::LeftButton);
  // The password itself is never printed.
  Say("typed the password and confirmed");
  WaitForArrival();
}

void DemoRoad::ChooseMoveToThisDevice(QWidget* dialog) {
  Say("join-mode page open");
  // The second card moves the meeting here; it is clicked on its text, away from its
  // arrow, as a user would.
  QWidget* card = nullptr;
  // Both cards share one object name, so position alone tells them apart. Any count other than two
  // leaves card null and stops the road instead of clicking a wrong card.
  const auto cards = dialog->findChildren<QWidget*>(QStringLiteral("multiple_device_join"));
  if (cards.size() == 2) card = cards.at(1);
  if (!card || !card->isEnabled()) {
    Say("the join-mode page lacks the card that moves the meeting to this device");
    Finish(false);
    return;
  }
  Save(dialog, "select_join_mode");
  // A third across and halfway down: on a card of 300 by 90 the click lands at (100, 45).
  const QPoint on_text(card->width() / 3, card->height() / 2);
  QTest::mouseMove(card, on_text);
  QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, on_text);
  Say("clicked \"move the meeting to this device\"");
  WaitForArrival();
}

void DemoRoad::WaitForArrival() {
  // A window of that page still open from an earlier road is on its way out: only a
  // window opened after it counts.
  QPointer<QWidget> stale = find_page_(target_.arrive_uri);
  // stale is a QPointer, which turns null when the old window is deleted, so a new window that
  // happens to get the same address is not taken for it.
  WaitFor(
      "the " + target_.arrive_name + " page",
      [this, stale]() -> QWidget* {
        QWidget* page = find_page_(target_.arrive_uri);
        return page && page != stale.data() ? page : nullptr;
      },
      [this](QWidget* page) { Arrived(page); });
}

// The successful end of each road, for joining and rejoining alike.
void DemoRoad::Arrived(QWidget* page) {
  Say(target_.arrive_name + " page open");
  std::string name = target_.arrive_name;
  // File names use underscores like the other shots: an arrive_name of in-meeting is saved as
  // in_meeting.
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  Save(page, name);
  Finish(true);
}

// Keeps the line as given in lines_ and escapes only the printed copy, so readers of lines_ must
// escape it themselves before showing it. The flush makes progress appear at once even when the
// output is piped.
void DemoRoad::Say(const std::string& line) {
  lines_.push_back(line);
  // A scenario's nickname may hold control characters; the terminal gets them escaped.
  std::printf("road: %s\n", EscapeControlCharacters(line).c_str());
  std::fflush(stdout);
}

// The counter goes up before the early return, so a missing window leaves a gap and later shots
// keep their numbers. With the prefix road, a second shot named password becomes
// road-02-password.png.
void DemoRoad::Save(QWidget* window, const std::string& name) {
  ++saved_;
  if (screenshot_dir_.isEmpty() || !window) return;
  QString path = QDir(screenshot_dir_)
                     .filePath(QString("%1-%2-%3.png")
                                   .arg(QString::fromStdString(target_.shot_prefix))
                                   .arg(saved_, 2, 10, QChar('0'))
                                   .arg(QString::fromStdString(name)));
  if (window->grab().save(path, "PNG")) std::fprintf(stderr, "demo: saved %s\n", qPrintable(path));
}

// Says the outcome even when there is no callback to tell.
void DemoRoad::Finish(bool ok) {
  Say(ok ? "done" : "stopped");
  if (!done_) return;
  // The callback moves out of the road and into the timer's lambda, so it still exists while it
  // runs and destroys the road.
  auto done = std::move(done_);
  // Posted: the caller may destroy this road in |done|.
  QTimer::singleShot(0, timers_.get(), [done, ok] { done(ok); });
}

}  // namespace orvane_host
