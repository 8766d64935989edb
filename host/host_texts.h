#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/presenter.h"

namespace orvane_host {

// The English text of |id| in the table of |kind|; an unknown id answers its number in
// hexadecimal ("0x7205D07B") so a missing entry is visible on screen and easy to add.
std::string HostTextFor(framework::TextKind kind, uint32_t id);

// Replaces every "{name}" in |pattern| with args[name]; placeholders without an
// argument stay as they are.
std::string FormatHostText(const std::string& pattern,
                           const std::map<std::string, std::string>& args);

}  // namespace orvane_host
