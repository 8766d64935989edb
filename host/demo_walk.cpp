#include "host/demo_walk.h"

#include <QDir>
#include <QTimer>

#include <cstdio>

#include "base/log/log.h"
#include "framework/module/navigator.h"

namespace orvane_host {

using base::variant::Variant;
namespace fm = framework::module;

namespace {

Variant Params(std::initializer_list<std::pair<const std::string, Variant>> items) {
  Variant params = Variant::MakeMap();
  for (const auto& [key, value] : items) params.Set(key, value);
  return params;
}

}  // namespace

const std::vector<DemoStep>& DemoSteps() {
  static const std::vector<DemoStep> steps = {
      {"join", "orvane://page/premeeting/join", Variant()},
      {"select_join_mode", "orvane://page/premeeting/select_join_mode",
       Params({{"meeting_id", 1001}, {"enable_select_multi", true}, {"disable_reason", ""}})},
      {"web_activity_card", "orvane://page/meeting_web_activity_card", Variant()},
      {"change_nickname", "orvane://page/user_change_nickname", Variant()},
      {"warmup_media", "orvane://page/warmup_media",
       Params({{"meeting_id", 3003}, {"meeting_code", "300300300"}})},
      {"disaster_recovery", "orvane://page/disaster_recovery", Variant()},
  };
  return steps;
}

DemoWalk::DemoWalk(std::vector<DemoStep> steps, QString screenshot_dir, Capture capture,
                   std::function<void()> done)
    : steps_(std::move(steps)),
      screenshot_dir_(std::move(screenshot_dir)),
      capture_(std::move(capture)),
      done_(std::move(done)) {}

void DemoWalk::Start() {
  if (!screenshot_dir_.isEmpty() && !QDir().mkpath(screenshot_dir_)) {
    std::fprintf(stderr, "demo: cannot create %s; no screenshots\n", qPrintable(screenshot_dir_));
    BASE_LOG(base::log::kLevelWarning) << "demo: cannot create " << screenshot_dir_.toStdString();
    screenshot_dir_.clear();
  }
  RunStep(0);
}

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
  if (future.HasError()) {
    ++skipped_;
    std::fprintf(stderr, "demo: cannot open %s, skipped\n", step.uri.c_str());
    BASE_LOG(base::log::kLevelWarning) << "demo: cannot open " << step.uri << ", skipped";
    QTimer::singleShot(0, timers_.get(), [this, index] { RunStep(index + 1); });
    return;
  }
  QTimer::singleShot(kSettleMs, timers_.get(), [this, index] { FinishStep(index); });
}

void DemoWalk::FinishStep(size_t index) {
  const DemoStep& step = steps_[index];
  if (!screenshot_dir_.isEmpty() && capture_) {
    QString path = QDir(screenshot_dir_)
                       .filePath(QString("%1-%2.png")
                                     .arg(index + 1, 2, 10, QChar('0'))
                                     .arg(QString::fromStdString(step.name)));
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
