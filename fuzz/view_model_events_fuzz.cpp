// A view model's host-event entry: the input decodes into steps (attach, detach, deliver
// one of the events it subscribed to with a generated payload, answer an alert, a P2P
// call, a host command or a page push, fire the timers, send an action, drain the looper)
// against the scripted host. Time is the fuzzer's: the main looper is a fake one and the
// timers run on a manual clock, so delayed tasks and ticks run only when a step moves time
// on, and whatever is still pending once the view model is released runs after it. The
// row of the table in view_model_targets.cpp is chosen at build time by
// ORVANE_FUZZ_VIEW_MODEL.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "orvane_common/utils/timer.h"
#include "qt_once.h"
#include "support/fake_looper.h"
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
// Time moves in slices of at most this, so delayed tasks and timer ticks interleave in
// about their real order.
constexpr int64_t kTimeSliceMs = 50;
// After the view model is released, what is still pending gets this long to run.
constexpr int64_t kAfterReleaseMs = 10 * 60 * 1000;

// Delays the pages' timers use, and their edges; others come from the input.
constexpr int64_t kDelaysMs[] = {0,   1,    10,   100,  149,  150,   151,   299,   300,  301,
                                 500, 1000, 1001, 2000, 3000, 5000,  10000, 30000, 60000};

using orvane_fuzz::SubscribedEvent;

const orvane_fuzz::ViewModelTarget& Target() {
  static const orvane_fuzz::ViewModelTarget* target =
      orvane_fuzz::FindViewModelTarget(ORVANE_FUZZ_VIEW_MODEL);
  ORVANE_FUZZ_CHECK(target != nullptr, "the view-model table has the row");
  return *target;
}

// Every event the view model subscribed to, on host models and the module's own; kept
// across detaches, so later deliveries also reach a view model that should no longer
// listen.
void CollectSubscriptions(framework::SubscriberId subscriber,
                          std::vector<SubscribedEvent>& events) {
  for (const SubscribedEvent& entry : orvane_fuzz::SubscribedEvents(subscriber)) {
    if (std::find(events.begin(), events.end(), entry) == events.end()) events.push_back(entry);
  }
}

// The bounds the row's object keeps after every step, besides those checked right after
// each delivery.
void CheckBounds(const orvane_fuzz::MadeViewModel& made, testing_support::ScriptedHost& host) {
  const auto& target = Target();
  if (!target.check) return;
  const std::string broken = target.check(made, host);
  if (!broken.empty()) orvane_fuzz::ReportBrokenBound(broken);
}

size_t LiveSubscriptions(framework::SubscriberId subscriber) {
  size_t count = 0;
  for (int32_t model_id : fm::kAllAppModelIds) {
    if (auto model = fm::GetAppModuleModel(model_id)) count += model->SubscriptionCount(subscriber);
  }
  return count;
}

// The fuzzer's clock: the main looper's delayed tasks and the timers, moved on together.
struct FuzzTime {
  testing_support::FakeLooper looper;
  orvane_common::utils::timer::testing::ManualTimers timers;

  // Runs what is due now: posted tasks, Qt's posted events and deferred deletions (each
  // may post more of the other).
  void Drain() {
    for (int round = 0; round < 3; ++round) {
      looper.RunDue();
      testing_support::ScriptedHost::ProcessEvents();
    }
  }

  void Advance(int64_t ms) {
    while (ms > 0 && (looper.PendingCount() > 0 || timers.ActiveCount() > 0)) {
      const int64_t slice = std::min(ms, kTimeSliceMs);
      timers.Advance(slice);
      looper.AdvanceBy(slice);
      ms -= slice;
    }
    Drain();
  }
};

int64_t GenerateDelay(FuzzInput& input) {
  constexpr size_t kCount = sizeof(kDelaysMs) / sizeof(kDelaysMs[0]);
  const size_t choice = input.Below(kCount + 1);
  if (choice < kCount) return kDelaysMs[choice];
  return static_cast<int64_t>(input.Uint32() % 65536);
}

