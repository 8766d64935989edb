/*
 * Turns the method names sent to the join page into calls on its view. Unknown names are ignored,
 * or answered with a null pointer.
 */
#include "ui/desktop/view/join_meeting_qt_controller.h"

namespace join_meeting {

void JoinMeetingQTController::Call(const std::string& method,
                                   std::unique_ptr<base::variant::Variant> params) {
  if (method == "show") {
    ShowView(std::move(params));
  } else if (method == "close") {
    if (view_) view_->Close();
  } else if (method == "bringtotop") {
    if (view_) view_->BringToTop();
  }
}

std::unique_ptr<base::variant::Variant> JoinMeetingQTController::CallWithResult(
    const std::string& method, std::unique_ptr<base::variant::Variant>) {
  if (method == "get_qt_window") return WindowAnswer();
  // effectiveWinId() falls back to the nearest native parent's handle, so asking does not turn the
  // frame into a native window.
  if (method == "get_qt_window_handle" && view_ && view_->frame()) {
    return std::make_unique<base::variant::Variant>(base::variant::Variant::FromPointer(
        reinterpret_cast<void*>(view_->frame()->effectiveWinId())));
  }
  return nullptr;
}

}  // namespace join_meeting
