/*
 * Drives the join page's view model through looking up a meeting code against a scripted host, and
 * checks the commands sent, the page states, toasts and alerts shown, and the join parameters
 * kept. A Join press asks the pre-meeting model whether a lookup is running, cancels the old one
 * and starts a new one; the result arrives later as an event that the tests fire themselves. The
 * first fixture scripts the host's replies before attaching and then clears what attaching
 * recorded, so a test sees only its own effects. The second leaves attaching to its tests, because
 * the brief lookup it covers is started by attaching and depends on sign-in and history set
 * beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/join_meeting/viewmodel/join_view_model_fixture.h"
#include "orvane_common/utils/meeting_code.h"

namespace join_view_model_test {
namespace {

// State 2 is the default because the view model lets such a meeting through to kMeetingChecked.
// The item has no pmi_code and no lock_meeting; tests that need them set them on the result.
Variant Item(const std::string& code, uint64_t meeting_id, int32_t state = 2) {
  return Map({{"meeting_code", code},
              {"meeting_id", meeting_id},
              {"state", state},
              {"creator_uid", "creator-" + code},
              {"multi_join_info", Map({{"support_multi_join", true}})},
              {"is_join_with_other_instance", true}});
}

// Carries no call_id, so the view model can match such an answer only by its code. Tests about
// call ids add the key themselves.
Variant Found(const Variant& item) { return Map({{"result", 0}, {"meeting_item", item}}); }

// A null error_msg leaves the key out, while an empty string sets it to an empty text, so both
// forms of "no host text" can be tested. The item still names the code, which lets the failure be
// matched to the lookup that asked for it.
Variant Failed(int32_t result, const std::string& code, const char* error_msg = nullptr) {
  Variant answer = Map({{"result", result}, {"meeting_item", Map({{"meeting_code", code}})}});
  if (error_msg) answer.Set("error_msg", error_msg);
  return answer;
}

class JoinViewModelLookupTest : public JoinViewModelTest {
 protected:
  void SetUp() override {
    JoinViewModelTest::SetUp();
    auto& pre_meeting = Host(fm::kPreMeetingModelId);
    // The lambda reads in_flight_ when the command arrives, so a test can flip the flag between
    // two presses without scripting the answer again.
    pre_meeting.SetAnswer(PreMeetingCmd::kIsQueryingMeetingItem,
                          [this](const Variant&, Variant* out) {
                            if (out) *out = Map({{"result", in_flight_}});
                            return true;
                          });
    pre_meeting.SetAnswer(PreMeetingCmd::kQueryMeetingItemByCode,
                          [this](const Variant&, Variant* out) {
                            // Ids count up from 1 with each lookup, and tests rely on that: the
                            // third press in a test is call 3.
                            if (out) *out = Map({{"call_id", next_call_id_++}, {"result", 0}});
                            return true;
                          });
    Attach();
    // Attaching may itself send commands and push states, so all three records are emptied after
    // it. Without this the exact command and state lists below would include them.
    pre_meeting.ClearCalls();
    states_.states.clear();
    host_.presenter().Clear();
  }

  // The Join press of the page with |code| as typed.
  void Join(const std::string& code) {
    // Goes in as the page's own action, so blank removal and the running-lookup check are
    // exercised as well.
    Handle(page::kActionJoinMeeting,
           Map({{"meeting_code", code}, {"nickname", "Alex"}, {"mic_on", true}}));
  }
  // Returns the payload as delivered, which lets a test compare it with what was sent and notice a
  // handler that changed it.
  Variant Answer(Variant payload) {
    return FireToPage(fm::kPreMeetingModelId, PreMeetingEvent::kQueryMeetingItemByCodeComplete,
                      std::move(payload));
  }
  // Keeps the order of sending, so a test can prove that the cancel goes out before the new query.
  std::vector<int32_t> PreMeetingCommands() {
    std::vector<int32_t> commands;
    for (const auto& call : Host(fm::kPreMeetingModelId).calls()) commands.push_back(call.cmd);
    return commands;
  }
  // Counts full lookups only; brief ones use another command and do not appear here.
  std::vector<std::string> LookedUpCodes() {
    std::vector<std::string> codes;
    for (const auto& call :
         Host(fm::kPreMeetingModelId).CallsOf(PreMeetingCmd::kQueryMeetingItemByCode)) {
      codes.push_back(call.input.GetString("meeting_code"));
    }
    return codes;
  }

  // What the scripted host replies when asked whether a lookup is still running. SetUp does not
  // reset it, nor the id below.
  bool in_flight_ = false;
  uint64_t next_call_id_ = 1;
};

TEST_F(JoinViewModelLookupTest, JoinPressLooksTheCodeUpWithoutBlanks) {
  Join("100 100 100");
  EXPECT_EQ(PreMeetingCommands(), (std::vector<int32_t>{PreMeetingCmd::kIsQueryingMeetingItem,
                                                        PreMeetingCmd::kCancelQueryMeetingItem,
                                                        PreMeetingCmd::kQueryMeetingItemByCode}));
  const auto& calls = Host(fm::kPreMeetingModelId).calls();
  for (const auto& call : calls) {
    EXPECT_TRUE(call.p2p);
    EXPECT_EQ(call.caller, static_cast<framework::SubscriberId>(vm_.get()));
  }
  // No lookup has been started yet, so both the question and the cancel name call 0. The cancel is
  // sent even though the host reports nothing running.
  EXPECT_EQ(calls[0].input, Map({{"call_id", uint64_t{0}}}));
  EXPECT_EQ(calls[1].input, Map({{"call_id", uint64_t{0}}}));
  const Variant& query = calls[2].input;
  EXPECT_EQ(query.GetString("meeting_code"), "100100100");
  // The kind is checked apart from the number, so a change of integer type in the command is
  // noticed even when the value stays the same.
  EXPECT_EQ(query.Get("purpose_type").kind(), Variant::Kind::kInt32);
  EXPECT_EQ(query.GetInt32("purpose_type"), 2);
  EXPECT_EQ(query.Get("query_flags").kind(), Variant::Kind::kUint64);
  EXPECT_EQ(query.GetUint64("query_flags"), 21u);
  EXPECT_EQ(host_.analytics().Count("join_view_query_meeting_info"), 1u);
  EXPECT_TRUE(states_.states.empty()) << "the answer comes later";
}

TEST_F(JoinViewModelLookupTest, TheSameCodeInFlightSendsNothingMore) {
  Join("100100100");
  // Set only after the first press, so that press starts call 1 normally and the second one finds
  // it running.
  in_flight_ = true;
  Host(fm::kPreMeetingModelId).ClearCalls();
  Join("100100100");
  EXPECT_EQ(PreMeetingCommands(), std::vector<int32_t>{PreMeetingCmd::kIsQueryingMeetingItem});
  // The question names call 1, the id the first press received. Since that call is running and the
  // code is the same, neither a cancel nor a query follows.
  EXPECT_EQ(Host(fm::kPreMeetingModelId).calls()[0].input.GetUint64("call_id"), 1u);
  EXPECT_TRUE(states_.states.empty());
  EXPECT_TRUE(host_.log().Contains("querying code is equal to query code, just return"));
}

TEST_F(JoinViewModelLookupTest, ANewCodeCancelsTheOlderCallFirst) {
  Join("100100100");
  in_flight_ = true;
  Host(fm::kPreMeetingModelId).ClearCalls();
  Join("200200200");
  EXPECT_EQ(PreMeetingCommands(), (std::vector<int32_t>{PreMeetingCmd::kIsQueryingMeetingItem,
                                                        PreMeetingCmd::kCancelQueryMeetingItem,
                                                        PreMeetingCmd::kQueryMeetingItemByCode}));
  // The cancel must carry the older call's id, 1, and not the id the new lookup is about to get.
  EXPECT_EQ(Host(fm::kPreMeetingModelId).CallsOf(PreMeetingCmd::kCancelQueryMeetingItem)[0].input,
            Map({{"call_id", uint64_t{1}}}));
  EXPECT_EQ(LookedUpCodes(), std::vector<std::string>{"200200200"});
  EXPECT_EQ(vm_->querying_code(), "200200200");
  EXPECT_TRUE(host_.log().Contains("cancel query old code: 100100100"));
}

// Here the command itself fails, so the state and toast appear during the press with no completion
// event. A non-empty host text wins; without one the result picks the text, and an unlisted code
// such as 77 gets a general text with "|err_code=77" added. An empty host text with result 3 gives
// a text without that suffix.
TEST_F(JoinViewModelLookupTest, ARefusedLookupIsAStateTwoWithItsText) {
  struct Case {
    const char* name;
    Variant output;
    std::string text;
  };
  const Case cases[] = {
      {"host text", Map({{"call_id", uint64_t{9}}, {"result", 3}, {"error_msg", "offline"}}),
       "offline"},
      {"known code", Map({{"call_id", uint64_t{9}}, {"result", 5005}}), Loc(0x7FA3C97F)},
      {"network code", Map({{"call_id", uint64_t{9}}, {"result", 5024}}), Loc(0xCCF7AAD3)},
      {"other code", Map({{"call_id", uint64_t{9}}, {"result", 77}}),
       Loc(0x20BD6FB0) + "|err_code=77"},
      {"empty host text", Map({{"call_id", uint64_t{9}}, {"result", 3}, {"error_msg", ""}}),
       Loc(0x1A8EFF01)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    states_.states.clear();
    host_.presenter().Clear();
    Host(fm::kPreMeetingModelId)
        .SetAnswerValue(PreMeetingCmd::kQueryMeetingItemByCode, c.output, false);
    // Each case asks for a different code, so none repeats the code of the case before.
    Join(std::string("1000") + c.name);
    ASSERT_EQ(states_.Numbers(),
              std::vector<int32_t>{page::StateNumber(page::PageState::kQueryFailed)});
    EXPECT_EQ(states_.Last()->data.GetString("error_msg"), c.text);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0].text, c.text);
  }
}

// A reply that succeeds without a call_id does not stop the lookup. The id is taken as 0, which
// shows when the next press cancels call 0.
TEST_F(JoinViewModelLookupTest, AnAnswerWithoutCallIdIsLoggedAndCountsAsCallZero) {
  Host(fm::kPreMeetingModelId)
      .SetAnswerValue(PreMeetingCmd::kQueryMeetingItemByCode, Map({{"result", 0}}), true);
  Join("100100100");
  EXPECT_TRUE(host_.log().Contains(1, "must be has key call_id"));
  in_flight_ = true;
  Host(fm::kPreMeetingModelId).ClearCalls();
  Join("200200200");
  EXPECT_EQ(Host(fm::kPreMeetingModelId).CallsOf(PreMeetingCmd::kCancelQueryMeetingItem)[0].input,
            Map({{"call_id", uint64_t{0}}}));
}

TEST_F(JoinViewModelLookupTest, AnswersAreMatchedByCodeOrPmiCode) {
  struct Case {
    const char* name;
    std::string asked;
    Variant item;
    bool accepted;
  };
  // The meeting's own code differs from the one asked for; only pmi_code equals it. The case
  // therefore passes only if the second code is compared too.
  Variant by_pmi = Item("555000555", 55);
  by_pmi.Set("pmi_code", "8881234567");
  const Case cases[] = {
      {"meeting code", "100100100", Item("100100100", 1001), true},
      {"pmi code", "8881234567", by_pmi, true},
      {"neither", "300300300", Item("100100100", 1001), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh view model, or the parameters stored by an accepted case would still
    // be there when the "neither" case checks that they are absent. gtest has already run SetUp
    // before the body and runs TearDown after it, so tearing down first keeps the pairs balanced.
    JoinViewModelTest::TearDown();
    SetUp();
    Join(c.asked);
    Answer(Found(c.item));
    // The completion is reported to analytics before acceptance matters: the mismatched answer is
    // counted too, with the host's result "0".
    EXPECT_EQ(host_.analytics().events().back().name, "join_view_query_meeting_info_complete");
    EXPECT_EQ(host_.analytics().events().back().properties.at("result"), "0");
    ASSERT_NE(states_.Last(), nullptr);
    if (c.accepted) {
      EXPECT_EQ(states_.Last()->state, page::StateNumber(page::PageState::kMeetingChecked));
      EXPECT_EQ(states_.Last()->data.Get("meeting_item"), c.item);
      const Variant& params = vm_->join_params();
      EXPECT_EQ(params.Get("meeting_id"), Variant(c.item.GetUint64("meeting_id")));
      EXPECT_EQ(params.GetString("pmi_code"), c.item.GetString("pmi_code"));
      EXPECT_EQ(params.Get("multi_join_info"), c.item.Get("multi_join_info"));
      EXPECT_TRUE(params.GetBool("is_join_with_other_instance"));
      EXPECT_TRUE(params.Get("auto_remember_password").IsMap());
      ASSERT_NE(vm_->cached_query_meeting_response(), nullptr);
      EXPECT_EQ(*vm_->cached_query_meeting_response(), Found(c.item));
      // The code stored is the meeting's own, not the one typed: asking for 8881234567 stores
      // 555000555.
      EXPECT_EQ(vm_->response_meeting_code(), c.item.GetString("meeting_code"));
      EXPECT_EQ(vm_->join_limit_alert_manager()->joining_meeting_info(), c.item);
    } else {
      // A mismatch tells the page that the query failed, but leaves the parameters, the cached
      // response and the alert manager untouched.
      EXPECT_EQ(states_.Numbers(),
                std::vector<int32_t>{page::StateNumber(page::PageState::kQueryFailed)});
      EXPECT_EQ(states_.Last()->data.GetString("error_msg"), Asset(0x49F8C7D8));
      EXPECT_FALSE(vm_->join_params().HasKey("meeting_id"));
      EXPECT_FALSE(vm_->join_params().HasKey("pmi_code"));
      EXPECT_EQ(vm_->cached_query_meeting_response(), nullptr);
      EXPECT_TRUE(vm_->join_limit_alert_manager()->joining_meeting_info().IsNull());
      EXPECT_TRUE(host_.log().Contains(3, "not equal to response meeting code, just return"));
    }
  }
}

TEST_F(JoinViewModelLookupTest, AStaleAnswerDoesNotReplaceTheMeetingAJoinUses) {
  Join("100100100");
  in_flight_ = true;
  Join("200200200");  // cancels the first lookup
  Answer(Found(Item("200200200", 2002)));
  // The second lookup's answer has filled these by now, so they are the baseline that the late
  // answer must not change.
  Variant recorded = vm_->join_params();
  Variant cached = *vm_->cached_query_meeting_response();
  states_.states.clear();

  // The cancelled lookup's answer still arrives.
  Variant payload = Found(Item("100100100", 1001));
  Variant delivered = Answer(payload);
  // This answer has no call id, so it is judged by its code: 100100100 is not the 200200200 last
  // asked for. It still pushes a failed state, yet the stored meeting stays 2002.
  EXPECT_EQ(states_.Numbers(),
            std::vector<int32_t>{page::StateNumber(page::PageState::kQueryFailed)});
  EXPECT_EQ(vm_->join_params(), recorded);
  EXPECT_EQ(vm_->join_params().GetUint64("meeting_id"), 2002u);
  EXPECT_EQ(*vm_->cached_query_meeting_response(), cached);
  EXPECT_EQ(vm_->response_meeting_code(), "200200200");
  EXPECT_EQ(vm_->join_limit_alert_manager()->joining_meeting_info().GetString("meeting_code"),
            "200200200");
  // The host's own payload is left as the host sent it.
  EXPECT_EQ(delivered, payload);
}

// Mend: an answer naming another call is an older lookup's, even for the code asked; only the
// call under way (or an answer without a call id) is taken.
TEST_F(JoinViewModelLookupTest, AnAnswerOfAnotherCallIsIgnored) {
  Join("100100100");  // call 1
  in_flight_ = true;
  Join("200200200");  // call 2
  // The code under way is 200200200, so asking for the first code again counts as a new lookup.
  // Calls 1 and 3 now share a code, and only the id can tell their answers apart.
  Join("100100100");  // call 3
  states_.states.clear();
  // Two older ids, the right number as a string, and a negative number. Each is refused although
  // the code matches.
  for (const Variant& other :
       {Variant(uint64_t{1}), Variant(uint64_t{2}), Variant("3"), Variant(int64_t{-3})}) {
    SCOPED_TRACE(other.ToLogString());
    host_.log().Clear();
    Variant answer = Found(Item("100100100", 1001));
    answer.Set("call_id", other);
    Answer(answer);
    // Unlike an answer with the wrong code, one with the wrong call id pushes no state at all, so
    // the page goes on waiting for call 3.
    EXPECT_TRUE(states_.states.empty());
    EXPECT_EQ(vm_->cached_query_meeting_response(), nullptr);
    EXPECT_FALSE(vm_->join_params().HasKey("meeting_id"));
    EXPECT_TRUE(host_.log().Contains(3, "querying call 3, ignore"));
  }
  Variant answer = Found(Item("100100100", 1001));
  // A plain int here, while the lookup handed out a uint64_t: ids are matched by value across
  // integer types.
  answer.Set("call_id", 3);
  Answer(answer);
  EXPECT_EQ(states_.Numbers(),
            std::vector<int32_t>{page::StateNumber(page::PageState::kMeetingChecked)});
}

// The cases pin which text wins. Result 1 shows the host's text, 9001 replaces it with a fixed one
// even though the host sent one, and 5021 with an empty text falls back to its own. Result 7 is
// the one case where the page stays in the failed state instead of going back to idle.
TEST_F(JoinViewModelLookupTest, FailedLookupsBecomeTextsAndStates) {
  struct Case {
    int32_t result;
    const char* host_text;
    std::string text;
    bool back_to_idle;
  };
  const Case cases[] = {
      {1, "meeting not found", "meeting not found", true},
      {9001, "host text", Asset(0x49F8C7D8), true},
      {9003, nullptr, Asset(0x49F8C7D8), true},
      {5005, nullptr, Loc(0x7FA3C97F), true},
      {5021, "", Loc(0x1719C342), true},
      {7, nullptr, Loc(0x4E79DB26), false},
      {5002, "signed out", "signed out", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    states_.states.clear();
    host_.presenter().Clear();
    Join("100100100");
    Variant payload = Failed(c.result, "100100100", c.host_text);
    Variant delivered = Answer(payload);
    // The order matters: the failure with its text comes first, and idle follows as a second
    // state.
    std::vector<int32_t> expected{page::StateNumber(page::PageState::kJoinFailed)};
    if (c.back_to_idle) expected.push_back(page::StateNumber(page::PageState::kIdle));
    EXPECT_EQ(states_.Numbers(), expected);
    // Read from the first state, because the last one may be the idle state that follows it.
    EXPECT_EQ(states_.states[0].data.GetString("error_msg"), c.text);
    EXPECT_EQ(states_.states[0].data.GetInt32("result"), c.result);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0].text, c.text);
    EXPECT_EQ(delivered, payload);
  }
}

// While signed out, result 5002 makes the view model keep the lookup's parameters and repeat it
// when authorization is announced.
TEST_F(JoinViewModelLookupTest, ASignedOutFailureIsLookedUpAgainOnceAuthorized) {
  SetAuthenticated(false);
  Join("100100100");
  Answer(Failed(5002, "100100100"));
  EXPECT_TRUE(host_.log().Contains("not Authed, save param for requery, meeting code:100100100"));
  Host(fm::kPreMeetingModelId).ClearCalls();
  states_.states.clear();

  SetAuthenticated(true);
  orvane::NotifyAuthorizeStateChanged(Map({{"auth_state", 2}}));
  EXPECT_EQ(LookedUpCodes(), std::vector<std::string>{"100100100"});
  // The repeated lookup takes the place of the reset to idle that an authorization otherwise
  // causes.
  EXPECT_TRUE(states_.states.empty());

  // Nothing is left to repeat: a later authorization only resets the page.
  orvane::NotifyAuthorizeStateChanged(Map({{"auth_state", 2}}));
  // The calls were not cleared in between, so a count of 1 is the earlier repeat and shows that
  // nothing was added.
  EXPECT_EQ(LookedUpCodes().size(), 1u);
  EXPECT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
}

TEST_F(JoinViewModelLookupTest, ASignedInFailureOrANewCodeIsNotLookedUpAgain) {
  // Signed in: nothing is saved.
  Join("100100100");
  Answer(Failed(5002, "100100100"));
  Host(fm::kPreMeetingModelId).ClearCalls();
  orvane::NotifyAuthorizeStateChanged(Map({{"auth_state", 2}}));
  EXPECT_TRUE(LookedUpCodes().empty());

  // Signed out, but the user looks another code up before authorizing.
  SetAuthenticated(false);
  Join("100100100");
  Answer(Failed(5002, "100100100"));
  // Pressing Join with another code drops the saved lookup; otherwise authorizing would bring back
  // 100100100 over the user's newer choice.
  Join("200200200");
  // Cleared after the press, so any lookup recorded from here on would come from the
  // authorization.
  Host(fm::kPreMeetingModelId).ClearCalls();
  orvane::NotifyAuthorizeStateChanged(Map({{"auth_state", 2}}));
  EXPECT_TRUE(LookedUpCodes().empty());
}

// States 2 and 5 go on to kMeetingChecked, while 1, 3 and 7 fail with their own texts and close
// the password dialog. A locked meeting pushes no state and shows an alert instead; that case also
// uses state 2, so the lock alone makes the difference.
TEST_F(JoinViewModelLookupTest, TheMeetingStateDecidesWhatFollows) {
  struct Case {
    const char* name;
    int32_t meeting_state;
    bool locked;
    int32_t page_state;  // 0: none pushed
    std::string text;
    // True when the view model must push the password dialog's property with the dialog hidden;
    // false when it must not touch that property.
    bool dialog_closed;
  };
  const Case cases[] = {
      {"state 1", 1, false, page::StateNumber(page::PageState::kQueryFailed), Loc(0xA9AB4A9C),
       true},
      {"state 3", 3, false, page::StateNumber(page::PageState::kJoinFailed), Loc(0xDAE59E96), true},
      {"state 7", 7, false, page::StateNumber(page::PageState::kJoinFailed), Asset(0x49F8C7D8),
       true},
      {"state 5", 5, false, page::StateNumber(page::PageState::kMeetingChecked), "", false},
      {"state 2", 2, false, page::StateNumber(page::PageState::kMeetingChecked), "", false},
      {"locked", 2, true, 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JoinViewModelTest::TearDown();
    SetUp();
    Join("100100100");
    Variant item = Item("100100100", 1001, c.meeting_state);
    item.Set("lock_meeting", c.locked);
    Answer(Found(item));
    if (c.page_state == 0) {
      EXPECT_TRUE(states_.states.empty());
    } else {
      ASSERT_EQ(states_.states.size(), 1u);
      EXPECT_EQ(states_.Last()->state, c.page_state);
      EXPECT_EQ(states_.Last()->data.GetString("error_msg"), c.text);
      // Of these cases only state 7 leaves the button enabled after its failure.
      EXPECT_EQ(states_.Last()->data.GetBool("btn_enable"), c.meeting_state == 7);
    }
    const Variant* dialog = Prop(page::kPropPasswordDialog);
    if (c.dialog_closed) {
      ASSERT_NE(dialog, nullptr);
      // The default of true makes a missing key fail the check, so the property has to say false
      // explicitly.
      EXPECT_FALSE(dialog->GetBool("dialog_visible", true));
    } else {
      EXPECT_EQ(dialog, nullptr);
    }
    auto alerts = host_.presenter().OpenAlerts();
    ASSERT_EQ(alerts.size(), c.locked ? 1u : 0u);
    if (c.locked) {
      EXPECT_EQ(alerts[0].options.title, Loc(0x7205D07B));
      EXPECT_EQ(alerts[0].options.content, Asset(0x8E754A8F));
      EXPECT_EQ(alerts[0].options.positive_text, Loc(0xB71647D3));
      EXPECT_TRUE(alerts[0].options.negative_text.empty());
      // The single button only closes the alert; no page state follows from it.
      host_.presenter().PressLast(framework::kAlertButtonPositive);
      EXPECT_TRUE(host_.presenter().OpenAlerts().empty());
      EXPECT_TRUE(states_.states.empty());
    }
  }
}

TEST_F(JoinViewModelLookupTest, ALimitAlertOnAClickedJoinStopsTheRoadOnce) {
  // Stays on for both answers, so the second can reach kMeetingChecked only if the limit check is
  // not asked again.
  orvane_common::utils::join::SetMeetingItemLimitClaimsJoin(true);
  // The count belongs to a free function and not to the view model, so the test compares against a
  // starting value instead of assuming zero.
  int asked_before = orvane_common::utils::join::PreCheckMeetingItemLimitCount();
  Join("100100100");
  Answer(Found(Item("100100100", 1001)));
  EXPECT_EQ(orvane_common::utils::join::PreCheckMeetingItemLimitCount(), asked_before + 1);
  // The limit check has claimed the join, so the road ends here although the meeting was found.
  EXPECT_TRUE(states_.states.empty());
  // The click was used up: a later answer for the code goes on without asking again.
  Answer(Found(Item("100100100", 1001)));
  EXPECT_EQ(orvane_common::utils::join::PreCheckMeetingItemLimitCount(), asked_before + 1);
  EXPECT_EQ(states_.Numbers(),
            std::vector<int32_t>{page::StateNumber(page::PageState::kMeetingChecked)});
}

TEST_F(JoinViewModelLookupTest, TheRememberedPasswordComesWithTheFoundMeeting) {
  // Stored under the meeting id, not the code. It has to equal the id in the answer, 1001, for the
  // password to be found.
  orvane_common::utils::RememberMeetingPassword(1001, "2468");
  Join("100100100");
  Answer(Found(Item("100100100", 1001)));
  const Variant& entry = vm_->join_params().Get("auto_remember_password");
  EXPECT_EQ(entry.GetString("password"), "2468");
  EXPECT_TRUE(entry.GetBool("auto_remember_password_check"));
  // The inner key has the same name as the map that holds it, but its value is a number.
  EXPECT_EQ(entry.GetUint32("auto_remember_password"), 1u);
  // Read with a default of true, so the key must be present and false.
  EXPECT_FALSE(entry.GetBool("show_disable_toast", true));
}

// Does not attach in SetUp: sign-in state and history have to be in place first, because attaching
// decides from them whether to send a brief lookup.
class JoinViewModelBriefLookupTest : public JoinViewModelTest {
 protected:
  // The mask bits default to 0; a test passes the flag when it expects a masked form of the code.
  Variant BriefAnswer(int32_t result, int32_t state, const std::string& code, uint32_t mask = 0) {
    return FireToPage(fm::kPreMeetingModelId, PreMeetingEvent::kQueryBriefMeetingItemByCodeComplete,
                      Map({{"result", result},
                           {"meeting_item", Map({{"state", state},
                                                 {"meeting_code", code},
                                                 {"bit_mask_meeting_info_mask_flag", mask}})}}));
  }
};

// Only the first history code is used, and only when signed in. Spaces and tabs are removed before
// the code is judged, so " 100 100\t100 " is asked for as "100100100", while a code of blanks
// alone sends nothing.
TEST_F(JoinViewModelBriefLookupTest, AttachLooksTheFirstHistoryCodeUp) {
  struct Case {
    const char* name;
    bool authenticated;
    std::vector<std::string> history;
    const char* looked_up;  // null: no brief lookup
  };
  const Case cases[] = {
      {"signed out", false, {"100100100"}, nullptr},
      {"empty history", true, {}, nullptr},
      {"blank code", true, {"  "}, nullptr},
      {"spaces removed", true, {" 100 100\t100 ", "200200200"}, "100100100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JoinViewModelTest::TearDown();
    JoinViewModelTest::SetUp();
    Host(fm::kPreMeetingModelId).ClearCalls();
    SetAuthenticated(c.authenticated);
    SetHistory(c.history);
    Attach();
    auto briefs = Host(fm::kPreMeetingModelId).CallsOf(PreMeetingCmd::kQueryBriefMeetingItemByCode);
    ASSERT_EQ(briefs.size(), c.looked_up ? 1u : 0u);
    if (c.looked_up) {
      EXPECT_TRUE(briefs[0].p2p);
      // The brief lookup's input is the bare code string, not a map like that of the full lookup.
      EXPECT_EQ(briefs[0].input, Variant(c.looked_up));
      EXPECT_EQ(host_.analytics().Count("join_view_query_brief_meeting_info"), 1u);
    }
  }
}

TEST_F(JoinViewModelBriefLookupTest, AnOngoingMeetingFillsTheCodeField) {
  SetHistory({"100100100"});
  Attach();
  BriefAnswer(0, 2, "100100100", orvane_common::utils::kMeetingCodeMaskFlag);
  ASSERT_NE(Prop(page::kPropMeetingCodeField), nullptr);
  // The full code is kept next to its display form. With the mask flag set, 100100100 is shown in
  // groups of three with the middle group hidden.
  EXPECT_EQ(*Prop(page::kPropMeetingCodeField),
            Map({{"meeting_code", "100100100"}, {"meeting_code_by_mask", "100 *** 100"}}));
  EXPECT_EQ(*Prop(page::kPropSelectAllCode), Variant(true));
  EXPECT_EQ(host_.analytics().events().back().properties.at("result"), "0");
}

// Each case breaks one condition for filling the field: the result must be 0, the state 2, the
// brief lookup still outstanding, and no lookup started by the user in the meantime.
TEST_F(JoinViewModelBriefLookupTest, OtherAnswersLeaveTheCodeFieldAlone) {
  struct Case {
    const char* name;
    int32_t result;
    int32_t state;
    bool answered_before;  // a first answer already used the outstanding brief lookup
    bool lookup_started;   // the user pressed Join before the answer
  };
  const Case cases[] = {
      {"not found", 1, 2, false, false},
      {"not ongoing", 0, 3, false, false},
      {"second answer", 0, 2, true, false},
      {"user lookup first", 0, 2, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JoinViewModelTest::TearDown();
    JoinViewModelTest::SetUp();
    SetHistory({"100100100"});
    Attach();
    // State 3 fills nothing itself but uses up the outstanding lookup, so the second answer is
    // ignored although it would otherwise have filled the field.
    if (c.answered_before) BriefAnswer(0, 3, "100100100");
    if (c.lookup_started) {
      // The user has already chosen 200200200, so a late brief answer must not put the history
      // code into the field.
      Handle(page::kActionJoinMeeting, Map({{"meeting_code", "200200200"}, {"nickname", "Alex"}}));
    }
    BriefAnswer(c.result, c.state, "100100100");
    EXPECT_EQ(Prop(page::kPropMeetingCodeField), nullptr);
    EXPECT_EQ(Prop(page::kPropSelectAllCode), nullptr);
  }
}

}  // namespace
}  // namespace join_view_model_test
