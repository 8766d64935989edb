#pragma once

#include <map>
#include <string>

namespace orvane_common::utils::analytics {

// Usage reports over the base library's analytics; property values are texts.
void LogEvent(const std::string& name);
void LogEventWithProperty(const std::string& name, const std::string& key,
                          const std::string& value);
void LogEventWith2Properties(const std::string& name, const std::string& key1,
                             const std::string& value1, const std::string& key2,
                             const std::string& value2);
void LogEventWithProperties(const std::string& name,
                            const std::map<std::string, std::string>& properties);

// A bool as reports carry it: "1" or "0".
inline const char* BoolText(bool value) { return value ? "1" : "0"; }

}  // namespace orvane_common::utils::analytics
