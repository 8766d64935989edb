#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "base/variant/variant.h"

namespace orvane_host {

// A leg of the demo on one page: opens it, waits for the button the leg is about, saves
// the page as <name>-01-<page>.png, clicks the button, checks what the click did and
// closes the page. Prints lines starting with "road: ".
class PageClickLeg {
 public:
  static constexpr int kStepTimeoutMs = 8000;
  static constexpr const char* kSelectAccountUri = "orvane://page/premeeting/select_join_account";
  static constexpr const char* kWebActivityCardUri = "orvane://page/meeting_web_activity_card";

  struct Step {
    std::string uri;
    base::variant::Variant params;
    std::string name;         // the screenshot's prefix and the page's name in the lines
    std::string button_name;  // what the lines call the button
    // The button once it is there (visible and enabled), else null.
    std::function<QWidget*()> find_button;
    // Armed just before the click; answers whether the click did its job. Empty: it did.
    std::function<std::function<bool()>()> arm_check;
  };

  // |done| gets whether the click was made and did its job.
  PageClickLeg(Step step, QString screenshot_dir, std::function<void(bool)> done);

  void Start();

 private:
  void Click(QWidget* button);
  void Say(const std::string& line);
  void Finish(bool ok);

  Step step_;
  QString screenshot_dir_;
  std::function<void(bool)> done_;
  std::unique_ptr<QObject> timers_ = std::make_unique<QObject>();
};

// The select-account page opened with |params|: another identity than the signed-in one is
// chosen, and the switch to it (which carries the identity list's auth code) is asked for.
PageClickLeg::Step AnotherIdentityLeg(base::variant::Variant params);
// The web activity card opened with |params|: "use current account" is clicked.
PageClickLeg::Step UseCurrentAccountLeg(base::variant::Variant params);

}  // namespace orvane_host
