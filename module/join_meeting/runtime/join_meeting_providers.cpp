/*
 * Supplies the module's objects to the framework by numeric id. The overrides here pick which
 * concrete class answers an id: models in a switch, view models through the builder, extensions by
 * comparing the id in the build parameter. An unknown id yields a null result in all three cases.
 */
#include "runtime/join_meeting_providers.h"

#include "base/log/log.h"
#include "model/join_meeting_model.h"
#include "model/warmup_media_model.h"
#include "runtime/in_meeting_extensions.h"
#include "runtime/join_meeting_module_runtime.h"
#include "runtime/join_meeting_view_model_builder.h"

namespace join_meeting {

JoinMeetingModelProvider::JoinMeetingModelProvider(framework::module::IModuleRuntime* runtime)
    : ModelProviderBaseImpl(runtime) {}

JoinMeetingModelProvider::~JoinMeetingModelProvider() = default;

// Runs the base initialisation first, then asks for the promotion-banner model by id; the returned
// model isn't needed here, only its creation.
void JoinMeetingModelProvider::Init() {
  ModelProviderBaseImpl::Init();
  // The promotion-banner model exists from the module's start.
  ModelOf(kJoinMeetingModelId);
}

void JoinMeetingModelProvider::UnInit() { ModelProviderBaseImpl::UnInit(); }

// Makes a new object at each call and keeps no pointer to it, so any reuse of a model has to come
// from the caller.
framework::Model* JoinMeetingModelProvider::CreateModel(int32_t model_id) {
  switch (model_id) {
    case kJoinMeetingModelId: return new JoinMeetingModel();
    case kWarmupMediaModelId: return new WarmupMediaModel();
    default: return nullptr;
  }
}

JoinMeetingViewModelProviderImpl::JoinMeetingViewModelProviderImpl(
    framework::module::IModuleRuntime* runtime)
    : ViewModelProviderBaseImpl(runtime) {}

JoinMeetingViewModelProviderImpl::~JoinMeetingViewModelProviderImpl() = default;

std::shared_ptr<framework::StatefulViewModel> JoinMeetingViewModelProviderImpl::CreateViewModel(
    int32_t type_id) {
  return JoinMeetingViewModelBuilder::Build(type_id);
}

JoinMeetingExtensionProvider::~JoinMeetingExtensionProvider() = default;

std::shared_ptr<framework::IExtensionInterface> JoinMeetingExtensionProvider::InnerBuild(
    const framework::ExtensionBuilderParam& param) {
  if (param.extension_id == kWaitingRoomExtensionId) {
    return std::make_shared<WaitingRoomExtension>();
  }
  if (param.extension_id == kTopOperationWaitingRoomExtensionId) {
    return std::make_shared<InMeetingTopOperationWaitingRoomExtension>();
  }
  // Reached for any id other than the two above; the log entry carries the rejected id.
  BASE_LOG(base::log::kLevelError) << "extension_id: " << param.extension_id;
  return nullptr;
}

}  // namespace join_meeting
