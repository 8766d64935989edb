/*
 * Plays one scripted visit to a page, with the page-specific parts supplied as a Step by the two
 * factory functions. Start opens the page and polls for the step's button, Click takes the picture
 * and presses it, and the paths through success, timeout and a failed opening all end in Finish.
 * Finish closes the page and posts the result to the owner.
 */
#include "host/page_click_leg.h"

#include <QAbstractButton>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdio>
#include <utility>

#include "framework/module/navigator.h"
#include "host/demo_poll.h"
#include "host/demo_walk.h"
#include "orvane_common/utils/login.h"
#include "zyui/ext/zy_host_window.h"

namespace orvane_host {

namespace fm = framework::module;

namespace {

// The tag the select-account page gives the buttons of the identities other than the
// signed-in one, and the object name of the card's "use current account" button.
constexpr char kOtherIdentityTag[] = "other_join_account";
constexpr char kUseCurrentAccountButton[] = "498098";

// Called repeatedly while polling, so a page that is not open yet or a button still disabled
// simply gives null and is looked for again.
QWidget* FirstOtherIdentity() {
  auto* page = zyui::ext::FindEntryPage(PageClickLeg::kSelectAccountUri);
  QWidget* window = page ? page->widget() : nullptr;
  if (!window || !window->isVisible()) return nullptr;
  for (auto* button : window->findChildren<QPushButton*>()) {
    if (button->accessibleName() == kOtherIdentityTag && button->isVisible() &&
        button->isEnabled()) {
      return button;
    }
  }
  return nullptr;
}

QWidget* UseCurrentAccountButton() {
  QWidget* card = FindWindowWithChild(QString::fromLatin1(kUseCurrentAccountButton));
  auto* button =
      card ? card->findChild<QAbstractButton*>(QString::fromLatin1(kUseCurrentAccountButton))
           : nullptr;
  return button && button->isEnabled() ? button : nullptr;
}

}  // namespace

PageClickLeg::Step AnotherIdentityLeg(base::variant::Variant params) {
  PageClickLeg::Step step;
  step.uri = PageClickLeg::kSelectAccountUri;
  step.params = std::move(params);
  step.name = "select-account";
  step.button_name = "another identity";
  step.find_button = FirstOtherIdentity;
  // Counts the requests before the click and compares afterwards: with 2 before, 3 make the check
  // pass. Click runs the check right after the mouse event, so the request has to be recorded
  // while the click is handled.
  step.arm_check = [] {
    const size_t before = orvane_common::utils::login::SwitchAccountRequests().size();
    return std::function<bool()>([before] {
      return orvane_common::utils::login::SwitchAccountRequests().size() > before;
    });
  };
  return step;
}

// Leaves arm_check empty, so making the click is enough for success.
PageClickLeg::Step UseCurrentAccountLeg(base::variant::Variant params) {
  PageClickLeg::Step step;
  step.uri = PageClickLeg::kWebActivityCardUri;
  step.params = std::move(params);
  step.name = "web-activity";
  step.button_name = "\"use current account\"";
  step.find_button = UseCurrentAccountButton;
  return step;
}

PageClickLeg::PageClickLeg(Step step, QString screenshot_dir, std::function<void(bool)> done)
    : step_(std::move(step)), screenshot_dir_(std::move(screenshot_dir)), done_(std::move(done)) {}

void PageClickLeg::Start() {
  auto future = fm::Navigator::Of(fm::Navigator::application_context, 1)
                    .Push(step_.uri, step_.params);
  if (future.HasError()) {
    Say("cannot open the " + step_.name + " page");
    Finish(false);
    return;
  }
  // Exactly one of the two callbacks is meant to end the leg: Click finishes with the result of
  // its check, the timeout with false.
  PollForWidget(
      timers_.get(), step_.find_button, [this](QWidget* button) { Click(button); },
      [this] {
        Say("gave up waiting for " + step_.button_name + " on the " + step_.name + " page");
        Finish(false);
      },
      kStepTimeoutMs);
}

void PageClickLeg::Click(QWidget* button) {
  Say(step_.name + " page open");
  if (!screenshot_dir_.isEmpty() && QDir().mkpath(screenshot_dir_)) {
    const std::string page = step_.uri.substr(step_.uri.rfind('/') + 1);
    const QString path = QDir(screenshot_dir_)
                             .filePath(QString("%1-01-%2.png")
                                           .arg(QString::fromStdString(step_.name),
                                                QString::fromStdString(page)));
    if (button->window()->grab().save(path, "PNG")) {
      std::fprintf(stderr, "demo: saved %s\n", qPrintable(path));
    }
  }
  // Armed before the click because the check compares against the state at this moment. The button
  // is not used after the click, which may close its window.
  std::function<bool()> check = step_.arm_check ? step_.arm_check() : nullptr;
  QTest::mouseClick(button, Qt::LeftButton);
  Say("clicked " + step_.button_name);
  const bool ok = !check || check();
  if (!ok) Say("the click did nothing");
  Finish(ok);
}

void PageClickLeg::Say(const std::string& line) {
  std::printf("road: %s\n", line.c_str());
  std::fflush(stdout);
}

void PageClickLeg::Finish(bool ok) {
  Say(ok ? "done" : "stopped");
  // The page closes before the next leg, when the click left it open.
  fm::Dispatcher::GetInstance()->Finish(step_.uri);
  if (!done_) return;
  // The lambda below holds its own copy of the callback, so it can still run while the leg is
  // being destroyed. With timers_ as context, a leg destroyed earlier drops the call.
  auto done = std::move(done_);
  // Posted: the owner may destroy this leg in |done|.
  QTimer::singleShot(0, timers_.get(), [done, ok] { done(ok); });
}

}  // namespace orvane_host
