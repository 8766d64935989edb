/*
 * Delivers numbered events to subscribers held in one list that mixes plain and priority entries.
 * Publish copies the matching entries, runs the priority handlers from highest to lowest, then the
 * plain ones; PublishTo reaches the plain handlers of a single subscriber. Removal takes an entry
 * off the list and also clears its alive flag, which is how a delivery already under way learns of
 * it. PriorityModel and ModelImpl are thin layers that expose the priority calls and event firing.
 */
#include "framework/model.h"

#include <algorithm>
#include <utility>

#include "base/log/log.h"

namespace framework {

using base::variant::Variant;

// Models live on the UI thread: no locking here, by design.

struct Model::Subscription {
  int32_t event = 0;
  SubscriberId subscriber = nullptr;
  bool is_priority = false;
  int32_t priority = 0;
  // Registration number, taken from next_order_; Publish uses it to break ties between equal
  // priorities.
  uint64_t order = 0;
  // Just one of the two handlers is set, and is_priority tells which one may be called.
  EventHandler handler;
  PriorityEventHandler priority_handler;
  base::Location location;
  // Cleared on removal, so a delivery snapshot that still holds the entry skips it.
  bool alive = true;
};

Model::Model() = default;

// Publish runs on its own copies of the entries, so if a handler destroys the model, clearing the
// flags here stops the rest of that delivery.
Model::~Model() {
  for (auto& subscription : subscriptions_) subscription->alive = false;
}

void Model::Subscribe(int32_t event, SubscriberId subscriber, EventHandler handler) {
  SubscribeWithLocation(event, subscriber, std::move(handler), base::Location());
}

void Model::SubscribeWithLocation(int32_t event, SubscriberId subscriber, EventHandler handler,
                                  const base::Location& location) {
  // An empty handler is refused here because Publish and PublishTo call the stored one without
  // testing it. Repeated subscriptions are not merged: subscribing twice to an event means two
  // calls per delivery.
  if (!handler) {
    BASE_LOG(base::log::kLevelWarning) << "Subscribe without a handler, event " << event;
    return;
  }
  auto subscription = std::make_shared<Subscription>();
  subscription->event = event;
  subscription->subscriber = subscriber;
  subscription->order = next_order_++;
  subscription->handler = std::move(handler);
  subscription->location = location;
  subscriptions_.push_back(std::move(subscription));
}

void Model::AddPrioritySubscription(int32_t event, int32_t priority, SubscriberId subscriber,
                                    PriorityEventHandler handler) {
  if (!handler) {
    BASE_LOG(base::log::kLevelWarning) << "PrioritySubscribe without a handler, event " << event;
    return;
  }
  auto subscription = std::make_shared<Subscription>();
  subscription->event = event;
  subscription->subscriber = subscriber;
  subscription->is_priority = true;
  subscription->priority = priority;
  subscription->order = next_order_++;
  subscription->priority_handler = std::move(handler);
  subscriptions_.push_back(std::move(subscription));
}

// Leaves the subscriber's priority entries in place; those go only through
// RemovePrioritySubscriptions. A subscriber that used both kinds has to call both.
void Model::Unsubscribe(SubscriberId subscriber) {
  std::erase_if(subscriptions_, [subscriber](const std::shared_ptr<Subscription>& s) {
    if (s->is_priority || s->subscriber != subscriber) return false;
    s->alive = false;
    return true;
  });
}

void Model::Unsubscribe(int32_t event, SubscriberId subscriber) {
  std::erase_if(subscriptions_, [event, subscriber](const std::shared_ptr<Subscription>& s) {
    if (s->is_priority || s->subscriber != subscriber || s->event != event) return false;
    s->alive = false;
    return true;
  });
}

void Model::RemovePrioritySubscriptions(SubscriberId subscriber) {
  std::erase_if(subscriptions_, [subscriber](const std::shared_ptr<Subscription>& s) {
    if (!s->is_priority || s->subscriber != subscriber) return false;
    s->alive = false;
    return true;
  });
}

// By default a model answers no calls: the result is false and the output is left untouched.
bool Model::P2PCall(SubscriberId, int32_t, const Variant*, Variant*) { return false; }

bool Model::SyncCall(int32_t, const Variant*, Variant*) { return false; }

// Counts plain and priority entries together, duplicates included, unlike SubscribedEvents, which
// lists an event once however often it was subscribed.
size_t Model::SubscriptionCount(SubscriberId subscriber) const {
  return static_cast<size_t>(
      std::count_if(subscriptions_.begin(), subscriptions_.end(),
                    [subscriber](const auto& s) { return s->alive && s->subscriber == subscriber; }));
}

size_t Model::SubscriptionCount() const {
  return static_cast<size_t>(std::count_if(subscriptions_.begin(), subscriptions_.end(),
                                           [](const auto& s) { return s->alive; }));
}

std::vector<int32_t> Model::SubscribedEvents(SubscriberId subscriber) const {
  std::vector<int32_t> events;
  for (const auto& s : subscriptions_) {
    if (s->alive && s->subscriber == subscriber &&
        std::find(events.begin(), events.end(), s->event) == events.end()) {
      events.push_back(s->event);
    }
  }
  return events;
}

void Model::Publish(int32_t event, Variant* payload) {
  // Handlers may subscribe and unsubscribe while we deliver, so work on copies of the
  // entries: removed ones are skipped through their flag, added ones are not in the copy.
  std::vector<std::shared_ptr<Subscription>> priority;
  std::vector<std::shared_ptr<Subscription>> plain;
  for (const auto& s : subscriptions_) {
    if (!s->alive || s->event != event) continue;
    (s->is_priority ? priority : plain).push_back(s);
  }
  // std::sort does not keep equal elements in order, so the registration number decides.
  // Priorities 5, 10, 5 registered in that order run as 10, then the first 5, then the second.
  std::sort(priority.begin(), priority.end(), [](const auto& a, const auto& b) {
    if (a->priority != b->priority) return a->priority > b->priority;
    return a->order < b->order;
  });
  for (const auto& s : priority) {
    if (!s->alive) continue;
    bool handled = false;
    s->priority_handler(payload, handled);
    // Setting handled stops only the remaining priority handlers; the plain subscribers below
    // still get the event. They receive the same payload pointer, so they see what a priority
    // handler changed in it.
    if (handled) break;
  }
  for (const auto& s : plain) {
    if (s->alive) s->handler(payload);
  }
}

// Priority entries are passed over here, even those of the same subscriber. Delivery follows
// subscription order.
void Model::PublishTo(SubscriberId subscriber, int32_t event, Variant* payload) {
  std::vector<std::shared_ptr<Subscription>> targets;
  for (const auto& s : subscriptions_) {
    if (s->alive && !s->is_priority && s->event == event && s->subscriber == subscriber) {
      targets.push_back(s);
    }
  }
  for (const auto& s : targets) {
    if (s->alive) s->handler(payload);
  }
}

void PriorityModel::PrioritySubscribe(int32_t event, int32_t priority, SubscriberId subscriber,
                                      PriorityEventHandler handler) {
  AddPrioritySubscription(event, priority, subscriber, std::move(handler));
}

void PriorityModel::PriorityUnsubscribe(SubscriberId subscriber) {
  RemovePrioritySubscriptions(subscriber);
}

void ModelImpl::FireEvent(int32_t event, const Variant& payload) {
  // Publish needs a writable payload, so handlers get the address of this local rather than the
  // caller's const object. It dies on return, so a handler must not keep the pointer.
  Variant writable = payload;
  Publish(event, &writable);
}

}  // namespace framework
