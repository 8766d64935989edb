/*
 * Turns the page's text commands into view lifetime steps: "show" replaces the page, "close" drops
 * it, and the queries answer with its window. Unknown commands do nothing, and unknown queries
 * return null.
 */
#include "ui/desktop/view/warmup_media_view_controller.h"

void WarmupMediaViewController::Call(const std::string& method,
                                     std::unique_ptr<base::variant::Variant> params) {
  if (method == "show") {
    // Has to come first: with an old page still in view_, the test below would skip CreateView and
    // the new params would be lost.
    CloseAndDisposeView();
    // A "show" that arrived while the old page was closing built the latest page already.
    if (!view_) CreateView(std::move(params));
    // Tested again because view_ can still be null after CreateView.
    if (view_) view_->Show();
  } else if (method == "close") {
    CloseAndDisposeView();
  }
}

std::unique_ptr<base::variant::Variant> WarmupMediaViewController::CallWithResult(
    const std::string& method, std::unique_ptr<base::variant::Variant>) {
  if (method == "get_qt_window_handle") {
    // A frame is needed before winId(), which makes Qt create the native window if there is none
    // yet.
    if (!view_ || !view_->frame()) return nullptr;
    return std::make_unique<base::variant::Variant>(
        base::variant::Variant::FromPointer(reinterpret_cast<void*>(view_->frame()->winId())));
  }
  return method == "get_qt_window" ? WindowAnswer() : nullptr;
}
