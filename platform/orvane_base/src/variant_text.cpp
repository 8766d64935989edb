/*
 * Renders a Variant as compact JSON-shaped text, appended to the caller's buffer in one of two
 * styles. AppendVariantText recurses through arrays and maps; in log style it sends strings to
 * AppendLogString, which parses those that look like JSON objects and calls back into
 * AppendVariantText. AppendJsonString does the final quoting and escaping for keys and strings
 * alike.
 */
#include "variant_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "base/json/json.h"

namespace base::internal {

namespace {

using base::variant::Variant;

// Carries its own quotes, since it is appended raw in place of a value.
constexpr std::string_view kMask = "\"***\"";

template <class T>
void AppendNumber(std::string& out, T value) {
  // Wide enough for the types used here: an int64_t takes at most 20 characters and a double in
  // shortest form 24. to_chars ignores the locale, so the decimal point stays a dot, and 3.0 is
  // written as 3.
  char digits[32];
  auto result = std::to_chars(digits, digits + sizeof(digits), value);
  out.append(digits, result.ptr);
}

void AppendPointer(std::string& out, const void* pointer) {
  auto address = reinterpret_cast<uintptr_t>(pointer);
  if (address == 0) {
    out += "nullptr";
    return;
  }
  char digits[32];
  auto result = std::to_chars(digits, digits + sizeof(digits), address, 16);
  out += "0x";
  out.append(digits, result.ptr);
}

}  // namespace

void AppendVariantText(std::string& out, const Variant& value, VariantTextStyle style) {
  using Kind = Variant::Kind;
  switch (value.kind()) {
    case Kind::kNull: out += "null"; break;
    case Kind::kPointer:
      if (style == VariantTextStyle::kLog) {
        AppendPointer(out, value.ToPointer());
      } else {
        out += "null";
      }
      break;
    case Kind::kBool: out += value.ToBool() ? "true" : "false"; break;
    case Kind::kInt32:
    case Kind::kInt64: AppendNumber(out, value.ToInt64()); break;
    case Kind::kUint32:
    case Kind::kUint64: AppendNumber(out, value.ToUint64()); break;
    case Kind::kDouble: {
      double d = value.ToDouble();
      if (std::isfinite(d)) {
        AppendNumber(out, d);
      } else {
        out += "null";  // JSON has no infinities or NaN
      }
      break;
    }
    case Kind::kString:
      if (style == VariantTextStyle::kLog) {
        AppendLogString(out, value.StringRef());
      } else {
        AppendJsonString(out, value.StringRef());
      }
      break;
    case Kind::kArray: {
      out.push_back('[');
      bool first = true;
      for (const Variant& element : value.AsArray()) {
        if (!first) out.push_back(',');
        first = false;
        AppendVariantText(out, element, style);
      }
      out.push_back(']');
      break;
    }
    case Kind::kMap: {
      out.push_back('{');
      bool first = true;
      for (const auto& [key, element] : value.AsMap()) {
        if (!first) out.push_back(',');
        first = false;
        AppendJsonString(out, key);
        out.push_back(':');
        // A count or flag under a secret-looking name ("tokens_left") is no secret.
        const bool scalar = element.IsNull() || element.IsBool() || element.IsInteger() ||
                            element.IsDouble();
        // A string, array, map or pointer under such a key is replaced whole and nothing beneath
        // it is visited: {"token":{"id":1}} logs as {"token":"***"}, while {"tokens_left":3} is
        // unchanged.
        if (style == VariantTextStyle::kLog && base::variant::IsSecretKey(key) && !scalar) {
          out += kMask;
        } else {
          AppendVariantText(out, element, style);
        }
      }
      out.push_back('}');
      break;
    }
  }
}

void AppendLogString(std::string& out, std::string_view text) {
  // A text that is a JSON object may carry secrets of its own: they are masked too.
  const size_t start = text.find_first_not_of(" \t\r\n");
  // A cheap test that spares ordinary strings the parse.
  if (start != std::string_view::npos && text[start] == '{') {
    std::optional<Variant> parsed = base::json::ParseToVariant(text);
    if (parsed && parsed->IsMap()) {
      std::string masked;
      AppendVariantText(masked, *parsed, VariantTextStyle::kLog);
      std::string plain;
      AppendVariantText(plain, *parsed, VariantTextStyle::kJson);
      // Equal texts mean masking changed nothing, and the original is logged with its own spacing:
      // { "a": 1 } stays so. {"pwd":"x"} gives {"pwd":"***"}, which differs, so the rebuilt text
      // is logged.
      if (masked != plain) {
        AppendJsonString(out, masked);
        return;
      }
    }
  }
  AppendJsonString(out, text);
}

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
          out += "\\u00";
          out.push_back(kHex[byte >> 4]);
          out.push_back(kHex[byte & 0xF]);
        } else {
          out.push_back(c);
        }
      }
    }
  }
  out.push_back('"');
}

}  // namespace base::internal
