// Every host event each driven object subscribes to, delivered with malformed payloads:
// no payload, null, each other kind, limits, a huge string and a deep nesting, and every key
// its handlers read given every kind. The object must survive, keep its bounds and change
// nothing it is not promised to change.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/module/app_model_ids.h"
#include "model/join_meeting_model.h"
#include "model/warmup_media_model.h"
#include "runtime/join_meeting_module_runtime.h"
#include "support/scripted_host.h"
#include "view_model_targets.h"

namespace {

namespace fm = framework::module;
namespace session = fm::meeting_session;
using base::variant::Variant;
using orvane_fuzz::SubscribedEvent;
using orvane_fuzz::ViewModelTarget;
using testing_support::ScriptedHost;

// What a delivery changed, as bits.
enum Effect : uint32_t {
  kNone = 0,
  kProps = 1,      // a property notification
  kHostCalls = 2,  // a call on a host model
  kPages = 4,      // a navigator push, pop or finish
  kAlerts = 8,     // an alert or a toast
  kAny = 15,
};

// One subscribed event: what a payload that is not a map (or none) may change, and what a
// map holding wrong kinds and limits may change (a key given its right kind is a real
// payload, so maps are checked for crashes and bounds unless a row says more).
struct EventRow {
  int32_t model_id;
  int32_t event;
  uint32_t non_map = kNone;
  uint32_t map = kAny;
  // The level-1 line a delivery without payload logs (a null one on the module's own
  // models, which always carry a value), where the page names one.
  const char* refusal = nullptr;
};

struct ObjectRows {
  std::string_view name;
  std::vector<EventRow> events;
  // An object listening to nothing is reached through its actions alone.
  bool subscribes = true;
};

namespace warmup = fm::webinar_warmup;
namespace wm = join_meeting::warmup_media_model;

// The rows. Most handlers promise nothing for a payload that is not a map; the effects
// listed are the ones their pages state for any payload.
const std::vector<ObjectRows>& Rows() {
  static const std::vector<ObjectRows> rows = {
      {"join_view_model_events",
       {
       {fm::application::kModelId, fm::application::Event::kApplicationMeetingCodeLengthChanged, kProps},
       {fm::pre_meeting::kModelId, fm::pre_meeting::Event::kQueryMeetingItemByCodeComplete},
       {fm::pre_meeting::kModelId, fm::pre_meeting::Event::kQueryBriefMeetingItemByCodeComplete},
       {fm::video::kModelId, fm::video::Event::kVideoBeautyStateUpdate, kHostCalls | kProps},
       {fm::model_513::kModelId, fm::model_513::Event::kOpenBeautySettings, kHostCalls | kPages},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kJoinMeetingComplete},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kMeetingLeft},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kRouterToInMeeting},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kDissolveComplete},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kSelfMoveToWarmupMedia},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kShowSelectJoinMode},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kJoinMeetingSecondaryVerify},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kJoinMeetingSecondaryVerifyComplete},
       {fm::identity::kModelId, fm::identity::Event::kCheckMeetingEnterpriseOnly},
       {fm::identity::kModelId, fm::identity::Event::kCheckMeetingInvitedMemberOnly},
       {fm::identity::kModelId, fm::identity::Event::kCheckGuestIdentityResult},
       {fm::remote_config::kModelId, fm::remote_config::Event::kRemoteConfigUpdate, kProps},
       {fm::security_verify::kModelId, fm::security_verify::Event::kQuerySecurityVerifyAlertResComplete},
       {fm::real_name_verify::kModelId, fm::real_name_verify::Event::kCorpRealNameVerifyNotify},
       {fm::real_name_verify::kModelId, fm::real_name_verify::Event::kIgnoreRealNameVerify},
       {fm::beauty_template::kModelId, fm::beauty_template::Event::kBeautyTemplateChanged, kProps},
       {fm::beauty::kModelId, fm::beauty::Event::kBeautyStateChanged, kProps},
       }},
      {"select_join_mode_view_model_events",
       {
           // Either event ends the page with {false, false}, whatever it carries.
           {fm::kMeetingSessionModelId, session::Event::kPreJoinMeeting, kPages},
           {fm::kMeetingSessionModelId, session::Event::kJoinMeetingComplete, kPages},
       }},
      {"select_account_join_view_model_events",
       {
       {fm::pre_meeting::kModelId, fm::pre_meeting::Event::kQueryPstnToMeetingComplete},
       {fm::identity::kModelId, fm::identity::Event::kRequestIdentityListFinished},
       {fm::identity::kModelId, fm::identity::Event::kCloseSelectAccountPage, kPages},
       }},
      {"meeting_web_activity_card_view_model_events",
       {
       {fm::auth::kModelId, fm::auth::Event::kNotifyLogoutOrSwitchAccount, kPages},
       {fm::web_activity_card::kModelId, fm::web_activity_card::Event::kCloseWebActivityCard, kPages},
       }},
      {"waiting_room_view_model_events",
       {
       {fm::user::kModelId, fm::user::Event::kSelfRemovedFromWaitingRoomByHost, kHostCalls},
       {fm::user::kModelId, fm::user::Event::kHostStatusUpdate, kHostCalls | kProps},
       {fm::user::kModelId, fm::user::Event::kSelfNicknameChanged, kHostCalls | kProps},
       {fm::user::kModelId, fm::user::Event::kHostUpdateSelfNickName, kAlerts},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kWaitingRoomJoined, kHostCalls | kProps},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kSelfMoveToWaitingRoom, kHostCalls | kProps},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kMeetingEvent2},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kShowLoadingNotice, kProps},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kJoinMeetingComplete, kProps},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kJoinMeetingRoomFromWaitingRoomError, kAlerts},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kSelfMoveToMeetingRoom, kProps},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kSelfMoveToMeetingRoomCancel, kProps},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kMeetingLimitInfoUpdate, kAlerts | kHostCalls},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kIMWindowAction},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kJoinMeetingSecondaryVerify},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kJoinMeetingSecondaryVerifyComplete},
       {fm::meeting_setting::kModelId, fm::meeting_setting::Event::kMeetingSettingUpdate},
       {fm::chat::kModelId, fm::chat::Event::kChatNewMessage, kHostCalls | kProps},
       {fm::chat::kModelId, fm::chat::Event::kUpdateUnreadMessage, kProps},
       {fm::chat::kModelId, fm::chat::Event::kIMUserStatus, kProps},
       {fm::web_view::kModelId, fm::web_view::Event::kWebViewClosed},
       {join_meeting::kJoinMeetingModelId, join_meeting::JoinMeetingModel::kEventPromotionConfigReady},
       }},
      {"waiting_room_chat_bullet_view_model_events",
       {
       {fm::chat::kModelId, fm::chat::Event::kChatMessageRecalled},
       {fm::chat::kModelId, fm::chat::Event::kChatNewMessage, kHostCalls},
       {fm::chat::kModelId, fm::chat::Event::kUpdateUnreadMessage},
       }},
      {"user_change_name_view_model_events",
       {
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kJoinMeetingComplete, kPages},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kMeetingEvent2, kPages},
       {fm::meeting_setting::kModelId, fm::meeting_setting::Event::kMeetingSettingUpdate},
       }},
      {"warmup_media_view_model_events",
       {
       {fm::auth::kModelId, fm::auth::Event::kNotifyLogoutOrSwitchAccount, kPages},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kJoinMeetingComplete, kProps},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kWaitingRoomJoined, kProps},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kSelfMoveToWarmupMedia},
       {fm::download::kModelId, fm::download::Event::kDownloadFinish},
       {fm::in_meeting_window::kModelId, fm::in_meeting_window::Event::kInmeetingWindowActiveStateChanged},
       {fm::webinar_warmup::kModelId, fm::webinar_warmup::Event::kWarmupMediaInfoChanged, kProps},
       {fm::webinar_warmup::kModelId, fm::webinar_warmup::Event::kWarmupMediaStateChanged},
       {fm::webinar_warmup::kModelId, fm::webinar_warmup::Event::kEnterWarmupComplete},
       {fm::webinar_warmup::kModelId, fm::webinar_warmup::Event::kWillEnterWarmupPage},
       {fm::webinar_warmup::kModelId, fm::webinar_warmup::Event::kLeaveWarmupComplete},
       {fm::webinar_warmup::kModelId, fm::webinar_warmup::Event::kCloseJoinPage, kProps},
       {fm::webinar_warmup::kModelId, fm::webinar_warmup::Event::kRoomJoinComplete, kProps},
       {fm::sdk_lifecycle::kModelId, fm::sdk_lifecycle::Event::kSdkUninit, kHostCalls | kPages | kProps},
       {join_meeting::kWarmupMediaModelId, wm::Event::kEventFullShowStateUpdate, kProps},
       {join_meeting::kWarmupMediaModelId, wm::Event::kEventWarmupMediaTimeout},
       }},
      {"disaster_recovery_view_model_events",
       {
       {fm::auth::kModelId, fm::auth::Event::kNotifyLogoutOrSwitchAccount, kPages},
       {fm::pre_meeting::kModelId, fm::pre_meeting::Event::kQueryMeetingItemByCodeComplete},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kJoinMeetingComplete, kPages},
       {fm::meeting_session::kModelId, fm::meeting_session::Event::kPreJoinMeeting, kPages},
       }},
      {"top_operation_extension_events",
       {
           {fm::kMeetingSessionModelId, session::Event::kJoinMeetingComplete},
           // Entering the waiting room shows the item whatever the payload.
           {fm::kMeetingSessionModelId, session::Event::kSelfMoveToWaitingRoom, kProps},
           {fm::kMeetingSessionModelId, session::Event::kWaitingRoomJoined, kProps},
       }},
      {"join_meeting_model_events",
       {
           {fm::kDownloadModelId, fm::download::Event::kDownloadFinish},
       }},
      {"warmup_media_model_events", {}, false},
  };
  return rows;
}

