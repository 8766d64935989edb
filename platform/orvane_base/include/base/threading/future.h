#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/threading/looper.h"

namespace base::threading {

template <class T>
class Promise;

namespace internal {

template <class T>
struct FutureState {
  struct Continuation {
    Looper* looper;
    std::function<void(const T&)> fn;
  };
  std::mutex mutex;
  bool done = false;
  std::optional<T> value;  // set when completed with a value
  std::string error;       // set when completed with an error
  std::vector<Continuation> continuations;
  struct ErrorContinuation {
    Looper* looper;
    std::function<void(const std::string&)> fn;
  };
  std::vector<ErrorContinuation> error_continuations;

  void Dispatch(const Continuation& c) {
    auto fn = c.fn;
    auto self_value = value;  // copies the value so the continuation owns what it reads
    Looper* looper = c.looper ? c.looper : LooperThread::MainLooper();
    looper->PostTask([fn = std::move(fn), v = std::move(*self_value)]() { fn(v); });
  }

  void DispatchError(const ErrorContinuation& c) {
    Looper* looper = c.looper ? c.looper : LooperThread::MainLooper();
    looper->PostTask([fn = c.fn, e = error]() { fn(e); });
  }
};

}  // namespace internal

// The answer of an operation that completes later (a pushed page's pop result).
// A default-constructed future never completes.
template <class T>
class Future {
 public:
  Future() = default;

  bool IsValid() const noexcept { return state_ != nullptr; }
  bool IsDone() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    return state_->done;
  }
  bool HasValue() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    return state_->value.has_value();
  }
  bool HasError() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    return state_->done && !state_->value.has_value();
  }

  // Runs |fn| posted on |looper| (null: the main looper) once the future completes
  // with a value; an error or a future that never completes runs nothing.
  Future& Then(Looper* looper, std::function<void(const T&)> fn) {
    if (!state_ || !fn) return *this;
    typename internal::FutureState<T>::Continuation c{looper, std::move(fn)};
    std::unique_lock lock(state_->mutex);
    if (!state_->done) {
      state_->continuations.push_back(std::move(c));
      return *this;
    }
    bool has_value = state_->value.has_value();
    lock.unlock();
    if (has_value) state_->Dispatch(c);
    return *this;
  }

  // As above, but does nothing once |guard| has expired (the owner is gone).
  template <class Owner>
  Future& Then(Looper* looper, std::weak_ptr<Owner> guard, std::function<void(const T&)> fn) {
    if (!fn) return *this;
    return Then(looper, [guard = std::move(guard), fn = std::move(fn)](const T& v) {
      if (guard.lock()) fn(v);
    });
  }

  // Runs |fn| posted on |looper| (null: the main looper) once the future fails; a value or
  // a future that never completes runs nothing.
  Future& OnError(Looper* looper, std::function<void(const std::string&)> fn) {
    if (!state_ || !fn) return *this;
    typename internal::FutureState<T>::ErrorContinuation c{looper, std::move(fn)};
    std::unique_lock lock(state_->mutex);
    if (!state_->done) {
      state_->error_continuations.push_back(std::move(c));
      return *this;
    }
    bool failed = !state_->value.has_value();
    lock.unlock();
    if (failed) state_->DispatchError(c);
    return *this;
  }

  // As above, but does nothing once |guard| has expired (the owner is gone).
  template <class Owner>
  Future& OnError(Looper* looper, std::weak_ptr<Owner> guard,
                  std::function<void(const std::string&)> fn) {
    if (!fn) return *this;
    return OnError(looper, [guard = std::move(guard), fn = std::move(fn)](const std::string& e) {
      if (guard.lock()) fn(e);
    });
  }

 private:
  friend class Promise<T>;
  explicit Future(std::shared_ptr<internal::FutureState<T>> state) : state_(std::move(state)) {}
  std::shared_ptr<internal::FutureState<T>> state_;
};

// The completing side of a Future. Only the first completion counts.
template <class T>
class Promise {
 public:
  Promise() : state_(std::make_shared<internal::FutureState<T>>()) {}

  Future<T> GetFuture() const { return Future<T>(state_); }

  bool IsDone() const {
    std::lock_guard lock(state_->mutex);
    return state_->done;
  }

  bool SetValue(T value) {
    std::vector<typename internal::FutureState<T>::Continuation> continuations;
    std::vector<typename internal::FutureState<T>::ErrorContinuation> dropped;
    {
      std::lock_guard lock(state_->mutex);
      if (state_->done) return false;
      state_->done = true;
      state_->value = std::move(value);
      continuations.swap(state_->continuations);
      dropped.swap(state_->error_continuations);
    }
    for (const auto& c : continuations) state_->Dispatch(c);
    return true;
  }

  bool SetError(std::string error) {
    std::vector<typename internal::FutureState<T>::Continuation> dropped;
    std::vector<typename internal::FutureState<T>::ErrorContinuation> failed;
    {
      std::lock_guard lock(state_->mutex);
      if (state_->done) return false;
      state_->done = true;
      state_->error = std::move(error);
      dropped.swap(state_->continuations);
      failed.swap(state_->error_continuations);
    }
    // Run and destroyed outside the lock: a captured object's destructor may query this
    // future.
    for (const auto& c : failed) state_->DispatchError(c);
    return true;
  }

 private:
  std::shared_ptr<internal::FutureState<T>> state_;
};

}  // namespace base::threading
