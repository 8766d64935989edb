#include <benchmark/benchmark.h>

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <string>

#include "base/variant/variant.h"

namespace {

using base::variant::Variant;

// A join-parameter sized map: a dozen keys of mixed kinds.
constexpr int kKeys = 12;

Variant MakeVariantMap() {
  Variant map = Variant::MakeMap();
  for (int i = 0; i < kKeys; ++i) {
    std::string key = "join_param_key_" + std::to_string(i);
    if (i % 3 == 0) {
      map.Set(key, Variant(i));
    } else if (i % 3 == 1) {
      map.Set(key, Variant(i % 2 == 0));
    } else {
      map.Set(key, Variant("value_" + std::to_string(i)));
    }
  }
  return map;
}

QVariantMap MakeQVariantMap() {
  QVariantMap map;
  for (int i = 0; i < kKeys; ++i) {
    QString key = QStringLiteral("join_param_key_%1").arg(i);
    if (i % 3 == 0) {
      map.insert(key, i);
    } else if (i % 3 == 1) {
      map.insert(key, i % 2 == 0);
    } else {
      map.insert(key, QStringLiteral("value_%1").arg(i));
    }
  }
  return map;
}

void VariantMapCopy(benchmark::State& state) {
  Variant source = MakeVariantMap();
  for (auto _ : state) {
    Variant copy = source;
    copy.Set("join_param_key_1", Variant(true));  // a write makes the copy real
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(VariantMapCopy)->Name("variant_map_copy");

void QVariantMapCopy(benchmark::State& state) {
  QVariantMap source = MakeQVariantMap();
  for (auto _ : state) {
    QVariantMap copy = source;
    copy.insert(QStringLiteral("join_param_key_1"), true);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(QVariantMapCopy)->Name("variant_map_copy/baseline");

void VariantKeyedRead(benchmark::State& state) {
  Variant source = MakeVariantMap();
  for (auto _ : state) {
    int64_t sum = source.GetInt64("join_param_key_0") + source.GetInt64("join_param_key_9");
    bool flag = source.GetBool("join_param_key_4");
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(flag);
  }
}
BENCHMARK(VariantKeyedRead)->Name("variant_keyed_read");

void QVariantMapKeyedRead(benchmark::State& state) {
  QVariantMap source = MakeQVariantMap();
  const QString key0 = QStringLiteral("join_param_key_0");
  const QString key9 = QStringLiteral("join_param_key_9");
  const QString key4 = QStringLiteral("join_param_key_4");
  for (auto _ : state) {
    qlonglong sum = source.value(key0).toLongLong() + source.value(key9).toLongLong();
    bool flag = source.value(key4).toBool();
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(flag);
  }
}
BENCHMARK(QVariantMapKeyedRead)->Name("variant_keyed_read/baseline");

}  // namespace
