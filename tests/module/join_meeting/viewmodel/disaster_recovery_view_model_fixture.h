/*
 * Runs the disaster recovery view model against a scripted host, a fake looper and manual timers,
 * so that tests decide when time passes and what the host answers. A test scripts the host,
 * attaches the view with route parameters, moves the clocks or fires events, and then reads
 * properties, logs and recorded calls. The view model is created in SetUp() but not attached,
 * which leaves room for scripting before Attach(). Table tests call TearDown() and SetUp() again
 * for each case; that renews the view model but not the host, looper or timers, whose records and
 * scripts carry over.
 */
#pragma once

#include "viewmodel/disaster_recovery_view_model.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/variant/variant.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "orvane_common/utils/common_utils.h"
#include "orvane_common/utils/join.h"
#include "orvane_common/utils/timer.h"
#include "support/fake_looper.h"
#include "support/host_scripts.h"
#include "support/scripted_host.h"
#include "viewmodel/disaster_recovery_view_model_ids.h"

namespace disaster_recovery_test {

namespace fm = framework::module;
namespace dr = join_meeting::disaster_recovery;
using base::variant::Variant;
using join_meeting::DisasterRecoveryViewModel;
using testing_support::FakeLooper;
using testing_support::RecordingPresenter;
using testing_support::ScriptedHost;

constexpr const char* kNewAudioSwitch = "waiting_room_audio_btn_new_ui_switch";
constexpr int32_t kReadSetting = fm::local_setting::Cmd::kReadSetting;
constexpr int32_t kUpdateJoinParams = fm::meeting_session::Cmd::kUpdateJoinParams;
constexpr int32_t kQueryMeeting = fm::pre_meeting::Cmd::kQueryMeetingItemByCode;

inline std::string Loc(uint32_t id) { return RecordingPresenter::LocalizedText(id); }

// The defaults form a dialog that the view model accepts, so a test changes only the value it is
// about. The delay is in milliseconds and 64 bits wide, which lets a test pass a value beyond 32
// bits.
inline Variant Dialog(int64_t delay = 1500, const std::string& code = "100100100") {
  return Variant{{"title", "Rejoining"},
                 {"meeting_subject", "Weekly sync"},
                 {"meeting_start_time", int64_t{0}},
                 {"meeting_code", code},
                 {"delay_join_time", delay}};
}

// Wraps the dialog in the two map levels the view model looks through, router_params and then
// disaster_recovery_dialog.
inline Variant PageParams(const Variant& dialog) {
  return Variant{{"router_params", Variant{{"disaster_recovery_dialog", dialog}}}};
}

class DisasterRecoveryViewModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orvane_common::utils::join::ClearKickOutJoins();
    // The language is shared state outside the fixture, so the old value is kept here, before it
    // is overwritten, and TearDown() puts it back.
    previous_language_ = orvane_common::utils::GetVersionLanguage();
    orvane_common::utils::SetVersionLanguage("en");
    SetJoinParams(Variant{{"camera_on", false},
                          {"mic_on", true},
                          {"speaker_on", true},
                          {"not_connect_local_audio_device", false}});
    // With false here the join parameters above stand as given. A test about the default settings
    // overrides this answer before it attaches.
    Host(fm::kMeetingSessionModelId)
        .SetAnswerValue(fm::meeting_session::Cmd::kShouldUseDefaultSettingsWhenJoined,
                        Variant{{"result", false}});
    Host(fm::kPreMeetingModelId).SetAnswerValue(kQueryMeeting, Variant{{"result", 0}});
    vm_ = std::make_shared<DisasterRecoveryViewModel>();
  }

  void TearDown() override {
    // Some tests detach the view themselves, and table tests may come here with no view attached,
    // hence the check.
    if (vm_ && vm_->IsViewAttached()) vm_->DetachView();
    vm_.reset();
    orvane_common::utils::SetVersionLanguage(previous_language_);
    orvane_common::utils::join::ClearKickOutJoins();
  }

  fm::HostModelScript& Host(int32_t model_id) { return host_.model(model_id); }

  // The join parameters the host keeps; updates merge into them, as the client's do.
  void SetJoinParams(Variant params) {
    // The shared pointer lets a test read the parameters as they are after the view model's
    // updates, for example join_params_->GetBool("mic_on").
    join_params_ =
        testing_support::ScriptJoinParams(Host(fm::kMeetingSessionModelId), std::move(params));
  }
  void SetNewAudioButton(bool on) {
    testing_support::ScriptConfigSwitches(Host(fm::kRemoteConfigModelId), {{kNewAudioSwitch, on}});
  }
  // Local settings by key; |failing| reads fail; unset keys answer the caller's default.
  void SetSettings(Variant values, bool failing = false) {
    // The lambda runs long after this method has returned, so it holds its own copies of the
    // values and the flag.
    Host(fm::kLocalSettingModelId)
        .SetAnswer(kReadSetting, [values, failing](const Variant& in, Variant* out) {
          // A failing read leaves the output untouched, unlike an unset key, which succeeds with
          // the caller's default.
          if (failing) return false;
          const Variant* value = values.Find(in.GetString("key"));
          if (out) *out = value ? *value : in.Get("def_value");
          return true;
        });
  }

  void Attach(const Variant& params) { vm_->AttachView(&params); }
  // Moves both clocks on: the timers' and the main looper's.
  void Advance(int64_t ms) {
    // Timers go first, so that a task posted to the looper by a timer callback is already queued
    // when the looper moves on.
    timers_.Advance(ms);
    looper_.AdvanceBy(ms);
  }
  void AttachValid(int64_t delay = 1500) {
    Attach(PageParams(Dialog(delay)));
    looper_.RunDue();  // the titles and audio-video record follow one turn later
  }
  void Handle(int32_t action, const Variant* param = nullptr) { vm_->Handle(action, param); }
  // Delivers the query's completion event to this view model alone, as the reply to its own
  // request, where Fire() would be a general announcement.
  Variant Answer(Variant payload) {
    return Host(fm::kPreMeetingModelId)
        .FireTo(static_cast<framework::SubscriberId>(vm_.get()),
                fm::pre_meeting::Event::kQueryMeetingItemByCodeComplete, std::move(payload));
  }
  const Variant* Prop(int32_t id) const { return vm_->GetPropValue(id); }
  // Gives the inputs of the update calls in the order they were sent, including those sent while
  // attaching unless the test clears the calls first.
  std::vector<Variant> Updates() const {
    std::vector<Variant> updates;
    for (const auto& call : host_.model(fm::kMeetingSessionModelId).CallsOf(kUpdateJoinParams)) {
      updates.push_back(call.input);
    }
    return updates;
  }
  size_t Pops() const { return host_.navigator().CallsOf("Pop").size(); }
  size_t QueriesSent() { return Host(fm::kPreMeetingModelId).CallCount(kQueryMeeting); }
  bool Logged(const std::string& text) const { return host_.log().Contains(text); }

  FakeLooper looper_;
  orvane_common::utils::timer::testing::ManualTimers timers_;
  std::string previous_language_;
  // Mutable so that const helpers such as Pops() and Logged() can reach the host's recorders.
  mutable ScriptedHost host_;
  std::shared_ptr<Variant> join_params_;
  // Declared last and therefore destroyed first, while the host, timers and looper it works with
  // still exist.
  std::shared_ptr<DisasterRecoveryViewModel> vm_;
};

}  // namespace disaster_recovery_test
