/*
 * Replaces the services around the code under test with recorders and lets a test answer what that
 * code asked for. Constructing a ScriptedHost swaps the process-wide navigator, presenter, log
 * sink, analytics sink and app models; destroying it puts the former services back and unregisters
 * its models. Calls are appended to lists that the test reads, while pushes leave open promises
 * and alerts wait for a button until the test answers them. ProcessEvents then runs what those
 * answers posted.
 */
#include "support/scripted_host.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>

#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"

namespace testing_support {

namespace fm = framework::module;

// ---- RecordingNavigator ----

fm::PageFuture RecordingNavigator::Record(const std::string& operation,
                                          const std::shared_ptr<framework::Context>& context,
                                          int32_t stack, const std::string& uri,
                                          const Variant& params) {
  calls_.push_back({operation, uri, stack, params, context});
  // The future is taken before the promise moves into pending_, since the moved-from promise can
  // no longer hand one out. It stays open until CompletePush or FailPush settles it.
  base::threading::Promise<Variant> promise;
  auto future = promise.GetFuture();
  pending_.emplace_back(uri, std::move(promise));
  return future;
}

fm::PageFuture RecordingNavigator::Push(const std::shared_ptr<framework::Context>& context,
                                        int32_t stack, const std::string& uri,
                                        const Variant& params) {
  return Record("Push", context, stack, uri, params);
}

fm::PageFuture RecordingNavigator::PushWithClosingOthers(
    const std::shared_ptr<framework::Context>& context, int32_t stack, const std::string& uri,
    const Variant& params) {
  return Record("PushWithClosingOthers", context, stack, uri, params);
}

void RecordingNavigator::Pop(const std::shared_ptr<framework::Context>& context, int32_t stack,
                             const Variant& result) {
  calls_.push_back({"Pop", "", stack, result, context});
}

void RecordingNavigator::PopOther(const std::shared_ptr<framework::Context>& context,
                                  int32_t stack, const std::string& uri) {
  calls_.push_back({"PopOther", uri, stack, Variant(), context});
}

void RecordingNavigator::Finish(const std::string& uri) {
  // Finish is given neither stack nor context, so the entry holds stack 0 and a null context.
  calls_.push_back({"Finish", uri, 0, Variant(), nullptr});
}

std::vector<NavigatorCall> RecordingNavigator::CallsOf(const std::string& operation) const {
  std::vector<NavigatorCall> matching;
  for (const auto& call : calls_) {
    if (call.operation == operation) matching.push_back(call);
  }
  return matching;
}

bool RecordingNavigator::CompletePush(const std::string& uri, const Variant& result) {
  // Searches from the newest push back. Settled entries stay in pending_, so IsDone skips them:
  // with two open pushes of one uri, the first call completes the second push and the next call
  // completes the first.
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
    if (it->first == uri && !it->second.IsDone()) return it->second.SetValue(result);
  }
  return false;
}

// Picks the push as CompletePush does but settles it with a fixed error text; false means no open
// push has this uri.
bool RecordingNavigator::FailPush(const std::string& uri) {
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
    if (it->first == uri && !it->second.IsDone()) return it->second.SetError("failed by test");
  }
  return false;
}

// ---- RecordingPresenter ----

std::string RecordingPresenter::TextOf(framework::TextKind kind, uint32_t id) {
  const char* prefix = kind == framework::TextKind::kLocalized ? "loc"
                       : kind == framework::TextKind::kAsset   ? "asset"
                                                               : "lib";
  char buffer[32];
  // The id is padded to eight digits, so 0x1A as localized text gives "loc:0x0000001A". The
  // longest result, an asset text, has 16 characters and fits the buffer.
  std::snprintf(buffer, sizeof(buffer), "%s:0x%08X", prefix, id);
  return buffer;
}

void RecordingPresenter::ShowAlert(int64_t alert_id, const framework::AlertOptions& options) {
  alerts_.push_back({alert_id, options, true});
}

void RecordingPresenter::UpdateAlert(int64_t, const Variant& ui) { alert_updates_.push_back(ui); }

void RecordingPresenter::CloseAlert(int64_t alert_id) {
  for (auto& alert : alerts_) {
    // The entry is only marked, so alerts() keeps the full history and OpenAlerts filters it. An
    // unknown id changes nothing.
    if (alert.id == alert_id) alert.open = false;
  }
}

int64_t RecordingPresenter::ShowToast(const framework::ToastOptions& options) {
  toasts_.push_back(options);
  return next_toast_id_++;
}

void RecordingPresenter::CloseToast(int64_t toast_id) { closed_toasts_.push_back(toast_id); }

void RecordingPresenter::DisposeLoading(const Variant*) { ++dispose_loading_count_; }

std::string RecordingPresenter::GetText(framework::TextKind kind, uint32_t id) {
  return TextOf(kind, id);
}

std::string RecordingPresenter::FormatText(framework::TextKind kind, uint32_t id,
                                           const std::map<std::string, std::string>& args) {
  std::string text = TextOf(kind, id);
  // The map iterates in name order, so the text doesn't depend on how the arguments were inserted:
  // b=2 and a=1 append "|a=1|b=2".
  for (const auto& [name, value] : args) text += "|" + name + "=" + value;
  return text;
}

std::vector<ShownAlert> RecordingPresenter::OpenAlerts() const {
  std::vector<ShownAlert> open;
  std::copy_if(alerts_.begin(), alerts_.end(), std::back_inserter(open),
               [](const ShownAlert& alert) { return alert.open; });
  return open;
}

