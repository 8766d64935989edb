/*
 * Gives the join page tests a view model that runs against a scripted host, with a clock the test
 * controls. A test scripts the host's answers, attaches the view model, feeds it actions or host
 * events, and reads back properties, recorded states and host calls. The probe makes inherited
 * members public through using-declarations, which works for protected members but not for private
 * ones. Settings held outside the fixture are reset at both ends of a test, so no test depends on
 * its predecessor.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/variant/variant.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "orvane/join_limit_alert_manager.h"
#include "orvane_common/utils/account.h"
#include "orvane_common/utils/join.h"
#include "orvane_common/utils/meeting_password.h"
#include "support/scripted_host.h"
#include "util/time.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_constants.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_view_model_test {

namespace fm = framework::module;
namespace page = join_meeting::join_page;
using base::variant::Variant;
using testing_support::RecordingPresenter;
using testing_support::ScriptedHost;

// Host model commands and events, as the tests name them.
using AccountProfileCmd = framework::module::account_profile::Cmd;
using AppEventCmd = framework::module::app_event::Cmd;
using ApplicationCmd = framework::module::application::Cmd;
using ApplicationEvent = framework::module::application::Event;
using AuthCmd = framework::module::auth::Cmd;
using BeautyCmd = framework::module::beauty::Cmd;
using CodeHistoryCmd = framework::module::meeting_code_history::Cmd;
using IdentityEvent = framework::module::identity::Event;
using LawfulCmd = framework::module::lawful_agreement::Cmd;
using NicknameHistoryCmd = framework::module::nickname_history::Cmd;
using PreMeetingCmd = framework::module::pre_meeting::Cmd;
using PreMeetingEvent = framework::module::pre_meeting::Event;
using RealNameEvent = framework::module::real_name_verify::Event;
using RemoteConfigCmd = framework::module::remote_config::Cmd;
using RemoteConfigEvent = framework::module::remote_config::Event;
using SdkLifecycleCmd = framework::module::sdk_lifecycle::Cmd;
using SecurityCmd = framework::module::security_verify::Cmd;
using SecurityEvent = framework::module::security_verify::Event;
using SessionCmd = framework::module::meeting_session::Cmd;
using SessionEvent = framework::module::meeting_session::Event;
using SettingCmd = framework::module::local_setting::Cmd;
using VideoCmd = framework::module::video::Cmd;
using VideoEvent = framework::module::video::Event;
using WarmupCmd = framework::module::webinar_warmup::Cmd;

// The join view model with what it recorded of a lookup in reach of the tests.
class JoinViewModelProbe : public join_meeting::JoinViewModel {
 public:
  using JoinViewModel::button_states;
  using JoinViewModel::cached_query_meeting_response;
  using JoinViewModel::calyx_join_limit_alert_manager;
  using JoinViewModel::is_join_request;
  using JoinViewModel::join_limit_alert_manager;
  using JoinViewModel::join_param_for_secondary_verify;
  using JoinViewModel::join_params;
  using JoinViewModel::join_password_dialog_ui;
  using JoinViewModel::JoinMeetingAfterConfirmCertifyNickname;
  using JoinViewModel::mutable_join_params;
  using JoinViewModel::querying_code;
  using JoinViewModel::response_meeting_code;
  using JoinViewModel::StorePendingJoinCallback;
  using JoinViewModel::UpdateCustomNicknameData;
  using JoinViewModel::UpdateFromNativeParam;
  using JoinViewModel::UpdateNotConnectLocalAudioDeviceParam;
};

// A state pushed without data is stored with a default Variant, so the recording cannot tell the
// two apart.
struct PushedState {
  int32_t state = 0;
  Variant data;
};

// Observers are registered by raw pointer, so a recorder has to be removed from the view model
// before it is destroyed.
class StateRecorder : public framework::IStatefulObserver {
 public:
  void OnViewStatefulChanged(int32_t state, const Variant* data) override {
    states.push_back({state, data ? *data : Variant()});
  }
  std::vector<int32_t> Numbers() const {
    std::vector<int32_t> numbers;
    for (const auto& pushed : states) numbers.push_back(pushed.state);
    return numbers;
  }
  // Null while nothing is recorded. The pointer leads into the vector, so a further push or a
  // clear makes it invalid.
  const PushedState* Last() const { return states.empty() ? nullptr : &states.back(); }
  std::vector<PushedState> states;
};

// An empty list gives an empty map and not a null Variant. The C++ type of a value picks its
// Variant constructor, so an unsigned 64-bit id is written uint64_t{4242}, as a bare 4242 is an
// int.
inline Variant Map(std::initializer_list<std::pair<const std::string, Variant>> items) {
  Variant map = Variant::MakeMap();
  for (const auto& [key, value] : items) map.Set(key, value);
  return map;
}

// Expected texts are derived from the id by the presenter itself, so tests compare ids and not
// wording.
inline std::string Loc(uint32_t id) { return RecordingPresenter::LocalizedText(id); }
inline std::string Asset(uint32_t id) { return RecordingPresenter::AssetText(id); }

// A view model against the scripted host, signed in, with a clock the test moves.
class JoinViewModelTest : public ::testing::Test {
 protected:
  // Leaves the view unattached, so that a test can script the host before Attach makes the page
  // read from it.
  void SetUp() override {
    // The lambda reads now_ms_ at each call, so a test moves time by writing that field. It
    // captures this, so the earlier clock must be back in place before the fixture goes away.
    previous_clock_ = util::time::SetClockForTesting([this] { return now_ms_; });
    orvane::ShowJoinLimitAlertManager::SetHostDecision(
        orvane::ShowJoinLimitAlertManager::Decision::kLetJoin);
    orvane_common::utils::join::SetMeetingItemLimitClaimsJoin(false);
    SetAuthenticated(true);
    vm_ = std::make_shared<JoinViewModelProbe>();
    vm_->AddStatefulObserver(&states_);
  }

  // A test may have detached the view itself, hence the check. The history tests also run TearDown
  // and SetUp in mid-test, so the pair has to work repeatedly; host_ and states_ keep their
  // contents through that.
  void TearDown() override {
    if (vm_ && vm_->IsViewAttached()) vm_->DetachView();
    if (vm_) vm_->RemoveStatefulObserver(&states_);
    vm_.reset();
    orvane::ShowJoinLimitAlertManager::SetHostDecision(
        orvane::ShowJoinLimitAlertManager::Decision::kLetJoin);
    orvane_common::utils::join::SetMeetingItemLimitClaimsJoin(false);
    orvane_common::utils::ForgetMeetingPasswords();
    util::time::SetClockForTesting(std::move(previous_clock_));
  }

  fm::HostModelScript& Host(int32_t model_id) { return host_.model(model_id); }
  std::shared_ptr<framework::Model> Model(int32_t model_id) {
    return fm::GetAppModuleModel(model_id);
  }
  void SetAuthenticated(bool authenticated) {
    // The sign-in state is the success flag of the answer; the payload stays empty.
    Host(fm::kAuthModelId).SetAnswerValue(AuthCmd::kIsAuthenticated, Variant(), authenticated);
  }
  // The history the host answers: items of {"meeting_code", "meeting_code_by_mask", "subject"}.
  void SetHistory(std::vector<std::string> codes) {
    // The code "100100100" becomes an item with mask "masked 100100100" and subject "subject
    // 100100100". No index is set, as the page adds that itself.
    Variant items = Variant::MakeArray();
    for (const auto& code : codes) {
      items.Append(Map({{"meeting_code", code},
                        {"meeting_code_by_mask", "masked " + code},
                        {"subject", "subject " + code}}));
    }
    Host(fm::kMeetingCodeHistoryModelId)
        .SetAnswerValue(CodeHistoryCmd::kQueryHistory, Map({{"items", items}}));
  }

  void Attach() { vm_->AttachView(nullptr); }
  // Passes a non-null pointer even for a null Variant. To send an action without a parameter, call
  // vm_->Handle with nullptr.
  void Handle(int32_t action, const Variant& param) { vm_->Handle(action, &param); }
  // The answer of a P2P call, delivered to this view model alone.
  Variant FireToPage(int32_t model_id, int32_t event, Variant payload) {
    // The view model's own address serves as its subscriber id.
    return Host(model_id).FireTo(static_cast<framework::SubscriberId>(vm_.get()), event,
                                 std::move(payload));
  }
  // Null for a property that was never published, so a test that dereferences it must have
  // triggered the publishing first.
  const Variant* Prop(int32_t prop_id) const { return vm_->GetPropValue(prop_id); }
  const std::vector<framework::ToastOptions>& Toasts() { return host_.presenter().toasts(); }

  // Members are destroyed in reverse order, so the host and the recorder outlive the view model
  // declared below them.
  ScriptedHost host_;
  uint64_t now_ms_ = 1'000'000;
  util::time::Clock previous_clock_;
  StateRecorder states_;
  std::shared_ptr<JoinViewModelProbe> vm_;
};

}  // namespace join_view_model_test
