#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/variant/variant.h"
#include "framework/view_model.h"
#include "zyui/zy_value.h"

namespace framework::module {
class IModuleRuntime;
}

namespace zyui {

namespace ext {
// Which view model a declarative page binds, where to get it, and its page parameters.
struct ViewModelDescriptor {
  int32_t type_id = 0;
  framework::module::IModuleRuntime* runtime = nullptr;
  base::variant::Variant params;
};
}  // namespace ext

// The view model of a declarative page as its views see it.
class ZYViewModel {
 public:
  ZYViewModel() = default;
  explicit ZYViewModel(std::shared_ptr<framework::StatefulViewModel> view_model)
      : view_model_(std::move(view_model)) {}

  // A property as an observable (null until the view model sets it).
  template <class T>
  ZYValue<T> Prop(int32_t prop_id) const {
    return ZYValue<T>(PropObservable(prop_id, std::string()));
  }
  // One field of a map property as an observable (null while absent).
  template <class T>
  ZYValue<T> PropField(int32_t prop_id, const std::string& field) const {
    return ZYValue<T>(PropObservable(prop_id, field));
  }
  // Hands an action to the view model.
  void InnerHandle(int32_t action, const base::variant::Variant* param) const;

  framework::StatefulViewModel* get() const { return view_model_.get(); }
  explicit operator bool() const { return view_model_ != nullptr; }

 private:
  std::shared_ptr<framework::Observable> PropObservable(int32_t prop_id,
                                                        const std::string& field) const;
  std::shared_ptr<framework::StatefulViewModel> view_model_;
};

// Builds the view model of |descriptor| through its runtime's view-model provider, binds it
// for the lifetime of |content| and makes it the current view model there. The view model
// gets the descriptor's parameters before the view attaches.
void ZYStateful(const ext::ViewModelDescriptor& descriptor, const std::function<void()>& content);
// The view model of the nearest ZYStateful around the current view; empty outside one.
ZYViewModel ZYGetVM();

}  // namespace zyui