void RecordingPresenter::Press(int64_t alert_id, int32_t button_code, const Variant* data) {
  // The answer goes through the framework, and the recorded alert stays open here until CloseAlert
  // arrives for its id.
  framework::AnswerAlert(alert_id, button_code, data);
}

void RecordingPresenter::Clear() {
  alerts_.clear();
  alert_updates_.clear();
  toasts_.clear();
  closed_toasts_.clear();
  // next_toast_id_ is not reset, so a toast shown after Clear never shares an id with an earlier
  // one.
  dispose_loading_count_ = 0;
}

// ---- LogCapture / AnalyticsCapture ----

LogCapture::LogCapture(int level)
    : records_(std::make_shared<std::vector<base::log::LogRecord>>()),
      previous_level_(base::log::GetLogLevel()) {
  base::log::SetLogLevel(level);
  // The sink holds its own reference to the records, so a copy of it that outlives this capture
  // still writes to a live vector.
  previous_sink_ = base::log::SetLogSink(
      [records = records_](const base::log::LogRecord& record) { records->push_back(record); });
}

LogCapture::~LogCapture() {
  // Captures may nest, but must end in reverse order, because each one restores the sink and level
  // it found.
  base::log::SetLogSink(std::move(previous_sink_));
  base::log::SetLogLevel(previous_level_);
}

bool LogCapture::Contains(const std::string& text_part) const {
  return std::any_of(records_->begin(), records_->end(), [&](const base::log::LogRecord& r) {
    return r.text.find(text_part) != std::string::npos;
  });
}

bool LogCapture::Contains(int level, const std::string& text_part) const {
  return std::any_of(records_->begin(), records_->end(), [&](const base::log::LogRecord& r) {
    return r.level == level && r.text.find(text_part) != std::string::npos;
  });
}

AnalyticsCapture::AnalyticsCapture()
    : events_(std::make_shared<std::vector<base::analytics::AnalyticsEvent>>()) {
  previous_ = base::analytics::SetAnalyticsSink(
      [events = events_](const base::analytics::AnalyticsEvent& e) { events->push_back(e); });
}

AnalyticsCapture::~AnalyticsCapture() {
  base::analytics::SetAnalyticsSink(std::move(previous_));
  // Default parameters are cleared rather than restored, so those set before the capture are gone
  // as well.
  base::analytics::ClearDefaultParams();
}

std::vector<std::string> AnalyticsCapture::Names() const {
  std::vector<std::string> names;
  for (const auto& event : *events_) names.push_back(event.name);
  return names;
}

size_t AnalyticsCapture::Count(const std::string& name) const {
  return static_cast<size_t>(std::count_if(
      events_->begin(), events_->end(),
      [&](const base::analytics::AnalyticsEvent& e) { return e.name == name; }));
}

// ---- ScriptedHost ----

ScriptedHost::ScriptedHost() {
  // Called for its side effect of creating and registering the model. The log and analytics
  // members already exist here, so they capture what registration reports.
  for (int32_t id : fm::kAllAppModelIds) model(id);
  previous_navigator_ = fm::SetNavigatorBackend(&navigator_);
  previous_presenter_ = framework::GetPresenter();
  framework::SetPresenter(&presenter_);
}

ScriptedHost::~ScriptedHost() {
  // Runs first, so continuations still pending meet the recording navigator, presenter and models
  // instead of the restored ones.
  ProcessEvents();
  fm::SetNavigatorBackend(previous_navigator_);
  framework::SetPresenter(previous_presenter_);
  // Only the registration ends here; models_ keeps its references until the members are destroyed
  // after this body.
  for (const auto& entry : models_) fm::UnregisterAppModuleModel(entry.first);
}

fm::HostModelScript& ScriptedHost::model(int32_t model_id) {
  auto it = models_.find(model_id);
  if (it == models_.end()) {
    std::shared_ptr<framework::Model> created;
    if (fm::IsPriorityAppModel(model_id)) {
      created = std::make_shared<fm::HostPriorityModel>(model_id);
    } else {
      created = std::make_shared<fm::HostModel>(model_id);
    }
    fm::RegisterAppModuleModel(model_id, created);
    it = models_.emplace(model_id, std::move(created)).first;
  }
  // The map holds only the two types created above, and the script interface is reached from the
  // base pointer by a cast.
  return *dynamic_cast<fm::HostModelScript*>(it->second.get());
}

void ScriptedHost::RemoveModel(int32_t model_id) {
  fm::UnregisterAppModuleModel(model_id);
  // The recorded calls leave with the entry, so TotalCallCount can drop. A later model() call for
  // this id installs a new model.
  models_.erase(model_id);
}

size_t ScriptedHost::TotalCallCount() const {
  size_t count = 0;
  for (const auto& entry : models_) {
    if (auto* script = dynamic_cast<const fm::HostModelScript*>(entry.second.get())) {
      count += script->calls().size();
    }
  }
  return count;
}

void ScriptedHost::ProcessEvents() {
  // Posted tasks may post more; a few rounds drain them all. Outside an event loop Qt
  // keeps deleteLater() deletions back unless they are sent explicitly.
  for (int round = 0; round < 8; ++round) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
    // A null receiver means all objects. Deletions come last in a round, so whatever a destructor
    // posts is picked up by the next round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace testing_support
