#pragma once

#include <memory>
#include <string>

#include "framework/module/module_manifest.h"

namespace orvane {

// The host's manifest of the module |name|, or null when the host has none.
std::shared_ptr<framework::module::ModuleManifest> GetModuleConfigByName(const char* name);

// Host side: the manifest answered for |name| (null removes it).
void SetModuleConfig(const std::string& name,
                     std::shared_ptr<framework::module::ModuleManifest> manifest);

}  // namespace orvane
