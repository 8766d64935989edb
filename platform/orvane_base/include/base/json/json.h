#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/variant/variant.h"

namespace base::json {

// Parses JSON text. Objects become maps, arrays arrays, integral numbers 64-bit integers.
// Answers nothing (and |error|, when given, says why) for malformed text; never throws.
std::optional<base::variant::Variant> ParseToVariant(std::string_view text,
                                                     std::string* error = nullptr);

// Writes a Variant as compact JSON. Pointers write as null; no masking (see ToLogString).
std::string VariantToJson(const base::variant::Variant& value);

// A parsed JSON document with member lookup, for callers that read a few fields.
class JsonValue {
 public:
  JsonValue() = default;
  explicit JsonValue(base::variant::Variant value) : value_(std::move(value)) {}

  // Answers 0 on success and a non-zero code on malformed text. |mode| and |strict|
  // exist for callers' signatures; parsing is always strict.
  int ParseFromJson(const char* text, size_t length, int mode = 2, bool strict = true);

  bool IsNull() const { return value_.IsNull(); }
  bool IsObject() const { return value_.IsMap(); }
  bool IsArray() const { return value_.IsArray(); }
  bool IsString() const { return value_.IsString(); }
  bool IsInt() const { return value_.IsInteger(); }
  bool IsBool() const { return value_.IsBool(); }
  bool HasMember(std::string_view key) const { return value_.HasKey(key); }
  JsonValue operator[](std::string_view key) const { return JsonValue(value_.Get(key)); }
  std::string AsString() const { return value_.ToString(); }
  int64_t AsInt64() const { return value_.ToInt64(); }
  bool AsBool() const { return value_.ToBool(); }
  const base::variant::Variant& variant() const { return value_; }

 private:
  base::variant::Variant value_;
};

}  // namespace base::json
