#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "base/location.h"
#include "framework/dispose_bag.h"
#include "framework/model.h"

namespace framework {

// The event subscriptions of one subscriber, each recorded with its undo, so that Clear
// (or destruction) removes exactly what was subscribed and a detach cannot drift from
// its attach. Models are held weakly: a model gone meanwhile needs no undo.
class Subscriptions {
 public:
  explicit Subscriptions(SubscriberId subscriber) : subscriber_(subscriber) {}
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() { Clear(); }

  // Does nothing for a null model.
  void Subscribe(const std::shared_ptr<Model>& model, int32_t event, EventHandler handler,
                 const base::Location& location);
  // False, with nothing subscribed, when |model| is null or takes no priorities.
  bool PrioritySubscribe(const std::shared_ptr<Model>& model, int32_t event, int32_t priority,
                         PriorityEventHandler handler);

  // Runs |undo| on Clear together with the subscriptions' own undo: for bookkeeping that
  // must follow them, such as a view model's subscription records.
  void AddUndo(std::function<void()> undo) { undo_.AddDisposable(std::move(undo)); }

  void Clear();
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  SubscriberId subscriber() const { return subscriber_; }

 private:
  SubscriberId subscriber_;
  DisposeBag undo_;
  size_t count_ = 0;
};

}  // namespace framework
