/*
 * Declares the four providers through which the module's runtime answers requests for models,
 * services, view models and extensions. Three of them override a protected creation hook of their
 * framework base, so the choice of concrete class stays in this module. The service provider only
 * reports that there is no custom service.
 */
#pragma once

#include <memory>

#include "framework/extension/extension.h"
#include "framework/module/module_runtime.h"

namespace join_meeting {

// Makes the module's own models: the promotion-banner model from the start, the warm-up
// model on its first request.
class JoinMeetingModelProvider : public framework::ModelProviderBaseImpl {
 public:
  explicit JoinMeetingModelProvider(framework::module::IModuleRuntime* runtime);
  ~JoinMeetingModelProvider() override;
  void Init() override;
  void UnInit() override;

 protected:
  // A null result stands for an id the module has no model for.
  framework::Model* CreateModel(int32_t model_id) override;
};

class JoinMeetingServiceProvider : public framework::ServiceProviderBaseImpl {
 public:
  framework::Service* GetCustomService() override { return nullptr; }
};

class JoinMeetingViewModelProviderImpl : public framework::ViewModelProviderBaseImpl {
 public:
  explicit JoinMeetingViewModelProviderImpl(framework::module::IModuleRuntime* runtime);
  ~JoinMeetingViewModelProviderImpl() override;

 protected:
  std::shared_ptr<framework::StatefulViewModel> CreateViewModel(int32_t type_id) override;
};

class JoinMeetingExtensionProvider : public framework::extension::ExtensionProviderBase {
 public:
  ~JoinMeetingExtensionProvider() override;

 protected:
  // The result is null when neither of the module's extensions has the id in |param|.
  std::shared_ptr<framework::IExtensionInterface> InnerBuild(
      const framework::ExtensionBuilderParam& param) override;
};

}  // namespace join_meeting
