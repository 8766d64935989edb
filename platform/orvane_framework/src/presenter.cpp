#include "framework/presenter.h"

#include <utility>
#include <vector>

#include "base/log/log.h"

namespace framework {

using base::variant::Variant;

// Presenter and alert table belong to the UI thread, like the view models using them.
namespace {

IPresenter* g_presenter = nullptr;

struct AlertEntry {
  AlertOptions options;
  const void* owner = nullptr;
  bool shown = false;
};

struct AlertTable {
  std::map<int64_t, AlertEntry> alerts;
  int64_t next_id = 1;
};

AlertTable& Alerts() {
  static AlertTable table;
  return table;
}

}  // namespace

void SetPresenter(IPresenter* presenter) { g_presenter = presenter; }

IPresenter* GetPresenter() { return g_presenter; }

void AnswerAlert(int64_t alert_id, int32_t button_code, const Variant* data) {
  auto& alerts = Alerts().alerts;
  auto it = alerts.find(alert_id);
  if (it == alerts.end()) {
    BASE_LOG(base::log::kLevelNotice) << "answer to unknown alert " << alert_id;
    return;
  }
  // The function may dispose alerts or destroy its view model: nothing of the entry is
  // touched after it runs.
  AlertInteractiveFunc func = it->second.options.interactive;
  if (it->second.options.auto_dismiss) {
    alerts.erase(it);
    if (g_presenter) g_presenter->CloseAlert(alert_id);
  }
  if (func) func(alert_id, button_code, data);
}

namespace internal {

int64_t CreateAlert(const void* owner, AlertOptions options) {
  AlertTable& table = Alerts();
  int64_t id = table.next_id++;
  table.alerts.emplace(id, AlertEntry{std::move(options), owner, false});
  return id;
}

bool ShowCreatedAlert(int64_t alert_id) {
  auto& alerts = Alerts().alerts;
  auto it = alerts.find(alert_id);
  if (it == alerts.end()) {
    BASE_LOG(base::log::kLevelWarning) << "show of unknown alert " << alert_id;
    return false;
  }
  if (it->second.shown) return true;
  it->second.shown = true;
  // A copy: the presenter may answer (and so erase the entry) before returning.
  AlertOptions options = it->second.options;
  if (g_presenter) g_presenter->ShowAlert(alert_id, options);
  return true;
}

bool DisposeCreatedAlert(int64_t alert_id) {
  auto& alerts = Alerts().alerts;
  auto it = alerts.find(alert_id);
  if (it == alerts.end()) return false;
  bool shown = it->second.shown;
  alerts.erase(it);
  if (shown && g_presenter) g_presenter->CloseAlert(alert_id);
  return true;
}

void DisposeAlertsOf(const void* owner) {
  if (!owner) return;
  std::vector<int64_t> ids;
  for (const auto& [id, entry] : Alerts().alerts) {
    if (entry.owner == owner) ids.push_back(id);
  }
  for (int64_t id : ids) DisposeCreatedAlert(id);
}

void ReleaseAlertsOf(const void* owner) {
  if (!owner) return;
  for (auto& [id, entry] : Alerts().alerts) {
    if (entry.owner == owner) entry.owner = nullptr;
  }
}

bool IsAlertKnown(int64_t alert_id) { return Alerts().alerts.count(alert_id) != 0; }

}  // namespace internal
}  // namespace framework
