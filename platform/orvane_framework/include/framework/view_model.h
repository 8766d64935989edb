#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/variant/variant.h"
#include "framework/context.h"
#include "framework/model.h"
#include "framework/presenter.h"

namespace framework {

using PropCallback = std::function<void(const base::variant::Variant* new_value,
                                        const base::variant::Variant* old_value)>;
using BindingId = uint64_t;

class ViewModel : public std::enable_shared_from_this<ViewModel> {
 public:
  ViewModel();
  virtual ~ViewModel();
  ViewModel(const ViewModel&) = delete;
  ViewModel& operator=(const ViewModel&) = delete;

  void SetType(int32_t type) { type_ = type; }
  int32_t GetType() const { return type_; }

  // Entry of every view action. A map holding "statistics_report_id" is reported under
  // that id first. Handlers may answer in place: |param|, when not null, points to a
  // writable Variant owned by the caller, which reads it back after Handle returns.
  void Handle(int32_t action, const base::variant::Variant* param);
  virtual void HandleAction(int32_t action, const base::variant::Variant* param);

  // Life cycle, in the order a view calls them: OnNewParams, OnViewAttached, ...,
  // OnViewDetached.
  virtual void OnNewParams(const base::variant::Variant* params);
  virtual void OnViewAttached(const base::variant::Variant* params);
  virtual void OnViewDetached();
  bool IsViewAttached() const { return view_attached_; }
  // Called by the view binding; they run the hooks above and keep IsViewAttached.
  void AttachView(const base::variant::Variant* params);
  void DetachView();

  // Properties. Every SetPropValue notifies the bound callbacks (also with an equal or a
  // null value), in bind order, with the new and the old value. BindProp does not replay
  // the current value. Callbacks may unbind (or destroy their view) while notified.
  void SetPropValue(int32_t prop_id, base::variant::Variant value);
  // The current value, or null when the property was never set.
  const base::variant::Variant* GetPropValue(int32_t prop_id) const;
  BindingId BindProp(int32_t prop_id, PropCallback callback);
  void UnbindProp(BindingId binding);
  void UnbindAllProps();
  size_t BindingCount() const;

  // Repeated actions: true when |action| was recorded less than |threshold_ms| ago.
  bool IsHitActionThreshold(int32_t action, const base::variant::Variant* param,
                            int32_t threshold_ms = 300) const;
  void RecordLastAction4Threshold(int32_t action);

  // Bookkeeping of the subscriptions a view model made on models.
  void RecordSubscribe(const std::shared_ptr<Model>& model, SubscriberId subscriber);
  void RecordPrioritySubscribe(const std::shared_ptr<Model>& model, SubscriberId subscriber);
  void RecordClearSubscribe(const std::shared_ptr<Model>& model, SubscriberId subscriber);
  void RecordClearPrioritySubscribe(const std::shared_ptr<Model>& model,
                                    SubscriberId subscriber);
  size_t RecordedSubscriptionCount() const;

  std::shared_ptr<Context> context() const { return context_; }
  int64_t view_context() const { return context_->id(); }

  // A writable view of an action parameter answered in place (see Handle).
  static base::variant::Variant* AnswerInPlace(const base::variant::Variant* param) {
    return const_cast<base::variant::Variant*>(param);
  }

  template <class T>
  std::weak_ptr<T> WeakSelf() {
    return std::static_pointer_cast<T>(weak_from_this().lock());
  }

 private:
  struct Binding;
  struct SubscriptionRecord {
    std::weak_ptr<Model> model;
    SubscriberId subscriber;
    bool priority;
  };

  int32_t type_ = 0;
  bool view_attached_ = false;
  std::shared_ptr<Context> context_;
  std::unordered_map<int32_t, base::variant::Variant> props_;
  std::vector<std::shared_ptr<Binding>> bindings_;
  BindingId next_binding_ = 1;
  std::unordered_map<int32_t, uint64_t> last_action_ms_;
  std::vector<SubscriptionRecord> subscriptions_;
};

// A text of the host with named arguments: FormatString(id).Arg("code", 5).Str().
class StringFormatter {
 public:
  StringFormatter(TextKind kind, uint32_t id) : kind_(kind), id_(id) {}
  StringFormatter& Arg(const std::string& name, const base::variant::Variant& value);
  std::string Str() const;

 private:
  TextKind kind_;
  uint32_t id_;
  std::map<std::string, std::string> args_;
};

class UIViewModel : public ViewModel {
 public:
  ~UIViewModel() override;

  // Builds an alert; Create reserves its id, Show shows it (creating it if needed).
  class AlertBuilder {
   public:
    explicit AlertBuilder(UIViewModel* owner) : owner_(owner) {}
    AlertBuilder& SetTitle(const std::string& text);
    AlertBuilder& SetContent(const std::string& text);
    AlertBuilder& SetPositiveText(const std::string& text);
    AlertBuilder& SetNegativeText(const std::string& text);
    AlertBuilder& SetNeutralText(const std::string& text);
    AlertBuilder& SetType(int32_t type);
    AlertBuilder& SetAlignment(int32_t alignment);
    AlertBuilder& SetAutoDismiss(bool auto_dismiss);
    AlertBuilder& SetTopMost(bool top_most);
    AlertBuilder& SetFrozenMode(bool frozen);
    AlertBuilder& SetInteractiveFunc(AlertInteractiveFunc func);
    int64_t Create();
    int64_t Show();
    const AlertOptions& options() const { return options_; }

   private:
    UIViewModel* owner_;
    AlertOptions options_;
    int64_t id_ = 0;
  };

  std::string GetLocalizedString(uint32_t id) const;
  std::string GetAssetLocalizedString(uint32_t id) const;
  StringFormatter FormatString(uint32_t id) const { return {TextKind::kLocalized, id}; }
  StringFormatter FormatAssetString(uint32_t id) const { return {TextKind::kAsset, id}; }

  int64_t ShowToast(int32_t type, const std::string& text, int32_t duration_ms = 2000,
                    int32_t flag = 0, const std::string& icon = std::string(),
                    const std::string& extra = std::string());
  void DisposeToast(int64_t toast_id);
  void DisposeLoading(const base::variant::Variant* params);

  void ShowAlert(int64_t alert_id);
  void UpdateAlertUI(int64_t alert_id, const base::variant::Variant& ui);
  void DisposeAlert(int64_t alert_id);
  // Disposes every alert this view model created that is still open.
  void DisposeAlertAll();
};

// Told of the (state, data) pairs a stateful view model pushes.
class IStatefulObserver {
 public:
  virtual ~IStatefulObserver() = default;
  virtual void OnViewStatefulChanged(int32_t state, const base::variant::Variant* data) = 0;
};

class StatefulViewModel : public UIViewModel {
 public:
  virtual void InitState() {}
  // Sets the current state and tells every observer, in registration order.
  void SetStatefulData(int32_t state, const base::variant::Variant* data);
  int32_t GetCurrentState() const { return current_state_; }
  const base::variant::Variant& GetCurrentStateData() const { return current_state_data_; }

  void AddStatefulObserver(IStatefulObserver* observer);
  void RemoveStatefulObserver(IStatefulObserver* observer);

 private:
  int32_t current_state_ = 0;
  base::variant::Variant current_state_data_;
  std::vector<IStatefulObserver*> observers_;
};

}  // namespace framework