// An alert button: mostly the three the alerts have (the byte itself, as the seed
// programs write it), sometimes a code no alert has.
int32_t GenerateButton(FuzzInput& input) {
  const uint8_t choice = input.Byte();
  if (choice < 3) return choice;
  if (choice == 3) return -1;
  if (choice == 4) return static_cast<int32_t>(input.Uint32());
  return choice % 3;
}

// The scripted host model of |model_id| when one is installed (a row may take one away:
// asking the host for it would put it back).
fm::HostModelScript* InstalledModel(int32_t model_id) {
  return dynamic_cast<fm::HostModelScript*>(fm::GetAppModuleModel(model_id).get());
}

// A P2P call the view model made, by model and its index in the model's record.
struct PendingCall {
  int32_t model_id;
  size_t index;
};

// Answers one of the P2P calls the view model made and no step answered yet: its answer
// comes back as one of the model's events the view model subscribed to, addressed to it
// alone. The payload usually repeats the call's input (a query names what it asked for),
// over a generated one.
void AnswerP2PCall(FuzzInput& input, const orvane_fuzz::MadeViewModel& made,
                   const std::vector<SubscribedEvent>& events,
                   std::vector<std::pair<int32_t, size_t>>& answered) {
  const auto& target = Target();
  std::vector<PendingCall> pending;
  for (int32_t model_id : fm::kAllAppModelIds) {
    fm::HostModelScript* model = InstalledModel(model_id);
    if (!model) continue;
    const auto& calls = model->calls();
    size_t from = 0;
    for (const auto& [answered_model, count] : answered) {
      if (answered_model == model_id) from = count;
    }
    for (size_t i = from; i < calls.size(); ++i) {
      if (calls[i].p2p && calls[i].caller == made.subscriber) pending.push_back({model_id, i});
    }
  }
  if (pending.empty()) return;
  const PendingCall call = pending[input.Below(pending.size())];
  bool recorded = false;
  for (auto& [answered_model, count] : answered) {
    if (answered_model == call.model_id) {
      count = call.index + 1;
      recorded = true;
    }
  }
  if (!recorded) answered.emplace_back(call.model_id, call.index + 1);

  std::vector<int32_t> answers;
  for (const SubscribedEvent& event : events) {
    if (!event.own_model && event.model_id == call.model_id) answers.push_back(event.event);
  }
  const int32_t event = answers.empty() ? static_cast<int32_t>(input.Uint32())
                                        : answers[input.Below(answers.size())];
  Variant payload = orvane_fuzz::GeneratePayload(input, target.keys);
  fm::HostModelScript* model = InstalledModel(call.model_id);
  // Copied, not referred to: the answer may make the view model call again.
  const Variant asked = model->calls()[call.index].input;
  if (asked.IsMap() && payload.IsMap() && input.Below(4) != 0) {
    for (const std::string& key : asked.Keys()) {
      if (!payload.HasKey(key)) payload.Set(key, asked.Get(key));
    }
  }
  model->FireTo(made.subscriber, event, std::move(payload));
}

// Gives a command the view model called a generated answer from now on: the host's
// answers are outside input like its events. P2P calls answer at once too (whether the
// host took the call, and what it gave back), so they are scripted the same way. Each
// command counts once, in the order first called, so a program names one by a stable
// number however often it was called.
void ScriptCommandAnswer(FuzzInput& input) {
  const auto& target = Target();
  std::vector<std::pair<fm::HostModelScript*, int32_t>> called;
  for (int32_t model_id : fm::kAllAppModelIds) {
    fm::HostModelScript* model = InstalledModel(model_id);
    if (!model) continue;
    for (const auto& call : model->calls()) {
      const std::pair<fm::HostModelScript*, int32_t> entry{model, call.cmd};
      if (std::find(called.begin(), called.end(), entry) == called.end()) called.push_back(entry);
    }
  }
  if (called.empty()) return;
  const auto [model, cmd] = called[input.Below(called.size())];
  Variant out = orvane_fuzz::GeneratePayload(input, target.keys);
  model->SetAnswerValue(cmd, std::move(out), input.Below(4) != 0);
}

