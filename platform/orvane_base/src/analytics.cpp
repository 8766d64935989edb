/*
 * Hands each logged event to one replaceable sink, adding shared default properties on the way.
 * The sink and the defaults sit behind one mutex, held only while they are read or changed.
 * LogEvent takes its own reference to the sink and calls it after unlocking, so a sink may itself
 * log, change the defaults or install another sink without deadlock.
 */
#include "base/analytics/analytics.h"

#include <memory>
#include <mutex>
#include <utility>

namespace base::analytics {

namespace {

struct State {
  std::mutex mutex;
  std::shared_ptr<const AnalyticsSink> sink;
  std::map<std::string, std::string> defaults;
};

// Never destroyed: events may still be logged while other statics are torn down.
State& GetState() {
  static auto* state = new State();
  return *state;
}

}  // namespace

AnalyticsSink SetAnalyticsSink(AnalyticsSink sink) {
  std::shared_ptr<const AnalyticsSink> next;
  if (sink) next = std::make_shared<const AnalyticsSink>(std::move(sink));
  State& state = GetState();
  std::shared_ptr<const AnalyticsSink> previous;
  {
    std::lock_guard lock(state.mutex);
    // Another thread's LogEvent may still be running the old sink after this returns, since it
    // holds its own reference.
    previous = std::exchange(state.sink, std::move(next));
  }
  return previous ? *previous : AnalyticsSink();
}

void LogEvent(const std::string& name, int flag) { LogEvent(name, {}, flag); }

void LogEvent(const std::string& name, const std::map<std::string, std::string>& properties,
              int flag) {
  State& state = GetState();
  AnalyticsEvent event;
  event.name = name;
  event.flag = flag;
  event.properties = properties;
  std::shared_ptr<const AnalyticsSink> sink;
  {
    std::lock_guard lock(state.mutex);
    // Without a sink the event is dropped, not queued.
    if (!state.sink) return;
    sink = state.sink;
    // insert keeps the event's own value where both have the key.
    event.properties.insert(state.defaults.begin(), state.defaults.end());
  }
  (*sink)(event);
}

void SetDefaultParam(const std::string& key, const std::string& value) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.defaults[key] = value;
}

void ClearDefaultParams() {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.defaults.clear();
}

}  // namespace base::analytics
