/*
 * Drives the join page's view model through the checks that stand between a meeting lookup's
 * answer and the join: enrolment, security verification and background preview. Each test fires
 * host events or answers an alert or a pushed page by hand, then reads the states, toasts, alerts,
 * pushes and log lines the shared fixture recorded. Table tests rebuild the page for each row by
 * TearDown and SetUp, so counts start from nothing. A preview's answer is handled on a later turn
 * of the event loop, so events must be processed before its effects are read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "module/join_meeting/viewmodel/join_view_model_road_fixture.h"
#include "support/fake_looper.h"

namespace join_view_model_test {
namespace {

// Notes what had happened by the time each state arrived.
class OrderRecorder : public framework::IStatefulObserver {
 public:
  // The report count is read inside the callback, not after the test's last step. An event "state
  // 1 reports 0" beside one report at the end therefore proves that the state went out first and
  // the report followed.
  void OnViewStatefulChanged(int32_t state, const Variant*) override {
    events.push_back("state " + std::to_string(state) + " reports " +
                     std::to_string(orvane_common::utils::login::RightlyActionReports().size()));
  }
  std::vector<std::string> events;
};

// Adds to the road fixture the answers and restarts these checks need. A test that loops over rows
// has to call TearDown and SetUp itself, because gtest does so only once per test.
class JoinViewModelPrerequisiteTest : public JoinRoadTest {
 protected:
  // The lookup's answer with keys of its own beside the meeting item.
  void AnswerLookupWith(const Variant& item, const Variant& extra) {
    // The extra keys go beside meeting_item at the top level, not into it: need_vbg_preview is
    // read from the answer, while is_virtual_background_preview is a key of the item.
    Variant answer = Map({{"result", 0}, {"meeting_item", item}});
    for (const auto& key : extra.Keys()) answer.Set(key, extra.Get(key));
    FireToPage(fm::kPreMeetingModelId, PreMeetingEvent::kQueryMeetingItemByCodeComplete, answer);
  }
  // The defaults describe a verification that passed, which leads to an alert the test must
  // answer. A nonzero ret_code takes the failing path, where ret_msg may become the toast.
  void AnswerSecurity(const Variant& item, int32_t ret_code = 0, const std::string& ret_msg = "") {
    Host(fm::kSecurityVerifyModelId)
        .Fire(SecurityEvent::kQuerySecurityVerifyAlertResComplete,
              Map({{"ret_code", ret_code}, {"ret_msg", ret_msg}, {"meeting_item", item}}));
  }
  // Starts with the camera on by default (read when the view attaches).
  void RestartWithCameraOn(bool camera_on) {
    // The setting is scripted between the two calls on purpose: once SetUp has attached the new
    // view, its camera default has already been read and a later script would change nothing.
    TearDown();
    Host(fm::kLocalSettingModelId)
        .SetAnswer(SettingCmd::kReadSetting, [camera_on](const Variant& input, Variant* out) {
          // Keys other than the camera's get back the default the caller sent along, so this
          // script changes one setting and leaves the rest as they would be unset.
          if (out) {
            *out = input.GetString("key") == "joinparam.camera_on_default" ? Variant(camera_on)
                                                                           : input.Get("def_value");
          }
          return true;
        });
    SetUp();
  }
  // Collects the inputs in call order. Their number tells whether a later pass of the checks asked
  // for the verification again.
  std::vector<Variant> SecurityQueries() {
    std::vector<Variant> inputs;
    for (const auto& call :
         Host(fm::kSecurityVerifyModelId).CallsOf(SecurityCmd::kQuerySecurityVerifyAlertRes)) {
      inputs.push_back(call.input);
    }
    return inputs;
  }
};

// Only the lowest bit counts: 2 is binary 10 and asks for nothing, 3 is binary 11 and does. An
// absent key behaves like 0.
TEST_F(JoinViewModelPrerequisiteTest, BitZeroOfTheVerifyTypeAsksForASecurityVerification) {
  struct Case {
    // Without a value the key is left out of the item altogether, which is a different input from
    // an explicit 0.
    std::optional<uint64_t> verify_type;
    bool query;
  };
  const Case cases[] = {{std::nullopt, false}, {0, false}, {2, false}, {1, true}, {3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verify_type ? std::to_string(*c.verify_type) : "absent");
    // A fresh page for each row; otherwise the queries and states of earlier rows would be counted
    // again below.
    TearDown();
    SetUp();
    Variant item = MeetingItem("100100100", 1001);
    if (c.verify_type) item.Set("security_verify_type", *c.verify_type);
    Find(item);
    auto queries = SecurityQueries();
    ASSERT_EQ(queries.size(), c.query ? 1u : 0u);
    if (c.query) {
      // The verify type goes out as it came, so 3 is sent as 3 and not cut down to its lowest bit.
      // The meeting's number travels as the text "1001", and the whole item goes along.
      EXPECT_EQ(queries[0], Map({{"security_verify_key_type", 1},
                                 {"security_verify_key_type_value", "1001"},
                                 {"security_verification_type", *c.verify_type},
                                 {"meeting_item", item}}));
      // The kind is checked besides the value, because the type has to leave as an unsigned 64-bit
      // number.
      EXPECT_EQ(queries[0].Get("security_verification_type").kind(), Variant::Kind::kUint64);
      // While the verification is under way the page reports nothing; the checks wait for the
      // host's answer.
      EXPECT_TRUE(states_.states.empty());
    } else {
      EXPECT_EQ(states_.Numbers(),
                std::vector<int32_t>{page::StateNumber(page::PageState::kMeetingChecked)});
    }
  }
}

// A nonzero ret_code ends the join. The host's own text is shown if there is one, and an empty
// text falls back to the page's "not authenticated" text.
TEST_F(JoinViewModelPrerequisiteTest, AFailedVerificationToastsAndResets) {
  struct Case {
    const char* ret_msg;
    std::string toast;
  };
  for (const Case& c : {Case{"blocked by policy", "blocked by policy"},
                        Case{"", Loc(page::kTextNotAuthenticated)}}) {
    SCOPED_TRACE(c.ret_msg);
    TearDown();
    SetUp();
    Variant item = MeetingItem("100100100", 1001, {{"security_verify_type", uint64_t{1}}});
    Find(item);
    AnswerSecurity(item, 7, c.ret_msg);
    EXPECT_TRUE(host_.log().Contains(1, "query failed : "));
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{c.toast});
    ASSERT_EQ(states_.states.size(), 1u);
    EXPECT_EQ(states_.states[0].state, page::StateNumber(page::PageState::kIdle));
    // This idle state carries no data at all, unlike the enrolment stop, which sends an empty map.
    EXPECT_TRUE(states_.states[0].data.IsNull());
    // A failed verification speaks through its toast alone; the alert belongs to a verification
    // that passed.
    EXPECT_TRUE(host_.presenter().alerts().empty());
  }
}

// Once the verification has passed, an alert asks the user, and the pressed button together with
// the synchronisation flag decides. Agreeing joins only if the answer is synchronised, the neutral
// button opens the policy page if it has an address, and declining sends the page back to idle.
TEST_F(JoinViewModelPrerequisiteTest, TheDataOverseaAnswerDecidesTheJoin) {
  struct Case {
    const char* name;
    int32_t button;
    bool sync_done;
    const char* policy_url;
    std::vector<std::string> order;  // states with the rights reports made by then
    bool opens_page;
    bool failure_toast;
  };
  // In the first row state 1 arrives with 0 reports although one report exists at the end, so the
  // report is made after the join has gone on. The two policy rows with an address expect no
  // state, as the page waits behind the policy.
  const Case cases[] = {
      {"agreed", framework::kAlertButtonPositive, true, "https://p", {"state 1 reports 0"}, false,
       false},
      {"agreed, not synchronised", framework::kAlertButtonPositive, false, "https://p",
       {"state 6 reports 0"}, false, true},
      {"policy", framework::kAlertButtonNeutral, true, "https://p", {}, true, false},
      {"policy, not synchronised", framework::kAlertButtonNeutral, false, "https://p", {}, true,
       true},
      {"policy without address", framework::kAlertButtonNeutral, true, "",
       {"state 6 reports 0"}, false, false},
      {"declined", framework::kAlertButtonNegative, true, "https://p", {"state 6 reports 0"}, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Both values live outside the page, so each row sets them anew and does not inherit those of
    // the row before.
    orvane_common::utils::join::SetPrivacyAnswerSyncDone(c.sync_done);
    orvane_common::utils::join::SetPrivacyPolicyUrl(c.policy_url);
    OrderRecorder order;
    vm_->AddStatefulObserver(&order);
    // The 3 has its lowest bit set, so the lookup leads to a verification and AnswerSecurity has a
    // query to answer.
    Variant item = MeetingItem("100100100", 1001, {{"security_verify_type", uint64_t{3}}});
    Find(item);
    AnswerSecurity(item);
    ASSERT_EQ(host_.presenter().OpenAlerts().size(), 1u);
    host_.presenter().PressLast(c.button);

    EXPECT_EQ(order.events, c.order);
    // Pressing the positive button is not enough: without the synchronisation the page goes idle
    // and no rights report is made.
    const bool agreed = c.button == framework::kAlertButtonPositive && c.sync_done;
    EXPECT_EQ(orvane_common::utils::login::RightlyActionReports().size(), agreed ? 1u : 0u);
    if (agreed) {
      const auto& report = orvane_common::utils::login::RightlyActionReports()[0];
      EXPECT_EQ(report.scene, "data_cross_border");
      EXPECT_EQ(report.action, 1);
      EXPECT_EQ(report.policy_type, 7);
      EXPECT_TRUE(report.agreed);
      EXPECT_EQ(report.policy_version, 0);
      EXPECT_EQ(report.extra, "");
      // The second pass skipped the verification: the item lost its verify type.
      EXPECT_FALSE(states_.Last()->data.Get("meeting_item").HasKey("security_verify_type"));
      EXPECT_EQ(SecurityQueries().size(), 1u);
      EXPECT_TRUE(host_.log().Contains(6, "continue join after security alert: 0"));
    }
    // The line is logged for each positive press, synchronised or not, so its presence alone does
    // not mean that the join went on.
    if (c.button == framework::kAlertButtonPositive) {
      EXPECT_TRUE(host_.log().Contains(
          6, std::string("result : 2, sync_sever_done: ") + (c.sync_done ? "1" : "0")));
    }
    auto pushes = host_.navigator().CallsOf("Push");
    ASSERT_EQ(pushes.size(), c.opens_page ? 1u : 0u);
    // With an empty policy address the neutral button pushes nothing, and that row expects the
    // idle state instead.
    if (c.opens_page) {
      EXPECT_EQ(pushes[0].uri, "orvane://page/webview");
      EXPECT_EQ(pushes[0].value, Map({{"url", c.policy_url},
                                      {"open_inside", true},
                                      {"page_instance_id", "default_instance_id"},
                                      {"params", Map({{"top_most", true}})}}));
      EXPECT_EQ(pushes[0].context, vm_->context());
    }
    // The toast follows the missing synchronisation, not the join's outcome: the unsynchronised
    // policy row opens its page and toasts as well, while declining stays silent.
    EXPECT_EQ(ToastTexts(), c.failure_toast ? std::vector<std::string>{Loc(page::kTextNotAuthenticated)}
                                            : std::vector<std::string>{});
    // The observer is a local of this loop body and is registered by pointer, so it has to be
    // taken out before it goes out of scope.
    vm_->RemoveStatefulObserver(&order);
  }
}

// The alert outlives the page here: the view model is destroyed between the verification's answer
// and the press.
TEST_F(JoinViewModelPrerequisiteTest, AnAnswerAfterThePageWentAwayIsDropped) {
  Variant item = MeetingItem("100100100", 1001, {{"security_verify_type", uint64_t{1}}});
  Find(item);
  AnswerSecurity(item);
  // The view is detached and the fixture's observer taken out before the view model is destroyed,
  // the same order as in the other tests where the page goes away.
  vm_->DetachView();
  vm_->RemoveStatefulObserver(&states_);
  vm_.reset();
  host_.presenter().PressLast(framework::kAlertButtonPositive);
  // The log line shows that the button's handler did run and noticed the missing page; the empty
  // report list shows that it stopped there.
  EXPECT_TRUE(host_.log().Contains(1, "already released"));
  EXPECT_TRUE(orvane_common::utils::login::RightlyActionReports().empty());
}

// The item asks for a preview and a password besides the enrolment, so a check that ran on past
// the enrolment would show up in one of the last three expectations.
TEST_F(JoinViewModelPrerequisiteTest, AMeetingThatNeedsEnrolmentStopsAtItsAlert) {
  Variant item = MeetingItem("100100100", 1001,
                             {{"need_enroll", true}, {"is_virtual_background_preview", true},
                              {"need_auth", true}});
  Find(item);
  EXPECT_EQ(host_.presenter().dispose_loading_count(), 1u);
  ASSERT_EQ(states_.states.size(), 1u);
  EXPECT_EQ(states_.states[0].state, page::StateNumber(page::PageState::kIdle));
  EXPECT_EQ(states_.states[0].data, Map({}));
  auto alerts = host_.presenter().OpenAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  // The expected text comes from the page's own limit manager, so the test pins where the message
  // is taken from and not its wording.
  EXPECT_EQ(alerts[0].options.content,
            vm_->join_limit_alert_manager()->GetNotEnrolledErrorMessage(item));
  // Nothing of the later checks ran.
  EXPECT_TRUE(orvane_common::utils::inmeeting::DefaultVirtualBkgMeetings().empty());
  EXPECT_TRUE(host_.navigator().CallsOf("Push").empty());
  EXPECT_FALSE(Dialog().GetBool("dialog_visible"));
}

// The preview opens if the meeting's item asks for it, or if the camera is on by default and the
// preview is enabled. An answer with need_vbg_preview false overrules both; an absent key counts
// as true, as the "meeting asks" row shows.
TEST_F(JoinViewModelPrerequisiteTest, ThePreviewIsShownWhenTheMeetingOrTheCameraAsks) {
  struct Case {
    const char* name;
    std::optional<bool> need_vbg_preview;  // in the lookup answer; none: absent
    bool is_virtual_bg;
    bool camera_on;
    bool preview_enabled;
    // Whether the meeting lands in the list of default backgrounds. That does not depend on the
    // preview being opened: the "nothing asks" row expects 1001 in the list and no push. Only the
    // row with need_vbg_preview false leaves the list empty.
    bool default_bkg;
    bool preview;
  };
  const Case cases[] = {
      {"nothing asks", std::nullopt, false, false, true, true, false},
      {"meeting asks", std::nullopt, true, false, false, true, true},
      {"camera on and preview enabled", true, false, true, true, true, true},
      {"camera off, preview enabled", true, false, false, true, true, false},
      {"camera on, preview disabled", true, false, true, false, true, false},
      {"preview passed already", false, true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartWithCameraOn(c.camera_on);
    orvane_common::utils::SetMeetingPreviewEnabled(c.preview_enabled);
    Variant item = MeetingItem("100100100", 1001,
                               {{"is_virtual_background_preview", c.is_virtual_bg}});
    // The press and the answer are separate steps here, in place of Find, because the extra keys
    // have to go into the answer itself.
    Press("100100100");
    Variant extra = Map({});
    if (c.need_vbg_preview) extra.Set("need_vbg_preview", *c.need_vbg_preview);
    AnswerLookupWith(item, extra);

    EXPECT_EQ(orvane_common::utils::inmeeting::DefaultVirtualBkgMeetings(),
              c.default_bkg ? std::vector<uint64_t>{1001} : std::vector<uint64_t>{});
    auto pushes = host_.navigator().CallsOf("Push");
    ASSERT_EQ(pushes.size(), c.preview ? 1u : 0u);
    if (c.preview) {
      EXPECT_EQ(pushes[0].uri, join_meeting::kVirtualBgPreviewUri);
      EXPECT_EQ(pushes[0].stack, framework::kPageStackOwn);
      // The preview page gets the complete lookup answer, extra keys included, and the view model
      // adds its own three keys on top. join_from is 4 because this page was given no other
      // origin.
      Variant data = Map({{"result", 0}, {"meeting_item", item}});
      for (const auto& key : extra.Keys()) data.Set(key, extra.Get(key));
      data.Set("from", "JoinViewModel");
      data.Set("button_states", vm_->button_states());
      data.Set("join_from", 4);
      EXPECT_EQ(pushes[0].value, Map({{"data", data}}));
      EXPECT_TRUE(states_.states.empty());
    } else {
      EXPECT_EQ(states_.Numbers(),
                std::vector<int32_t>{page::StateNumber(page::PageState::kMeetingChecked)});
    }
    // Expected in both branches, so the camera default is looked at and logged even when the
    // preview is passed over.
    EXPECT_TRUE(host_.log().Contains(
        6, std::string("join meeting preview, is camera on :") + (c.camera_on ? "1" : "0")));
  }
}

// Only an answer with continue_join true goes on; a missing key or a null answer cancels. The
// preview's devices reach the join command only if use_button_states_from_virtual_preview is set
// too.
TEST_F(JoinViewModelPrerequisiteTest, ThePreviewAnswerContinuesOrCancelsTheJoin) {
  struct Case {
    const char* name;
    Variant answer;
    bool continues;
    // Both optionals need a value in each row that continues, because they are dereferenced at the
    // end of the loop. The cancelled rows never get there.
    std::optional<bool> sent_not_connect;  // with the join that follows
    std::optional<bool> sent_camera;
  };
  // In the third row the preview reports the camera on but does not ask for its devices to be
  // used. The page's own button states then show the camera on, while the join sends the camera
  // off. In the second row the audio key is missing and the join still sends
  // not_connect_local_audio_device as true.
  const Case cases[] = {
      {"continue with the page's devices",
       Map({{"continue_join", true},
            {"use_button_states_from_virtual_preview", true},
            {"new_button_states", Map({{"camera_on", true}, {"mic_on", false},
                                       {"speaker_on", false},
                                       {"not_connect_local_audio_device", true}})}}),
       true, true, true},
      {"continue, the page left the audio key out",
       Map({{"continue_join", true},
            {"use_button_states_from_virtual_preview", true},
            {"new_button_states", Map({{"camera_on", true}})}}),
       true, true, true},
      {"continue with the join page's devices",
       Map({{"continue_join", true}, {"new_button_states", Map({{"camera_on", true}})}}), true,
       true, false},
      {"cancelled", Map({{"new_button_states", Map({{"camera_on", true}})}}), false, std::nullopt,
       std::nullopt},
      {"closed without a result", Variant(), false, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Variant item = MeetingItem("100100100", 1001, {{"is_virtual_background_preview", true}});
    Find(item);
    ASSERT_TRUE(host_.navigator().CompletePush(join_meeting::kVirtualBgPreviewUri, c.answer));
    EXPECT_TRUE(states_.states.empty());  // the answer comes on a later turn
    ScriptedHost::ProcessEvents();

    // The page's device choices count whether or not the join goes on.
    const bool camera_chosen = c.answer.Get("new_button_states").HasKey("camera_on");
    EXPECT_EQ(vm_->button_states().GetBool("camera_on"), camera_chosen);
    if (!c.continues) {
      ASSERT_EQ(states_.states.size(), 1u);
      EXPECT_EQ(states_.states[0].state, page::StateNumber(page::PageState::kJoinCancelled));
      // The cancel data is the same for a refused and for a closed preview; nothing of the
      // preview's answer is passed on.
      EXPECT_EQ(states_.states[0].data, Map({{"result", 0}, {"error_msg", ""}}));
      EXPECT_TRUE(host_.log().Contains(6, "[VBG PREVIEW] cancel join meeting."));
      continue;
    }
    EXPECT_TRUE(host_.log().Contains(6, "[VBG PREVIEW] continue join meeting."));
    ASSERT_EQ(states_.Numbers(),
              std::vector<int32_t>{page::StateNumber(page::PageState::kMeetingChecked)});
    // Passing the preview changes the join's origin from 4 to 39, and the join command below must
    // carry the new one.
    EXPECT_EQ(vm_->join_params().GetInt32("join_from"), 39);
    // The second pass went past the preview without asking again.
    EXPECT_EQ(host_.navigator().CallsOf("Push").size(), 1u);
    JoinWithPassword(ViewJoin(item));
    auto joins = JoinCommands();
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].GetInt32("join_from"), 39);
    EXPECT_EQ(joins[0].GetBool("not_connect_local_audio_device"), *c.sent_not_connect);
    EXPECT_EQ(joins[0].GetBool("camera_on"), *c.sent_camera);
  }
}

// The first half lets the push fail on a living page, and the same view model must then be able to
// open the preview again. The second half destroys the page while that second preview is still
// open.
TEST_F(JoinViewModelPrerequisiteTest, APreviewThatFailsOrOutlivesThePageChangesNothing) {
  Variant item = MeetingItem("100100100", 1001, {{"is_virtual_background_preview", true}});
  Find(item);
  ASSERT_TRUE(host_.navigator().FailPush(join_meeting::kVirtualBgPreviewUri));
  ScriptedHost::ProcessEvents();
  // Mend: a preview that cannot open sends the page back to idle, not left joining.
  EXPECT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
  // Cleared so that the last expectation speaks of the second half only.
  states_.states.clear();

  Find(item);
  vm_->DetachView();
  vm_->RemoveStatefulObserver(&states_);
  vm_.reset();
  // The answer is delivered after the view model is gone, so its handler must not count on that
  // object still being there.
  ASSERT_TRUE(host_.navigator().CompletePush(join_meeting::kVirtualBgPreviewUri,
                                             Map({{"continue_join", true}})));
  ScriptedHost::ProcessEvents();
  EXPECT_TRUE(states_.states.empty());
}

// The second pass of the checks is a task of its own, posted once the preview's answer has
// been taken.
TEST_F(JoinViewModelPrerequisiteTest, TheSecondPassAfterThePreviewIsATaskOfItsOwn) {
  // Made before the lookup so that the tasks posted from here on queue up in it, and the test
  // decides when each one runs. ProcessEvents would run past the point between the two tasks.
  testing_support::FakeLooper looper;
  Variant item = MeetingItem("100100100", 1001, {{"is_virtual_background_preview", true}});
  Find(item);
  ASSERT_TRUE(host_.navigator().CompletePush(join_meeting::kVirtualBgPreviewUri,
                                             Map({{"continue_join", true}})));
  // Completing the push has only queued the answer; none of its effects exist yet.
  ASSERT_EQ(looper.PendingCount(), 1u);
  ASSERT_TRUE(looper.RunNext());  // the answer
  EXPECT_TRUE(host_.log().Contains(6, "[VBG PREVIEW] continue join meeting."));
  EXPECT_EQ(vm_->join_params().GetInt32("join_from"), 39);
  // After the first task the answer has been taken and the origin is already 39, but the checks
  // have not run again, so no state has been reported.
  EXPECT_TRUE(states_.states.empty());
  ASSERT_EQ(looper.PendingCount(), 1u);
  ASSERT_TRUE(looper.RunNext());  // the second pass
  EXPECT_EQ(states_.Numbers(),
            std::vector<int32_t>{page::StateNumber(page::PageState::kMeetingChecked)});
  EXPECT_EQ(looper.PendingCount(), 0u);
}

// A detach forgets the page's origin, the preview's devices and the click that began the
// lookup: the page attached again joins from 4 with the devices of its own payload.
TEST_F(JoinViewModelPrerequisiteTest, ADetachForgetsTheOriginThePreviewDevicesAndTheClick) {
  // Sets up what the detach has to forget: the origin 7, the preview's camera on and microphone
  // off, and further down the click on 200200200. Had any of it survived, the last join would show
  // another origin or other devices.
  const Variant origin = Map({{"join_from", 7}});
  vm_->OnNewParams(&origin);
  Find(MeetingItem("100100100", 1001, {{"is_virtual_background_preview", true}}));
  ASSERT_TRUE(host_.navigator().CompletePush(
      join_meeting::kVirtualBgPreviewUri,
      Map({{"continue_join", true},
           {"use_button_states_from_virtual_preview", true},
           {"new_button_states", Map({{"camera_on", true}, {"mic_on", false}})}})));
  ScriptedHost::ProcessEvents();
  ASSERT_EQ(states_.Numbers(),
            std::vector<int32_t>{page::StateNumber(page::PageState::kMeetingChecked)});
  // A lookup begun by a click is under way when the view goes.
  Press("200200200");
  vm_->DetachView();
  Attach();
  // Drops what was recorded before the view went, so the states below belong to the page attached
  // again.
  ClearRecords();

  // The lookup's answer is no longer the click's: the limit check does not take it.
  orvane_common::utils::join::SetMeetingItemLimitClaimsJoin(true);
  const Variant plain = MeetingItem("200200200", 2002);
  AnswerLookup(plain);
  EXPECT_EQ(states_.Numbers(),
            std::vector<int32_t>{page::StateNumber(page::PageState::kMeetingChecked)});
  // Switched off before Find, which starts a new lookup that has to get through to the join.
  orvane_common::utils::join::SetMeetingItemLimitClaimsJoin(false);

  Find(plain);
  JoinWithPassword(ViewJoin(plain));  // camera off, microphone on
  auto joins = JoinCommands();
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0].GetInt32("join_from"), 4);
  // The fallbacks are the opposite of the expected values, so a key missing from the command fails
  // the test too.
  EXPECT_FALSE(joins[0].GetBool("camera_on", true));
  EXPECT_TRUE(joins[0].GetBool("mic_on", false));
}

// The item asks for the verification, the preview and the password at once, so each stage can be
// seen holding back the next. Each answer releases exactly one further stage.
TEST_F(JoinViewModelPrerequisiteTest, ChecksRunInTheirOrderUpToThePasswordDialog) {
  OrderRecorder order;
  vm_->AddStatefulObserver(&order);
  Variant item = MeetingItem("200200200", 2002,
                             {{"security_verify_type", uint64_t{1}},
                              {"is_virtual_background_preview", true},
                              {"need_auth", true},
                              {"join_meeting_tip", "tip"}});
  Find(item);
  ASSERT_EQ(SecurityQueries().size(), 1u);
  // The preview is not opened beside the running verification; it has to wait until the alert is
  // answered.
  EXPECT_TRUE(host_.navigator().CallsOf("Push").empty());

  AnswerSecurity(item);
  host_.presenter().PressLast(framework::kAlertButtonPositive);
  // The verification passed: the preview comes next, and the report follows that pass.
  ASSERT_EQ(host_.navigator().CallsOf("Push").size(), 1u);
  EXPECT_EQ(orvane_common::utils::login::RightlyActionReports().size(), 1u);
  // The pass after the verification ended at the preview, so the rights report is already made
  // while no state has gone out.
  EXPECT_TRUE(order.events.empty());
  EXPECT_FALSE(Dialog().GetBool("dialog_visible"));

  ASSERT_TRUE(host_.navigator().CompletePush(join_meeting::kVirtualBgPreviewUri,
                                             Map({{"continue_join", true}})));
  ScriptedHost::ProcessEvents();
  // Here the state sees 1 report, where the data-oversea test expects 0. The report follows the
  // pass that the alert released: there that pass ended in the state itself, here it stopped at
  // the preview and the state came a pass later.
  EXPECT_EQ(order.events, std::vector<std::string>{"state 1 reports 1"});
  const Variant& ready = states_.Last()->data.Get("meeting_item");
  // The tip is emptied but its key stays, which the "absent" fallback tells apart from a removed
  // key. The verify type is removed altogether.
  EXPECT_EQ(ready.GetString("join_meeting_tip", "absent"), "");
  EXPECT_FALSE(ready.HasKey("security_verify_type"));
  EXPECT_TRUE(Dialog().GetBool("dialog_visible"));
  // Three passes ran, ending at the verification, the preview and the password, yet the
  // verification was asked for once.
  EXPECT_EQ(SecurityQueries().size(), 1u);
  vm_->RemoveStatefulObserver(&order);
}

// A left meeting is joined again only for reason 21, and only after this page has prepared a join
// whose parameters can be sent again.
TEST_F(JoinViewModelPrerequisiteTest, OnlyLeaveReason21RejoinsWithTheCurrentParameters) {
  Variant item = MeetingItem("100100100", 1001);
  Find(item);
  // Before the page prepared a join there is nothing to resume.
  Host(fm::kMeetingSessionModelId).Fire(SessionEvent::kMeetingLeft, Map({{"leave_reason", 21}}));
  EXPECT_TRUE(JoinCommands().empty());
  EXPECT_TRUE(Toasts().empty());
  JoinWithPassword(ViewJoin(item));
  ASSERT_EQ(JoinCommands().size(), 1u);
  // The neighbours 20 and 22 rule out a range check, and 0 covers the plain value. The event
  // without data that follows must not join either.
  for (int32_t reason : {20, 22, 0}) {
    Host(fm::kMeetingSessionModelId)
        .Fire(SessionEvent::kMeetingLeft, Map({{"leave_reason", reason}}));
  }
  Host(fm::kMeetingSessionModelId).Fire(SessionEvent::kMeetingLeft);
  EXPECT_EQ(JoinCommands().size(), 1u);
  Host(fm::kMeetingSessionModelId).Fire(SessionEvent::kMeetingLeft, Map({{"leave_reason", 21}}));
  auto joins = JoinCommands();
  ASSERT_EQ(joins.size(), 2u);
  // The second command equals the first key by key, so the password and the devices are sent again
  // unchanged.
  EXPECT_EQ(joins[1], joins[0]);
}

}  // namespace
}  // namespace join_view_model_test
