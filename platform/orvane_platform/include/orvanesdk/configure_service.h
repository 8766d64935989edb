#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "orvanesdk/warmup_delegates.h"

namespace orvanesdk {

// The service configuration values the platform downloads ("web_url_info", ...).
class IConfigureService {
 public:
  virtual ~IConfigureService() = default;
  // 0 when the value of |key| was read into |value|.
  virtual int QueryConfigureValue(const char* key, std::string& value) = 0;
  virtual void AddConfigureValueListener(const char* key, IConfigureValueDelegate* listener) = 0;
  virtual void RemoveConfigureValueListener(const char* key, IConfigureValueDelegate* listener) = 0;
};

// A configuration service answered by script, for the sample host and tests. Changes may
// be announced from any thread, as the platform does.
class ScriptedConfigureService : public IConfigureService {
 public:
  static constexpr int kNotFound = 1;

  int QueryConfigureValue(const char* key, std::string& value) override;
  void AddConfigureValueListener(const char* key, IConfigureValueDelegate* listener) override;
  void RemoveConfigureValueListener(const char* key, IConfigureValueDelegate* listener) override;

  void SetValue(const std::string& key, const std::string& value);
  // Stores the value and tells the listeners of |key| on the calling thread.
  void NotifyChange(const std::string& key, const std::string& value, int state);
  size_t ListenerCount(const std::string& key) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> values_;
  std::vector<std::pair<std::string, IConfigureValueDelegate*>> listeners_;
};

// Answers the platform's configuration service in |service|; false (and null) when there
// is none.
bool QueryConfigureService(IConfigureService** service);
// Host side; the caller keeps |service| alive while it is set.
void SetConfigureService(IConfigureService* service);

}  // namespace orvanesdk
