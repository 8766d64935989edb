#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/variant/variant.h"

namespace framework {

// A Variant that tells its listeners when it changes. Listeners hear only real changes
// (an equal value is dropped), in the order they came, and may remove themselves or
// others while being told.
class Observable {
 public:
  using Listener = std::function<void(const base::variant::Variant&)>;
  using ListenerId = uint64_t;

  Observable() = default;
  explicit Observable(base::variant::Variant value) : value_(std::move(value)) {}
  virtual ~Observable() = default;
  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;

  const base::variant::Variant& Get() const { return value_; }
  ListenerId Observe(Listener listener);
  void Unobserve(ListenerId id);
  size_t ListenerCount() const { return listeners_.size(); }

 protected:
  // False (nothing told) when |value| equals the current value.
  bool Publish(base::variant::Variant value);

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<Listener> listener;
  };
  base::variant::Variant value_;
  std::vector<Entry> listeners_;
  ListenerId next_id_ = 1;
};

// An observable that its owner sets.
class MutableObservable : public Observable {
 public:
  using Observable::Observable;
  bool Set(base::variant::Variant value) { return Publish(std::move(value)); }
};

// Removes one listener when it goes away; holds the observable alive meanwhile.
class ObserverHandle {
 public:
  ObserverHandle() = default;
  ObserverHandle(std::shared_ptr<Observable> source, Observable::ListenerId id)
      : source_(std::move(source)), id_(id) {}
  ObserverHandle(ObserverHandle&& other) noexcept
      : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0)) {}
  ObserverHandle& operator=(ObserverHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      source_ = std::move(other.source_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  ~ObserverHandle() { Reset(); }
  void Reset() {
    if (source_ && id_) source_->Unobserve(id_);
    source_.reset();
    id_ = 0;
  }

 private:
  std::shared_ptr<Observable> source_;
  Observable::ListenerId id_ = 0;
};

}  // namespace framework