const ObjectRows* RowsOf(std::string_view name) {
  for (const auto& rows : Rows()) {
    if (rows.name == name) return &rows;
  }
  return nullptr;
}

struct Payload {
  std::string name;
  bool present = true;  // false: the event carries no payload at all
  Variant value;
  bool is_map = false;
};

Variant Nested(int depth, std::string_view key) {
  Variant value(int32_t{1});
  for (int i = 0; i < depth; ++i) {
    Variant outer = (i % 2 == 0) ? Variant::MakeMap() : Variant::MakeArray();
    if (outer.IsMap()) {
      outer.Set(key, std::move(value));
    } else {
      outer.Append(std::move(value));
    }
    value = std::move(outer);
  }
  return value;
}

const std::string& HugeString() {
  static const std::string text(size_t{1} << 20, 'x');
  return text;
}

// Every kind a key can be given, integers at their limits among them.
std::vector<std::pair<std::string, Variant>> ValueKinds() {
  return {
      {"null", Variant()},
      {"bool", Variant(true)},
      {"int 0", Variant(int32_t{0})},
      {"int -1", Variant(int32_t{-1})},
      {"int 2^31", Variant(int64_t{1} << 31)},
      {"int 2^63", Variant(uint64_t{1} << 63)},
      {"uint64 max", Variant(std::numeric_limits<uint64_t>::max())},
      {"double", Variant(-1.5)},
      {"string", Variant("x")},
      {"empty string", Variant(std::string())},
      {"array", Variant(Variant::Array{Variant(int32_t{1}), Variant("x")})},
      {"empty map", Variant::MakeMap()},
      {"map", Variant{{"x", 1}}},
  };
}

