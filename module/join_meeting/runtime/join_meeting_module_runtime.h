#pragma once

#include <memory>
#include <string>

#include "framework/module/module_runtime.h"

namespace join_meeting {

inline constexpr int32_t kJoinMeetingModelId = 0x1F4C1C20;
inline constexpr int32_t kWarmupMediaModelId = 0x24CBC8D4;

// The one runtime through which the host reaches the module's models, view models and
// extensions.
class JoinMeetingModuleRuntime : public framework::module::ModuleRuntimeBaseImpl {
 public:
  JoinMeetingModuleRuntime(std::shared_ptr<framework::module::ModuleManifest> manifest,
                           framework::Resource* resource);
  ~JoinMeetingModuleRuntime() override;

  std::string GetModuleName() override;
  zyui::ext::ZYModuleRuntime* GetZYModuleRuntime() override;
  void Activate() override;
  framework::Resource* GetResourceProvider() override;
  void OnRuntimeIdle() override {}

 protected:
  framework::ModelProviderBaseImpl* CreateModelProvider() override;
  framework::ServiceProviderBaseImpl* CreateServiceProvider() override;
  framework::ViewModelProviderBaseImpl* CreateViewModelProvider() override;
  framework::extension::ExtensionProviderBase* CreateExtensionProvider() override;
};

// The runtime creator registered with the host: makes the runtime on its first call.
framework::module::IModuleRuntime* CreateJoinMeetingModuleRuntime();
// The runtime, or null before the host first called the creator.
JoinMeetingModuleRuntime* GetJoinMeetingModuleRuntime();

}  // namespace join_meeting
