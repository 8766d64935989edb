/*
 * Passes the remote-configuration model's update event on to one callback. Subscribe registers
 * this object's address as the subscriber, and Unsubscribe ends the subscription by the same
 * address.
 */
#include "runtime/join_meeting_ability_wrapper.h"

#include <memory>

#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"

namespace {

using RemoteConfigEvent = framework::module::remote_config::Event;

std::shared_ptr<framework::Model> RemoteConfigModel() {
  return framework::module::AppRuntimeModelOf(framework::module::kRemoteConfigModelId);
}

}  // namespace

JoinMeetingAbilityWrapper::~JoinMeetingAbilityWrapper() = default;

void JoinMeetingAbilityWrapper::Subscribe() {
  auto model = RemoteConfigModel();
  if (!model) return;
  model->SubscribeWithLocation(
      RemoteConfigEvent::kRemoteConfigUpdate, this,
      [this](base::variant::Variant* payload) { OnRemoteConfigUpdate(payload); }, FROM_HERE);
}

void JoinMeetingAbilityWrapper::Unsubscribe() {
  if (auto model = RemoteConfigModel()) model->Unsubscribe(this);
}

void JoinMeetingAbilityWrapper::SetCallback(Callback callback) { callback_ = std::move(callback); }

void JoinMeetingAbilityWrapper::OnRemoteConfigUpdate(const base::variant::Variant* payload) {
  // The callback is looked up at each update, so it may be set or replaced after Subscribe; until
  // then updates are dropped.
  if (callback_) callback_(payload);
}
