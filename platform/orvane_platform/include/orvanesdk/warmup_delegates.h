#pragma once

namespace orvanesdk {

// Told when the platform gives up waiting for a webinar's warm-up media. May be called
// on a platform thread.
class IWarmupMediaDelegate {
 public:
  virtual ~IWarmupMediaDelegate() = default;
  virtual void OnWarmupMediaTimeout(int result, const char* error_msg) = 0;
};

// Told when a watched configuration value changes. May be called on a platform thread.
class IConfigureValueDelegate {
 public:
  virtual ~IConfigureValueDelegate() = default;
  virtual void OnConfigureChange(const char* key, const char* value, int reserved, int& state) = 0;
};

}  // namespace orvanesdk
