#include "orvane_common/utils/common_utils.h"

#include <map>

#include "framework/module/module_service.h"
#include "framework/presenter.h"

namespace orvane_common::utils {

std::string GetLocalizedString(uint32_t id) {
  framework::IPresenter* presenter = framework::GetPresenter();
  return presenter ? presenter->GetText(framework::TextKind::kLibrary, id) : std::string();
}

framework::module::IModuleRuntime* GetAppModuleRuntime() {
  auto* service = framework::module::GetModuleService();
  return service ? service->GetAppRuntime() : nullptr;
}

namespace {
std::string& VersionLanguage() {
  static std::string language = "zh-cn";
  return language;
}
}  // namespace

std::string GetVersionLanguage() { return VersionLanguage(); }
void SetVersionLanguage(const std::string& language) { VersionLanguage() = language; }

namespace abilityswitch {

namespace {
std::map<std::string, bool>& Switches() {
  static std::map<std::string, bool> switches;
  return switches;
}
}  // namespace

bool IsZipResModeEnable(const std::string& name) {
  auto it = Switches().find(name);
  return it != Switches().end() && it->second;
}

void SetZipResModeEnable(const std::string& name, bool enable) { Switches()[name] = enable; }

}  // namespace abilityswitch
}  // namespace orvane_common::utils
