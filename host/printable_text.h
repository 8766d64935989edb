#pragma once

#include <string>
#include <string_view>

namespace orvane_host {

// |text| with its control characters (C0, DEL and C1) written as escapes ("\n", "\t",
// "\x1b", "\u009b"), so that an echoed argument or file name cannot drive the terminal.
// Text without control characters comes back unchanged, so escaping twice changes nothing.
std::string EscapeControlCharacters(std::string_view text);

}  // namespace orvane_host
