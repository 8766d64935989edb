/*
 * Checks how the page ends the account's other meeting and then repeats the join it had prepared.
 * DissolveCurrentMeetingAndRejoin sends the host command and remembers the meeting id; the join is
 * sent again once a completion event for that id reports success. A refused command, a cancel or
 * giving up on the retry alert returns the page to idle and forgets the id, so a late event joins
 * nothing. The fixture sends one join beforehand, because the rejoin needs its parameters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/join_meeting/viewmodel/join_view_model_road_fixture.h"

namespace join_view_model_test {
namespace {

// A join prepared and sent once; the account's other meeting is 4242.
class JoinDissolveTest : public JoinRoadTest {
 protected:
  // The records are cleared after the first join, so a command found later by JoinCommands is a
  // rejoin.
  void SetUp() override {
    JoinRoadTest::SetUp();
    Variant item = MeetingItem("700700700", 7007);
    Find(item);
    JoinWithPassword(ViewJoin(item));
    AnswerDissolve(true, 0);
    ClearRecords();
  }
  // There are two ways to fail: called false means the call itself did not succeed, while a
  // nonzero result is a refusal inside a delivered answer.
  void AnswerDissolve(bool called, int32_t result) {
    Host(fm::kMeetingSessionModelId)
        .SetAnswerValue(SessionCmd::kDissolveMeeting, Map({{"result", result}}), called);
  }
  bool Dissolve(uint64_t id) { return vm_->DissolveCurrentMeetingAndRejoin(id); }
  void Dissolved(uint64_t id, int32_t result) {
    Host(fm::kMeetingSessionModelId)
        .Fire(SessionEvent::kDissolveComplete, Map({{"meeting_id", id}, {"result", result}}));
  }
  size_t DissolveCalls() {
    return Host(fm::kMeetingSessionModelId).CallCount(SessionCmd::kDissolveMeeting);
  }
  size_t LifecycleCalls() {
    return Host(fm::kSdkLifecycleModelId).CallCount(SdkLifecycleCmd::kJoinPageDissolveDeclined);
  }
  const Variant& IdleData() {
    static const Variant idle = Map({{"result", 0}, {"error_msg", ""}});
    return idle;
  }
};

TEST_F(JoinDissolveTest, IdZeroIsRefusedWithoutACall) {
  EXPECT_FALSE(Dissolve(0));
  EXPECT_EQ(DissolveCalls(), 0u);
  EXPECT_TRUE(states_.Numbers().empty());
  // Nothing was stored: an event for id 0 stays unanswered.
  Dissolved(0, 0);
  EXPECT_TRUE(JoinCommands().empty());
}

// An accepted command changes nothing on the page yet; the event decides. Results 0 and 13651 both
// lead to a rejoin, while 1 opens the retry alert.
TEST_F(JoinDissolveTest, TheDissolveCommandThenTheEventDecide) {
  struct Case {
    const char* name;
    int32_t result;
    bool rejoins;
  } cases[] = {{"dissolved", 0, true}, {"already gone", 13651, true}, {"failed", 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Dissolve(4242));
    auto calls = Host(fm::kMeetingSessionModelId).CallsOf(SessionCmd::kDissolveMeeting);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].input, Map({{"meeting_id", uint64_t{4242}},
                                   {"delete_meeting", false},
                                   {"remove_all_users", true}}));
    EXPECT_TRUE(states_.Numbers().empty());
    Dissolved(4242, c.result);
    EXPECT_EQ(JoinCommands().size(), c.rejoins ? 1u : 0u);
    const auto* alert = host_.presenter().LastAlert();
    if (c.rejoins) {
      EXPECT_EQ(alert, nullptr);
      // The rejoin goes to 7007, the meeting prepared in SetUp, and not to the dissolved 4242.
      EXPECT_EQ(JoinCommands()[0].GetUint64("meeting_id"), 7007u);
    } else {
      ASSERT_NE(alert, nullptr);
      EXPECT_EQ(alert->options.title, Loc(page::kTextDissolveFailed));
      EXPECT_EQ(alert->options.positive_text, Loc(0xFBB7BF59));
      EXPECT_EQ(alert->options.negative_text, Loc(0x833B933A));
      host_.presenter().PressLast(framework::kAlertButtonNegative);
    }
    ClearRecords();
  }
}

// The id survives a failed event, so the positive button can send the same command for 4242 again.
// The negative button resets the page and tells the SDK lifecycle model that the dissolve was
// declined.
TEST_F(JoinDissolveTest, TheRetryAlertRepeatsOrGivesUp) {
  ASSERT_TRUE(Dissolve(4242));
  Dissolved(4242, 1);
  host_.presenter().PressLast(framework::kAlertButtonPositive);
  auto calls = Host(fm::kMeetingSessionModelId).CallsOf(SessionCmd::kDissolveMeeting);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].input.GetUint64("meeting_id"), 4242u);
  Dissolved(4242, 1);
  states_.states.clear();
  host_.presenter().PressLast(framework::kAlertButtonNegative);
  ASSERT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
  EXPECT_EQ(states_.Last()->data, IdleData());
  EXPECT_EQ(LifecycleCalls(), 1u);
  // Given up: a late event of that meeting joins nothing.
  Dissolved(4242, 0);
  EXPECT_TRUE(JoinCommands().empty());
}

// An event for 9999 neither joins nor clears the pending id, as the matching event for 4242
// afterwards still brings the rejoin.
TEST_F(JoinDissolveTest, AnotherMeetingsEventIsIgnored) {
  ASSERT_TRUE(Dissolve(4242));
  Dissolved(9999, 0);
  EXPECT_TRUE(JoinCommands().empty());
  EXPECT_TRUE(host_.presenter().alerts().empty());
  Dissolved(4242, 0);
  EXPECT_EQ(JoinCommands().size(), 1u);
}

// The first matching event uses up the pending id, so a repeated one sends no second join.
TEST_F(JoinDissolveTest, AnAnsweredDissolveIsNotAnsweredTwice) {
  ASSERT_TRUE(Dissolve(4242));
  Dissolved(4242, 0);
  Dissolved(4242, 0);
  EXPECT_EQ(JoinCommands().size(), 1u);
}

// Here the failure is known at once, so the page shows a toast instead of the retry alert. The
// second case answers result 0 and still fails, because the call's own success flag counts first.
// Dissolve returns true in both; false is the answer for id zero.
TEST_F(JoinDissolveTest, ARefusedOrFailedDissolveToastsAndResets) {
  struct Case {
    const char* name;
    bool called;
    int32_t result;
  } cases[] = {{"refused", true, 5}, {"call failed", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnswerDissolve(c.called, c.result);
    EXPECT_TRUE(Dissolve(4242));
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{Loc(page::kTextDissolveFailed)});
    ASSERT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
    EXPECT_EQ(states_.Last()->data, IdleData());
    Dissolved(4242, 0);
    EXPECT_TRUE(JoinCommands().empty());
    ClearRecords();
  }
}

TEST_F(JoinDissolveTest, CancelResetsAndTellsTheSdkWhenThere) {
  ASSERT_TRUE(Dissolve(4242));
  vm_->CancelDissolveCurrentMeetingAndQuit();
  ASSERT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
  EXPECT_EQ(states_.Last()->data, IdleData());
  EXPECT_EQ(LifecycleCalls(), 1u);
  Dissolved(4242, 0);
  EXPECT_TRUE(JoinCommands().empty());

  // Without the lifecycle model there is nobody to tell, yet the page must still return to idle.
  host_.RemoveModel(fm::kSdkLifecycleModelId);
  states_.states.clear();
  vm_->CancelDissolveCurrentMeetingAndQuit();
  EXPECT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
}

}  // namespace
}  // namespace join_view_model_test
