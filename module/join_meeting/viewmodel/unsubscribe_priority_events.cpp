/*
 * Looks up host models step by step through the module service, passing null on from the first
 * missing step, and uses that lookup to drop one subscriber's priority subscriptions on a model.
 */
#include "viewmodel/unsubscribe_priority_events.h"

#include "framework/module/module_service.h"

namespace join_meeting {

framework::ModelProviderBaseImpl* AppRuntimeModelProvider() {
  auto* service = framework::module::GetModuleService();
  auto* runtime = service ? service->GetAppRuntime() : nullptr;
  return runtime ? runtime->GetModelProvider() : nullptr;
}

std::shared_ptr<framework::Model> AppRuntimeModelOf(int32_t model_id) {
  auto* provider = AppRuntimeModelProvider();
  return provider ? provider->ModelOf(model_id) : nullptr;
}

std::shared_ptr<framework::PriorityModel> UnsubscribePriorityEvents(
    int32_t model_id, framework::SubscriberId subscriber) {
  // The cast gives null both for a null model and for one that is not a priority model.
  auto priority_model =
      std::dynamic_pointer_cast<framework::PriorityModel>(AppRuntimeModelOf(model_id));
  if (priority_model) priority_model->PriorityUnsubscribe(subscriber);
  return priority_model;
}

}  // namespace join_meeting
