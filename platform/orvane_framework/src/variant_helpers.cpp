#include "framework/variant_helpers.h"

#include <charconv>
#include <limits>
#include <string>

#include "base/json/json.h"
#include "util/stringhelp.h"

namespace framework {

using base::variant::Variant;

const Variant& GetEmptyVariant() { return Variant::Null(); }

std::string VariantToString(const Variant* value) {
  return value ? value->ToLogString() : std::string("null");
}

std::string VariantToString(const Variant& value) { return value.ToLogString(); }

namespace {

Variant MaskNicknames(const Variant& value) {
  if (value.IsArray()) {
    Variant masked = Variant::MakeArray();
    for (const Variant& element : value.AsArray()) masked.Append(MaskNicknames(element));
    return masked;
  }
  if (!value.IsMap()) return value;
  Variant masked = Variant::MakeMap();
  for (const auto& [key, element] : value.AsMap()) {
    const bool name = (key == "nickname" || key == "nick_name") && element.IsString();
    masked.Set(key, name ? Variant(util::convert::ConvertSensitiveMask(element.StringRef()))
                         : MaskNicknames(element));
  }
  return masked;
}

}  // namespace

std::string VariantToStringMaskingNicknames(const Variant& value) {
  return MaskNicknames(value).ToLogString();
}

std::optional<int32_t> Int32Of(const Variant& value) {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  switch (value.kind()) {
    case Variant::Kind::kInt32:
    case Variant::Kind::kInt64:
      if (value.ToInt64() < kMin || value.ToInt64() > kMax) return std::nullopt;
      return static_cast<int32_t>(value.ToInt64());
    case Variant::Kind::kUint32:
    case Variant::Kind::kUint64:
      if (value.ToUint64() > static_cast<uint64_t>(kMax)) return std::nullopt;
      return static_cast<int32_t>(value.ToUint64());
    default:
      return std::nullopt;
  }
}

bool ScalarToText(const Variant& value, std::string* text) {
  switch (value.kind()) {
    case Variant::Kind::kString:
      *text = value.StringRef();
      return true;
    case Variant::Kind::kBool:
      *text = value.ToBool() ? "1" : "0";
      return true;
    case Variant::Kind::kInt32:
    case Variant::Kind::kInt64:
      *text = std::to_string(value.ToInt64());
      return true;
    case Variant::Kind::kUint32:
    case Variant::Kind::kUint64:
      *text = std::to_string(value.ToUint64());
      return true;
    case Variant::Kind::kDouble: {
      char buffer[64];
      auto result = std::to_chars(buffer, buffer + sizeof(buffer), value.ToDouble());
      text->assign(buffer, result.ptr);
      return true;
    }
    default:
      return false;
  }
}

std::map<std::string, std::string> VariantToStdMap(const Variant& value) {
  std::map<std::string, std::string> out;
  if (!value.IsMap()) return out;
  for (const auto& [key, item] : value.AsMap()) {
    std::string text;
    if (ScalarToText(item, &text)) {
      out.emplace(key, std::move(text));
    } else if (item.IsArray() || item.IsMap()) {
      out.emplace(key, base::json::VariantToJson(item));
    } else {
      // Null, and pointers, which mean nothing outside this process.
      out.emplace(key, std::string());
    }
  }
  return out;
}

}  // namespace framework
