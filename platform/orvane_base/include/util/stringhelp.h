#pragma once

#include <string>
#include <string_view>

namespace util::stringhelp {

// Replaces every occurrence of |from| in |text| with |to|; an empty |from| changes nothing.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

}  // namespace util::stringhelp

namespace util::convert {

// The text with its middle hidden, for logs: "a***z"; texts of one or two characters keep
// only the first one ("a*"). Characters are UTF-8 code points, never split.
std::string ConvertSensitiveMask(const std::string& text);

}  // namespace util::convert

namespace util::crypto {

// RFC 3986 percent-encoding: everything but unreserved characters is encoded.
std::string RawUrlEncode(const std::string& text);

}  // namespace util::crypto

namespace util::url {

// |address| with key=value added to its query; both are percent-encoded.
std::string AppendQueryParams(const std::string& address, const std::string& key,
                              const std::string& value);

}  // namespace util::url
