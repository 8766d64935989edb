#include <benchmark/benchmark.h>

#include <QObject>
#include <cstdint>

#include "base/variant/variant.h"
#include "framework/module/host_model.h"
#include "harness.h"
#include "micro.h"

// One host event delivered to 20 subscribers, against a Qt signal with 20 connected slots:
// both deliver a copy of the payload and stay safe when a slot connects or disconnects
// while the event is delivered, which a plain loop over handlers does not.

namespace {

using base::variant::Variant;
constexpr int kSubscribers = 20;
constexpr int kRounds = 31;

class PayloadSignal : public QObject {
  Q_OBJECT

 signals:
  void Fired(Variant* payload);
};

void EventToSubscribers() {
  framework::module::HostModel model(514);
  int subscribers[kSubscribers];
  int64_t delivered = 0;
  for (int& subscriber : subscribers) {
    model.Subscribe(1, &subscriber,
                    [&delivered](Variant* payload) { delivered += payload->GetInt32("result"); });
  }
  PayloadSignal signal;
  for (int i = 0; i < kSubscribers; ++i) {
    QObject::connect(&signal, &PayloadSignal::Fired,
                     [&delivered](Variant* payload) { delivered += payload->GetInt32("result"); });
  }
  const Variant payload{{"result", Variant(1)}};
  bench::MicroSampler ours([&](int64_t n) {
    for (int64_t i = 0; i < n; ++i) {
      Variant answered = model.Fire(1, payload);
      benchmark::DoNotOptimize(answered);
    }
  });
  bench::MicroSampler baseline([&](int64_t n) {
    for (int64_t i = 0; i < n; ++i) {
      Variant delivered_payload = payload;
      emit signal.Fired(&delivered_payload);
      benchmark::DoNotOptimize(delivered_payload);
    }
  });
  bench::ComparePaired("event_20_subscribers", kRounds, ours, baseline, "ns");
  benchmark::DoNotOptimize(delivered);
  for (int& subscriber : subscribers) model.Unsubscribe(&subscriber);
}
ORVANE_BENCHMARK("event_20_subscribers", EventToSubscribers);

}  // namespace

#include "event_bench.moc"
