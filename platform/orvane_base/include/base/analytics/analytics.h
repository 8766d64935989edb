#pragma once

#include <functional>
#include <map>
#include <string>

namespace base::analytics {

struct AnalyticsEvent {
  std::string name;
  int flag = 0;
  std::map<std::string, std::string> properties;  // default params merged with the event's own
};

using AnalyticsSink = std::function<void(const AnalyticsEvent&)>;
// Replaces the sink (empty: events are dropped). Answers the previous sink.
AnalyticsSink SetAnalyticsSink(AnalyticsSink sink);

void LogEvent(const std::string& name, int flag = 0);
void LogEvent(const std::string& name, const std::map<std::string, std::string>& properties,
              int flag = 0);
// A property sent with every later event.
void SetDefaultParam(const std::string& key, const std::string& value);
void ClearDefaultParams();

}  // namespace base::analytics
