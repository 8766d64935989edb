#include "ui/desktop/view/select_join_mode_qt_controller.h"

namespace join_meeting {

void SelectJoinModeQtController::Call(const std::string& method,
                                      std::unique_ptr<base::variant::Variant> params) {
  if (method == "show") {
    ShowView(std::move(params));
  } else if (method == "close") {
    if (view_) view_->Close();
  } else if (method == "hide") {
    if (view_) view_->Hide();
  }
}

std::unique_ptr<base::variant::Variant> SelectJoinModeQtController::CallWithResult(
    const std::string& method, std::unique_ptr<base::variant::Variant>) {
  return method == "get_qt_window" ? WindowAnswer() : nullptr;
}

}  // namespace join_meeting
