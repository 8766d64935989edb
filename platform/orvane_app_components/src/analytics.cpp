#include "orvane_common/utils/analytics.h"

#include "base/analytics/analytics.h"

namespace orvane_common::utils::analytics {

void LogEvent(const std::string& name) { base::analytics::LogEvent(name); }

void LogEventWithProperty(const std::string& name, const std::string& key,
                          const std::string& value) {
  base::analytics::LogEvent(name, {{key, value}});
}

void LogEventWith2Properties(const std::string& name, const std::string& key1,
                             const std::string& value1, const std::string& key2,
                             const std::string& value2) {
  base::analytics::LogEvent(name, {{key1, value1}, {key2, value2}});
}

void LogEventWithProperties(const std::string& name,
                            const std::map<std::string, std::string>& properties) {
  base::analytics::LogEvent(name, properties);
}

}  // namespace orvane_common::utils::analytics
