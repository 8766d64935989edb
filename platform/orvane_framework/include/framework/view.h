#pragma once

#include <memory>
#include <vector>

#include "base/variant/variant.h"
#include "framework/view_model.h"

namespace framework {

// The view side of a binding. The view holds its view model; its property bindings live in
// the view model and are removed when the view unbinds or goes away, so neither side can
// call into the other after it is gone.
template <class VM = StatefulViewModel>
class View : public IStatefulObserver {
 public:
  View() = default;
  View(const View&) = delete;
  View& operator=(const View&) = delete;
  ~View() override { ReleaseViewModel(); }

  // Binds |view_model| (an empty one too), replacing any earlier one, then runs
  // OnViewModelBoundEx, where the view binds its properties.
  void BindViewModel(std::shared_ptr<VM> view_model) {
    ReleaseViewModel();
    view_model_ = std::move(view_model);
    if (view_model_) view_model_->AddStatefulObserver(this);
    internal_OnBound();
    OnViewModelBoundEx(view_model_.get());
  }

  VM* view_model() const { return view_model_.get(); }
  const std::shared_ptr<VM>& shared_view_model() const { return view_model_; }

  void OnViewStatefulChanged(int32_t, const base::variant::Variant*) override {}

 protected:
  virtual void OnViewModelBoundEx(VM*) {}

  // Binds a property of the bound view model; does nothing without one.
  void BindProp(int32_t prop_id, PropCallback callback) {
    if (view_model_) bindings_.push_back(view_model_->BindProp(prop_id, std::move(callback)));
  }
  // Removes this view's property bindings (other views' bindings stay).
  void UnbindAllProps() {
    std::vector<BindingId> bindings;
    bindings.swap(bindings_);
    if (!view_model_) return;
    for (BindingId id : bindings) view_model_->UnbindProp(id);
  }

  // The view's window is in place: the view model gets the page parameters, then attaches.
  void AttachViewModel(const base::variant::Variant* params) {
    if (view_model_ && !view_model_->IsViewAttached()) view_model_->AttachView(params);
  }
  // The view's window is going away.
  void DetachViewModel() {
    if (view_model_ && view_model_->IsViewAttached()) view_model_->DetachView();
  }

 private:
  // Hook for the navigator: a view model bound while a page opens belongs to that page.
  void internal_OnBound();

  void ReleaseViewModel() {
    if (!view_model_) return;
    UnbindAllProps();
    view_model_->RemoveStatefulObserver(this);
    view_model_.reset();
  }

  std::shared_ptr<VM> view_model_;
  std::vector<BindingId> bindings_;
};

namespace internal {
// Gives |context| to the page the navigator is opening right now, if any.
void ClaimOpeningPage(const std::shared_ptr<Context>& context);
}  // namespace internal

template <class VM>
void View<VM>::internal_OnBound() {
  if (view_model_) internal::ClaimOpeningPage(view_model_->context());
}

}  // namespace framework
