#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/variant/variant.h"

namespace orvane_host {

struct DemoStep {
  std::string name;  // names the screenshot: <NN>-<name>.png
  std::string uri;
  base::variant::Variant params;
};

// The pages the demo walks through, in order.
const std::vector<DemoStep>& DemoSteps();

// Opens each step's page, lets it settle, saves a screenshot, closes it and goes on.
// A page that cannot open is reported and skipped.
class DemoWalk {
 public:
  static constexpr int kSettleMs = 400;

  // Saves the window of |uri| as a PNG at |path|; false when there is none to save.
  using Capture = std::function<bool(const std::string& uri, const QString& path)>;

  // With an empty |screenshot_dir| nothing is saved.
  DemoWalk(std::vector<DemoStep> steps, QString screenshot_dir, Capture capture,
           std::function<void()> done);

  void Start();
  size_t skipped() const { return skipped_; }

 private:
  void RunStep(size_t index);
  void FinishStep(size_t index);

  std::vector<DemoStep> steps_;
  QString screenshot_dir_;
  Capture capture_;
  std::function<void()> done_;
  size_t skipped_ = 0;
  // Ends pending timers together with the walk.
  std::unique_ptr<QObject> timers_ = std::make_unique<QObject>();
};

}  // namespace orvane_host
