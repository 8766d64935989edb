#pragma once

namespace util::applifecycle {

// Told when the application moves between foreground and background.
class IAppLifecycleListener {
 public:
  virtual ~IAppLifecycleListener() = default;
  virtual void OnAppForeground() {}
  virtual void OnAppBackground() {}
  virtual void OnAppWillTerminate() {}
};

}  // namespace util::applifecycle
