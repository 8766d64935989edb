#pragma once

#include <memory>
#include <string>

#include "base/variant/variant.h"
#include "framework/controller.h"
#include "framework/module/module_runtime.h"
#include "widget_kit/app_views.h"

namespace join_meeting {

// What every page controller of the module shares: one view of type View, bound to a view
// model of type id kViewModelType from the runtime's factory.
template <class View, int32_t kViewModelType>
class SchemeController : public framework::Controller {
 public:
  ~SchemeController() override { view_.reset(); }

 protected:
  // Reuses the view while its window exists and stays; otherwise builds a new one with
  // |params|.
  void CreateViewIfNeeded(std::unique_ptr<base::variant::Variant> params) {
    if (IsViewUsable()) return;
    CreateView(std::move(params));
  }

  // A view being closed or disposed counts as gone: its window is queued for deletion.
  bool IsViewUsable() const {
    if (!view_ || !view_->frame() || view_->IsDisposed()) return false;
    if constexpr (requires(const View& view) { view.IsClosing(); }) {
      if (view_->IsClosing()) return false;
    }
    return true;
  }

  // Ends the current view: taken out of the member first, so a nested "show" or "close"
  // from inside Close or Dispose neither ends it twice nor loses the page it builds.
  void CloseAndDisposeView() {
    std::shared_ptr<View> view = std::move(view_);
    if (!view) return;
    if constexpr (requires(View& v) { v.Close(); }) view->Close();
    view->Dispose();
  }

  // "show" of a page that reuses its window while it exists.
  void ShowView(std::unique_ptr<base::variant::Variant> params) {
    CreateViewIfNeeded(std::move(params));
    view_->Show();
  }

  // A new view, bound and built with |params|, replacing the previous one.
  void CreateView(std::unique_ptr<base::variant::Variant> params) {
    view_ = std::make_shared<View>();
    auto* provider = runtime_ ? runtime_->GetViewModelProvider() : nullptr;
    // An empty view model is bound too; the view copes without one.
    view_->BindViewModel(provider ? provider->BuildViewModel(kViewModelType) : nullptr);
    view_->Build(std::weak_ptr<AppBaseView>(), std::move(params));
  }

  // The window as an opaque pointer (null when it is gone); empty without a view.
  std::unique_ptr<base::variant::Variant> WindowAnswer() const {
    if (!view_) return nullptr;
    return std::make_unique<base::variant::Variant>(
        base::variant::Variant::FromPointer(view_->frame()));
  }

  std::shared_ptr<View> view_;
};

}  // namespace join_meeting
