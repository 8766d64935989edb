/*
 * Puts the waiting room view model against a scripted host with clocks the test controls, so that
 * a test fixes the host's answers, drives the view model and reads back what it published. SetUp
 * installs the clocks, the module runtime, the auth service and the scripted settings before it
 * builds the view model; TearDown destroys the view model before it resets the process-wide state.
 * SetUp does not attach a view, so a test scripts its answers first and then calls Attach, or
 * calls one of the exposed update operations directly.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "base/variant/variant.h"
#include "framework/extension/extension_contributes.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "orvane/chat_utils.h"
#include "orvane_common/utils/common_utils.h"
#include "orvane_common/utils/meeting_settings.h"
#include "orvane_common/utils/member.h"
#include "orvane_common/utils/sidebar.h"
#include "orvanesdk/utils/auth_service.h"
#include "runtime/join_meeting_module_runtime.h"
#include "support/host_scripts.h"
#include "support/scripted_host.h"
#include "util/time.h"
#include "viewmodel/waiting_room_view_model.h"
#include "viewmodel/waiting_room_view_model_ids.h"

namespace waiting_room_test {

namespace fm = framework::module;
namespace session = fm::meeting_session;
namespace wr = join_meeting::waiting_room;
using base::variant::Variant;
using testing_support::RecordingPresenter;
using testing_support::ScriptedHost;

// The view model with its protected operations and state in reach of the tests.
class WaitingRoomProbe : public join_meeting::WaitingRoomViewModel {
 public:
  using WaitingRoomViewModel::audio_button_status;
  using WaitingRoomViewModel::audio_changed_by_user;
  using WaitingRoomViewModel::audio_on;
  using WaitingRoomViewModel::camera_on;
  using WaitingRoomViewModel::host_status;
  using WaitingRoomViewModel::meeting_limit_alert_id;
  using WaitingRoomViewModel::security_component_code;
  using WaitingRoomViewModel::subscription_count;
  using WaitingRoomViewModel::UpdateAudioVideoStatus;
  using WaitingRoomViewModel::UpdateHostStatus;
  using WaitingRoomViewModel::UpdateMeetingContents;
  using WaitingRoomViewModel::UpdatePromotionTips;
  using WaitingRoomViewModel::UpdateWaitingWording;
  using WaitingRoomViewModel::ReadUserSettingBool;
};

// The answer is a public field, so a test can change it through auth_ without installing another
// service.
class FixedAuthService : public orvanesdk::utils::service::AuthService {
 public:
  int32_t GetAuthorizationState() const override { return state; }
  int32_t state = 2;
};

// Expected texts are derived from the id by the recording presenter, so assertions name ids and
// hold no localized wording.
inline std::string Loc(uint32_t id) { return RecordingPresenter::LocalizedText(id); }
inline std::string Asset(uint32_t id) { return RecordingPresenter::AssetText(id); }

// A waiting room against the scripted host, with both clocks in the test's hand.
class WaitingRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both lambdas read the fields at call time, so a change to wall_ms_ or steady_ takes effect
    // at once. They capture this, so the previous clocks are kept for TearDown to restore before
    // the fixture goes away.
    previous_clock_ = util::time::SetClockForTesting([this] { return wall_ms_; });
    previous_steady_ = util::time::SetSteadyClockForTesting([this] { return steady_; });
    // The module runtime exists for every test: the promotion model lives in it.
    join_meeting::CreateJoinMeetingModuleRuntime();
    auth_ = std::make_shared<FixedAuthService>();
    orvanesdk::utils::service::SetAuthService(auth_);
    SetRemoteSwitches(false, false);
    // Local settings: reads and writes of one store, like the host's.
    settings_ = testing_support::ScriptSettingsStore(Host(fm::kLocalSettingModelId));
    // Built last, so that even its constructor runs against the test clocks, the auth service and
    // the scripted settings.
    vm_ = std::make_shared<WaitingRoomProbe>();
  }

  void TearDown() override {
    // The detach has to come before the reset and while the host is still there. The checks let
    // tests pass that never attached, or that detached themselves.
    if (vm_ && vm_->IsViewAttached()) vm_->DetachView();
    vm_.reset();
    // A test may have changed any of these process-wide values; fixed values here keep it from
    // leaking into the next test.
    fm::SetAppRuntimeAvailable(true);
    framework::extension::ClearContributions();
    orvane::ChatUtils::Reset();
    orvane_common::utils::sidebar::ResetSidebar();
    orvane_common::utils::meetingsettings::SetAllowRenaming(false);
    orvane_common::utils::member::SetWaitingUserRename(false);
    orvane_common::utils::SetVersionLanguage("zh-cn");
    orvanesdk::utils::service::SetAuthService(nullptr);
    util::time::SetSteadyClockForTesting(std::move(previous_steady_));
    util::time::SetClockForTesting(std::move(previous_clock_));
  }

  // A mere call also brings back a model that RemoveModel took out, which the missing-models test
  // uses.
  fm::HostModelScript& Host(int32_t model_id) { return host_.model(model_id); }
  fm::HostModelScript& Session() { return Host(fm::kMeetingSessionModelId); }

  // The two remote switches the waiting room reads.
  void SetRemoteSwitches(bool new_audio_button, bool chat_bullet) {
    testing_support::ScriptConfigSwitches(Host(fm::kRemoteConfigModelId),
                                          {{"waiting_room_audio_btn_new_ui_switch", new_audio_button},
                                           {"waiting_room_chat_bullet_switch", chat_bullet}});
  }
  // Join parameters the host keeps: updates change what the next query answers.
  void SetJoinParams(Variant params) {
    join_params_ = testing_support::ScriptJoinParams(Session(), std::move(params));
  }
  void SetRoomMode(Variant mode) {
    Session().SetAnswerValue(session::Cmd::kQueryRoomMode, std::move(mode));
  }
  // The answers of a meeting that waits in the waiting room.
  void ScriptWaitingMeeting() { join_params_ = testing_support::ScriptWaitingMeeting(host_); }

  void Attach() { vm_->AttachView(nullptr); }
  void Handle(int32_t action, const Variant* param = nullptr) { vm_->Handle(action, param); }
  const Variant* Prop(int32_t prop_id) const { return vm_->GetPropValue(prop_id); }
  // Turns an unpublished property into a null Variant, so that getters can be chained without a
  // pointer check. An absent property then reads like an absent key; where publishing itself is in
  // question, a test needs Prop and its nullptr.
  const Variant& PropOrNull(int32_t prop_id) const {
    const Variant* value = Prop(prop_id);
    return value ? *value : Variant::Null();
  }
  // Moves the steady clock alone, while AdvanceBoth keeps the two in step: AdvanceBoth(1500) adds
  // 1500 to wall_ms_ and 1.5 seconds to steady_.
  void AdvanceSteady(std::chrono::milliseconds by) { steady_ += by; }
  void AdvanceBoth(uint64_t ms) {
    wall_ms_ += ms;
    steady_ += std::chrono::milliseconds(ms);
  }
  std::vector<fm::HostModelCall> Calls(int32_t model_id, int32_t cmd) {
    return Host(model_id).CallsOf(cmd);
  }

  // Members are destroyed in reverse order, so the host, declared first, outlives the view model,
  // declared last.
  ScriptedHost host_;
  uint64_t wall_ms_ = 1'700'000'000'000;
  // A default time point is zero; starting an hour later keeps "now" distinct from a time that was
  // not set.
  util::time::SteadyTimePoint steady_{std::chrono::hours(1)};
  util::time::Clock previous_clock_;
  util::time::SteadyClock previous_steady_;
  std::shared_ptr<FixedAuthService> auth_;
  std::shared_ptr<Variant> settings_;
  std::shared_ptr<Variant> join_params_;
  std::shared_ptr<WaitingRoomProbe> vm_;
};

}  // namespace waiting_room_test
