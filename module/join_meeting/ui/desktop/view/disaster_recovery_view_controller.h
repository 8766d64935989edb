#pragma once

#include "runtime/join_meeting_view_model_builder.h"
#include "ui/desktop/view/disaster_recovery_qt_view.h"
#include "ui/desktop/view/scheme_controller.h"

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
