/*
 * Waits for a widget without blocking the event loop: each failed try arms a one-shot timer for
 * the next.
 */
#include "host/demo_poll.h"

#include <QTimer>

#include <utility>

namespace orvane_host {

namespace {

void Poll(QObject* context, std::function<QWidget*()> ready, std::function<void(QWidget*)> next,
          std::function<void()> gave_up, int left_ms, int poll_ms) {
  if (QWidget* widget = ready()) {
    next(widget);
    return;
  }
  // Checked after ready, so even a timeout of 0 gets one try; 100 ms polled every 50 ms gives
  // three, at 100, 50 and 0 left.
  if (left_ms <= 0) {
    gave_up();
    return;
  }
  QTimer::singleShot(poll_ms, context,
                     [context, ready = std::move(ready), next = std::move(next),
                      gave_up = std::move(gave_up), left_ms, poll_ms]() mutable {
                       Poll(context, std::move(ready), std::move(next), std::move(gave_up),
                            left_ms - poll_ms, poll_ms);
                     });
}

}  // namespace

void PollForWidget(QObject* context, std::function<QWidget*()> ready,
                   std::function<void(QWidget*)> next, std::function<void()> gave_up,
                   int timeout_ms, int poll_ms) {
  Poll(context, std::move(ready), std::move(next), std::move(gave_up), timeout_ms, poll_ms);
}

}  // namespace orvane_host
