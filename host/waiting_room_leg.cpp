/*
 * Walks a simulated user through the waiting room: wait for the promotion banner, photograph and
 * click it, then optionally change the nickname. Each step is a callback that starts the next, so
 * nothing blocks between steps; the polls and delays all hang on timers_. Progress goes out
 * through Say, and each path ends in Finish, with false when a wait times out or a needed widget
 * is gone.
 */
#include "host/waiting_room_leg.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdio>
#include <utility>

#include "host/demo_poll.h"
#include "host/demo_walk.h"

namespace orvane_host {

WaitingRoomLeg::WaitingRoomLeg(std::function<QWidget*()> meeting_window, QString screenshot_dir,
                               std::string rename_to, std::function<void(bool)> done)
    : meeting_window_(std::move(meeting_window)),
      screenshot_dir_(std::move(screenshot_dir)),
      rename_to_(std::move(rename_to)),
      done_(std::move(done)) {}

void WaitingRoomLeg::Start() {
  WaitFor(
      "the promotion banner", [this] { return InWaitingRoom("promotion_button"); },
      [this](QWidget* banner) { ClickPromotion(banner); });
}

// Asks for the meeting window afresh on each call, so a window that is missing or replaced between
// polls is handled. A widget inside a hidden parent counts as absent too, because isVisible covers
// its ancestors.
QWidget* WaitingRoomLeg::InWaitingRoom(const char* name) const {
  QWidget* window = meeting_window_();
  QWidget* widget = window ? window->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
  return widget && widget->isVisible() ? widget : nullptr;
}

void WaitingRoomLeg::WaitFor(const std::string& what, std::function<QWidget*()> ready,
                             std::function<void(QWidget*)> next) {
  PollForWidget(
      timers_.get(), std::move(ready), std::move(next),
      [this, what] {
        Say("gave up waiting for " + what + " in the waiting room");
        Finish(false);
      },
      kStepTimeoutMs, kPollMs);
}

void WaitingRoomLeg::ClickPromotion(QWidget* banner) {
  Say("promotion banner shown");
  // Its icons arrive a moment after the button.
  QPointer<QWidget> shown = banner;
  // The banner can be deleted during this delay, so the guarded pointer is checked again before
  // use.
  QTimer::singleShot(kSettleMs, timers_.get(), [this, shown] {
    if (!shown || !shown->isVisible()) {
      Say("the promotion banner went away");
      Finish(false);
      return;
    }
    PhotographAndClick(shown.data());
  });
}

void WaitingRoomLeg::PhotographAndClick(QWidget* banner) {
  // The picture is optional: a failed mkpath, grab or save is passed over and the click still
  // happens.
  if (!screenshot_dir_.isEmpty() && QDir().mkpath(screenshot_dir_)) {
    const QString path = QDir(screenshot_dir_).filePath(kPromotionShot);
    QWidget* window = meeting_window_();
    if (window && window->grab().save(path, "PNG")) {
      std::fprintf(stderr, "demo: saved %s\n", qPrintable(path));
    }
  }
  // The banner opens its address in the browser; the host prints it instead.
  QTest::mouseClick(banner, Qt::LeftButton);
  Say("clicked the promotion banner");
  StartRename();
}

void WaitingRoomLeg::StartRename() {
  // With no new name the leg ends here, successfully, after the banner click.
  if (rename_to_.empty()) {
    Finish(true);
    return;
  }
  WaitFor(
      "the rename button", [this] { return InWaitingRoom("modify_nickname_button"); },
      [this](QWidget* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        Say("clicked rename");
        WaitFor(
            "the change-nickname page",
            [] { return FindWindowWithChild(QStringLiteral("input_edit_")); },
            [this](QWidget* page) { Rename(page); });
      });
}

void WaitingRoomLeg::Rename(QWidget* page) {
  Say("change-nickname page open");
  // The named widget is a container; the line edit that takes the keys is looked up inside it.
  QWidget* field = page->findChild<QWidget*>(QStringLiteral("input_edit_"));
  QLineEdit* edit = field ? field->findChild<QLineEdit*>() : nullptr;
  auto* sure = page->findChild<QAbstractButton*>(QStringLiteral("sure_button"));
  if (!edit || !sure) {
    Say("the change-nickname page lacks its field or OK button");
    Finish(false);
    return;
  }
  page->activateWindow();
  // Select all and delete first, or the typed name would be added to any text already in the
  // field.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, QString::fromStdString(rename_to_));
  QTest::mouseClick(sure, Qt::LeftButton);
  Say("typed a new nickname and confirmed");
  QPointer<QWidget> open_page = page;
  WaitFor(
      "the change-nickname page to close",
      [open_page, this]() -> QWidget* {
        // The wait needs a non-null widget to succeed, so the meeting window stands in for "page
        // closed"; hidden and deleted both count as closed.
        return open_page.isNull() || !open_page->isVisible() ? meeting_window_() : nullptr;
      },
      [this](QWidget*) {
        Say("renamed in the waiting room");
        Finish(true);
      });
}

void WaitingRoomLeg::Say(const std::string& line) {
  std::printf("road: %s\n", line.c_str());
  std::fflush(stdout);
}

void WaitingRoomLeg::Finish(bool ok) {
  if (!done_) return;
  // The callback is moved out and captured by value, so the posted call does not touch this leg.
  auto done = std::move(done_);
  // Posted: the owner may destroy this leg in |done|.
  QTimer::singleShot(0, timers_.get(), [done, ok] { done(ok); });
}

}  // namespace orvane_host
