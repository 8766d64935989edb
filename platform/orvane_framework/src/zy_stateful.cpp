/*
 * Ties a view model to a part of the node tree. ZYStateful builds the view model, stores it on its
 * node and builds the content below it; ZYGetVM, called while content is built, finds it again
 * through the current node. PropObservable gives that content values that follow the view model's
 * properties.
 */
#include "zyui/zy_stateful.h"

#include "base/log/log.h"
#include "framework/module/module_runtime.h"
#include "framework/view.h"
#include "zyui/zy_view.h"

namespace zyui {

using base::variant::Variant;

namespace {

constexpr char kViewModelKey[] = "zy_view_model";

// The view side of a declarative page's binding.
class StatefulBinding : public framework::View<framework::StatefulViewModel> {
 public:
  void Attach(const Variant* params) { AttachViewModel(params); }
  ~StatefulBinding() override { DetachViewModel(); }
};

// A property of a view model, followed while this observable lives.
class PropertyObservable : public framework::MutableObservable {
 public:
  PropertyObservable(std::weak_ptr<framework::ViewModel> view_model, std::string field)
      : view_model_(std::move(view_model)), field_(std::move(field)) {}
  ~PropertyObservable() override {
    // The view model is held weakly, so it may be gone already, and then there is nothing to
    // unbind.
    if (auto vm = view_model_.lock()) vm->UnbindProp(binding_);
  }
  // A null value clears the observable, and an empty field passes the whole value. Otherwise one
  // field is taken: "name" from a value with name "Ann" gives "Ann".
  void SetFrom(const Variant* value) {
    if (!value) {
      Set(Variant());
    } else if (field_.empty()) {
      Set(*value);
    } else {
      Set(value->Get(field_));
    }
  }
  void set_binding(framework::BindingId binding) { binding_ = binding; }

 private:
  std::weak_ptr<framework::ViewModel> view_model_;
  std::string field_;
  framework::BindingId binding_ = 0;
};

}  // namespace

void ZYViewModel::InnerHandle(int32_t action, const Variant* param) const {
  if (view_model_) view_model_->Handle(action, param);
}

std::shared_ptr<framework::Observable> ZYViewModel::PropObservable(int32_t prop_id,
                                                                   const std::string& field) const {
  // Without a view model the caller still gets a usable observable, so it need not test for null.
  if (!view_model_) return std::make_shared<framework::MutableObservable>();
  auto observable = std::make_shared<PropertyObservable>(view_model_, field);
  // Sets the current value before binding, so the first read does not wait for a change.
  observable->SetFrom(view_model_->GetPropValue(prop_id));
  // A strong pointer in the callback would keep the observable alive through its own binding, and
  // its destructor would never unbind.
  std::weak_ptr<PropertyObservable> weak = observable;
  observable->set_binding(view_model_->BindProp(prop_id, [weak](const Variant* value,
                                                                const Variant*) {
    if (auto self = weak.lock()) self->SetFrom(value);
  }));
  return observable;
}

void ZYStateful(const ext::ViewModelDescriptor& descriptor, const std::function<void()>& content) {
  Node* node = AddNode("Stateful");
  node->SetValue("type_id", descriptor.type_id);
  std::shared_ptr<framework::StatefulViewModel> view_model;
  if (auto* provider = descriptor.runtime ? descriptor.runtime->GetViewModelProvider() : nullptr) {
    view_model = provider->BuildViewModel(descriptor.type_id);
  }
  if (!view_model) {
    BASE_LOG(base::log::kLevelError) << "zyui: no view model of type " << descriptor.type_id;
    // The content is still built, but without storing a view model on this node.
    node->Build(content);
    return;
  }
  auto binding = std::make_shared<StatefulBinding>();
  binding->BindViewModel(view_model);
  // The initial state must be in place before the content is built, since PropObservable reads the
  // values right then.
  view_model->InitState();
  // Owned by the node: its content goes first, then the binding detaches.
  node->Own(binding);
  node->set_env_object(kViewModelKey, view_model);
  node->Build(content);
  // Attach receives a raw pointer, so the params are copied to the heap and owned by the node,
  // which keeps them alive after this function returns.
  auto params = std::make_shared<Variant>(descriptor.params);
  node->Own(params);
  binding->Attach(params.get());
}

ZYViewModel ZYGetVM() {
  Node* node = CurrentNode();
  auto object = node ? node->FindEnvObject(kViewModelKey) : nullptr;
  // The cast is unchecked and relies on ZYStateful storing a StatefulViewModel under this key.
  // With no current node the result wraps null.
  return ZYViewModel(std::static_pointer_cast<framework::StatefulViewModel>(object));
}

}  // namespace zyui
