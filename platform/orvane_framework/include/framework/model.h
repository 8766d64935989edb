#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/location.h"
#include "base/variant/variant.h"

namespace framework {

// A subscriber is the subscribing object's address; the same number travels as the
// unsigned 64-bit "subscriber_token" in payloads.
using SubscriberId = const void*;
inline uint64_t SubscriberToken(SubscriberId id) { return reinterpret_cast<uintptr_t>(id); }

// One delivery hands the same writable, publisher-owned payload to every subscriber,
// so keys a handler writes ("handled", ...) are visible to the publisher afterwards.
using EventHandler = std::function<void(base::variant::Variant* payload)>;
using PriorityEventHandler = std::function<void(base::variant::Variant* payload, bool& handled)>;

// A numbered service: synchronous calls by command number and events by event number.
// Subscriptions belong to one model, so the same event number on two models never mixes.
class Model : public std::enable_shared_from_this<Model> {
 public:
  Model();
  virtual ~Model();
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  virtual void Init() {}
  virtual void UnInit() {}

  void Subscribe(int32_t event, SubscriberId subscriber, EventHandler handler);
  virtual void SubscribeWithLocation(int32_t event, SubscriberId subscriber, EventHandler handler,
                                     const base::Location& location);
  // Removes every plain subscription of |subscriber| (priority ones stay).
  virtual void Unsubscribe(SubscriberId subscriber);
  virtual void Unsubscribe(int32_t event, SubscriberId subscriber);

  // A call made on behalf of |caller|: answers now in |out|, and later as an event
  // delivered to |caller| alone.
  virtual bool P2PCall(SubscriberId caller, int32_t cmd, const base::variant::Variant* in,
                       base::variant::Variant* out);
  virtual bool SyncCall(int32_t cmd, const base::variant::Variant* in,
                        base::variant::Variant* out);
  virtual int32_t type() const { return type_; }
  void set_type(int32_t type) { type_ = type; }

  // Number of live subscriptions (plain and priority) of |subscriber|; for diagnostics.
  size_t SubscriptionCount(SubscriberId subscriber) const;
  size_t SubscriptionCount() const;
  // The events |subscriber| has live subscriptions to (plain and priority), each once.
  std::vector<int32_t> SubscribedEvents(SubscriberId subscriber) const;

 protected:
  // Delivers |payload| to the event's priority subscribers (higher priority first, equal
  // priorities in subscription order; a handler setting handled stops the later priority
  // handlers), then to its plain subscribers. Works on a snapshot: subscribers removed
  // meanwhile are skipped, subscribers added meanwhile wait for the next delivery.
  void Publish(int32_t event, base::variant::Variant* payload);
  // Delivers to the plain subscriptions of |subscriber| alone (the answer of a P2PCall).
  void PublishTo(SubscriberId subscriber, int32_t event, base::variant::Variant* payload);

  void AddPrioritySubscription(int32_t event, int32_t priority, SubscriberId subscriber,
                               PriorityEventHandler handler);
  void RemovePrioritySubscriptions(SubscriberId subscriber);

 private:
  struct Subscription;
  std::vector<std::shared_ptr<Subscription>> subscriptions_;
  uint64_t next_order_ = 0;
  int32_t type_ = 0;
};

// A model whose events can also be subscribed with a priority.
class PriorityModel : public Model {
 public:
  virtual void PrioritySubscribe(int32_t event, int32_t priority, SubscriberId subscriber,
                                 PriorityEventHandler handler);
  // Removes every priority subscription of |subscriber| (plain ones stay).
  virtual void PriorityUnsubscribe(SubscriberId subscriber);
};

// The base of a module's own models: they fire their events themselves.
class ModelImpl : public Model {
 public:
  // Delivers a copy of |payload| to every subscriber, synchronously on the calling thread.
  void FireEvent(int32_t event, const base::variant::Variant& payload);
};

}  // namespace framework
