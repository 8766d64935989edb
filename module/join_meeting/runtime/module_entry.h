#pragma once

#include <memory>

#include "framework/module/module_manifest.h"
#include "zyui/ext/zy_module_runtime.h"

namespace join_meeting {

inline constexpr const char kModuleName[] = "join_meeting";

// The manifest the host gave this module when it last activated; empty before.
std::shared_ptr<framework::module::ModuleManifest>& ModuleManifestHolder();
std::shared_ptr<framework::module::ModuleManifest> GetModuleManifest();

void RegisterQtModule();
void RegisterModuleRuntimeCreator();

// Hand declarative entries and widgets to the module's declarative runtime; called while
// the library loads.
void RegisterZYEntry(const zyui::ext::EntryItem& item);
void RegisterZYWidget(const zyui::WidgetItem& item);

}  // namespace join_meeting

extern "C" {
__attribute__((visibility("default"))) void Activate();
__attribute__((visibility("default"))) void Deactivate();
}
