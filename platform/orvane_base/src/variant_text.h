#pragma once

#include <string>
#include <string_view>

#include "base/variant/variant.h"

namespace base::internal {

enum class VariantTextStyle {
  kJson,  // pointers as null, every value as it is
  kLog,   // pointers as 0x<hex>, values of secret keys masked
};

// Appends |value| as compact JSON-shaped text.
void AppendVariantText(std::string& out, const base::variant::Variant& value,
                       VariantTextStyle style);

// Appends |text| as a quoted JSON string: quotes, backslashes and control characters are
// escaped (so a value can never forge a log line), other bytes (UTF-8) pass unchanged.
// A string for a log line: a JSON object inside it has its secret keys masked.
void AppendLogString(std::string& out, std::string_view text);
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace base::internal
