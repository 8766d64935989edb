/*
 * Builds the module's single runtime object and gives the host its providers for models, services,
 * view models and extensions. The creator function makes the object on first use, and the getter
 * hands the same one to the module's own code. Activation also starts the paired ZY runtime with
 * this object and its manifest.
 */
#include "runtime/join_meeting_module_runtime.h"

#include "runtime/join_meeting_providers.h"
#include "runtime/module_entry.h"
#include "runtime/zy_join_meeting_module_runtime.h"

namespace join_meeting {

namespace {
// Made on the host's first call of the creator and kept for the life of the process.
JoinMeetingModuleRuntime* g_runtime = nullptr;
}  // namespace

JoinMeetingModuleRuntime::JoinMeetingModuleRuntime(
    std::shared_ptr<framework::module::ModuleManifest> manifest, framework::Resource* resource)
    : ModuleRuntimeBaseImpl(std::move(manifest), resource) {}

JoinMeetingModuleRuntime::~JoinMeetingModuleRuntime() = default;

std::string JoinMeetingModuleRuntime::GetModuleName() { return kModuleName; }

zyui::ext::ZYModuleRuntime* JoinMeetingModuleRuntime::GetZYModuleRuntime() {
  return ZYJoinMeetingZYModuleRuntime::GetInstance();
}

void JoinMeetingModuleRuntime::Activate() {
  // The base class is activated before the ZY runtime is given this object.
  ModuleRuntimeBaseImpl::Activate();
  auto manifest = GetModuleManifest();
  // Stands in for a null manifest, so that the configuration is always built from a real object.
  framework::module::ModuleManifest empty;
  ZYJoinMeetingZYModuleRuntime::GetInstance()->Init(
      this, zyui::ext::ZYModuleConfig::Of(manifest ? *manifest : empty), "orvane://page/zyui/host");
}

framework::Resource* JoinMeetingModuleRuntime::GetResourceProvider() {
  return framework::Resource::GetInstance();
}

framework::ModelProviderBaseImpl* JoinMeetingModuleRuntime::CreateModelProvider() {
  return new JoinMeetingModelProvider(this);
}

framework::ServiceProviderBaseImpl* JoinMeetingModuleRuntime::CreateServiceProvider() {
  return new JoinMeetingServiceProvider();
}

framework::ViewModelProviderBaseImpl* JoinMeetingModuleRuntime::CreateViewModelProvider() {
  return new JoinMeetingViewModelProviderImpl(this);
}

framework::extension::ExtensionProviderBase* JoinMeetingModuleRuntime::CreateExtensionProvider() {
  return new JoinMeetingExtensionProvider();
}

framework::module::IModuleRuntime* CreateJoinMeetingModuleRuntime() {
  // Later calls return the first object, so the host can't end up with two runtimes.
  if (!g_runtime) {
    g_runtime = new JoinMeetingModuleRuntime(GetModuleManifest(), framework::Resource::GetInstance());
  }
  return g_runtime;
}

// Null until the creator has run: the getter never makes the runtime itself.
JoinMeetingModuleRuntime* GetJoinMeetingModuleRuntime() { return g_runtime; }

}  // namespace join_meeting
