/*
 * Checks where the join page goes when the host routes it, either into the meeting or to a
 * webinar's warmup page. Tests fire the routing events through Route and MoveToWarmup, then
 * compare page states, navigator calls and warmup commands. Routing into the meeting is accepted
 * while a join is outstanding, so those tests call IssueJoin first, which also clears the records.
 * SetWarmup has to script the warmup answers before MoveToWarmup, because they choose between
 * opening the page, showing it again and asking the user.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/join_meeting/viewmodel/join_view_model_road_fixture.h"

namespace join_view_model_test {
namespace {

class JoinRoutingTest : public JoinRoadTest {
 protected:
  // A password meeting joined by this page, its dialog still up.
  void IssueJoin() {
    // "need_auth" makes the lookup open the password dialog, which the routing tests expect to see
    // closed later. The password text is searched for in the log by the warmup alert test.
    item_ = MeetingItem("500500500", 5005, {{"need_auth", true}});
    Find(item_);
    JoinWithPassword(ViewJoin(item_, "pw-5005"));
    // A failed assertion here leaves this helper but not the calling test, which would then go on
    // with records that were not cleared.
    ASSERT_TRUE(vm_->is_join_request());
    ClearRecords();
    // ClearRecords does not cover the warmup model.
    Host(fm::kWebinarWarmupModelId).ClearCalls();
  }
  void Route(Variant payload) {
    Host(fm::kMeetingSessionModelId).Fire(SessionEvent::kRouterToInMeeting, std::move(payload));
  }
  void MoveToWarmup(uint64_t meeting_id, const std::string& code) {
    Host(fm::kMeetingSessionModelId)
        .Fire(SessionEvent::kSelfMoveToWarmupMedia,
              Map({{"meeting_id", meeting_id}, {"meeting_code", code}}));
  }
  // The tests use three combinations: false and false for no warmup open, true and true for this
  // webinar's own, true and false for another webinar's.
  void SetWarmup(bool showing, bool same) {
    auto& warmup = Host(fm::kWebinarWarmupModelId);
    warmup.SetAnswerValue(WarmupCmd::kIsPageShowing, Variant(showing));
    warmup.SetAnswerValue(WarmupCmd::kIsSameMeeting, Variant(same));
  }
  // Keeps the order of the calls, queries included, so clear the model first when just the
  // commands after a certain step matter.
  std::vector<int32_t> WarmupCommands() {
    std::vector<int32_t> cmds;
    for (const auto& call : Host(fm::kWebinarWarmupModelId).calls()) cmds.push_back(call.cmd);
    return cmds;
  }
  std::vector<testing_support::NavigatorCall> Navigation() { return host_.navigator().calls(); }

  Variant item_;
};

// Room type 1 has a state of its own, while 0 and a missing room type both give the plain joined
// state. The event's payload has to arrive unchanged as the state's data.
TEST_F(JoinRoutingTest, TheRoomTypeChoosesTheInMeetingState) {
  struct Case {
    const char* name;
    Variant payload;
    int32_t state;
  } cases[] = {
      {"waiting room", Map({{"room_type", 1}, {"meeting_id", uint64_t{5005}}}),
       page::StateNumber(page::PageState::kJoinedRoomType1)},
      {"meeting", Map({{"room_type", 0}}), page::StateNumber(page::PageState::kJoined)},
      {"no room type", Map({}), page::StateNumber(page::PageState::kJoined)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    IssueJoin();
    ASSERT_TRUE(Dialog().GetBool("dialog_visible"));
    Route(c.payload);
    ASSERT_EQ(states_.Numbers(), std::vector<int32_t>{c.state});
    EXPECT_EQ(states_.Last()->data, c.payload);
    // The default of true makes a missing field fail, so the page must have written false
    // explicitly.
    EXPECT_FALSE(Dialog().GetBool("dialog_visible", true));
    // Ends this case's join, so that the next pass through the loop begins without a request
    // outstanding.
    Host(fm::kMeetingSessionModelId).Fire(SessionEvent::kJoinMeetingComplete, Map({{"result", 0}}));
  }
}

TEST_F(JoinRoutingTest, RoutingNeedsTheJoinStillOutstanding) {
  IssueJoin();
  // The host's order for a join that reaches the meeting is 17, then 1; the other order
  // finds the request already answered.
  Host(fm::kMeetingSessionModelId).Fire(SessionEvent::kJoinMeetingComplete, Map({{"result", 0}}));
  // The completion above has already ended the request, so this event changes no state and leaves
  // just a debug line showing the flag as 0.
  Route(Map({{"room_type", 0}}));
  EXPECT_TRUE(states_.Numbers().empty());
  EXPECT_TRUE(host_.log().Contains(base::log::kLevelDebug, "is_join_request_ 0"));
}

// The lookup opened the dialog but no join was sent, so a routing event must neither move the page
// nor take the dialog away from the user.
TEST_F(JoinRoutingTest, RoutingLeavesTheDialogOfAJoinNotIssued) {
  item_ = MeetingItem("500500501", 5006, {{"need_auth", true}});
  Find(item_);
  ASSERT_TRUE(Dialog().GetBool("dialog_visible"));
  ClearRecords();
  Route(Map({{"room_type", 0}}));
  EXPECT_TRUE(states_.Numbers().empty());
  EXPECT_TRUE(Dialog().GetBool("dialog_visible"));
}

TEST_F(JoinRoutingTest, GoInMeetingPushesTheInMeetingPageWithTheSwitchFlag) {
  Handle(page::kActionGoInMeeting,
         Map({{"meeting_code", "500500500"}, {"from_where", "orvane://page/premeeting/join"}}));
  auto pushes = host_.navigator().CallsOf("Push");
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].uri, "orvane://page/inmeeting");
  EXPECT_EQ(pushes[0].stack, framework::kPageStackOwn);
  EXPECT_EQ(pushes[0].value.GetString("meeting_code"), "500500500");
  EXPECT_EQ(pushes[0].value.GetString("from_where"), "orvane://page/premeeting/join");
  // Checks that the flag is present, not which value it has.
  EXPECT_TRUE(pushes[0].value.HasKey("from_native"));
}

// The event's meeting id replaces the one stored by the join, so 5005 becomes 7007, while the
// nickname "Alex" from the press is kept. Both the warmup model and the pushed page must receive
// the new id.
TEST_F(JoinRoutingTest, AWebinarWithoutAnOpenWarmupGoesToItsWarmup) {
  IssueJoin();
  SetWarmup(false, false);
  MoveToWarmup(7007, "700700700");
  EXPECT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kToWarmup)});
  EXPECT_EQ(vm_->join_params().GetUint64("meeting_id"), 7007u);
  auto joins = Host(fm::kWebinarWarmupModelId).CallsOf(WarmupCmd::kSetJoinParams);
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0].input.GetUint64("meeting_id"), 7007u);
  auto pushes = host_.navigator().CallsOf("Push");
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].uri, join_meeting::kWarmupMediaPageUri);
  EXPECT_EQ(pushes[0].value.GetUint64("meeting_id"), 7007u);
  EXPECT_EQ(pushes[0].value.GetString("meeting_code"), "700700700");
  EXPECT_EQ(pushes[0].value.GetString("nickname"), "Alex");
  EXPECT_FALSE(Dialog().GetBool("dialog_visible", true));
  // The shown command belongs to a warmup page that is already open, and here none is.
  EXPECT_EQ(Host(fm::kWebinarWarmupModelId).CallCount(WarmupCmd::kPageShown), 0u);
}

// No join is issued here, so unlike routing into the meeting this move does not depend on an
// outstanding request. The open page keeps its join parameters: it is told it is shown, and its
// address is pushed again.
TEST_F(JoinRoutingTest, TheSameWebinarsWarmupIsShownAgain) {
  SetWarmup(true, true);
  MoveToWarmup(7007, "700700700");
  EXPECT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kToWarmup)});
  EXPECT_EQ(Host(fm::kWebinarWarmupModelId).CallCount(WarmupCmd::kSetJoinParams), 0u);
  EXPECT_EQ(Host(fm::kWebinarWarmupModelId).CallCount(WarmupCmd::kPageShown), 1u);
  auto pushes = host_.navigator().CallsOf("Push");
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].uri, join_meeting::kWarmupMediaPageUri);
}

TEST_F(JoinRoutingTest, AnotherWebinarsWarmupAsksFirst) {
  for (int32_t button : {framework::kAlertButtonPositive, framework::kAlertButtonNegative}) {
    SCOPED_TRACE(button);
    // Issuing the join again also clears the states and navigator calls left by the previous
    // button's pass.
    IssueJoin();
    SetWarmup(true, false);
    MoveToWarmup(8008, "800800800");
    auto* alert = host_.presenter().LastAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->options.title, Loc(0x645A07FD));
    EXPECT_EQ(alert->options.content, " ");
    EXPECT_EQ(alert->options.type, 2);
    EXPECT_EQ(alert->options.positive_text, Loc(0xFBB7BF59));
    EXPECT_EQ(alert->options.negative_text, Loc(0x833B933A));
    // Nothing is closed or sent before the answer.
    EXPECT_TRUE(Navigation().empty());
    EXPECT_TRUE(states_.Numbers().empty());
    // Removes the queries made while deciding to ask, so the list compared below holds just what
    // the answer caused.
    Host(fm::kWebinarWarmupModelId).ClearCalls();

    host_.presenter().PressLast(button);
    if (button == framework::kAlertButtonPositive) {
      // The order is part of the check: the parameters must be in place before the page is told it
      // is shown.
      EXPECT_EQ(WarmupCommands(),
                (std::vector<int32_t>{WarmupCmd::kSetJoinParams, WarmupCmd::kSetPageParams,
                                      WarmupCmd::kPageShown}));
      EXPECT_EQ(states_.Numbers(),
                std::vector<int32_t>{page::StateNumber(page::PageState::kToWarmup)});
      auto calls = Navigation();
      ASSERT_EQ(calls.size(), 2u);
      // The other webinar's warmup page is closed before the new one is pushed; both steps use the
      // same page address, so the reverse order could hit the new page.
      EXPECT_EQ(calls[0].operation, "PopOther");
      EXPECT_EQ(calls[0].uri, join_meeting::kWarmupMediaPageUri);
      EXPECT_EQ(calls[1].operation, "Push");
      EXPECT_EQ(calls[1].value.GetUint64("meeting_id"), 8008u);
      // The confirm log names the meeting only.
      for (const auto& record : host_.log().records()) {
        EXPECT_EQ(record.text.find("pw-5005"), std::string::npos) << record.text;
        EXPECT_EQ(record.text.find("Alex"), std::string::npos) << record.text;
      }
    } else {
      // Declining sends no warmup command and leaves navigation alone, and the page goes back to
      // idle.
      EXPECT_TRUE(WarmupCommands().empty());
      EXPECT_TRUE(Navigation().empty());
      EXPECT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
    }
  }
}

// A null answer to the showing query counts as false. The page then takes the same path as with no
// warmup open, sending the join parameters without an alert.
TEST_F(JoinRoutingTest, AnEmptyWarmupAnswerMeansNoneOpen) {
  Host(fm::kWebinarWarmupModelId).SetAnswerValue(WarmupCmd::kIsPageShowing, Variant());
  MoveToWarmup(9009, "900900900");
  EXPECT_EQ(Host(fm::kWebinarWarmupModelId).CallCount(WarmupCmd::kSetJoinParams), 1u);
  EXPECT_TRUE(host_.presenter().alerts().empty());
}

}  // namespace
}  // namespace join_view_model_test