std::vector<Payload> Payloads(const ViewModelTarget& target) {
  std::vector<Payload> payloads;
  payloads.push_back({"no payload", false, Variant(), false});
  for (auto& [name, value] : ValueKinds()) {
    const bool is_map = value.IsMap();
    payloads.push_back({name, true, value, is_map});
  }
  payloads.push_back({"1 MiB string", true, Variant(HugeString()), false});
  payloads.push_back({"64-deep nesting", true, Nested(64, "data"), false});
  // Each key given each kind; a page with a great many keys (the join page reads every key
  // of its many events) gives each key the kinds that break reads most, and every key at
  // once each kind.
  const bool many_keys = target.keys.size() > 64;
  for (auto& [name, value] : ValueKinds()) {
    const bool per_key = !many_keys || value.IsNull() || value.IsString() || value.IsMap() ||
                         (value.IsInteger() && value.ToUint64() == std::numeric_limits<uint64_t>::max());
    Variant every_key = Variant::MakeMap();
    for (std::string_view key : target.keys) {
      if (per_key) {
        payloads.push_back({"{\"" + std::string(key) + "\": " + name + "}", true,
                            Variant{{std::string(key), value}}, true});
      }
      every_key.Set(key, value);
    }
    payloads.push_back({"every key " + name, true, std::move(every_key), true});
  }
  // Every key at once holding a deep nesting; the huge string goes under the first keys
  // alone (handlers log whole payloads, and a log line of every key's megabyte per event
  // would make the table slow, not stronger).
  Variant huge = Variant::MakeMap();
  Variant deep = Variant::MakeMap();
  for (size_t i = 0; i < target.keys.size(); ++i) {
    if (i < 4) huge.Set(target.keys[i], HugeString());
    deep.Set(target.keys[i], Nested(63, target.keys[i]));
  }
  payloads.push_back({"first keys a 1 MiB string", true, std::move(huge), true});
  payloads.push_back({"every key a 64-deep nesting", true, std::move(deep), true});
  return payloads;
}

