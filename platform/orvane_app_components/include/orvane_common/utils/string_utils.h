#pragma once

#include <string>
#include <string_view>

namespace orvane_common::utils::string {

// True for a text made only of white space: blanks, tabs, line breaks and the
// ideographic space U+3000. An empty text is not "all space".
bool IsAllOfSpace(const std::string& text);

// |text| without the white space IsAllOfSpace counts: "100 100 100" is "100100100".
std::string RemoveWhiteSpace(std::string_view text);

// Removes in place what a display name may not carry: control characters and
// < > & " ' \ % (they break the markup and the links names are shown in).
void StringFilterSpecialCharacters(std::string& text);

}  // namespace orvane_common::utils::string
