#pragma once

#include <functional>
#include <memory>

namespace base::threading {

using Task = std::function<void()>;

// A queue of tasks run one at a time on one thread.
class Looper {
 public:
  virtual ~Looper() = default;
  // Runs |task| later on the looper's thread, in posting order. Safe from any thread.
  virtual void PostTask(Task task) = 0;
  // Runs |task| after |delay_ms| (0: on a later turn of the loop). Safe from any thread.
  virtual void PostDelayedTask(Task task, int delay_ms) = 0;
  // True when called on the looper's own thread.
  virtual bool BelongsToCurrentThread() const = 0;
};

class LooperThread {
 public:
  // The looper of the Qt event loop (the UI thread). Needs a QCoreApplication.
  static Looper* MainLooper();
  // Makes MainLooper answer |looper| (null: the Qt event loop's again) and answers the
  // previous replacement. For tests that drive posted and delayed tasks by hand.
  static Looper* SetMainLooperForTesting(Looper* looper);
  // The looper of the calling thread, or null when the thread has none.
  static Looper* CurrentLooper();
  // A looper of its own on the Qt event loop: tasks still pending when it is destroyed
  // never run. Null when there is no QCoreApplication.
  static std::unique_ptr<Looper> CreateUiLooper();
};

}  // namespace base::threading
