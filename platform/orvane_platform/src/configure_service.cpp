/*
 * Keeps scripted configuration values and their listeners under one mutex, and the process-wide
 * service pointer in an atomic. Neither the listeners nor the installed service are owned here.
 */
#include "orvanesdk/configure_service.h"

#include <algorithm>
#include <atomic>

namespace orvanesdk {

// On kNotFound, value is left as the caller passed it.
int ScriptedConfigureService::QueryConfigureValue(const char* key, std::string& value) {
  if (!key) return kNotFound;
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return kNotFound;
  value = it->second;
  return 0;
}

void ScriptedConfigureService::AddConfigureValueListener(const char* key,
                                                         IConfigureValueDelegate* listener) {
  if (!key || !listener) return;
  std::lock_guard<std::mutex> lock(mutex_);
  // Duplicates are kept: a listener added twice for a key is told twice, and one removal erases
  // both entries.
  listeners_.emplace_back(key, listener);
}

void ScriptedConfigureService::RemoveConfigureValueListener(const char* key,
                                                            IConfigureValueDelegate* listener) {
  if (!key) return;
  std::lock_guard<std::mutex> lock(mutex_);
  std::erase_if(listeners_,
                [&](const auto& entry) { return entry.first == key && entry.second == listener; });
}

// Stores silently; NotifyChange is the call that tells listeners.
void ScriptedConfigureService::SetValue(const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> lock(mutex_);
  values_[key] = value;
}

void ScriptedConfigureService::NotifyChange(const std::string& key, const std::string& value,
                                            int state) {
  // Listeners are copied under the lock and called after it is released, because one that queries
  // or unregisters from its callback would otherwise lock the mutex a second time. They must stay
  // alive until the loop ends.
  std::vector<IConfigureValueDelegate*> targets;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    values_[key] = value;
    for (const auto& [listened, listener] : listeners_) {
      if (listened == key) targets.push_back(listener);
    }
  }
  for (IConfigureValueDelegate* listener : targets) {
    // A fresh copy per listener, so what one writes to state doesn't reach the next.
    int listener_state = state;
    listener->OnConfigureChange(key.c_str(), value.c_str(), 0, listener_state);
  }
}

size_t ScriptedConfigureService::ListenerCount(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                           [&](const auto& entry) { return entry.first == key; }));
}

namespace {
std::atomic<IConfigureService*>& Current() {
  static std::atomic<IConfigureService*> service{nullptr};
  return service;
}
}  // namespace

bool QueryConfigureService(IConfigureService** service) {
  if (!service) return false;
  *service = Current().load();
  return *service != nullptr;
}

void SetConfigureService(IConfigureService* service) { Current().store(service); }

}  // namespace orvanesdk
