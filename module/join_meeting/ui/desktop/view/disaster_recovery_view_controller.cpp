/*
 * Carries out the page's commands: "show" ends the current view, creates another and shows it,
 * "close" just ends it, and other names are ignored. DisposeView raises disposing_ around Dispose,
 * so a command sent from inside Dispose is logged and dropped.
 */
#include "ui/desktop/view/disaster_recovery_view_controller.h"

#include "base/log/log.h"

namespace join_meeting {

void DisasterRecoveryViewController::Call(const std::string& method,
                                          std::unique_ptr<base::variant::Variant> params) {
  if (disposing_) {
    BASE_LOG(base::log::kLevelError) << static_cast<const void*>(this)
                                     << " [disaster_recovery_controller]"
                                     << "Call reentrant during dispose, method=" << method;
    return;
  }
  if (method == "show") {
    DisposeView();
    CreateView(std::move(params));
    view_->Show();
  } else if (method == "close") {
    DisposeView();
  }
}

std::unique_ptr<base::variant::Variant> DisasterRecoveryViewController::CallWithResult(
    const std::string& method, std::unique_ptr<base::variant::Variant>) {
  return method == "get_qt_window" ? WindowAnswer() : nullptr;
}

// Without a view the moved pointer is null and Dispose is skipped, so a second "close" does
// nothing.
void DisasterRecoveryViewController::DisposeView() {
  disposing_ = true;
  // Out of the member first: nothing inside Dispose sees a half-ended view.
  if (std::shared_ptr<DisasterRecoveryQTView> view = std::move(view_)) view->Dispose();
  disposing_ = false;
}

}  // namespace join_meeting
