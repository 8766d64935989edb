#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "base/variant/variant.h"
#include "framework/module/host_model.h"

namespace {

using base::variant::Variant;
constexpr int kSubscribers = 20;

void EventToSubscribers(benchmark::State& state) {
  framework::module::HostModel model(514);
  int subscribers[kSubscribers];
  int64_t delivered = 0;
  for (int& subscriber : subscribers) {
    model.Subscribe(1, &subscriber, [&delivered](Variant* payload) {
      delivered += payload->GetInt32("result");
    });
  }
  Variant payload{{"result", Variant(1)}};
  for (auto _ : state) {
    Variant delivered_payload = model.Fire(1, payload);
    benchmark::DoNotOptimize(delivered_payload);
  }
  benchmark::DoNotOptimize(delivered);
}
BENCHMARK(EventToSubscribers)->Name("event_20_subscribers");

void DirectCalls(benchmark::State& state) {
  std::vector<std::function<void(Variant*)>> handlers;
  int64_t delivered = 0;
  for (int i = 0; i < kSubscribers; ++i) {
    handlers.emplace_back([&delivered](Variant* payload) {
      delivered += payload->GetInt32("result");
    });
  }
  Variant payload{{"result", Variant(1)}};
  for (auto _ : state) {
    Variant delivered_payload = payload;
    for (auto& handler : handlers) handler(&delivered_payload);
    benchmark::DoNotOptimize(delivered_payload);
  }
  benchmark::DoNotOptimize(delivered);
}
BENCHMARK(DirectCalls)->Name("event_20_subscribers/baseline");

}  // namespace
