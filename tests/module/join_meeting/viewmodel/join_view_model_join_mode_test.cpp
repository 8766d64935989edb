/*
 * Drives the join view model through the step where a page lets the user choose a join mode, and
 * checks when that page is pushed, with which parameters, and what its result does to the join,
 * the page state and the host. Three ways lead to the page: a join of a meeting with multi-device
 * information, the join result 13450, and a request fired by the session model. A test starts one
 * of them, then completes or fails the push on the scripted navigator and reads the recorded
 * commands and states. Tables of cases call Restart first, so one case does not see the records of
 * another.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "module/join_meeting/viewmodel/join_view_model_road_fixture.h"

namespace join_view_model_test {
namespace {

class JoinModeTest : public JoinRoadTest {
 protected:
  // Runs the fixture's own TearDown and SetUp by hand, so that a loop can start a case afresh
  // inside one test body. The order keeps the pairs balanced: the framework has already called
  // SetUp before the body, and its final TearDown ends the fixture set up here last.
  void Restart() {
    TearDown();
    SetUp();
  }
  // Finds meeting 5005 with |multi| as its multi-device information.
  Variant FindWith(const Variant& multi) {
    Variant item = MeetingItem("500500500", 5005, {{"multi_join_info", multi}});
    Find(item);
    // The lookup's own records are dropped, so what a test counts afterwards comes from the join
    // alone.
    ClearRecords();
    return item;
  }
  // Keeps only the pushes of the join mode page, in call order, so a push of some other page
  // cannot disturb the counts.
  std::vector<testing_support::NavigatorCall> ModePushes() {
    std::vector<testing_support::NavigatorCall> pushes;
    for (const auto& push : host_.navigator().CallsOf("Push")) {
      if (push.uri == join_meeting::kSelectJoinModePageUri) pushes.push_back(push);
    }
    return pushes;
  }
  // Completes the open push with the page's result and processes the events before returning, so
  // callers can check the effects at once. A failed assertion leaves only this helper; the calling
  // test goes on.
  void Choose(const Variant& result) {
    ASSERT_TRUE(host_.navigator().CompletePush(join_meeting::kSelectJoinModePageUri, result));
    ScriptedHost::ProcessEvents();
  }
  // Collects the inputs of one session command in call order. An empty list means that the command
  // was not sent.
  std::vector<Variant> Session(int32_t cmd) {
    std::vector<Variant> inputs;
    for (const auto& call : Host(fm::kMeetingSessionModelId).CallsOf(cmd)) {
      inputs.push_back(call.input);
    }
    return inputs;
  }
  // An empty optional leaves its key out, which lets a case tell a missing key from false. The
  // reason is written even when the mode is enabled, so the parameter test can show that the view
  // model drops it by itself.
  static Variant Multi(std::optional<bool> support, std::optional<uint32_t> instances,
                       std::optional<bool> enable = std::nullopt) {
    Variant multi = Variant::MakeMap();
    if (support) multi.Set("support_multi_join", *support);
    if (instances) multi.Set("joined_instances", *instances);
    if (enable) multi.Set("enable_select_multi", *enable);
    multi.Set("disable_reason", "other device is presenting");
    return multi;
  }
};

// The had_selected flag asks for a first pass that already chooses a mode; page tells whether the
// first join of the case pushes the page.
struct NeedCase {
  const char* name;
  Variant multi;
  bool had_selected;
  bool page;
};

// The page needs both support_multi_join true and joined_instances above zero. {true, 0}, {false,
// 2}, a missing support key and a value that is no map send the join straight on; {true, 1} opens
// the page once, unless a choice is still kept from the pass before.
TEST_F(JoinModeTest, ThePageOpensOnlyForAnAccountElsewhereThatHasNotChosen) {
  const NeedCase cases[] = {
      {"SupportedNoOtherInstance", Multi(true, 0u), false, false},
      {"NotSupportedOtherInstances", Multi(false, 2u), false, false},
      {"SupportMissing", Multi(std::nullopt, 1u), false, false},
      {"NotAMap", Variant("multi"), false, false},
      {"SupportedElsewhere", Multi(true, 1u), false, true},
      {"SupportedElsewhereAlreadyChosen", Multi(true, 1u), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Variant item = FindWith(c.multi);
    if (c.had_selected) {
      // The first pass chooses; the second pass of the same join goes on without the page.
      JoinWithPassword(ViewJoin(item));
      Choose(Map({{"join_meeting_type", 2}}));
      // A wrong password answers that join; the choice survives it.
      JoinComplete(13402);
      // Without this the push and the join command of the first pass would be counted with those
      // of the second.
      ClearRecords();
      JoinWithPassword(ViewJoin(item));
      EXPECT_TRUE(ModePushes().empty());
      EXPECT_EQ(JoinCommands().size(), 1u);
    } else {
      JoinWithPassword(ViewJoin(item));
      EXPECT_EQ(ModePushes().size(), c.page ? 1u : 0u);
      // The push and the command exclude each other: while the page is open no join is sent, so
      // SupportedElsewhere gives one push and no command, and the cases without a page give no
      // push and one command.
      EXPECT_EQ(JoinCommands().size(), c.page ? 0u : 1u);
    }
    EXPECT_TRUE(host_.log().Contains(6, "had_selected_join_mode_ = "));
  }
}

// Any join result but a wrong password forgets the choice: the next join asks again.
TEST_F(JoinModeTest, AnyResultButAWrongPasswordForgetsTheChoice) {
  for (int32_t result : {0, 5025, 9005, 13444}) {
    SCOPED_TRACE(result);
    Restart();
    Variant item = FindWith(Multi(true, 1u, true));
    JoinWithPassword(ViewJoin(item));
    Choose(Map({{"join_meeting_type", 2}}));
    ASSERT_EQ(JoinCommands().size(), 1u);
    JoinComplete(result);
    // The meeting is not looked up again after this. Both joins use the same multi-device
    // information, so the second push comes from the forgotten choice and not from new data.
    vm_->BackToIdle();
    ClearRecords();
    JoinWithPassword(ViewJoin(item));
    EXPECT_EQ(ModePushes().size(), 1u);
    EXPECT_TRUE(JoinCommands().empty());
  }
}

// The reason goes along unless enable_select_multi is true. A missing flag counts as false and is
// still written: the Absent case expects meeting 5005, enable_select_multi false and the reason.
TEST_F(JoinModeTest, ThePageParametersCarryTheReasonOnlyWhenTheModeIsBarred) {
  struct Case {
    const char* name;
    std::optional<bool> enable;
    bool reason;
  };
  const Case cases[] = {{"Enabled", true, false}, {"Disabled", false, true},
                        {"Absent", std::nullopt, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Variant item = FindWith(Multi(true, 1u, c.enable));
    JoinWithPassword(ViewJoin(item));
    auto pushes = ModePushes();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].stack, framework::kPageStackOwn);
    // The whole map is compared, so the Enabled case also fails if the reason slips through.
    Variant expected = Map({{"meeting_id", uint64_t{5005}},
                            {"enable_select_multi", c.enable.value_or(false)}});
    if (c.reason) expected.Set("disable_reason", "other device is presenting");
    EXPECT_EQ(pushes[0].value, expected);
  }
}

// Only a map that has join_meeting_type counts as a choice. A null result, a map without that key
// and the bare number 2 are cancels, although the last holds the same number as the chosen type.
TEST_F(JoinModeTest, AChoiceJoinsWithTheModeAndACancelReturnsToIdle) {
  struct Case {
    const char* name;
    Variant result;
    bool joined;
  };
  const Case cases[] = {
      {"Chosen", Map({{"join_meeting_type", 2}, {"other", 1}}), true},
      {"NullResult", Variant(), false},
      {"MapWithoutType", Map({{"other", 1}}), false},
      {"NotAMap", Variant(2), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Variant item = FindWith(Multi(true, 1u, true));
    JoinWithPassword(ViewJoin(item));
    Choose(c.result);
    auto joins = JoinCommands();
    ASSERT_EQ(joins.size(), c.joined ? 1u : 0u);
    if (c.joined) {
      EXPECT_EQ(vm_->join_params().GetInt32("join_meeting_type"), 2);
      // The empty check has to come first, because back() on an empty vector is undefined.
      EXPECT_TRUE(states_.states.empty() ||
                  states_.Numbers().back() != page::StateNumber(page::PageState::kIdle));
    } else {
      EXPECT_FALSE(vm_->join_params().HasKey("join_meeting_type"));
      // Comparing the whole list shows that the cancel causes exactly one state change, the one to
      // idle.
      EXPECT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
      EXPECT_TRUE(host_.log().Contains(6, "[SelectJoinMode] cancel join meeting"));
    }
  }
}

TEST_F(JoinModeTest, APageThatFailsCancelsAndOneThatOutlivesTheViewModelRunsNothing) {
  Variant item = FindWith(Multi(true, 1u, true));
  JoinWithPassword(ViewJoin(item));
  ASSERT_TRUE(host_.navigator().FailPush(join_meeting::kSelectJoinModePageUri));
  ScriptedHost::ProcessEvents();
  // A page that cannot open answers like a cancel: the page goes back to idle.
  EXPECT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
  EXPECT_TRUE(JoinCommands().empty());

  ClearRecords();
  JoinWithPassword(ViewJoin(item));
  ASSERT_EQ(ModePushes().size(), 1u);
  // The view and the observer leave while the view model still exists. After the reset vm_ is
  // null, so the checks below go through the host and the navigator only.
  vm_->DetachView();
  vm_->RemoveStatefulObserver(&states_);
  vm_.reset();
  // The late result is a valid choice that would send a join if its handler still ran, so the
  // empty command list shows that it did nothing.
  ASSERT_TRUE(host_.navigator().CompletePush(join_meeting::kSelectJoinModePageUri,
                                             Map({{"join_meeting_type", 1}})));
  ScriptedHost::ProcessEvents();
  EXPECT_TRUE(JoinCommands().empty());
}

// The meeting's own information, {false, 0}, opens no page, so the first join goes out directly.
// The later result 13450 then opens the page, and the choice is sent with kJoinMeetingWithJoinMode
// instead of the ordinary join command.
TEST_F(JoinModeTest, Result13450JoinsAgainWithTheChosenMode) {
  struct Case {
    const char* name;
    Variant result;
    std::optional<bool> host_accepts;  // nullopt: the page is cancelled
  };
  const Case cases[] = {
      {"Accepted", Map({{"join_meeting_type", 1}}), true},
      {"Refused", Map({{"join_meeting_type", 2}}), false},
      {"Cancelled", Variant(), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Variant item = FindWith(Multi(false, 0u));
    JoinWithPassword(ViewJoin(item));
    if (c.host_accepts) {
      // The answer is scripted before the result is fired. The lambda keeps its own copy of the
      // case's value, and its return value is the host's yes or no; it writes no output.
      Host(fm::kMeetingSessionModelId)
          .SetAnswer(SessionCmd::kJoinMeetingWithJoinMode,
                     [this, accepts = *c.host_accepts](const Variant&, Variant*) {
                       // Already marked as this page's join while the host handles the command.
                       EXPECT_TRUE(vm_->is_join_request());
                       return accepts;
                     });
    }
    ClearRecords();
    // The page parameters travel as JSON text inside error_msg, so the view model has to parse it
    // before it can push the page.
    Host(fm::kMeetingSessionModelId)
        .Fire(SessionEvent::kJoinMeetingComplete,
              Map({{"result", 13450},
                   {"error_msg", R"({"meeting_id":5005,"enable_select_multi":true})"}}));
    auto pushes = ModePushes();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].value,
              Map({{"meeting_id", uint64_t{5005}}, {"enable_select_multi", true}}));
    // While the user is still choosing, 13450 is not reported as a failed join; the state changes
    // only after a cancel or a refusal.
    EXPECT_TRUE(states_.states.empty());
    Choose(c.result);
    auto sent = Session(SessionCmd::kJoinMeetingWithJoinMode);
    if (!c.host_accepts) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
    } else {
      ASSERT_EQ(sent.size(), 1u);
      // The command carries just the chosen type and purpose_type 6, not the whole parameter map.
      EXPECT_EQ(sent[0], Map({{"join_meeting_type", c.result.GetInt32("join_meeting_type")},
                              {"purpose_type", 6}}));
      // A refused command leaves no join of this page outstanding.
      EXPECT_EQ(vm_->is_join_request(), *c.host_accepts);
      if (*c.host_accepts) {
        EXPECT_TRUE(states_.states.empty());
        EXPECT_TRUE(ToastTexts().empty());
      } else {
        EXPECT_EQ(states_.Numbers(),
                  std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
        // The refusing host gave no message of its own, so the toast falls back on an asset text
        // with 13450, the result that opened the page.
        EXPECT_EQ(ToastTexts(), std::vector<std::string>{"asset:0x875E8BBA|code=13450"});
      }
    }
  }
}

// The session model asks for the mode here, so the page result goes back unchanged through
// kAnswerSelectJoinMode, also when it is null or lacks the type. A cancel moves the page to idle
// as well, and in no case does the view model send a mode join itself.
TEST_F(JoinModeTest, TheHostsRequestIsAnsweredWithThePageResult) {
  struct Case {
    const char* name;
    Variant result;
    bool cancelled;
  };
  const Case cases[] = {
      {"Chosen", Map({{"join_meeting_type", 1}}), false},
      {"CancelledNull", Variant(), true},
      {"CancelledMap", Map({{"closed", true}}), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Host(fm::kMeetingSessionModelId).SetAnswerValue(SessionCmd::kAnswerSelectJoinMode, Variant());
    FireToPage(fm::kMeetingSessionModelId, SessionEvent::kShowSelectJoinMode,
               Map({{"meeting_id", uint64_t{42}},
                    {"enable_select_multi", false},
                    {"disable_reason", "busy"}}));
    auto pushes = ModePushes();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].value, Map({{"meeting_id", uint64_t{42}},
                                    {"enable_select_multi", false},
                                    {"disable_reason", "busy"}}));
    Choose(c.result);
    EXPECT_EQ(Session(SessionCmd::kAnswerSelectJoinMode), std::vector<Variant>{c.result});
    EXPECT_EQ(states_.Numbers(),
              c.cancelled ? std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)}
                          : std::vector<int32_t>{});
    EXPECT_TRUE(Session(SessionCmd::kJoinMeetingWithJoinMode).empty());
  }
}

// A page that fails to open gives no result to pass on, so the view model makes its own answer:
// one map with continue_join false. The host is therefore answered here too, and the page goes to
// idle.
TEST_F(JoinModeTest, HostAskingForAModeIsAnsweredWhenThePageCannotOpen) {
  Host(fm::kMeetingSessionModelId).SetAnswerValue(SessionCmd::kAnswerSelectJoinMode, Variant());
  FireToPage(fm::kMeetingSessionModelId, SessionEvent::kShowSelectJoinMode,
             Map({{"meeting_id", uint64_t{42}}, {"enable_select_multi", true}}));
  ASSERT_TRUE(host_.navigator().FailPush(join_meeting::kSelectJoinModePageUri));
  ScriptedHost::ProcessEvents();
  EXPECT_EQ(Session(SessionCmd::kAnswerSelectJoinMode),
            std::vector<Variant>{Map({{"continue_join", false}})});
  EXPECT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
}

TEST_F(JoinModeTest, InformationThatIsNotAMapOpensNoPage) {
  FireToPage(fm::kMeetingSessionModelId, SessionEvent::kShowSelectJoinMode, Variant("x"));
  // The text 7 can be read as JSON but gives a number, so this covers information that parses and
  // still is no map.
  Host(fm::kMeetingSessionModelId)
      .Fire(SessionEvent::kJoinMeetingComplete, Map({{"result", 13450}, {"error_msg", "7"}}));
  EXPECT_TRUE(ModePushes().empty());
  EXPECT_TRUE(host_.log().Contains(1, "params is illegal"));
}

}  // namespace
}  // namespace join_view_model_test
