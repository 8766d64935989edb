/*
 * Plays one step of the demo: opens the select-account page, clicks an identity other than the
 * signed-in one and reports whether that led to a switch request. Start pushes the page and polls
 * until such a button can be clicked, then Choose takes an optional screenshot, clicks and
 * compares request counts. Success, timeout and a failed push all end in Finish, which closes the
 * page and hands the result to the callback.
 */
#include "host/select_account_leg.h"

#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdio>
#include <utility>

#include "framework/module/navigator.h"
#include "host/demo_poll.h"
#include "orvane_common/utils/login.h"
#include "zyui/ext/zy_host_window.h"

namespace orvane_host {

namespace fm = framework::module;

namespace {

// The tag the page gives the buttons of the identities other than the signed-in one.
constexpr char kOtherIdentityTag[] = "other_join_account";

// Null means "not yet": the page, its window or a clickable button may still be missing, and the
// poll in Start asks again until its timeout.
QPushButton* FirstOtherIdentity() {
  auto* page = zyui::ext::FindEntryPage(SelectAccountLeg::kUri);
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

}  // namespace

SelectAccountLeg::SelectAccountLeg(base::variant::Variant page_params, QString screenshot_dir,
                                   std::function<void(bool)> done)
    : page_params_(std::move(page_params)),
      screenshot_dir_(std::move(screenshot_dir)),
      done_(std::move(done)) {}

void SelectAccountLeg::Start() {
  auto future = fm::Navigator::Of(fm::Navigator::application_context, 1).Push(kUri, page_params_);
  if (future.HasError()) {
    Say("cannot open the select-account page");
    Finish(false);
    return;
  }
  PollForWidget(
      timers_.get(), [] { return static_cast<QWidget*>(FirstOtherIdentity()); },
      [this](QWidget* button) { Choose(button); },
      [this] {
        Say("gave up waiting for another identity on the select-account page");
        Finish(false);
      },
      kStepTimeoutMs);
}

void SelectAccountLeg::Choose(QWidget* button) {
  Say("select-account page open");
  // The picture is taken before the click, which may change the page. A directory or file that
  // cannot be written only loses the picture; the leg goes on.
  if (!screenshot_dir_.isEmpty() && QDir().mkpath(screenshot_dir_)) {
    const QString path =
        QDir(screenshot_dir_).filePath("select-account-01-select_join_account.png");
    if (button->window()->grab().save(path, "PNG")) {
      std::fprintf(stderr, "demo: saved %s\n", qPrintable(path));
    }
  }
  // Requests from earlier legs may already be listed, so only growth counts: 2 before and 3 after
  // means this click asked for a switch.
  switches_before_ = orvane_common::utils::login::SwitchAccountRequests().size();
  QTest::mouseClick(button, Qt::LeftButton);
  Say("chose another identity");
  // mouseClick delivers press and release before it returns, so a request made in the button's
  // click handler is already listed here.
  const bool asked = orvane_common::utils::login::SwitchAccountRequests().size() > switches_before_;
  Say(asked ? "the switch to that identity was asked for" : "no switch was asked for");
  Finish(asked);
}

void SelectAccountLeg::Say(const std::string& line) {
  std::printf("road: %s\n", line.c_str());
  std::fflush(stdout);
}

void SelectAccountLeg::Finish(bool ok) {
  Say(ok ? "done" : "stopped");
  // The page closes before the next leg.
  fm::Dispatcher::GetInstance()->Finish(kUri);
  if (!done_) return;
  // The callback is moved to a local and captured by value, so the posted call does not touch this
  // leg. With |timers_| as its context, the call is dropped if that object is destroyed first.
  auto done = std::move(done_);
  // Posted: the owner may destroy this leg in |done|.
  QTimer::singleShot(0, timers_.get(), [done, ok] { done(ok); });
}

}  // namespace orvane_host
