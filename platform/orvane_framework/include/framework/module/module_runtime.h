/*
 * Lets a module offer its models, services, view models and extensions through one runtime, which
 * answers a provider for each kind; the provider then answers objects by number. A concrete module
 * derives from the bases here and overrides the Create hooks to supply its own providers. Models
 * are kept and shared by id, while view models are built on request and not kept. The model and
 * view model providers hold a plain pointer back to their runtime, so it has to outlive them.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/extension/extension.h"
#include "framework/model.h"
#include "framework/module/module_manifest.h"
#include "framework/resource.h"
#include "framework/view_model.h"

namespace zyui::ext {
class ZYModuleRuntime;
}

namespace framework {

namespace module {
// Declared ahead of its definition because the provider bases below store a pointer to it, while
// the interface itself names those providers.
class IModuleRuntime;
}

// Creates each model once, on its first request, calls its Init, and owns it until UnInit.
class ModelProviderBaseImpl {
 public:
  explicit ModelProviderBaseImpl(module::IModuleRuntime* runtime) : runtime_(runtime) {}
  virtual ~ModelProviderBaseImpl();
  virtual void Init() {}
  // Calls UnInit on every created model and releases them.
  virtual void UnInit();
  // The model of |model_id|, or null when there is none.
  virtual std::shared_ptr<Model> ModelOf(int32_t model_id);

 protected:
  // Answers a raw pointer that ends up in a shared_ptr in models_, so it must be a fresh heap
  // object that nothing else deletes.
  virtual Model* CreateModel(int32_t model_id) = 0;
  module::IModuleRuntime* runtime() const { return runtime_; }

 private:
  module::IModuleRuntime* runtime_;
  // Keyed by model id. ModelOf hands out shared ownership, so a model that a caller still holds
  // outlives its removal from this map.
  std::map<int32_t, std::shared_ptr<Model>> models_;
};

class ServiceProviderBaseImpl {
 public:
  virtual ~ServiceProviderBaseImpl() = default;
  virtual void Init() {}
  virtual void UnInit() {}
  virtual Service* ServiceOf(int32_t service_id);
  virtual Service* GetRouterService();
  virtual Service* GetNavigateService();
  virtual Service* GetExtensionViewService();
  virtual Service* GetCustomService() { return nullptr; }
};

class ViewModelProviderBaseImpl {
 public:
  explicit ViewModelProviderBaseImpl(module::IModuleRuntime* runtime) : runtime_(runtime) {}
  virtual ~ViewModelProviderBaseImpl() = default;
  virtual void Init() {}
  virtual void UnInit() {}
  // A new view model of |type_id|; empty when the module has none of that type.
  virtual std::shared_ptr<StatefulViewModel> BuildViewModel(int32_t type_id) {
    // Nothing is cached here: two calls with the same type_id run CreateViewModel twice, and the
    // caller holds the result.
    return CreateViewModel(type_id);
  }

 protected:
  virtual std::shared_ptr<StatefulViewModel> CreateViewModel(int32_t type_id) = 0;
  module::IModuleRuntime* runtime() const { return runtime_; }

 private:
  module::IModuleRuntime* runtime_;
};

class AssetProvider {
 public:
  virtual ~AssetProvider() = default;
};

namespace module {

class IModuleRuntime {
 public:
  virtual ~IModuleRuntime() = default;
  virtual std::string GetModuleName() = 0;
  virtual ModelProviderBaseImpl* GetModelProvider() = 0;
  virtual ServiceProviderBaseImpl* GetServiceProvider() = 0;
  virtual AssetProvider* GetAssetProvider() = 0;
  virtual ViewModelProviderBaseImpl* GetViewModelProvider() = 0;
  virtual zyui::ext::ZYModuleRuntime* GetZYModuleRuntime() = 0;
  virtual extension::ExtensionProviderBase* GetExtensionProvider() = 0;
  virtual bool IsActivated() = 0;
  virtual void Activate() = 0;
  virtual void Unactivate() = 0;
  virtual Resource* GetResourceProvider() = 0;
  virtual void OnRuntimeIdle() = 0;
};

// Creates each provider on its first request through Create*Provider and calls its Init;
// owns them and calls UnInit when the runtime goes away.
class ModuleRuntimeBaseImpl : public IModuleRuntime {
 public:
  ModuleRuntimeBaseImpl(std::shared_ptr<ModuleManifest> manifest, Resource* resource);
  ~ModuleRuntimeBaseImpl() override;

  std::string GetModuleName() override;
  ModelProviderBaseImpl* GetModelProvider() override;
  ServiceProviderBaseImpl* GetServiceProvider() override;
  AssetProvider* GetAssetProvider() override { return nullptr; }
  ViewModelProviderBaseImpl* GetViewModelProvider() override;
  zyui::ext::ZYModuleRuntime* GetZYModuleRuntime() override { return nullptr; }
  extension::ExtensionProviderBase* GetExtensionProvider() override;
  // Activation is only this flag; Activate and Unactivate neither create nor release providers.
  bool IsActivated() override { return activated_; }
  void Activate() override { activated_ = true; }
  void Unactivate() override { activated_ = false; }
  Resource* GetResourceProvider() override { return resource_; }
  void OnRuntimeIdle() override {}

  const std::shared_ptr<ModuleManifest>& manifest() const { return manifest_; }

 protected:
  // Each hook's result goes into a unique_ptr below, so an override must give up ownership of a
  // heap object. The null default means the module has no provider of that kind, and callers of
  // the getters have to expect null.
  virtual ModelProviderBaseImpl* CreateModelProvider() { return nullptr; }
  virtual ServiceProviderBaseImpl* CreateServiceProvider() { return nullptr; }
  virtual ViewModelProviderBaseImpl* CreateViewModelProvider() { return nullptr; }
  virtual extension::ExtensionProviderBase* CreateExtensionProvider() { return nullptr; }

 private:
  std::shared_ptr<ModuleManifest> manifest_;
  Resource* resource_;
  bool activated_ = false;
  // Members are destroyed in reverse order, so of the providers still held after the destructor's
  // body, the model provider goes last.
  std::unique_ptr<ModelProviderBaseImpl> model_provider_;
  std::unique_ptr<ServiceProviderBaseImpl> service_provider_;
  std::unique_ptr<ViewModelProviderBaseImpl> view_model_provider_;
  std::unique_ptr<extension::ExtensionProviderBase> extension_provider_;
};

}  // namespace module
}  // namespace framework
