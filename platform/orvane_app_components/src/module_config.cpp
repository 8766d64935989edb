#include "orvane/module_config.h"

#include <map>
#include <mutex>

namespace orvane {

namespace {
std::mutex g_mutex;
std::map<std::string, std::shared_ptr<framework::module::ModuleManifest>>& Manifests() {
  static std::map<std::string, std::shared_ptr<framework::module::ModuleManifest>> manifests;
  return manifests;
}
}  // namespace

std::shared_ptr<framework::module::ModuleManifest> GetModuleConfigByName(const char* name) {
  if (!name) return nullptr;
  std::lock_guard lock(g_mutex);
  auto it = Manifests().find(name);
  return it == Manifests().end() ? nullptr : it->second;
}

void SetModuleConfig(const std::string& name,
                     std::shared_ptr<framework::module::ModuleManifest> manifest) {
  std::lock_guard lock(g_mutex);
  if (manifest) {
    Manifests()[name] = std::move(manifest);
  } else {
    Manifests().erase(name);
  }
}

}  // namespace orvane
