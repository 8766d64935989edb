#pragma once

#include <string>

namespace join_meeting {

// Whether |address| is a web page the module may open: an http or https address (scheme
// in any case) with a host. Addresses come from the host's configuration and alerts.
bool IsOpenableWebAddress(const std::string& address);

}  // namespace join_meeting
