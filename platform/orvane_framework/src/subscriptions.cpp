#include "framework/subscriptions.h"

#include <utility>

namespace framework {

void Subscriptions::Subscribe(const std::shared_ptr<Model>& model, int32_t event,
                              EventHandler handler, const base::Location& location) {
  if (!model) return;
  model->SubscribeWithLocation(event, subscriber_, std::move(handler), location);
  ++count_;
  undo_.AddDisposable([weak = std::weak_ptr<Model>(model), event, subscriber = subscriber_] {
    if (auto alive = weak.lock()) alive->Unsubscribe(event, subscriber);
  });
}

bool Subscriptions::PrioritySubscribe(const std::shared_ptr<Model>& model, int32_t event,
                                      int32_t priority, PriorityEventHandler handler) {
  auto priority_model = std::dynamic_pointer_cast<PriorityModel>(model);
  if (!priority_model) return false;
  priority_model->PrioritySubscribe(event, priority, subscriber_, std::move(handler));
  ++count_;
  // The model removes a subscriber's priority subscriptions together; a second undo of
  // the same model finds nothing left.
  undo_.AddDisposable([weak = std::weak_ptr<PriorityModel>(priority_model),
                       subscriber = subscriber_] {
    if (auto alive = weak.lock()) alive->PriorityUnsubscribe(subscriber);
  });
  return true;
}

void Subscriptions::Clear() {
  undo_.Dispose();
  count_ = 0;
}

}  // namespace framework