// The object attached to a recording view: counts what it publishes and what it does.
class Recording {
 public:
  Recording(const ViewModelTarget& target, ScriptedHost& host)
      : target_(target), host_(host) {
    target.prepare(host);
    made_ = target.make();
    for (int32_t prop : target.props) {
      made_.view_model->BindProp(prop, [this](const Variant*, const Variant*) { ++props_; });
    }
    Variant params = target.params ? target.params() : Variant();
    made_.view_model->AttachView(target.params ? &params : nullptr);
    ScriptedHost::ProcessEvents();
  }
  ~Recording() {
    if (made_.view_model->IsViewAttached()) made_.view_model->DetachView();
    made_.view_model->UnbindAllProps();
    made_.view_model.reset();
    ScriptedHost::ProcessEvents();
    target_.cleanup();
  }

  const orvane_fuzz::MadeViewModel& made() const { return made_; }

  // The effects since the last call.
  uint32_t TakeEffects() {
    size_t calls = 0;
    for (int32_t model_id : fm::kAllAppModelIds) calls += host_.model(model_id).calls().size();
    const size_t pages = host_.navigator().calls().size();
    const size_t alerts = host_.presenter().alerts().size() + host_.presenter().toasts().size();
    uint32_t effects = kNone;
    if (props_ != seen_props_) effects |= kProps;
    if (calls != seen_calls_) effects |= kHostCalls;
    if (pages != seen_pages_) effects |= kPages;
    if (alerts != seen_alerts_) effects |= kAlerts;
    seen_props_ = props_;
    seen_calls_ = calls;
    seen_pages_ = pages;
    seen_alerts_ = alerts;
    return effects;
  }

  std::string BrokenBound() {
    return target_.check ? target_.check(made_, host_) : std::string();
  }

 private:
  const ViewModelTarget& target_;
  ScriptedHost& host_;
  orvane_fuzz::MadeViewModel made_;
  size_t props_ = 0;
  size_t seen_props_ = 0;
  size_t seen_calls_ = 0;
  size_t seen_pages_ = 0;
  size_t seen_alerts_ = 0;
};

std::string EffectText(uint32_t effects) {
  std::string text;
  if (effects & kProps) text += " property";
  if (effects & kHostCalls) text += " host-call";
  if (effects & kPages) text += " page";
  if (effects & kAlerts) text += " alert";
  return text.empty() ? " nothing" : text;
}

std::vector<SubscribedEvent> EventsAfterAttach(const ViewModelTarget& target) {
  ScriptedHost host;
  Recording recording(target, host);
  return orvane_fuzz::SubscribedEvents(recording.made().subscriber);
}

class MalformedPayloadTest : public ::testing::TestWithParam<const ViewModelTarget*> {
 protected:
  // A bound broken inside a delivery fails the test instead of ending the process.
  void SetUp() override {
    orvane_fuzz::SetBoundFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
  }
  void TearDown() override { orvane_fuzz::SetBoundFailureHandler(nullptr); }
};

