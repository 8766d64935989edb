/*
 * Maps method names to actions on the nickname view: "show" opens it, while "close" and
 * "bringtotop" do nothing without a view.
 */
#include "ui/desktop/view/user_change_name_controller.h"

namespace join_meeting {

void UserChangeNameController::Call(const std::string& method,
                                    std::unique_ptr<base::variant::Variant> params) {
  if (method == "show") {
    ShowView(std::move(params));
  } else if (method == "close") {
    if (view_) view_->Close();
  } else if (method == "bringtotop") {
    if (view_) view_->SetDialogTopMost(true);
  }
}

// Answers only "get_qt_window"; any other method yields null.
std::unique_ptr<base::variant::Variant> UserChangeNameController::CallWithResult(
    const std::string& method, std::unique_ptr<base::variant::Variant>) {
  return method == "get_qt_window" ? WindowAnswer() : nullptr;
}

}  // namespace join_meeting
