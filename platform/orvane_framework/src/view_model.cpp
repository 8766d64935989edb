#include "framework/view_model.h"

#include <algorithm>
#include <utility>

#include "base/analytics/analytics.h"
#include "base/log/log.h"
#include "framework/module/navigator.h"
#include "framework/variant_helpers.h"
#include "util/time.h"

namespace framework {

using base::variant::Variant;

namespace {
constexpr char kStatisticsReportIdKey[] = "statistics_report_id";

bool SameModel(const std::weak_ptr<Model>& recorded, const std::shared_ptr<Model>& model) {
  // Owner comparison still matches a record whose model has gone away.
  return !recorded.owner_before(model) && !model.owner_before(recorded);
}
}  // namespace

struct ViewModel::Binding {
  BindingId id = 0;
  int32_t prop_id = 0;
  PropCallback callback;
  // Cleared on unbind, so a notification already under way skips the binding.
  bool alive = true;
};

ViewModel::ViewModel() : context_(std::make_shared<Context>()) {}

ViewModel::~ViewModel() {
  for (auto& binding : bindings_) binding->alive = false;
}

void ViewModel::Handle(int32_t action, const Variant* param) {
  if (param && param->IsMap()) {
    const Variant& report_id = param->Get(kStatisticsReportIdKey);
    if (report_id.IsString() && !report_id.StringRef().empty()) {
      base::analytics::LogEvent(report_id.StringRef());
    }
  }
  HandleAction(action, param);
}

void ViewModel::HandleAction(int32_t, const Variant*) {}
void ViewModel::OnNewParams(const Variant*) {}
void ViewModel::OnViewAttached(const Variant*) {}
void ViewModel::OnViewDetached() {}

void ViewModel::AttachView(const Variant* params) {
  OnNewParams(params);
  view_attached_ = true;
  OnViewAttached(params);
}

void ViewModel::DetachView() {
  view_attached_ = false;
  OnViewDetached();
  module::PageNavigator::Instance().OnContextDetached(context_);
}

void ViewModel::SetPropValue(int32_t prop_id, Variant value) {
  // Callbacks get locals: they may set properties again, unbind, or drop the last
  // reference to this view model (a view destroyed from its own callback).
  auto self = weak_from_this().lock();
  Variant old_value;
  Variant new_value = value;
  {
    auto it = props_.find(prop_id);
    if (it != props_.end()) {
      old_value = std::move(it->second);
      it->second = std::move(value);
    } else {
      props_.emplace(prop_id, std::move(value));
    }
  }
  std::vector<std::shared_ptr<Binding>> targets;
  for (const auto& binding : bindings_) {
    if (binding->alive && binding->prop_id == prop_id) targets.push_back(binding);
  }
  for (const auto& binding : targets) {
    if (binding->alive) binding->callback(&new_value, &old_value);
  }
}

const Variant* ViewModel::GetPropValue(int32_t prop_id) const {
  auto it = props_.find(prop_id);
  return it == props_.end() ? nullptr : &it->second;
}

BindingId ViewModel::BindProp(int32_t prop_id, PropCallback callback) {
  if (!callback) {
    BASE_LOG(base::log::kLevelWarning) << "BindProp without a callback, prop " << prop_id;
    return 0;
  }
  auto binding = std::make_shared<Binding>();
  binding->id = next_binding_++;
  binding->prop_id = prop_id;
  binding->callback = std::move(callback);
  bindings_.push_back(binding);
  return binding->id;
}

void ViewModel::UnbindProp(BindingId binding) {
  std::erase_if(bindings_, [binding](const std::shared_ptr<Binding>& b) {
    if (b->id != binding) return false;
    b->alive = false;
    return true;
  });
}

void ViewModel::UnbindAllProps() {
  for (auto& binding : bindings_) binding->alive = false;
  bindings_.clear();
}

size_t ViewModel::BindingCount() const { return bindings_.size(); }

bool ViewModel::IsHitActionThreshold(int32_t action, const Variant*, int32_t threshold_ms) const {
  if (threshold_ms <= 0) return false;
  auto it = last_action_ms_.find(action);
  if (it == last_action_ms_.end()) return false;
  uint64_t now = util::time::GetTimestampMsec();
  // A clock set back must not block the action until it catches up again.
  if (now < it->second) return false;
  return now - it->second < static_cast<uint64_t>(threshold_ms);
}

void ViewModel::RecordLastAction4Threshold(int32_t action) {
  last_action_ms_[action] = util::time::GetTimestampMsec();
}

void ViewModel::RecordSubscribe(const std::shared_ptr<Model>& model, SubscriberId subscriber) {
  subscriptions_.push_back({model, subscriber, false});
}

void ViewModel::RecordPrioritySubscribe(const std::shared_ptr<Model>& model,
                                        SubscriberId subscriber) {
  subscriptions_.push_back({model, subscriber, true});
}

void ViewModel::RecordClearSubscribe(const std::shared_ptr<Model>& model, SubscriberId subscriber) {
  std::erase_if(subscriptions_, [&](const SubscriptionRecord& r) {
    return !r.priority && r.subscriber == subscriber && SameModel(r.model, model);
  });
}

void ViewModel::RecordClearPrioritySubscribe(const std::shared_ptr<Model>& model,
                                             SubscriberId subscriber) {
  std::erase_if(subscriptions_, [&](const SubscriptionRecord& r) {
    return r.priority && r.subscriber == subscriber && SameModel(r.model, model);
  });
}

size_t ViewModel::RecordedSubscriptionCount() const { return subscriptions_.size(); }

// --- StringFormatter ---

StringFormatter& StringFormatter::Arg(const std::string& name, const Variant& value) {
  std::string text;
  if (!ScalarToText(value, &text)) text = value.ToLogString();
  args_[name] = std::move(text);
  return *this;
}

std::string StringFormatter::Str() const {
  IPresenter* presenter = GetPresenter();
  return presenter ? presenter->FormatText(kind_, id_, args_) : std::string();
}

// --- UIViewModel ---

UIViewModel::~UIViewModel() { internal::ReleaseAlertsOf(this); }

std::string UIViewModel::GetLocalizedString(uint32_t id) const {
  IPresenter* presenter = GetPresenter();
  return presenter ? presenter->GetText(TextKind::kLocalized, id) : std::string();
}

std::string UIViewModel::GetAssetLocalizedString(uint32_t id) const {
  IPresenter* presenter = GetPresenter();
  return presenter ? presenter->GetText(TextKind::kAsset, id) : std::string();
}

int64_t UIViewModel::ShowToast(int32_t type, const std::string& text, int32_t duration_ms,
                               int32_t flag, const std::string& icon, const std::string& extra) {
  IPresenter* presenter = GetPresenter();
  if (!presenter) return 0;
  ToastOptions options;
  options.type = type;
  options.text = text;
  options.duration_ms = duration_ms;
  options.flag = flag;
  options.icon = icon;
  options.extra = extra;
  return presenter->ShowToast(options);
}

void UIViewModel::DisposeToast(int64_t toast_id) {
  if (IPresenter* presenter = GetPresenter()) presenter->CloseToast(toast_id);
}

void UIViewModel::DisposeLoading(const Variant* params) {
  if (IPresenter* presenter = GetPresenter()) presenter->DisposeLoading(params);
}

void UIViewModel::ShowAlert(int64_t alert_id) { internal::ShowCreatedAlert(alert_id); }

void UIViewModel::UpdateAlertUI(int64_t alert_id, const Variant& ui) {
  if (!internal::IsAlertKnown(alert_id)) return;
  if (IPresenter* presenter = GetPresenter()) presenter->UpdateAlert(alert_id, ui);
}

void UIViewModel::DisposeAlert(int64_t alert_id) { internal::DisposeCreatedAlert(alert_id); }

void UIViewModel::DisposeAlertAll() { internal::DisposeAlertsOf(this); }

// --- UIViewModel::AlertBuilder ---

using AlertBuilder = UIViewModel::AlertBuilder;

AlertBuilder& AlertBuilder::SetTitle(const std::string& text) {
  options_.title = text;
  return *this;
}
AlertBuilder& AlertBuilder::SetContent(const std::string& text) {
  options_.content = text;
  return *this;
}
AlertBuilder& AlertBuilder::SetPositiveText(const std::string& text) {
  options_.positive_text = text;
  return *this;
}
AlertBuilder& AlertBuilder::SetNegativeText(const std::string& text) {
  options_.negative_text = text;
  return *this;
}
AlertBuilder& AlertBuilder::SetNeutralText(const std::string& text) {
  options_.neutral_text = text;
  return *this;
}
AlertBuilder& AlertBuilder::SetType(int32_t type) {
  options_.type = type;
  return *this;
}
AlertBuilder& AlertBuilder::SetAlignment(int32_t alignment) {
  options_.alignment = alignment;
  return *this;
}
AlertBuilder& AlertBuilder::SetAutoDismiss(bool auto_dismiss) {
  options_.auto_dismiss = auto_dismiss;
  return *this;
}
AlertBuilder& AlertBuilder::SetTopMost(bool top_most) {
  options_.top_most = top_most;
  return *this;
}
AlertBuilder& AlertBuilder::SetFrozenMode(bool frozen) {
  options_.frozen_mode = frozen;
  return *this;
}
AlertBuilder& AlertBuilder::SetInteractiveFunc(AlertInteractiveFunc func) {
  options_.interactive = std::move(func);
  return *this;
}

int64_t AlertBuilder::Create() {
  if (id_ == 0) id_ = internal::CreateAlert(owner_, options_);
  return id_;
}

int64_t AlertBuilder::Show() {
  Create();
  internal::ShowCreatedAlert(id_);
  return id_;
}

// --- StatefulViewModel ---

void StatefulViewModel::SetStatefulData(int32_t state, const Variant* data) {
  auto self = weak_from_this().lock();
  current_state_ = state;
  current_state_data_ = data ? *data : Variant();
  // A local copy: an observer may push the next state before the others are told.
  Variant notified = current_state_data_;
  std::vector<IStatefulObserver*> targets = observers_;
  for (IStatefulObserver* observer : targets) {
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) continue;
    observer->OnViewStatefulChanged(state, &notified);
  }
}

void StatefulViewModel::AddStatefulObserver(IStatefulObserver* observer) {
  if (!observer) return;
  if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) return;
  observers_.push_back(observer);
}

void StatefulViewModel::RemoveStatefulObserver(IStatefulObserver* observer) {
  std::erase(observers_, observer);
}

}  // namespace framework
