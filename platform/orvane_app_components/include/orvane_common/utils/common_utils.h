#pragma once

#include <cstdint>
#include <string>

#include "framework/module/module_runtime.h"

namespace orvane_common::utils {

// A text of the app components' own table.
std::string GetLocalizedString(uint32_t id);

// The application's own runtime (the module service's), whose model provider answers the
// host's numbered models; null when there is no module service.
framework::module::IModuleRuntime* GetAppModuleRuntime();

// The language of this client's edition ("zh-cn", "en", ...); empty when the edition has none.
std::string GetVersionLanguage();
// Host side ("zh-cn" until set).
void SetVersionLanguage(const std::string& language);

namespace abilityswitch {
// Whether the module |name| loads its declarative resources from a zip archive.
bool IsZipResModeEnable(const std::string& name);
// Host side.
void SetZipResModeEnable(const std::string& name, bool enable);
}  // namespace abilityswitch

}  // namespace orvane_common::utils
