// A view model's host-event entry: the input decodes into steps (attach, detach, deliver
// one of the events it subscribed to with a generated payload, answer an alert, send an
// action, drain the looper) against the scripted host. The row of the table in
// view_model_targets.cpp is chosen at build time by ORVANE_FUZZ_VIEW_MODEL.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "qt_once.h"
#include "support/scripted_host.h"
#include "view_model_targets.h"

#ifndef ORVANE_FUZZ_VIEW_MODEL
#error "ORVANE_FUZZ_VIEW_MODEL names the row of the view-model table"
#endif

namespace {

namespace fm = framework::module;
using base::variant::Variant;
using orvane_fuzz::FuzzInput;

constexpr size_t kMaxSteps = 48;

struct HostEvent {
  int32_t model_id;
  int32_t event;
  bool operator==(const HostEvent&) const = default;
};

const orvane_fuzz::ViewModelTarget& Target() {
  static const orvane_fuzz::ViewModelTarget* target =
      orvane_fuzz::FindViewModelTarget(ORVANE_FUZZ_VIEW_MODEL);
  ORVANE_FUZZ_CHECK(target != nullptr, "the view-model table has the row");
  return *target;
}

// Every event the view model subscribed to on any host model; kept across detaches, so
// later deliveries also reach a view model that should no longer listen.
void CollectSubscriptions(framework::SubscriberId subscriber, std::vector<HostEvent>& events) {
  for (int32_t model_id : fm::kAllAppModelIds) {
    auto model = fm::GetAppModuleModel(model_id);
    if (!model) continue;
    for (int32_t event : model->SubscribedEvents(subscriber)) {
      HostEvent entry{model_id, event};
      if (std::find(events.begin(), events.end(), entry) == events.end()) events.push_back(entry);
    }
  }
}

size_t LiveSubscriptions(framework::SubscriberId subscriber) {
  size_t count = 0;
  for (int32_t model_id : fm::kAllAppModelIds) {
    if (auto model = fm::GetAppModuleModel(model_id)) count += model->SubscriptionCount(subscriber);
  }
  return count;
}

void RunSteps(FuzzInput& input, testing_support::ScriptedHost& host,
              const orvane_fuzz::MadeViewModel& made) {
  const auto& target = Target();
  auto& view_model = *made.view_model;
  std::vector<HostEvent> events;
  for (size_t step = 0; step < kMaxSteps && !input.empty(); ++step) {
    switch (input.Below(8)) {
      case 0:
        if (!view_model.IsViewAttached()) {
          Variant params = orvane_fuzz::GeneratePayload(input, target.keys);
          view_model.AttachView(input.Below(2) == 0 ? nullptr : &params);
          CollectSubscriptions(made.subscriber, events);
        }
        break;
      case 1:
        if (view_model.IsViewAttached()) {
          view_model.DetachView();
          ORVANE_FUZZ_CHECK(LiveSubscriptions(made.subscriber) == 0,
                            "a detached view model keeps no host subscription");
        }
        break;
      case 2:
      case 3: {
        if (events.empty()) break;
        const HostEvent& chosen = events[input.Below(events.size())];
        Variant payload = orvane_fuzz::GeneratePayload(input, target.keys);
        auto& model = host.model(chosen.model_id);
        if (input.Below(4) == 0) {
          model.FireTo(made.subscriber, chosen.event, std::move(payload));
        } else {
          model.Fire(chosen.event, std::move(payload));
        }
        break;
      }
      case 4:
        testing_support::ScriptedHost::ProcessEvents();
        break;
      case 5: {
        auto open = host.presenter().OpenAlerts();
        if (open.empty()) break;
        int64_t alert_id = open[input.Below(open.size())].id;
        int32_t button = static_cast<int32_t>(input.Below(3));
        Variant data = orvane_fuzz::GenerateVariant(input, target.keys);
        host.presenter().Press(alert_id, button, input.Below(2) == 0 ? nullptr : &data);
        break;
      }
      case 6: {
        if (target.actions.empty()) break;
        int32_t action = target.actions[input.Below(target.actions.size())];
        Variant param = orvane_fuzz::GeneratePayload(input, target.keys);
        view_model.Handle(action, input.Below(4) == 0 ? nullptr : &param);
        break;
      }
      default:
        // An event number the view model never subscribed to reaches nobody but must be
        // harmless all the same.
        if (!events.empty()) {
          const HostEvent& chosen = events[input.Below(events.size())];
          host.model(chosen.model_id)
              .Fire(static_cast<int32_t>(input.Uint32()),
                    orvane_fuzz::GeneratePayload(input, target.keys));
        }
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  orvane_fuzz::StartQtOnce();
  (void)Target();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& target = Target();
  FuzzInput input(data, size);
  {
    testing_support::ScriptedHost host;
    target.prepare(host);
    orvane_fuzz::MadeViewModel made = target.make();
    RunSteps(input, host, made);
    if (made.view_model->IsViewAttached()) made.view_model->DetachView();
    testing_support::ScriptedHost::ProcessEvents();
    made.view_model.reset();
    testing_support::ScriptedHost::ProcessEvents();
  }
  target.cleanup();
  return 0;
}