// Completes or fails the latest pending push of a page the view model opened.
void AnswerPush(FuzzInput& input, testing_support::ScriptedHost& host) {
  const auto& target = Target();
  std::vector<std::string> uris;
  for (const auto& call : host.navigator().calls()) {
    if (call.operation == "Push" || call.operation == "PushWithClosingOthers") {
      uris.push_back(call.uri);
    }
  }
  if (uris.empty()) return;
  const std::string uri = uris[input.Below(uris.size())];
  if (input.Below(4) == 0) {
    host.navigator().FailPush(uri);
  } else {
    host.navigator().CompletePush(uri, orvane_fuzz::GeneratePayload(input, target.keys));
  }
}

void RunSteps(FuzzInput& input, testing_support::ScriptedHost& host,
              const orvane_fuzz::MadeViewModel& made, FuzzTime& time) {
  const auto& target = Target();
  auto& view_model = *made.view_model;
  std::vector<SubscribedEvent> events;
  std::vector<std::pair<int32_t, size_t>> answered;
  for (size_t step = 0; step < kMaxSteps && !input.empty(); ++step) {
    switch (input.Below(12)) {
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
        const SubscribedEvent chosen = events[input.Below(events.size())];
        Variant payload = orvane_fuzz::GeneratePayload(input, target.keys);
        const bool to_it_alone = input.Below(4) == 0;
        if (chosen.own_model) {
          orvane_fuzz::Deliver(host, chosen, std::move(payload));
        } else if (to_it_alone) {
          host.model(chosen.model_id).FireTo(made.subscriber, chosen.event, std::move(payload));
        } else {
          host.model(chosen.model_id).Fire(chosen.event, std::move(payload));
        }
        break;
      }
      case 4:
        time.Drain();
        break;
      case 5: {
        auto open = host.presenter().OpenAlerts();
        if (open.empty()) break;
        int64_t alert_id = open[input.Below(open.size())].id;
        int32_t button = GenerateButton(input);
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
      case 8:
        time.Advance(GenerateDelay(input));
        break;
      case 9:
        AnswerP2PCall(input, made, events, answered);
        break;
      case 10:
        if (input.Below(2) == 0) {
          ScriptCommandAnswer(input);
        } else {
          AnswerPush(input, host);
        }
        break;
      default:
        // An event number the view model never subscribed to reaches nobody but must be
        // harmless all the same.
        if (!events.empty()) {
          SubscribedEvent chosen = events[input.Below(events.size())];
          chosen.event = static_cast<int32_t>(input.Uint32());
          orvane_fuzz::Deliver(host, chosen, orvane_fuzz::GeneratePayload(input, target.keys));
        }
        break;
    }
    CheckBounds(made, host);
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
    // Made first, so the view model's timers run on the manual clock and the host's
    // teardown posts to the fake looper too.
    FuzzTime time;
    {
      testing_support::ScriptedHost host;
      target.prepare(host);
      orvane_fuzz::MadeViewModel made = target.make();
      // Bound like a view would, so what the object publishes runs its property path.
      for (int32_t prop : target.props) {
        made.view_model->BindProp(prop, [](const Variant*, const Variant*) {});
      }
      RunSteps(input, host, made, time);
      if (made.view_model->IsViewAttached()) made.view_model->DetachView();
      time.Drain();
      made.view_model->UnbindAllProps();
      made.view_model.reset();
      // Every deferred callback still pending now finds its owner released.
      time.Advance(kAfterReleaseMs);
    }
  }
  target.cleanup();
  return 0;
}
