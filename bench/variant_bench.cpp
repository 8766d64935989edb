/*
 * Compares Variant with QVariantMap on two jobs: a copy followed by one write, and three reads by
 * key. Both sides start from maps with the same twelve keys and values, and each job hands its two
 * samplers to ComparePaired, ours first. The sources are const, so each iteration starts from the
 * same content.
 */
#include <benchmark/benchmark.h>

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <string>

#include "base/variant/variant.h"
#include "harness.h"
#include "micro.h"

namespace {

using base::variant::Variant;

// A join-parameter sized map: a dozen keys of mixed kinds.
constexpr int kKeys = 12;
constexpr int kRounds = 31;

Variant MakeVariantMap() {
  Variant map = Variant::MakeMap();
  for (int i = 0; i < kKeys; ++i) {
    std::string key = "join_param_key_" + std::to_string(i);
    // The remainder picks the kind: key 9 holds the integer 9, key 4 the bool true (4 is even),
    // key 5 the string "value_5".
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

// Keys, kinds and values must match MakeVariantMap, or the two sides would measure different data.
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

void VariantMapCopy() {
  const Variant source = MakeVariantMap();
  const QVariantMap qsource = MakeQVariantMap();
  bench::MicroSampler ours([&](int64_t n) {
    for (int64_t i = 0; i < n; ++i) {
      Variant copy = source;
      copy.Set("join_param_key_1", Variant(true));  // a write makes the copy real
      benchmark::DoNotOptimize(copy);
    }
  });
  bench::MicroSampler baseline([&](int64_t n) {
    for (int64_t i = 0; i < n; ++i) {
      // QVariantMap is implicitly shared, so this copy is cheap until the insert detaches it. Key
      // 1 is already there, holding false, so the insert overwrites and the map stays at twelve
      // entries.
      QVariantMap copy = qsource;
      copy.insert(QStringLiteral("join_param_key_1"), true);
      benchmark::DoNotOptimize(copy);
    }
  });
  bench::ComparePaired("variant_map_copy", kRounds, ours, baseline, "ns");
}
ORVANE_BENCHMARK("variant_map_copy", VariantMapCopy);

void VariantKeyedRead() {
  const Variant source = MakeVariantMap();
  const QVariantMap qsource = MakeQVariantMap();
  // Built outside the timed loop, so the baseline doesn't pay for making QString keys.
  const QString key0 = QStringLiteral("join_param_key_0");
  const QString key9 = QStringLiteral("join_param_key_9");
  const QString key4 = QStringLiteral("join_param_key_4");
  bench::MicroSampler ours([&](int64_t n) {
    for (int64_t i = 0; i < n; ++i) {
      int64_t sum = source.GetInt64("join_param_key_0") + source.GetInt64("join_param_key_9");
      bool flag = source.GetBool("join_param_key_4");
      benchmark::DoNotOptimize(sum);
      benchmark::DoNotOptimize(flag);
    }
  });
  bench::MicroSampler baseline([&](int64_t n) {
    for (int64_t i = 0; i < n; ++i) {
      qlonglong sum = qsource.value(key0).toLongLong() + qsource.value(key9).toLongLong();
      bool flag = qsource.value(key4).toBool();
      benchmark::DoNotOptimize(sum);
      benchmark::DoNotOptimize(flag);
    }
  });
  bench::ComparePaired("variant_keyed_read", kRounds, ours, baseline, "ns");
}
ORVANE_BENCHMARK("variant_keyed_read", VariantKeyedRead);

}  // namespace
