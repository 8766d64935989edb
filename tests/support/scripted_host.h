#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/analytics/analytics.h"
#include "base/log/log.h"
#include "base/threading/future.h"
#include "base/variant/variant.h"
#include "framework/module/host_model.h"
#include "framework/module/navigator.h"
#include "framework/presenter.h"

namespace testing_support {

using base::variant::Variant;

// Every navigator call, with the context's page, the stack and the params or result.
struct NavigatorCall {
  std::string operation;  // "Push", "PushWithClosingOthers", "Pop", "PopOther", "Finish"
  std::string uri;
  int32_t stack = 0;
  Variant value;  // params of a push, result of a pop
  std::shared_ptr<framework::Context> context;
};

// Records navigation and lets the test complete or fail each push.
class RecordingNavigator : public framework::module::INavigatorBackend {
 public:
  framework::module::PageFuture Push(const std::shared_ptr<framework::Context>& context,
                                     int32_t stack, const std::string& uri,
                                     const Variant& params) override;
  framework::module::PageFuture PushWithClosingOthers(
      const std::shared_ptr<framework::Context>& context, int32_t stack, const std::string& uri,
      const Variant& params) override;
  void Pop(const std::shared_ptr<framework::Context>& context, int32_t stack,
           const Variant& result) override;
  void PopOther(const std::shared_ptr<framework::Context>& context, int32_t stack,
                const std::string& uri) override;
  void Finish(const std::string& uri) override;

  const std::vector<NavigatorCall>& calls() const { return calls_; }
  std::vector<NavigatorCall> CallsOf(const std::string& operation) const;
  // Completes the latest push of |uri| with |result| (its continuations run once events
  // are processed); answers false when there is none pending.
  bool CompletePush(const std::string& uri, const Variant& result);
  bool FailPush(const std::string& uri);
  void Clear() { calls_.clear(); }

 private:
  framework::module::PageFuture Record(const std::string& operation,
                                       const std::shared_ptr<framework::Context>& context,
                                       int32_t stack, const std::string& uri,
                                       const Variant& params);
  std::vector<NavigatorCall> calls_;
  std::vector<std::pair<std::string, base::threading::Promise<Variant>>> pending_;
};

struct ShownAlert {
  int64_t id = 0;
  framework::AlertOptions options;
  bool open = true;
};

// Records alerts and toasts and answers texts that name their id and table:
// "loc:0x1A2B3C4D", "asset:0x...", "lib:0x..."; formatted texts add "|name=value" per argument.
class RecordingPresenter : public framework::IPresenter {
 public:
  void ShowAlert(int64_t alert_id, const framework::AlertOptions& options) override;
  void UpdateAlert(int64_t alert_id, const Variant& ui) override;
  void CloseAlert(int64_t alert_id) override;
  int64_t ShowToast(const framework::ToastOptions& options) override;
  void CloseToast(int64_t toast_id) override;
  void DisposeLoading(const Variant* params) override;
  std::string GetText(framework::TextKind kind, uint32_t id) override;
  std::string FormatText(framework::TextKind kind, uint32_t id,
                         const std::map<std::string, std::string>& args) override;

  static std::string TextOf(framework::TextKind kind, uint32_t id);
  static std::string LocalizedText(uint32_t id) { return TextOf(framework::TextKind::kLocalized, id); }
  static std::string AssetText(uint32_t id) { return TextOf(framework::TextKind::kAsset, id); }

  const std::vector<ShownAlert>& alerts() const { return alerts_; }
  std::vector<ShownAlert> OpenAlerts() const;
  const ShownAlert* LastAlert() const { return alerts_.empty() ? nullptr : &alerts_.back(); }
  // Presses a button of an open alert (2 positive, 1 neutral, 0 negative or close box).
  void Press(int64_t alert_id, int32_t button_code, const Variant* data = nullptr);
  void PressLast(int32_t button_code) { if (LastAlert()) Press(LastAlert()->id, button_code); }

  const std::vector<framework::ToastOptions>& toasts() const { return toasts_; }
  const std::vector<int64_t>& closed_toasts() const { return closed_toasts_; }
  const std::vector<Variant>& alert_updates() const { return alert_updates_; }
  size_t dispose_loading_count() const { return dispose_loading_count_; }
  void Clear();

 private:
  std::vector<ShownAlert> alerts_;
  std::vector<Variant> alert_updates_;
  std::vector<framework::ToastOptions> toasts_;
  std::vector<int64_t> closed_toasts_;
  int64_t next_toast_id_ = 1;
  size_t dispose_loading_count_ = 0;
};

// Captures log lines while alive; the previous sink and level come back afterwards.
class LogCapture {
 public:
  explicit LogCapture(int level = base::log::kLevelNoCut);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<base::log::LogRecord>& records() const { return *records_; }
  bool Contains(const std::string& text_part) const;
  bool Contains(int level, const std::string& text_part) const;
  void Clear() { records_->clear(); }

 private:
  std::shared_ptr<std::vector<base::log::LogRecord>> records_;
  base::log::LogSink previous_sink_;
  int previous_level_;
};

// Captures analytics events while alive.
class AnalyticsCapture {
 public:
  AnalyticsCapture();
  ~AnalyticsCapture();
  AnalyticsCapture(const AnalyticsCapture&) = delete;
  AnalyticsCapture& operator=(const AnalyticsCapture&) = delete;
  const std::vector<base::analytics::AnalyticsEvent>& events() const { return *events_; }
  std::vector<std::string> Names() const;
  size_t Count(const std::string& name) const;
  void Clear() { events_->clear(); }

 private:
  std::shared_ptr<std::vector<base::analytics::AnalyticsEvent>> events_;
  base::analytics::AnalyticsSink previous_;
};

// The whole host a test needs: every numbered host model (scripted, priority where the
// host's is), the recording navigator and presenter, log and analytics capture. Installed
// on construction, removed on destruction.
class ScriptedHost {
 public:
  ScriptedHost();
  ~ScriptedHost();
  ScriptedHost(const ScriptedHost&) = delete;
  ScriptedHost& operator=(const ScriptedHost&) = delete;

  // The scripted model of |model_id|; one is installed on first use for unknown ids.
  framework::module::HostModelScript& model(int32_t model_id);
  // Takes the model away: GetAppModuleModel answers null for it.
  void RemoveModel(int32_t model_id);
  // Calls recorded by every installed model, of any command.
  size_t TotalCallCount() const;

  RecordingNavigator& navigator() { return navigator_; }
  RecordingPresenter& presenter() { return presenter_; }
  LogCapture& log() { return log_; }
  AnalyticsCapture& analytics() { return analytics_; }

  // Runs posted tasks (continuations, posted closes) and deferred deletions until none
  // is left.
  static void ProcessEvents();

 private:
  std::map<int32_t, std::shared_ptr<framework::Model>> models_;
  RecordingNavigator navigator_;
  RecordingPresenter presenter_;
  LogCapture log_;
  AnalyticsCapture analytics_;
  framework::module::INavigatorBackend* previous_navigator_ = nullptr;
  framework::IPresenter* previous_presenter_ = nullptr;
};

}  // namespace testing_support
