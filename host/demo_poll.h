#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

namespace orvane_host {

// Polls |ready| every |poll_ms| until it answers a widget, then runs |next| with it; once
// |timeout_ms| have passed without one, runs |gave_up| instead. The timers end with
// |context|.
void PollForWidget(QObject* context, std::function<QWidget*()> ready,
                   std::function<void(QWidget*)> next, std::function<void()> gave_up,
                   int timeout_ms, int poll_ms = 50);

}  // namespace orvane_host
