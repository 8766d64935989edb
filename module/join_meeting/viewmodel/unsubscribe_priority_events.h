#pragma once

#include <cstdint>
#include <memory>

#include "framework/model.h"
#include "framework/module/module_runtime.h"

namespace join_meeting {

// The application runtime's model provider, through the module service; null when the
// host has no runtime or the runtime no provider.
framework::ModelProviderBaseImpl* AppRuntimeModelProvider();
// A host model through the application runtime's provider; null when any step is missing.
std::shared_ptr<framework::Model> AppRuntimeModelOf(int32_t model_id);

// Removes every priority subscription of |subscriber| on the host model |model_id|.
// Answers that model as a priority model, or null when it is missing or takes no
// priority subscriptions (then nothing is removed).
std::shared_ptr<framework::PriorityModel> UnsubscribePriorityEvents(
    int32_t model_id, framework::SubscriberId subscriber);

}  // namespace join_meeting
