#pragma once

#include <string>

namespace orvane_common::utils::web {

// True for an absolute http or https address with a host.
bool IsUrlValid(const std::string& url);
// The address as the web views load it: surrounding blanks removed, and the scheme and
// host in lower case.
std::string ReviseWebUrl(const std::string& url);

}  // namespace orvane_common::utils::web
