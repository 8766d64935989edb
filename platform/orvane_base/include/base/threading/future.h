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

  void Dispatch(const Continuation& c) {
    auto fn = c.fn;
    auto self_value = value;  // copies the value so the continuation owns what it reads
    Looper* looper = c.looper ? c.looper : LooperThread::MainLooper();
    looper->PostTask([fn = std::move(fn), v = std::move(*self_value)]() { fn(v); });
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
    {
      std::lock_guard lock(state_->mutex);
      if (state_->done) return false;
      state_->done = true;
      state_->value = std::move(value);
      continuations.swap(state_->continuations);
    }
    for (const auto& c : continuations) state_->Dispatch(c);
    return true;
  }

  bool SetError(std::string error) {
    std::vector<typename internal::FutureState<T>::Continuation> dropped;
    {
      std::lock_guard lock(state_->mutex);
      if (state_->done) return false;
      state_->done = true;
      state_->error = std::move(error);
      dropped.swap(state_->continuations);
    }
    // Destroyed outside the lock: a captured object's destructor may query this future.
    return true;
  }

 private:
  std::shared_ptr<internal::FutureState<T>> state_;
};

}  // namespace base::threading
