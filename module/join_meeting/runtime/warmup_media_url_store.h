#pragma once

#include <mutex>
#include <string>

namespace join_meeting {

// The address of the warm-up web player page, for the whole process: the deployment's
// default until the service configures another. Safe from any thread.
class WarmupMediaUrlStore {
 public:
  static WarmupMediaUrlStore& Instance();

  std::string Get() const;
  // Takes |url| (revised) when it is a valid web address; otherwise logs and keeps the old.
  void Set(const std::string& url);
  // The address the store starts with.
  static std::string DefaultUrl();
  // Back to the default address. For tests.
  void ResetForTesting();

 private:
  WarmupMediaUrlStore();
  mutable std::mutex mutex_;
  std::string url_;
};

// A copy of the stored address.
std::string GetWarmupMediaUrl();
void SetWarmupMediaUrl(const std::string& url);

}  // namespace join_meeting
