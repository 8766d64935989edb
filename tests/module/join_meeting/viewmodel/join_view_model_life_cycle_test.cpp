/*
 * Drives a join page view model through its life against a scripted host: construction, new
 * parameters, attach, user actions, host events, detach and destruction. Each test scripts the
 * answers of the host models, calls the page or fires an event at it, then reads what came out
 * through the published properties, the observed states, the recorded model calls, and the toast,
 * log and analytics records. Host, clock and page come from the shared fixture, so tests that loop
 * over cases either clear those records or rebuild the fixture in between. A final test without
 * the fixture checks the subscription holder on its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/subscriptions.h"
#include "module/join_meeting/viewmodel/join_view_model_fixture.h"
#include "orvane_common/utils/context.h"

namespace join_view_model_test {
namespace {

using Decision = orvane::ShowJoinLimitAlertManager::Decision;

// Subscriptions the page makes per host model (plain and priority together).
const std::map<int32_t, size_t> kSubscriptionsPerModel = {
    {fm::kMeetingSessionModelId, 8}, {fm::kRealNameVerifyModelId, 2},
    {fm::kPreMeetingModelId, 2},     {fm::kIdentityModelId, 3},
    {fm::kApplicationModelId, 1},    {fm::kRemoteConfigModelId, 1},
    {fm::kVideoModelId, 1},          {fm::kBeautyModelId, 1},
    {fm::kBeautyTemplateModelId, 1}, {fm::kHostModel513Id, 1},
    {fm::kSecurityVerifyModelId, 1},
};

// Adds subscription counting to the shared page fixture. Two records have to agree: what the host
// models hold under the page's id, and what the page itself has noted down for later removal.
class JoinViewModelLifeCycleTest : public JoinViewModelTest {
 protected:
  // The page's address serves as its subscriber id, so this asks the model how many entries it
  // holds for that address. A model that is not present counts as 0, which lets the totals work
  // after a model has been removed.
  size_t PageSubscriptions(int32_t model_id) {
    auto model = Model(model_id);
    return model ? model->SubscriptionCount(static_cast<framework::SubscriberId>(vm_.get())) : 0;
  }
  // Sums over the full list of app models and not just the keys of the table above, so a
  // subscription made on an unlisted model also shows up as a wrong total.
  size_t AllPageSubscriptions() {
    size_t total = 0;
    for (int32_t model_id : fm::kAllAppModelIds) total += PageSubscriptions(model_id);
    return total;
  }
  void ExpectSubscriptionsAsAttached() {
    for (const auto& [model_id, count] : kSubscriptionsPerModel) {
      EXPECT_EQ(PageSubscriptions(model_id), count) << "model " << model_id;
    }
    // 22 is the sum of the table: 8 + 2 + 2 + 3 plus seven models with one each. A subscription
    // added to the page or dropped from it must change the table, this number and the one in
    // MissingModelsAreSkipped together.
    EXPECT_EQ(AllPageSubscriptions(), 22u);
    EXPECT_EQ(vm_->RecordedSubscriptionCount(), 22u);
  }
};

TEST_F(JoinViewModelLifeCycleTest, ConstructionHandsBothManagersThePage) {
  // The cast picks the delegate base of the page. With several bases that pointer can differ from
  // the page's own address, so the comparison has to be made on the interface type.
  EXPECT_EQ(vm_->join_limit_alert_manager()->delegate(),
            static_cast<orvane::IShowJoinLimitAlertManangerDelegate*>(vm_.get()));
  EXPECT_EQ(vm_->join_limit_alert_manager()->view_model(), vm_.get());
  EXPECT_EQ(vm_->calyx_join_limit_alert_manager().delegate(),
            static_cast<orvane::IShowCalyxMeetingJoinLimitAlertManagerDelegate*>(vm_.get()));
  EXPECT_TRUE(vm_->join_params().IsMap());
  EXPECT_TRUE(vm_->join_params().Empty());
  EXPECT_EQ(vm_->cached_query_meeting_response(), nullptr);
  // Nothing has been attached yet, so this single read of the config switch comes from building
  // the page.
  auto switch_reads = Host(fm::kRemoteConfigModelId).CallsOf(RemoteConfigCmd::kQueryConfigSwitch);
  ASSERT_EQ(switch_reads.size(), 1u);
  EXPECT_EQ(switch_reads[0].input.GetString("group_id"), "qt_migration_router_ability");
  EXPECT_EQ(switch_reads[0].input.GetString("id"), "join_meeting_router_switch");
}

TEST_F(JoinViewModelLifeCycleTest, AManagerThatOutlivesThePageNoLongerCallsIt) {
  // Holds its own reference to the manager, which keeps it alive past the reset of the page below.
  auto manager = vm_->join_limit_alert_manager();
  // The decision is set on the class and not on one manager. Holding the join leaves an unanswered
  // question in the manager, which is the situation where a late answer could still try to call
  // the page.
  orvane::ShowJoinLimitAlertManager::SetHostDecision(Decision::kHold);
  manager->CheckAndJoinNewMeeting(7, "subject", Variant());
  ASSERT_TRUE(manager->IsJoinHeldByLimitAlert());
  // The observer is taken off while the page still exists; after the reset there is no page left
  // to remove it from.
  vm_->RemoveStatefulObserver(&states_);
  vm_.reset();
  EXPECT_EQ(manager->delegate(), nullptr);
  EXPECT_EQ(manager->view_model(), nullptr);
  manager->AnswerHeldJoin(false);  // would reach a dead page without the reset delegate
  EXPECT_TRUE(states_.states.empty());
}

// The origin flag follows the presence of is_calyx_sso, not its value: false and "x" both report
// from_cx "1", while a missing key reports "0". The join_from value only reaches the log, and only
// when the key is there.
TEST_F(JoinViewModelLifeCycleTest, PageParametersReportTheirOrigin) {
  struct Case {
    const char* name;
    Variant params;
    const char* from_cx;
    const char* join_from_log;  // null: not logged
  };
  const Case cases[] = {
      {"none", Variant(), "0", nullptr},
      {"empty", Variant::MakeMap(), "0", nullptr},
      {"join_from", Map({{"join_from", 7}}), "0", "join_from_ = 7"},
      {"calyx false", Map({{"is_calyx_sso", false}}), "1", nullptr},
      {"calyx and origin", Map({{"is_calyx_sso", "x"}, {"join_from", uint32_t{12}}}), "1",
       "join_from_ = 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.analytics().Clear();
    host_.log().Clear();
    // A null Variant in the table stands for a call without parameters, so it is turned into a
    // null pointer here. An empty map is a separate case and is passed as a real object.
    vm_->OnNewParams(c.params.IsNull() ? nullptr : &c.params);
    const auto& events = host_.analytics().events();
    // Two events per call, in a fixed order, and both carry the same from_cx. The assertion stops
    // the test before the indexing below could run past the end.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "join_null_null_null_null_null_explore");
    EXPECT_EQ(events[1].name, "e#join_meeting#all#exposure");
    for (const auto& event : events) EXPECT_EQ(event.properties.at("from_cx"), c.from_cx);
    EXPECT_EQ(host_.log().Contains("scheme from calyx"), std::string(c.from_cx) == "1");
    if (c.join_from_log)
      EXPECT_TRUE(host_.log().Contains(c.join_from_log));
    else
      EXPECT_FALSE(host_.log().Contains("join_from_ ="));
  }
}

TEST_F(JoinViewModelLifeCycleTest, AttachPublishesTheInitialData) {
  // The app name and icon live in a context outside the fixture. They are changed just for the
  // attach and put back before the first assertion, so an early exit from a failed ASSERT cannot
  // leak them into other tests. It also shows that the published title and icon were read at
  // attach time.
  orvane_common::utils::context::SetAppName("Test App");
  orvane_common::utils::context::SetPrivateSdkIcon(Variant("icon.png"));
  Attach();
  orvane_common::utils::context::SetAppName("Orvane Meeting");
  orvane_common::utils::context::SetPrivateSdkIcon(Variant());

  struct Expected {
    int32_t prop;
    Variant value;
  };
  const Expected expected[] = {
      {page::kPropSharedText, Loc(0xCCF7AAD3)},
      {page::kPropAssetText377819495, Asset(0xFDB4F9F7)},
      {page::kPropMicCheckText, Asset(0x980315C8)},
      {page::kPropAssetText117562231, Asset(0x17DFB1A2)},
      {page::kPropAlwaysTrue, true},
      {page::kPropNotConnectAudioText, Loc(0x80B4EEAD)},
      {page::kPropNicknameMaxLength, 35},
      {page::kPropAudioDetectVisible, false},
      {page::kPropTitle, "Test App"},
      {page::kPropPrivateSdkIcon, "icon.png"},
      {page::kPropHistoryListHidden, true},
      {page::kPropHistoryLabelText, Asset(0xAD69688F)},
      {page::kPropPasswordFilterParams,
       orvane_common::utils::meetingpassword::GetMeetingPasswordFilterParam(false)},
  };
  for (const Expected& e : expected) {
    const Variant* value = Prop(e.prop);
    ASSERT_NE(value, nullptr) << e.prop;
    EXPECT_EQ(*value, e.value) << e.prop;
  }
  const Variant* nickname_switch = Prop(page::kPropCustomNicknameSwitch);
  ASSERT_NE(nickname_switch, nullptr);
  // The fallback is true while false is expected, so a missing key fails the check instead of
  // passing by accident.
  EXPECT_FALSE(nickname_switch->GetBool("custom_nickname_switch", true));
  EXPECT_FALSE(nickname_switch->GetBool("custom_nickname_switch_visible", true));
  EXPECT_EQ(nickname_switch->GetString("custom_nickname_switch_title"), Loc(0xB6E9582B));

  EXPECT_TRUE(vm_->join_limit_alert_manager()->is_out_meeting());
  EXPECT_TRUE(vm_->join_limit_alert_manager()->view_attached());
  EXPECT_TRUE(vm_->calyx_join_limit_alert_manager().view_attached());
  EXPECT_EQ(Host(fm::kApplicationModelId).CallCount(ApplicationCmd::kJoinPageInitialized), 1u);
  bool marked = false;
  // Searches all recorded host calls, since the scene mark may sit anywhere among them.
  for (const auto& call : fm::ModuleHost::Instance().Calls()) {
    marked |=
        call.operation == "MarkScene" && call.argument == "main_scene:historical_load.attached";
  }
  EXPECT_TRUE(marked);

  // Detaching the page has to reach both limit alert managers, as attaching did.
  vm_->DetachView();
  EXPECT_FALSE(vm_->join_limit_alert_manager()->view_attached());
  EXPECT_FALSE(vm_->calyx_join_limit_alert_manager().view_attached());
}

// Each device default is read from the local settings and falls back to microphone on, camera off,
// speaker on. The fallback covers a failed read as well as a value of the wrong type: a camera
// setting of 1 still gives false, and a microphone setting of "no" still gives true.
TEST_F(JoinViewModelLifeCycleTest, DeviceDefaultsComeFromTheLocalSettings) {
  struct Case {
    const char* name;
    std::map<std::string, Variant> settings;  // unreadable when absent
    bool mic, camera, speaker;
  };
  const Case cases[] = {
      {"unreadable", {}, true, false, true},
      {"all set",
       {{"joinparam.mic_on_default", false},
        {"joinparam.camera_on_default", true},
        {"joinparam.speaker_on_default", false}},
       false,
       true,
       false},
      {"not bools",
       {{"joinparam.camera_on_default", 1}, {"joinparam.mic_on_default", "no"}},
       true,
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    states_.states.clear();
    auto settings = c.settings;
    // The handler stays registered with the model after this pass of the loop, so it captures its
    // own copy of the settings. Returning false for an unknown key plays a failed read and leaves
    // the output untouched.
    Host(fm::kLocalSettingModelId)
        .SetAnswer(SettingCmd::kReadSetting, [settings](const Variant& in, Variant* out) {
          auto it = settings.find(in.GetString("key"));
          if (it == settings.end()) return false;
          if (out) *out = it->second;
          return true;
        });
    Attach();
    EXPECT_EQ(*Prop(page::kPropMicOnDefault), Variant(c.mic));
    EXPECT_EQ(*Prop(page::kPropCameraOnDefault), Variant(c.camera));
    EXPECT_EQ(*Prop(page::kPropSpeakerOnDefault), Variant(c.speaker));
    // An attach pushes exactly one state, the initial one. The check also guards the access to
    // states[0] below.
    ASSERT_EQ(states_.Numbers(),
              std::vector<int32_t>{page::StateNumber(page::PageState::kInitialData)});
    const Variant& initial = states_.states[0].data;
    EXPECT_EQ(initial.Get("camera_on_default"), Variant(c.camera));
    EXPECT_TRUE(initial.GetBool("not_auto_connect_local_device"));
    EXPECT_EQ(initial.GetString("not_auto_connect_local_device_text"), Loc(0x80B4EEAD));
    vm_->DetachView();
  }
  // The calls of all three passes are still recorded here, so entry 0 is the first read of the
  // first pass. It shows that the fallback value travels with the request.
  auto reads = Host(fm::kLocalSettingModelId).CallsOf(SettingCmd::kReadSetting);
  ASSERT_FALSE(reads.empty());
  EXPECT_EQ(reads[0].input, Map({{"key", "joinparam.mic_on_default"}, {"def_value", true}}));
}

TEST_F(JoinViewModelLifeCycleTest, InitialStateTellsWhetherThereIsAHistory) {
  struct Case {
    const char* name;
    bool history_answers;
    std::vector<std::string> codes;
    bool button_hidden;
  };
  const Case cases[] = {
      {"no answer", false, {}, true},
      {"empty", true, {}, true},
      {"one code", true, {"100100100"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp for this test and will run TearDown after it. Tearing
    // down first and setting up again gives each case a fresh page and keeps the two calls
    // balanced.
    JoinViewModelTest::TearDown();
    JoinViewModelTest::SetUp();
    // Removes whatever the fixture scripted for the history, so the first case really gets no
    // answer. No answer and an empty list must both hide the button.
    Host(fm::kMeetingCodeHistoryModelId).ClearAnswers();
    if (c.history_answers) SetHistory(c.codes);
    Attach();
    ASSERT_NE(states_.Last(), nullptr);
    EXPECT_EQ(states_.Last()->state, page::StateNumber(page::PageState::kInitialData));
    // The fallback is the opposite of the expected value, so the key has to be present for the
    // check to pass.
    EXPECT_EQ(states_.Last()->data.GetBool("history_meeting_button_hidden", !c.button_hidden),
              c.button_hidden);
  }
}

TEST_F(JoinViewModelLifeCycleTest, AttachSubscribesAndDetachRemovesEverySubscription) {
  Attach();
  ExpectSubscriptionsAsAttached();
  vm_->DetachView();
  // Looks at the models themselves as well as at the page's record. An emptied record alone would
  // not prove that the models have let go of the page.
  EXPECT_EQ(AllPageSubscriptions(), 0u);
  EXPECT_EQ(vm_->RecordedSubscriptionCount(), 0u);
}

TEST_F(JoinViewModelLifeCycleTest, ASecondAttachDoesNotDoubleTheSubscriptions) {
  Attach();
  Attach();
  ExpectSubscriptionsAsAttached();
  // One lookup answer reaches the page once.
  size_t reports_before = host_.analytics().Count("join_view_query_meeting_info_complete");
  // With doubled subscriptions this one event would run the page's handler twice and raise the
  // count by 2.
  FireToPage(fm::kPreMeetingModelId, PreMeetingEvent::kQueryMeetingItemByCodeComplete,
             Map({{"result", 1}}));
  EXPECT_EQ(host_.analytics().Count("join_view_query_meeting_info_complete"), reports_before + 1);
}

TEST_F(JoinViewModelLifeCycleTest, WithoutTheRuntimesModelProviderAttachSubscribesAndPublishesNothing) {
  // The runtime is away only during the attach. It is switched back on before the checks because
  // they look the models up themselves.
  fm::SetAppRuntimeAvailable(false);
  Attach();
  fm::SetAppRuntimeAvailable(true);
  EXPECT_EQ(AllPageSubscriptions(), 0u);
  EXPECT_EQ(vm_->RecordedSubscriptionCount(), 0u);
  EXPECT_EQ(Prop(page::kPropMicOnDefault), nullptr);
  EXPECT_TRUE(states_.states.empty());
  // A detach after an attach that subscribed to nothing must also go through.
  vm_->DetachView();
  // The join call goes the same way: refused while the runtime is not there.
  fm::SetAppRuntimeAvailable(false);
  EXPECT_EQ(fm::AppRuntimeModelOf(fm::kMeetingSessionModelId), nullptr);
  fm::SetAppRuntimeAvailable(true);
  EXPECT_NE(fm::AppRuntimeModelOf(fm::kMeetingSessionModelId), nullptr);
}

TEST_F(JoinViewModelLifeCycleTest, MissingModelsAreSkipped) {
  host_.RemoveModel(fm::kRealNameVerifyModelId);
  host_.RemoveModel(fm::kLocalSettingModelId);
  host_.RemoveModel(fm::kApplicationModelId);
  Attach();
  // The real name model accounts for 2 missing subscriptions and the application model for 1,
  // which leaves 19. The local settings model has no entry in the table, so its removal changes
  // only the defaults: the microphone falls back to on.
  EXPECT_EQ(AllPageSubscriptions(), 22u - 2u - 1u);
  EXPECT_EQ(*Prop(page::kPropMicOnDefault), Variant(true));
  vm_->DetachView();
  EXPECT_EQ(AllPageSubscriptions(), 0u);
}

// Detaching cancels the join in the joining state only, and not even then while the limit alert
// holds it. In the other states, or with none pushed, the session gets no cancel call and the
// observer sees no new state.
TEST_F(JoinViewModelLifeCycleTest, DetachCancelsOnlyAJoinInProgress) {
  struct Case {
    const char* name;
    int32_t state;  // 0: none pushed
    bool held_by_limit_alert;
    bool cancels;
  };
  const Case cases[] = {
      {"joining", page::StateNumber(page::PageState::kJoining), false, true},
      {"joining, held by the limit alert", page::StateNumber(page::PageState::kJoining), true,
       false},
      {"none", 0, false, false},
      {"checked", page::StateNumber(page::PageState::kMeetingChecked), false, false},
      {"failed", page::StateNumber(page::PageState::kJoinFailed), false, false},
      {"idle", page::StateNumber(page::PageState::kIdle), false, false},
      {"cancelled", page::StateNumber(page::PageState::kJoinCancelled), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JoinViewModelTest::TearDown();
    JoinViewModelTest::SetUp();
    // Drops the calls recorded while the page was being built, so the counts below belong to this
    // case alone.
    Host(fm::kMeetingSessionModelId).ClearCalls();
    Host(fm::kAppEventModelId).ClearCalls();
    Host(fm::kMeetingSessionModelId)
        .SetAnswerValue(SessionCmd::kCancelJoinMeeting, Map({{"result", 0}, {"error_msg", ""}}));
    Attach();
    if (c.state != 0) vm_->SetStatefulData(c.state, nullptr);
    if (c.held_by_limit_alert) {
      orvane::ShowJoinLimitAlertManager::SetHostDecision(Decision::kHold);
      vm_->join_limit_alert_manager()->CheckAndJoinNewMeeting(1, "", Variant());
    }
    // Forgets the states pushed by the attach and by the case itself. What is left afterwards was
    // caused by the detach.
    states_.states.clear();
    vm_->DetachView();
    EXPECT_EQ(Host(fm::kMeetingSessionModelId).CallCount(SessionCmd::kCancelJoinMeeting),
              c.cancels ? 1u : 0u);
    if (c.cancels) {
      ASSERT_NE(states_.Last(), nullptr);
      EXPECT_EQ(states_.Last()->state, page::StateNumber(page::PageState::kJoinCancelled));
    } else {
      EXPECT_TRUE(states_.states.empty());
    }
    // The event is posted once in every case, whether or not a join was cancelled.
    auto posted = Host(fm::kAppEventModelId).CallsOf(AppEventCmd::kPostAppEvent);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].input, Map({{"event_id", 111}, {"from", "JoinViewModel"}}));
  }
}

TEST_F(JoinViewModelLifeCycleTest, ARefusedCancelKeepsTheJoiningState) {
  Host(fm::kMeetingSessionModelId)
      .SetAnswerValue(SessionCmd::kCancelJoinMeeting, Map({{"result", 3}, {"error_msg", "busy"}}),
                      false);
  Attach();
  vm_->SetStatefulData(page::StateNumber(page::PageState::kJoining), nullptr);
  vm_->Handle(page::kActionCancelJoinMeeting, nullptr);
  // The page stays in the joining state when the session turns the cancel down, because the join
  // is still running there. The code and text of the answer go to the log.
  EXPECT_EQ(vm_->GetCurrentState(), page::StateNumber(page::PageState::kJoining));
  EXPECT_TRUE(host_.log().Contains(3, "cancel join failed, err_code:3, err_msg:busy"));
  // Outside a join the cancel only resets the page.
  vm_->SetStatefulData(page::StateNumber(page::PageState::kIdle), nullptr);
  vm_->Handle(page::kActionCancelJoinMeeting, nullptr);
  EXPECT_EQ(states_.Last()->state, page::StateNumber(page::PageState::kJoinCancelled));
  EXPECT_EQ(states_.Last()->data, Map({{"result", 0}, {"error_msg", ""}}));
  // Still 1, from the refused attempt: the cancel in the idle state never went to the session, so
  // the page made up the successful result above by itself.
  EXPECT_EQ(Host(fm::kMeetingSessionModelId).CallCount(SessionCmd::kCancelJoinMeeting), 1u);
}

// A second press is dropped when it comes less than 300 ms after the first: 299 gives one join,
// 300 gives two.
TEST_F(JoinViewModelLifeCycleTest, JoinWithPasswordIsDroppedWithinItsThreshold) {
  struct Case {
    uint64_t second_press_after_ms;
    size_t joins;
  };
  const Case cases[] = {{0, 1}, {100, 1}, {299, 1}, {300, 2}, {5000, 2}};
  Host(fm::kMeetingSessionModelId).SetAnswerValue(SessionCmd::kJoinMeeting, Map({}));
  Attach();
  auto& auth = Host(fm::kAuthModelId);
  auto& session = Host(fm::kMeetingSessionModelId);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second_press_after_ms);
    // Moves the clock well past the threshold, so the last press of the previous case cannot
    // swallow the first press of this one.
    now_ms_ += 10'000;
    auth.ClearCalls();
    session.ClearCalls();
    Variant item = Map({{"meeting_code", "100100100"}, {"meeting_id", uint64_t{1001}},
                        {"nickname", "Alex"}});
    Handle(page::kActionJoinWithPassword, item);
    // The first join is answered: only the threshold stands between the two actions.
    session.Fire(SessionEvent::kJoinMeetingComplete, Map({{"result", 13444}}));
    now_ms_ += c.second_press_after_ms;
    Handle(page::kActionJoinWithPassword, item);
    // The authentication count matches the join count, so a dropped press stops before the
    // authentication check and not just before the join.
    EXPECT_EQ(auth.CallCount(AuthCmd::kIsAuthenticated), c.joins);
    EXPECT_EQ(session.CallCount(SessionCmd::kJoinMeeting), c.joins);
    // Completes the join a second press may have started, so the next case does not begin with one
    // in progress.
    session.Fire(SessionEvent::kJoinMeetingComplete, Map({{"result", 13444}}));
  }
  EXPECT_TRUE(Toasts().empty());
}

// A missing authentication model is treated like a refusal: one toast and no state change, so the
// page stays where it was.
TEST_F(JoinViewModelLifeCycleTest, JoinWithPasswordWhileNotAuthenticatedOnlyToasts) {
  struct Case {
    const char* name;
    bool remove_auth_model;
  };
  for (const Case& c : {Case{"refused", false}, Case{"no auth model", true}}) {
    SCOPED_TRACE(c.name);
    JoinViewModelTest::TearDown();
    JoinViewModelTest::SetUp();
    Attach();
    SetAuthenticated(false);
    if (c.remove_auth_model) host_.RemoveModel(fm::kAuthModelId);
    states_.states.clear();
    host_.presenter().Clear();
    Handle(page::kActionJoinWithPassword, Map({{"meeting_code", "100100100"}}));
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0].text, Loc(0xDF5B367F));
    EXPECT_EQ(Toasts()[0].duration_ms, 2000);
    EXPECT_TRUE(states_.states.empty());
  }
}

TEST_F(JoinViewModelLifeCycleTest, ReportIdOfAnyActionIsReportedOnce) {
  // Mixes a bare number with named actions, because the report depends on the key in the parameter
  // and not on which action carries it.
  const int32_t actions[] = {0x12345678, page::kActionHistoryEmptyAreaClick,
                             page::kActionCheckNetworkConnected};
  for (int32_t action : actions) {
    SCOPED_TRACE(action);
    host_.analytics().Clear();
    Handle(action, Map({{"statistics_report_id", "x"}}));
    EXPECT_EQ(host_.analytics().Count("x"), 1u);
  }
}

TEST_F(JoinViewModelLifeCycleTest, UnansweredActionsLeaveTheirParameterAsSent) {
  Variant param = Map({{"is_connected", true}});
  vm_->Handle(page::kActionCheckNetworkConnected, &param);
  EXPECT_EQ(param, Map({{"is_connected", true}}));
  // The nickname query answers into the view's own Variant.
  vm_->Handle(page::kActionQueryCustomNickname, &param);
  // The answer is added to the map and the existing key is kept. With no nickname set, the answer
  // is an empty string and not a missing key.
  EXPECT_EQ(param, Map({{"is_connected", true}, {"custom_nickname", ""}}));
}

TEST_F(JoinViewModelLifeCycleTest, NotifyActionCallsTheMeetingSession) {
  vm_->Handle(page::kActionNotifyJoinPageShown, nullptr);
  auto calls = Host(fm::kMeetingSessionModelId).CallsOf(SessionCmd::kJoinPageNotice);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].input.IsNull());
}

// A toast needs the query failed or join failed state and a non-empty string in error_msg. For a
// failed join, no_show_toast set to true silences it, while false has no effect.
TEST_F(JoinViewModelLifeCycleTest, StatesTwoAndFourToastTheirError) {
  struct Case {
    const char* name;
    int32_t state;
    Variant data;  // null: no data
    bool toast;
  };
  const Case cases[] = {
      {"2 with text", page::StateNumber(page::PageState::kQueryFailed),
       Map({{"error_msg", "bad code"}}), true},
      {"4 with text", page::StateNumber(page::PageState::kJoinFailed),
       Map({{"error_msg", "bad code"}}), true},
      {"4 no_show_toast false", page::StateNumber(page::PageState::kJoinFailed),
       Map({{"error_msg", "bad code"}, {"no_show_toast", false}}), true},
      {"2 empty text", page::StateNumber(page::PageState::kQueryFailed), Map({{"error_msg", ""}}),
       false},
      {"4 no_show_toast", page::StateNumber(page::PageState::kJoinFailed),
       Map({{"error_msg", "bad code"}, {"no_show_toast", true}}), false},
      {"2 text not a string", page::StateNumber(page::PageState::kQueryFailed),
       Map({{"error_msg", 5}}), false},
      {"2 without data", page::StateNumber(page::PageState::kQueryFailed), Variant(), false},
      {"6 with text", page::StateNumber(page::PageState::kIdle), Map({{"error_msg", "bad code"}}),
       false},
      {"1 with text", page::StateNumber(page::PageState::kMeetingChecked),
       Map({{"error_msg", "bad code"}}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.presenter().Clear();
    states_.states.clear();
    vm_->SetStatefulData(c.state, c.data.IsNull() ? nullptr : &c.data);
    ASSERT_EQ(Toasts().size(), c.toast ? 1u : 0u);
    if (c.toast) {
      EXPECT_EQ(Toasts()[0].text, "bad code");
      EXPECT_EQ(Toasts()[0].duration_ms, 2000);
      EXPECT_EQ(Toasts()[0].type, 0);
      EXPECT_EQ(Toasts()[0].flag, 0);
    }
    // The toast is a side effect: with or without one, the state is stored and reaches the
    // observer once with its data unchanged.
    ASSERT_EQ(states_.states.size(), 1u);
    EXPECT_EQ(states_.states[0].state, c.state);
    EXPECT_EQ(states_.states[0].data, c.data);
    EXPECT_EQ(vm_->GetCurrentState(), c.state);
  }
}

TEST_F(JoinViewModelLifeCycleTest, AuthorizationUpdatesArePublished) {
  Attach();
  states_.states.clear();
  // An auth_state of 1 only updates the property. An auth_state of 2 updates it and also moves the
  // page to idle.
  Variant signed_out = Map({{"auth_state", 1}, {"auth_type", 1}});
  orvane::NotifyAuthorizeStateChanged(signed_out);
  EXPECT_EQ(*Prop(page::kPropAuthorizeState), signed_out);
  EXPECT_TRUE(states_.states.empty());

  Variant authorized = Map({{"auth_state", 2}, {"auth_type", 1}});
  orvane::NotifyAuthorizeStateChanged(authorized);
  EXPECT_EQ(*Prop(page::kPropAuthorizeState), authorized);
  // Nothing to look up again: the page goes back to idle.
  EXPECT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
}

// The slot must be emptied before the step runs. If it were cleared afterwards, the step stored
// from inside the first one would be lost and "second" would never run. The return value tells
// only whether a step was stored.
TEST_F(JoinViewModelLifeCycleTest, PendingJoinStepRunsOnceAndMayStoreTheNext) {
  EXPECT_FALSE(vm_->RunPendingJoinCallback());

  std::vector<std::string> ran;
  vm_->StorePendingJoinCallback([&] {
    ran.push_back("first");
    // A step that hands the join on stores the next step while it runs.
    vm_->StorePendingJoinCallback([&] {
      ran.push_back("second");
      return false;
    });
    return true;
  });
  EXPECT_TRUE(vm_->RunPendingJoinCallback());
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  EXPECT_TRUE(vm_->RunPendingJoinCallback());  // the step's own answer is not passed on
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(vm_->RunPendingJoinCallback());
}

TEST_F(JoinViewModelLifeCycleTest, ManagerAnswersReachThePage) {
  std::vector<std::string> ran;
  vm_->StorePendingJoinCallback([&] {
    ran.push_back("join");
    return true;
  });
  auto manager = vm_->join_limit_alert_manager();
  // With no other decision set, the manager lets the join through by calling back into the page,
  // which runs the stored step before this call returns.
  manager->CheckAndJoinNewMeeting(5, "s", Variant());  // let through: the stored step runs
  EXPECT_EQ(ran, std::vector<std::string>{"join"});

  orvane::ShowJoinLimitAlertManager::SetHostDecision(Decision::kRefuse);
  manager->CheckAndJoinNewMeeting(5, "s", Variant());
  ASSERT_NE(states_.Last(), nullptr);
  EXPECT_EQ(states_.Last()->state, page::StateNumber(page::PageState::kIdle));
  // A refusal sends the page to idle with an empty map, which is not the same as sending no data.
  EXPECT_TRUE(states_.Last()->data.IsMap());
  EXPECT_TRUE(states_.Last()->data.Empty());
}

TEST_F(JoinViewModelLifeCycleTest, DelegateAnswersForThePage) {
  EXPECT_EQ(vm_->GetJoinPageUri(), "orvane://page/premeeting/join");
  EXPECT_EQ(vm_->GetViewContext(), vm_->context());
  vm_->ShowJoinLimitToast("limit");
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_EQ(Toasts()[0].text, "limit");
  EXPECT_EQ(Toasts()[0].duration_ms, 2000);

  // Called through the interface, the way the manager reaches the page.
  static_cast<orvane::IShowJoinLimitAlertManangerDelegate*>(vm_.get())->RouterToGuideView();
  auto pushes = host_.navigator().CallsOf("PushWithClosingOthers");
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].uri, "orvane://page/guide");
  EXPECT_EQ(pushes[0].stack, framework::kPageStackLoginGuide);
  EXPECT_EQ(pushes[0].context, vm_->context());
  EXPECT_TRUE(pushes[0].value.IsNull());
}

// The host-model side of the page's subscriptions: its priority ones go without taking
// along a plain one made elsewhere or another subscriber's.
TEST(PageSubscriptionsTest, ClearRemovesOnlyThePrioritySubscriptionsItMade) {
  namespace session = fm::meeting_session;
  ScriptedHost host;
  auto model = fm::GetAppModuleModel(session::kModelId);
  // The casts further down are used without a check, so the test stops here if the session model
  // does not support priorities.
  ASSERT_NE(std::dynamic_pointer_cast<framework::PriorityModel>(model), nullptr);
  // Only the addresses of these two variables matter: they act as two distinct subscriber ids, and
  // their values are not used.
  int page = 0;
  int other = 0;
  framework::Subscriptions subscriptions(&page);
  EXPECT_TRUE(subscriptions.PrioritySubscribe(model, session::Event::kJoinMeetingSecondaryVerify,
                                              101, [](Variant*, bool&) {}));
  EXPECT_TRUE(subscriptions.PrioritySubscribe(
      model, session::Event::kJoinMeetingSecondaryVerifyComplete, 101, [](Variant*, bool&) {}));
  // Goes straight to the model under the same id, so the holder does not know about it and must
  // not remove it.
  model->Subscribe(session::Event::kJoinMeetingComplete, &page, [](Variant*) {});
  std::dynamic_pointer_cast<framework::PriorityModel>(model)->PrioritySubscribe(
      session::Event::kJoinMeetingSecondaryVerify, 101, &other, [](Variant*, bool&) {});

  // Three entries stand under the page's id before this call, two of them with priority, and one
  // is left after it. The other subscriber uses the same event and priority, so only the id tells
  // its entry apart.
  subscriptions.Clear();
  EXPECT_EQ(model->SubscriptionCount(&page), 1u);  // the plain one stays
  EXPECT_EQ(model->SubscriptionCount(&other), 1u);

  // A model without priorities, or none at all, takes no priority subscription.
  EXPECT_FALSE(subscriptions.PrioritySubscribe(fm::GetAppModuleModel(fm::pre_meeting::kModelId),
                                               PreMeetingEvent::kQueryMeetingItemByCodeComplete,
                                               101, [](Variant*, bool&) {}));
  // Once the model is removed, the lookup has none to give, and the holder has to answer false
  // instead of using it.
  host.RemoveModel(fm::kRealNameVerifyModelId);
  EXPECT_FALSE(subscriptions.PrioritySubscribe(
      fm::GetAppModuleModel(fm::real_name_verify::kModelId),
      RealNameEvent::kCorpRealNameVerifyNotify, 101, [](Variant*, bool&) {}));
  // Refused attempts leave no record behind, so a later clear has nothing to undo for them.
  EXPECT_TRUE(subscriptions.empty());
  // Takes out the two entries the holder does not own, so the model keeps no ids of local
  // variables that are about to go away.
  model->Unsubscribe(&page);
  std::dynamic_pointer_cast<framework::PriorityModel>(model)->PriorityUnsubscribe(&other);
}

}  // namespace
}  // namespace join_view_model_test
