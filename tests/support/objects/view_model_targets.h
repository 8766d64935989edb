#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/variant/variant.h"
#include "framework/model.h"
#include "framework/subscriptions.h"
#include "framework/view_model.h"
#include "support/scripted_host.h"

namespace orvane_fuzz {

struct MadeViewModel {
  std::shared_ptr<framework::ViewModel> view_model;
  // The address it subscribes with (P2P answers are delivered to it alone).
  framework::SubscriberId subscriber = nullptr;
};

// One object whose host-event entry is driven by the fuzz targets and the malformed-payload
// tables: how to set the host up, make it and put process-wide state back, the payload keys
// its handlers read, its action ids, the property ids a recording view binds and the bounds
// it must keep after every step. An object that is not a view model (an own model, an
// extension) comes wrapped in an ObjectDriver, so every row has the same shape.
struct ViewModelTarget {
  std::string_view name;
  void (*prepare)(testing_support::ScriptedHost& host);
  MadeViewModel (*make)();
  void (*cleanup)();
  std::vector<std::string_view> keys;
  std::vector<int32_t> actions;
  std::vector<int32_t> props = {};
  // What bound |made| broke, or empty; null for an object without bounds.
  std::string (*check)(const MadeViewModel& made, testing_support::ScriptedHost& host) = nullptr;
  // The page parameters its tests attach with; null attaches without.
  base::variant::Variant (*params)() = nullptr;
};

// Every row, in table order.
const std::vector<const ViewModelTarget*>& ViewModelTargets();
// The row named |name|, or null.
const ViewModelTarget* FindViewModelTarget(std::string_view name);

template <class T>
MadeViewModel MakeViewModel() {
  auto view_model = std::make_shared<T>();
  return {view_model, static_cast<framework::SubscriberId>(view_model.get())};
}

// A host event a subscriber listens to: on a host model, or on one of the module's own
// models (which fire their events themselves).
struct SubscribedEvent {
  int32_t model_id = 0;
  int32_t event = 0;
  bool own_model = false;
  bool operator==(const SubscribedEvent&) const = default;
};

// Every event |subscriber| has a live subscription to, host models first.
std::vector<SubscribedEvent> SubscribedEvents(framework::SubscriberId subscriber);
// Delivers |payload| to every subscriber of |event|; answers the payload as they left it.
base::variant::Variant Deliver(testing_support::ScriptedHost& host, const SubscribedEvent& event,
                               base::variant::Variant payload);

// What happens when a bound breaks while an object is watched (BoundWatch): by default the
// process aborts with the bound's text, so a fuzz target keeps the input; a test may record.
void SetBoundFailureHandler(std::function<void(const std::string& what)> handler);
void ReportBrokenBound(const std::string& what);

// Runs a bound check right after every delivery of an event the watched object listens to:
// a subscriber of its own on the same events, subscribed after the object's.
class BoundWatch {
 public:
  BoundWatch() = default;
  BoundWatch(const BoundWatch&) = delete;
  BoundWatch& operator=(const BoundWatch&) = delete;
  void Arm(framework::SubscriberId watched, std::function<std::string()> check);
  void Disarm();

 private:
  std::unique_ptr<framework::Subscriptions> subscriptions_;
};

// Drives an object that is not a view model through the view-model steps: attach, detach
// and actions call the functions it is given; what the object publishes (an item, a fired
// event) is set as a property, so a recording view sees it like any other.
class ObjectDriver : public framework::UIViewModel {
 public:
  struct Steps {
    std::function<void()> attach;
    std::function<void()> detach;
    std::function<void(int32_t action, const base::variant::Variant* param)> action;
  };
  explicit ObjectDriver(Steps steps) : steps_(std::move(steps)) {}
  ~ObjectDriver() override;

  void OnViewAttached(const base::variant::Variant* params) override;
  void OnViewDetached() override;
  void HandleAction(int32_t action, const base::variant::Variant* param) override;

  // Keeps the driven object alive as long as the driver.
  std::shared_ptr<void> object;

 private:
  Steps steps_;
};

}  // namespace orvane_fuzz
