#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "base/variant/variant.h"

namespace orvane_host {

// The select-account page's leg of the demo: opens the page for a telephone participant,
// chooses another of the account's identities (the switch carries the identity list's
// auth code) and closes the page. Prints lines starting with "road: ".
class SelectAccountLeg {
 public:
  static constexpr int kStepTimeoutMs = 8000;
  static constexpr const char* kUri = "orvane://page/premeeting/select_join_account";

  // |done| gets whether the switch to another identity was asked for.
  SelectAccountLeg(base::variant::Variant page_params, QString screenshot_dir,
                   std::function<void(bool)> done);

  void Start();

 private:
  void Choose(QWidget* button);
  void Say(const std::string& line);
  void Finish(bool ok);

  base::variant::Variant page_params_;
  QString screenshot_dir_;
  std::function<void(bool)> done_;
  size_t switches_before_ = 0;
  std::unique_ptr<QObject> timers_ = std::make_unique<QObject>();
};

}  // namespace orvane_host
