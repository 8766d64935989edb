#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/variant/variant.h"
#include "framework/observable.h"

namespace zyui {

// How a value type is kept in a Variant. A page type specialises it for its records.
template <class T>
struct ValueTraits;

template <>
struct ValueTraits<base::variant::Variant> {
  static base::variant::Variant ToVariant(const base::variant::Variant& v) { return v; }
  static base::variant::Variant FromVariant(const base::variant::Variant& v) { return v; }
};
template <>
struct ValueTraits<bool> {
  static base::variant::Variant ToVariant(bool v) { return v; }
  static bool FromVariant(const base::variant::Variant& v) { return v.ToBool(); }
};
template <>
struct ValueTraits<int32_t> {
  static base::variant::Variant ToVariant(int32_t v) { return v; }
  static int32_t FromVariant(const base::variant::Variant& v) { return v.ToInt32(); }
};
template <>
struct ValueTraits<uint32_t> {
  static base::variant::Variant ToVariant(uint32_t v) { return v; }
  static uint32_t FromVariant(const base::variant::Variant& v) { return v.ToUint32(); }
};
template <>
struct ValueTraits<int64_t> {
  static base::variant::Variant ToVariant(int64_t v) { return v; }
  static int64_t FromVariant(const base::variant::Variant& v) { return v.ToInt64(); }
};
template <>
struct ValueTraits<double> {
  static base::variant::Variant ToVariant(double v) { return v; }
  static double FromVariant(const base::variant::Variant& v) { return v.ToDouble(); }
};
template <>
struct ValueTraits<float> {
  static base::variant::Variant ToVariant(float v) { return static_cast<double>(v); }
  static float FromVariant(const base::variant::Variant& v) {
    return static_cast<float>(v.ToDouble());
  }
};
template <>
struct ValueTraits<std::string> {
  static base::variant::Variant ToVariant(const std::string& v) { return v; }
  static std::string FromVariant(const base::variant::Variant& v) { return v.ToString(); }
};

// An observable value of the declarative framework, kept as a Variant. Copies share one
// observable. A value made from a plain T never changes.
template <class T>
class ZYValue {
 public:
  ZYValue() : source_(std::make_shared<framework::MutableObservable>()) {}
  ZYValue(const T& value)  // NOLINT(google-explicit-constructor)
      : source_(std::make_shared<framework::MutableObservable>(ValueTraits<T>::ToVariant(value))) {}
  explicit ZYValue(std::shared_ptr<framework::Observable> source) : source_(std::move(source)) {}

  T Value() const { return ValueTraits<T>::FromVariant(source_->Get()); }
  const base::variant::Variant& Raw() const { return source_->Get(); }
  const std::shared_ptr<framework::Observable>& source() const { return source_; }

  // Tells |listener| of every later change; the handle undoes it.
  framework::ObserverHandle Observe(std::function<void(const T&)> listener) const {
    auto id = source_->Observe(
        [listener = std::move(listener)](const base::variant::Variant& v) {
          listener(ValueTraits<T>::FromVariant(v));
        });
    return {source_, id};
  }

  // A value recomputed from this one whenever this one changes.
  template <class F, class R = std::decay_t<std::invoke_result_t<F, const T&>>>
  ZYValue<R> Map(F f) const;

 private:
  std::shared_ptr<framework::Observable> source_;
};

namespace internal {

// An observable computed from others; it keeps its sources and stops listening with them
// when it goes away.
class DerivedObservable : public framework::MutableObservable {
 public:
  void Listen(const std::shared_ptr<framework::Observable>& source, Listener listener) {
    handles_.emplace_back(source, source->Observe(std::move(listener)));
  }

 private:
  std::vector<framework::ObserverHandle> handles_;
};

}  // namespace internal

template <class T>
template <class F, class R>
ZYValue<R> ZYValue<T>::Map(F f) const {
  auto derived = std::make_shared<internal::DerivedObservable>();
  derived->Set(ValueTraits<R>::ToVariant(f(Value())));
  std::weak_ptr<internal::DerivedObservable> weak = derived;
  derived->Listen(source_, [weak, f](const base::variant::Variant& v) {
    if (auto self = weak.lock()) {
      self->Set(ValueTraits<R>::ToVariant(f(ValueTraits<T>::FromVariant(v))));
    }
  });
  return ZYValue<R>(derived);
}

struct ZYOperators {
  // A value computed from two others, recomputed once whenever either changes.
  template <class A, class B, class F,
            class R = std::decay_t<std::invoke_result_t<F, const A&, const B&>>>
  static ZYValue<R> Zip(const ZYValue<A>& a, const ZYValue<B>& b, F f) {
    auto derived = std::make_shared<internal::DerivedObservable>();
    derived->Set(ValueTraits<R>::ToVariant(f(a.Value(), b.Value())));
    std::weak_ptr<internal::DerivedObservable> weak = derived;
    // Weak: each source keeps this listener, which must not keep the sources.
    std::weak_ptr<framework::Observable> weak_a = a.source(), weak_b = b.source();
    auto recompute = [weak, weak_a, weak_b, f](const base::variant::Variant&) {
      auto self = weak.lock();
      auto source_a = weak_a.lock();
      auto source_b = weak_b.lock();
      if (!self || !source_a || !source_b) return;
      self->Set(ValueTraits<R>::ToVariant(f(ValueTraits<A>::FromVariant(source_a->Get()),
                                            ValueTraits<B>::FromVariant(source_b->Get()))));
    };
    derived->Listen(a.source(), recompute);
    derived->Listen(b.source(), recompute);
    return ZYValue<R>(derived);
  }
};

}  // namespace zyui
