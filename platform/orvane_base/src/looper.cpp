#include "base/threading/looper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

#include "base/log/log.h"

namespace base::threading {

namespace {

QEvent::Type TaskEventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

class TaskEvent : public QEvent {
 public:
  // |delay_ms| < 0 runs the task when the event arrives; otherwise it starts a timer.
  TaskEvent(Task task, int delay_ms)
      : QEvent(TaskEventType()), task_(std::move(task)), delay_ms_(delay_ms) {}
  Task TakeTask() { return std::move(task_); }
  int delay_ms() const { return delay_ms_; }

 private:
  Task task_;
  int delay_ms_;
};

// Lives in the application's thread and runs the tasks posted to it there. Deleting it
// discards its pending events (Qt removes them), and with them the tasks.
class TaskReceiver : public QObject {
 public:
  void Detach() { detached_.store(true, std::memory_order_release); }

  // Deletes now, or later where that is not safe: from another thread, or from inside
  // one of its own tasks (a task that destroys its looper).
  void DetachAndDelete() {
    Detach();
    if (thread() == QThread::currentThread() && running_ == 0) {
      delete this;
    } else {
      deleteLater();
    }
  }

  bool event(QEvent* event) override {
    if (event->type() != TaskEventType()) return QObject::event(event);
    // Detached but not yet deleted: whatever still arrives is dropped.
    if (detached_.load(std::memory_order_acquire)) return true;
    auto* task_event = static_cast<TaskEvent*>(event);
    Task task = task_event->TakeTask();
    if (task_event->delay_ms() >= 0) {
      // The timer belongs to this object, so it dies with it.
      QTimer::singleShot(task_event->delay_ms(), this, [this, task = std::move(task)] {
        if (!detached_.load(std::memory_order_acquire)) Run(task);
      });
    } else {
      Run(task);
    }
    return true;
  }

 private:
  void Run(const Task& task) {
    ++running_;
    task();
    --running_;
  }

  std::atomic<bool> detached_{false};
  int running_ = 0;  // tasks on the stack; touched on the receiver's thread only
};

struct LooperState {
  std::mutex mutex;
  TaskReceiver* receiver = nullptr;  // null when unbound; whoever clears it deletes it
  QThread* thread = nullptr;
};

void BindLocked(const std::shared_ptr<LooperState>& state) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  auto* receiver = new TaskReceiver();
  if (receiver->thread() != app->thread()) receiver->moveToThread(app->thread());
  state->receiver = receiver;
  state->thread = app->thread();
  // The receiver must not outlive the application whose loop runs it.
  QObject::connect(
      app, &QObject::destroyed, receiver,
      [state, receiver] {
        bool owned = false;
        {
          std::lock_guard lock(state->mutex);
          owned = state->receiver == receiver;
          if (owned) {
            state->receiver = nullptr;
            state->thread = nullptr;
          }
        }
        if (owned) receiver->DetachAndDelete();
      },
      Qt::DirectConnection);
}

class QtLooper final : public Looper {
 public:
  // |rebinds|: a looper that outlives one application binds to the next one.
  explicit QtLooper(bool rebinds) : rebinds_(rebinds) {
    std::lock_guard lock(state_->mutex);
    BindLocked(state_);
  }

  ~QtLooper() override {
    TaskReceiver* receiver = nullptr;
    {
      std::lock_guard lock(state_->mutex);
      receiver = std::exchange(state_->receiver, nullptr);
    }
    if (receiver) receiver->DetachAndDelete();
  }

  bool IsBound() const {
    std::lock_guard lock(state_->mutex);
    return state_->receiver != nullptr;
  }

  void PostTask(Task task) override { Post(std::move(task), -1); }

  void PostDelayedTask(Task task, int delay_ms) override {
    Post(std::move(task), std::max(0, delay_ms));
  }

  bool BelongsToCurrentThread() const override {
    std::lock_guard lock(state_->mutex);
    if (!state_->receiver && rebinds_) BindLocked(state_);
    return state_->receiver && state_->thread == QThread::currentThread();
  }

 private:
  void Post(Task task, int delay_ms) {
    if (!task) return;
    std::lock_guard lock(state_->mutex);
    if (!state_->receiver && rebinds_) BindLocked(state_);
    // Unbound: the task is dropped (destroyed once the lock is released).
    if (!state_->receiver) return;
    // One receiver, so Qt keeps the posting order.
    QCoreApplication::postEvent(state_->receiver, new TaskEvent(std::move(task), delay_ms));
  }

  const bool rebinds_;
  std::shared_ptr<LooperState> state_ = std::make_shared<LooperState>();
};

}  // namespace

namespace {
std::atomic<Looper*> g_main_looper_for_testing{nullptr};
}  // namespace

Looper* LooperThread::SetMainLooperForTesting(Looper* looper) {
  return g_main_looper_for_testing.exchange(looper);
}

Looper* LooperThread::MainLooper() {
  if (Looper* replaced = g_main_looper_for_testing.load()) return replaced;
  // Never destroyed: tasks may be posted from any thread until the process ends.
  static auto* looper = new QtLooper(/*rebinds=*/true);
  if (!QCoreApplication::instance()) {
    static std::once_flag reported;
    std::call_once(reported, [] {
      BASE_LOG(base::log::kLevelError)
          << "no QCoreApplication: tasks posted to the main looper are dropped";
    });
  }
  return looper;
}

Looper* LooperThread::CurrentLooper() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app && app->thread() == QThread::currentThread()) return MainLooper();
  return nullptr;
}

std::unique_ptr<Looper> LooperThread::CreateUiLooper() {
  auto looper = std::make_unique<QtLooper>(/*rebinds=*/false);
  if (!looper->IsBound()) return nullptr;
  return looper;
}

}  // namespace base::threading
