#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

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
// The road of a join through the real join page: types a meeting's code and the
// nickname with key events, presses Join, answers the password dialog and waits for the
// in-meeting page; for a meeting the account is in elsewhere, it answers the join-mode
// page instead. Each step prints a line starting with "road: "; each page it reaches is
// saved as <NN>-<name>.png.
class DemoRoad {
 public:
  static constexpr int kPollMs = 50;
  static constexpr int kStepTimeoutMs = 8000;
  static constexpr const char* kJoinUri = "orvane://page/premeeting/join";
  static constexpr const char* kInMeetingUri = "orvane://page/inmeeting";

  static constexpr const char* kHomeUri = "orvane://page/home";

  struct Target {
    std::string meeting_code;
    std::string nickname;
    std::string password;  // empty: the meeting asks for none
    std::string shot_prefix = "road";  // screenshots: <prefix>-<NN>-<name>.png
    // The account is in the meeting elsewhere: the road answers the join-mode page by
    // clicking the card that moves the meeting to this device.
    bool move_to_this_device = false;
    // The page the road ends on, and how its lines and screenshot name it.
    std::string arrive_uri = kInMeetingUri;
    std::string arrive_name = "in-meeting";
  };
  // The window a host page of |uri| opened in, or null.
  using FindPage = std::function<QWidget*(const std::string& uri)>;

  // |done| gets whether the road reached the in-meeting page.
  DemoRoad(Target target, QString screenshot_dir, FindPage find_page,
           std::function<void(bool)> done);

  void Start();
  // The road of a rejoin instead: opens the disaster-recovery page with |page_params|
  // and waits for its rejoin to reach the in-meeting page.
  void StartRejoin(base::variant::Variant page_params);
  const std::vector<std::string>& lines() const { return lines_; }

  static constexpr const char* kDisasterRecoveryUri = "orvane://page/disaster_recovery";

 private:
  // Polls |ready| until it answers a widget, then runs |next| with it.
  void WaitFor(const std::string& what, std::function<QWidget*()> ready,
               std::function<void(QWidget*)> next, int waited_ms = 0);
  void TypeAndJoin(QWidget* join_page);
  void AnswerPassword(QWidget* dialog);
  void ChooseMoveToThisDevice(QWidget* dialog);
  void WaitForArrival();
  void Arrived(QWidget* page);
  void Say(const std::string& line);
  void Save(QWidget* window, const std::string& name);
  void Finish(bool ok);

  Target target_;
  QString screenshot_dir_;
  FindPage find_page_;
  std::function<void(bool)> done_;
  int saved_ = 0;
  std::vector<std::string> lines_;
  std::unique_ptr<QObject> timers_ = std::make_unique<QObject>();
};

// The top-level window that holds a visible widget named |object_name|, or null.
QWidget* FindWindowWithChild(const QString& object_name);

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
