#pragma once

#include <functional>
#include <vector>

namespace framework {

// Collects clean-up actions and runs them, newest first, on Dispose or destruction.
class DisposeBag {
 public:
  DisposeBag() = default;
  DisposeBag(const DisposeBag&) = delete;
  DisposeBag& operator=(const DisposeBag&) = delete;
  virtual ~DisposeBag() { Dispose(); }

  void AddDisposable(std::function<void()> dispose) {
    if (dispose) disposables_.push_back(std::move(dispose));
  }
  void Dispose() {
    std::vector<std::function<void()>> pending;
    pending.swap(disposables_);
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) (*it)();
  }

 private:
  std::vector<std::function<void()>> disposables_;
};

}  // namespace framework
