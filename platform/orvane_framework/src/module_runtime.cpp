#include "framework/module/module_runtime.h"

#include <utility>

namespace framework {

ModelProviderBaseImpl::~ModelProviderBaseImpl() {
  // After an explicit UnInit the map is empty, so this only catches models left over.
  ModelProviderBaseImpl::UnInit();
}

void ModelProviderBaseImpl::UnInit() {
  // A model's UnInit may ask for other models: work on a detached set.
  std::map<int32_t, std::shared_ptr<Model>> models;
  models.swap(models_);
  for (auto& [id, model] : models) model->UnInit();
}

std::shared_ptr<Model> ModelProviderBaseImpl::ModelOf(int32_t model_id) {
  auto it = models_.find(model_id);
  if (it != models_.end()) return it->second;
  Model* created = CreateModel(model_id);
  if (!created) return nullptr;
  std::shared_ptr<Model> model(created);
  // Cached before Init so that a model asking for itself during Init is not made twice.
  models_[model_id] = model;
  model->Init();
  return model;
}

namespace {

class RouterService : public Service {};
class NavigateService : public Service {};
class ExtensionViewService : public Service {};

}  // namespace

Service* ServiceProviderBaseImpl::ServiceOf(int32_t) { return nullptr; }

Service* ServiceProviderBaseImpl::GetRouterService() {
  static RouterService service;
  return &service;
}

Service* ServiceProviderBaseImpl::GetNavigateService() {
  static NavigateService service;
  return &service;
}

Service* ServiceProviderBaseImpl::GetExtensionViewService() {
  static ExtensionViewService service;
  return &service;
}

namespace module {

namespace {

// Creates the provider on the first request; a null creation is retried next time.
template <class Provider, class Create>
Provider* LazyProvider(std::unique_ptr<Provider>& slot, Create create) {
  if (!slot) {
    Provider* created = create();
    if (!created) return nullptr;
    slot.reset(created);
    // Owned before Init, so a provider asking the runtime for itself gets itself.
    slot->Init();
  }
  return slot.get();
}

template <class Provider>
void ReleaseProvider(std::unique_ptr<Provider>& slot) {
  if (!slot) return;
  slot->UnInit();
  slot.reset();
}

}  // namespace

ModuleRuntimeBaseImpl::ModuleRuntimeBaseImpl(std::shared_ptr<ModuleManifest> manifest,
                                             Resource* resource)
    : manifest_(std::move(manifest)), resource_(resource) {}

ModuleRuntimeBaseImpl::~ModuleRuntimeBaseImpl() {
  // Reverse order of dependence: extensions and view models use services and models.
  ReleaseProvider(extension_provider_);
  ReleaseProvider(view_model_provider_);
  ReleaseProvider(service_provider_);
  ReleaseProvider(model_provider_);
}

std::string ModuleRuntimeBaseImpl::GetModuleName() {
  return manifest_ ? manifest_->name : std::string();
}

ModelProviderBaseImpl* ModuleRuntimeBaseImpl::GetModelProvider() {
  return LazyProvider(model_provider_, [this] { return CreateModelProvider(); });
}

ServiceProviderBaseImpl* ModuleRuntimeBaseImpl::GetServiceProvider() {
  return LazyProvider(service_provider_, [this] { return CreateServiceProvider(); });
}

ViewModelProviderBaseImpl* ModuleRuntimeBaseImpl::GetViewModelProvider() {
  return LazyProvider(view_model_provider_, [this] { return CreateViewModelProvider(); });
}

extension::ExtensionProviderBase* ModuleRuntimeBaseImpl::GetExtensionProvider() {
  return LazyProvider(extension_provider_, [this] { return CreateExtensionProvider(); });
}

}  // namespace module
}  // namespace framework
