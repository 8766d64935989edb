#pragma once

#include "ui/desktop/view/disaster_recovery_qt_view.h"
#include "ui/desktop/view/scheme_controller.h"
#include "viewmodel/join_meeting_pages.h"

namespace join_meeting {

// Serves "orvane://page/disaster_recovery"; every "show" builds the page anew, and no
// command is taken while the old page is being disposed.
class DisasterRecoveryViewController
    : public SchemeController<DisasterRecoveryQTView, kDisasterRecoveryViewModelType> {
 public:
  void Call(const std::string& method, std::unique_ptr<base::variant::Variant> params) override;
  std::unique_ptr<base::variant::Variant> CallWithResult(
      const std::string& method, std::unique_ptr<base::variant::Variant> params) override;

 private:
  void DisposeView();
  bool disposing_ = false;
};

}  // namespace join_meeting
