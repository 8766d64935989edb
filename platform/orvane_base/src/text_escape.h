#pragma once

#include <string>
#include <string_view>

namespace base::internal {

// Appends |text| as a quoted JSON string: quotes, backslashes and control characters
// are escaped, other bytes (UTF-8) pass through unchanged.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace base::internal
