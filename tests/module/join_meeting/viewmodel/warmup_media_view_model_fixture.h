/*
 * Supplies the common ground of the warm-up view model tests: a scripted host, a scripted meeting
 * service, a hand-driven clock and helpers that fire events and read back the results. SetUp()
 * installs process-wide replacements first and builds the view model last; TearDown() detaches it
 * while those are still in place and then puts the globals back. Tests call Open() before they
 * fire events, and use Advance() to move clock and timers together.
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
#include "model/warmup_media_model.h"
#include "orvane_common/utils/account.h"
#include "orvane_common/utils/context.h"
#include "orvane_common/utils/join.h"
#include "orvane_common/utils/meeting_code.h"
#include "orvane_common/utils/timer.h"
#include "orvanesdk/meeting_service.h"
#include "orvanesdk/version_util.h"
#include "runtime/join_meeting_module_runtime.h"
#include "runtime/warmup_media_url_store.h"
#include "support/scripted_host.h"
#include "util/networkinfo.h"
#include "util/time.h"
#include "viewmodel/warmup_media_view_model.h"
#include "viewmodel/warmup_media_view_model_ids.h"

namespace warmup_view_model_test {

namespace fm = framework::module;
namespace page = join_meeting::warmup_page;
namespace warmup = fm::webinar_warmup;
using base::variant::Variant;
using join_meeting::warmup_media_model::Invoke;
using testing_support::RecordingPresenter;
using testing_support::ScriptedHost;

// The view model with its record builders in reach of the tests.
class WarmupMediaViewModelProbe : public join_meeting::WarmupMediaViewModel {
 public:
  using WarmupMediaViewModel::ApplyWarmupMaterials;
  using WarmupMediaViewModel::UpdateBaseInfo;
  using WarmupMediaViewModel::UpdateMeetingInfoUIData;
};

// Loc() and Asset() look the same id up in two different text sources, so an expectation also
// fixes which source the view model has to use.
inline std::string Loc(uint32_t id) { return RecordingPresenter::LocalizedText(id); }
inline std::string Asset(uint32_t id) { return RecordingPresenter::AssetText(id); }
// The map is walked in key order, whatever order the caller writes. Year, month and day therefore
// come out as "|day=02|month=01|year=2024".
inline std::string Formatted(framework::TextKind kind, uint32_t id,
                             const std::map<std::string, std::string>& args) {
  std::string text = RecordingPresenter::TextOf(kind, id);
  for (const auto& [name, value] : args) text += "|" + name + "=" + value;
  return text;
}

// Tests name another meeting by adding to this id, such as kMeetingId + 1.
inline constexpr uint64_t kMeetingId = 4242;
inline constexpr char kInMeetingUri[] = "orvane://page/inmeeting";

// A warm-up page against the scripted host and platform, with a clock and timers the test
// moves by hand.
class WarmupMediaViewModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock reads a member through this, so the previous clock has to be restored before the
    // fixture is destroyed.
    previous_clock_ = util::time::SetClockForTesting([this] { return now_ms_; });
    timers_ = std::make_unique<orvane_common::utils::timer::testing::ManualTimers>();
    orvanesdk::utils::service::SetMeetingService(&meeting_service_);
    join_meeting::CreateJoinMeetingModuleRuntime();
    // The store outlives a single test, so without the reset a page address could leak into the
    // next one.
    join_meeting::WarmupMediaUrlStore::Instance().ResetForTesting();
    util::networkinfo::SetActiveNetworkInfo({true});
    vm_ = std::make_shared<WarmupMediaViewModelProbe>();
  }

  void TearDown() override {
    // A test may have detached or dropped its view model already, hence both checks.
    if (vm_ && vm_->IsViewAttached()) vm_->DetachView();
    vm_.reset();
    // Events queued by the detach run here, while the timers and the meeting service still exist.
    ScriptedHost::ProcessEvents();
    timers_.reset();
    // The service is a member of this fixture, so the global pointer to it must not outlive the
    // test.
    orvanesdk::utils::service::SetMeetingService(nullptr);
    // These switches are global; resetting them here spares each test that changes one from doing
    // so.
    orvanesdk::utils::version_util::SetQuorVersion(false);
    orvanesdk::utils::version_util::SetSaasSdk(false);
    orvane_common::utils::account::SetGuest(false);
    orvane_common::utils::join::SetDisasterRecoveryDialogEnabled(false);
    util::networkinfo::SetActiveNetworkInfo({true});
    util::time::SetClockForTesting(std::move(previous_clock_));
  }

  static Variant PageParams() {
    return Variant{{"meeting_id", kMeetingId},
                   {"meeting_code", "123456789"},
                   {"password", "join-secret"},
                   {"nickname", "Ann"}};
  }
  // A default argument lives until the end of the calling statement, so the pointer is valid for
  // the whole AttachView() call but not after it.
  void Open(const Variant& params = PageParams()) { vm_->AttachView(&params); }

  fm::HostModelScript& Host(int32_t model_id) { return host_.model(model_id); }
  std::shared_ptr<framework::Model> WarmupModel() {
    return join_meeting::GetJoinMeetingModuleRuntime()->GetModelProvider()->ModelOf(
        join_meeting::kWarmupMediaModelId);
  }
  Variant Fire681(int32_t event, Variant payload) {
    return Host(fm::kWebinarWarmupModelId).Fire(event, std::move(payload));
  }
  void FireState(uint32_t state, uint64_t meeting_id = kMeetingId) {
    Fire681(warmup::Event::kWarmupMediaStateChanged,
            Variant{{"state", state}, {"meeting_id", meeting_id}});
  }
  const Variant* Prop(int32_t id) const { return vm_->GetPropValue(id); }
  // Gives an empty string while the prop has not been set, so callers need no null check.
  std::string WebviewUrl() const {
    const Variant* info = Prop(page::kPropWebviewInfo);
    return info ? info->GetString(page::kKeyWebviewUrl) : std::string();
  }
  // The uri has to match in full; a push to a longer address with the same beginning is not
  // counted.
  std::vector<testing_support::NavigatorCall> Pushes(const std::string& uri) {
    std::vector<testing_support::NavigatorCall> found;
    for (const auto& call : host_.navigator().CallsOf("Push")) {
      if (call.uri == uri) found.push_back(call);
    }
    return found;
  }
  // Counts the notifications of |prop| from now on.
  std::shared_ptr<int> CountSets(int32_t prop) {
    // The counter is shared between test and binding. A notification during TearDown(), after the
    // test's own copy is gone, still writes to live memory.
    auto count = std::make_shared<int>(0);
    vm_->BindProp(prop, [count](const Variant*, const Variant*) { ++*count; });
    return count;
  }
  void Advance(int64_t ms) {
    // The clock moves before the timers fire, so a callback that reads the time sees the new one.
    // Within Advance(5000) every callback sees the time at the end of the five seconds.
    now_ms_ += static_cast<uint64_t>(ms);
    timers_->Advance(ms);
  }

  // Declared first and so destroyed last, after the view model and the timers.
  ScriptedHost host_;
  orvanesdk::ScriptedMeetingService meeting_service_;
  std::unique_ptr<orvane_common::utils::timer::testing::ManualTimers> timers_;
  std::shared_ptr<WarmupMediaViewModelProbe> vm_;
  uint64_t now_ms_ = 1'700'000'000'000;
  util::time::Clock previous_clock_;
};

}  // namespace warmup_view_model_test
