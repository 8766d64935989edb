/*
 * Connects the module to its host. Activate fetches the manifest, stores it in a process-wide
 * holder, starts the module group and then registers the Qt callbacks and the runtime creator
 * under the module's name. The registrations only hand over functions for the host to call.
 * Declarative entries and widgets take a separate path, into the declarative runtime's singleton,
 * which doesn't need the manifest.
 */
#include "runtime/module_entry.h"

#include "base/log/log.h"
#include "framework/module/module_service.h"
#include "module_group/module_group.h"
#include "orvane/module_config.h"
#include "runtime/join_meeting_module_runtime.h"
#include "runtime/qt_router.h"
#include "runtime/zy_join_meeting_module_runtime.h"
#include "widget_kit/qt_ui_util.h"

namespace join_meeting {

namespace {
// A build setting: 32 lowercase hexadecimal digits.
constexpr const char kModuleIdentifier[] = JOIN_MEETING_MODULE_ID;
// sizeof counts the terminating zero: 32 digits + 1 = 33. An id of 31 digits gives 32 and stops
// the build; the check covers the length, not the characters.
static_assert(sizeof(kModuleIdentifier) == 33, "the module id has 32 hexadecimal digits");
}  // namespace

// Returned by reference so that Activate can replace the manifest in place.
std::shared_ptr<framework::module::ModuleManifest>& ModuleManifestHolder() {
  static std::shared_ptr<framework::module::ModuleManifest> manifest;
  return manifest;
}

std::shared_ptr<framework::module::ModuleManifest> GetModuleManifest() {
  return ModuleManifestHolder();
}

void RegisterQtModule() {
  auto manifest = GetModuleManifest();
  if (manifest) {
    OVQtUiUtil::LoadQtModuleResource(manifest->resource_path, manifest->resource_root);
  }
  framework::module::GetModuleService()->RegisterModule(kModuleName, InitQtRouterManager,
                                                        UninitQtRouterManager);
}

void RegisterModuleRuntimeCreator() {
  // Registered twice with the same creator; the host keeps whichever it likes.
  framework::module::GetModuleService()->RegisterRuntimeCreator(
      kModuleName, [] { return CreateJoinMeetingModuleRuntime(); });
  framework::module::GetModuleService()->RegisterRuntimeCreator(
      kModuleName, [] { return CreateJoinMeetingModuleRuntime(); });
}

// GetInstance makes the runtime on demand, so this works before Activate has run.
void RegisterZYEntry(const zyui::ext::EntryItem& item) {
  ZYJoinMeetingZYModuleRuntime::GetInstance()->RegisterEntry(item);
}

void RegisterZYWidget(const zyui::WidgetItem& item) {
  ZYJoinMeetingZYModuleRuntime::GetInstance()->RegisterWidget(item);
}

}  // namespace join_meeting

void Activate() {
  using namespace join_meeting;
  auto& holder = ModuleManifestHolder();
  holder = orvane::GetModuleConfigByName(kModuleName);
  if (holder) {
    holder->module_id = kModuleIdentifier;
  } else {
    // Without a manifest there are no resources to load; the pages still register.
    BASE_LOG(base::log::kLevelError) << "no module manifest for " << kModuleName;
  }
  inmeeting::InitModuleGroup();
  // Reads the manifest from the holder, so it has to follow the assignment above.
  RegisterQtModule();
  RegisterModuleRuntimeCreator();
}

void Deactivate() { inmeeting::UninitModuleGroup(); }