TEST_P(MalformedPayloadTest, EverySubscribedEventHasRows) {
  const ViewModelTarget& target = *GetParam();
  const ObjectRows* rows = RowsOf(target.name);
  ASSERT_NE(rows, nullptr) << target.name << " has no row list";
  const auto events = EventsAfterAttach(target);
  EXPECT_EQ(!events.empty(), rows->subscribes) << target.name << " subscribed to " << events.size();
  for (const auto& event : events) {
    bool listed = false;
    for (const auto& row : rows->events) listed |= row.model_id == event.model_id && row.event == event.event;
    EXPECT_TRUE(listed) << target.name << ": event " << event.event << " of model "
                        << event.model_id << " has no rows";
  }
}

TEST_P(MalformedPayloadTest, MalformedPayloadsChangeOnlyWhatIsPromised) {
  const ViewModelTarget& target = *GetParam();
  const ObjectRows* rows = RowsOf(target.name);
  ASSERT_NE(rows, nullptr);
  const auto payloads = Payloads(target);
  for (const auto& event : EventsAfterAttach(target)) {
    const EventRow* row = nullptr;
    for (const auto& candidate : rows->events) {
      if (candidate.model_id == event.model_id && candidate.event == event.event) row = &candidate;
    }
    if (!row) continue;  // reported by EverySubscribedEventHasRows
    ScriptedHost host;
    Recording recording(target, host);
    recording.TakeEffects();
    for (const auto& payload : payloads) {
      SCOPED_TRACE(std::string(target.name) + ", event " + std::to_string(event.event) + " of model " +
                   std::to_string(event.model_id) + ", " + payload.name);
      const bool refusal_case = event.own_model ? payload.present && payload.value.IsNull() && !payload.is_map
                                                : !payload.present;
      if (refusal_case) host.log().Clear();
      if (payload.present) {
        orvane_fuzz::Deliver(host, event, payload.value);
      } else if (event.own_model) {
        orvane_fuzz::Deliver(host, event, Variant());
      } else {
        // No payload at all: a null pointer reaches the handlers.
        host.model(event.model_id).FireWithoutPayload(event.event);
      }
      ScriptedHost::ProcessEvents();
      if (refusal_case && row->refusal) {
        EXPECT_TRUE(host.log().Contains(base::log::kLevelError, row->refusal)) << row->refusal;
      }
      const uint32_t effects = recording.TakeEffects();
      const uint32_t allowed = payload.is_map ? row->map : row->non_map;
      EXPECT_EQ(effects & ~allowed, 0u) << "changed" << EffectText(effects & ~allowed);
      EXPECT_EQ(recording.BrokenBound(), "");
      if (!recording.made().view_model->IsViewAttached()) break;
    }
  }
}

// Actions come from the object's own view (or caller), but their parameters are Variants
// all the same: malformed ones must be survived with the bounds kept.
TEST_P(MalformedPayloadTest, MalformedActionParamsAreSurvived) {
  const ViewModelTarget& target = *GetParam();
  std::vector<Payload> payloads;
  payloads.push_back({"no param", false, Variant(), false});
  for (auto& [name, value] : ValueKinds()) {
    payloads.push_back({name, true, value, value.IsMap()});
    Variant every_key = Variant::MakeMap();
    for (std::string_view key : target.keys) every_key.Set(key, value);
    payloads.push_back({"every key " + name, true, std::move(every_key), true});
  }
  payloads.push_back({"1 MiB string", true, Variant(HugeString()), false});
  payloads.push_back({"64-deep nesting", true, Nested(64, "data"), false});
  for (int32_t action : target.actions) {
    ScriptedHost host;
    Recording recording(target, host);
    for (const auto& payload : payloads) {
      SCOPED_TRACE(std::string(target.name) + ", action " + std::to_string(action) + ", " + payload.name);
      Variant param = payload.value;
      recording.made().view_model->Handle(action, payload.present ? &param : nullptr);
      ScriptedHost::ProcessEvents();
      EXPECT_EQ(recording.BrokenBound(), "");
      if (!recording.made().view_model->IsViewAttached()) break;
    }
  }
}

std::string RowName(const ::testing::TestParamInfo<const ViewModelTarget*>& info) {
  return std::string(info.param->name);
}

INSTANTIATE_TEST_SUITE_P(Objects, MalformedPayloadTest,
                         ::testing::ValuesIn(orvane_fuzz::ViewModelTargets()), RowName);

}  // namespace
