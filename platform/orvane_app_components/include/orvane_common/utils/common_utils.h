#pragma once

#include <cstdint>
#include <string>

namespace orvane_common::utils {

// A text of the app components' own table.
std::string GetLocalizedString(uint32_t id);

namespace abilityswitch {
// Whether the module |name| loads its declarative resources from a zip archive.
bool IsZipResModeEnable(const std::string& name);
// Host side.
void SetZipResModeEnable(const std::string& name, bool enable);
}  // namespace abilityswitch

}  // namespace orvane_common::utils
