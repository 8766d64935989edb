// One user action, one join: the page refuses a second press or join-with-password while its
// join is under way, takes a lookup answer once, routes and re-joins at most once per join,
// cancels what is still under way when its view goes, and never stays joining.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/join_meeting/viewmodel/join_view_model_road_fixture.h"

namespace join_view_model_test {
namespace {

using Decision = orvane::ShowJoinLimitAlertManager::Decision;

class JoinOneJoinTest : public JoinRoadTest {
 protected:
  void TearDown() override {
    orvane::ShowJoinLimitAlertManager::SetHostDecision(Decision::kLetJoin);
    JoinRoadTest::TearDown();
  }
  Variant Plain(const std::string& code = "100100100", uint64_t id = 1001) {
    return MeetingItem(code, id);
  }
  Variant WithPassword() { return MeetingItem("200200200", 2002, {{"need_auth", true}}); }
  void Leave(int32_t reason) {
    Host(fm::kMeetingSessionModelId)
        .Fire(SessionEvent::kMeetingLeft, Map({{"leave_reason", reason}}));
  }
  size_t Cancels() {
    return Host(fm::kMeetingSessionModelId).CallCount(SessionCmd::kCancelJoinMeeting);
  }
  size_t CountState(page::PageState state) {
    size_t count = 0;
    for (int32_t number : states_.Numbers()) count += number == page::StateNumber(state);
    return count;
  }
};

// Mend: the view model, not the button's look, keeps a second action from a second join.
TEST_F(JoinOneJoinTest, ASecondActionWhileTheJoinIsUnderWayIsRefused) {
  const Variant item = Plain();
  Find(item);
  JoinWithPassword(ViewJoin(item));
  ASSERT_EQ(JoinCommands().size(), 1u);
  const Variant join_from = vm_->join_params().Get("join_from");
  const size_t lookups = LookupCount();

  JoinWithPassword(ViewJoin(item));
  EXPECT_TRUE(host_.log().Contains(base::log::kLevelWarning, "join with password refused"));
  Press("100100100", "Alex", {{"join_from", 7}});
  EXPECT_TRUE(host_.log().Contains(base::log::kLevelWarning, "join refused"));
  AnswerLookup(item);

  EXPECT_EQ(JoinCommands().size(), 1u);
  EXPECT_EQ(LookupCount(), lookups);
  EXPECT_EQ(vm_->join_params().Get("join_from"), join_from);

  // Once the join is answered, the next press goes through.
  JoinComplete(13444);
  Press("100100100");
  EXPECT_EQ(LookupCount(), lookups + 1);
}

// A remembered password keeps confirm enabled while its join loads: the second confirm is
// refused by the view model, not by the button.
TEST_F(JoinOneJoinTest, ARememberedPasswordsSecondConfirmSendsNoSecondJoin) {
  orvane_common::utils::RememberMeetingPassword(2002, "2468");
  const Variant item = WithPassword();
  Find(item);
  JoinWithPassword(ViewJoin(item, "2468"));
  ASSERT_TRUE(Dialog().GetBool("dialog_loading_visible"));
  EXPECT_TRUE(Dialog().GetBool("dialog_positive_enable"));
  JoinWithPassword(ViewJoin(item, "2468"));
  EXPECT_EQ(JoinCommands().size(), 1u);
  EXPECT_TRUE(host_.log().Contains(base::log::kLevelWarning, "join with password refused"));
}

// Mend: the same lookup answer delivered twice, or with no lookup under way, counts once.
TEST_F(JoinOneJoinTest, ALookupAnswerCountsOnce) {
  AnswerLookup(Plain());
  EXPECT_TRUE(states_.Numbers().empty()) << "no lookup under way";
  const Variant item = Plain();
  Find(item);
  AnswerLookup(item);
  EXPECT_EQ(CountState(page::PageState::kMeetingChecked), 1u);
  EXPECT_EQ(CountState(page::PageState::kQueryFailed), 0u);
  EXPECT_TRUE(Toasts().empty());
}

// Mend: event 17 routes once per issued join.
TEST_F(JoinOneJoinTest, TheJoinRoutesOnce) {
  const Variant item = Plain();
  Find(item);
  JoinWithPassword(ViewJoin(item));
  for (int i = 0; i < 2; ++i) {
    Host(fm::kMeetingSessionModelId).Fire(SessionEvent::kRouterToInMeeting, Map({}));
  }
  EXPECT_EQ(CountState(page::PageState::kJoined), 1u);
}

// Mend: leave reason 21 re-joins only the join under way, with what it was sent with, once.
TEST_F(JoinOneJoinTest, LeaveReason21RejoinsOnlyTheJoinUnderWayOnce) {
  const Variant first = Plain();
  Find(first);
  JoinWithPassword(ViewJoin(first, "pw1", "Ada"));
  JoinComplete(13444);
  Find(Plain("900900900", 9009));
  Leave(21);
  EXPECT_EQ(JoinCommands().size(), 1u) << "the answered join is not resumed";

  const Variant second = Plain("900900900", 9009);
  JoinWithPassword(ViewJoin(second, "pw2", "Bea"));
  ASSERT_EQ(JoinCommands().size(), 2u);
  Leave(21);
  Leave(21);
  const auto joins = JoinCommands();
  ASSERT_EQ(joins.size(), 3u);
  EXPECT_EQ(joins[2].GetUint64("meeting_id"), 9009u);
  EXPECT_EQ(joins[2].GetString("meeting_code"), "900900900");
  EXPECT_EQ(joins[2].GetString("nickname"), "Bea");
  EXPECT_EQ(joins[2].GetString("password"), "pw2");
}

// Mend: the certified-nickname origin goes with its own call only.
TEST_F(JoinOneJoinTest, TheCertifiedNicknameOriginGoesWithItsCallOnly) {
  const Variant item = Plain();
  Find(item);
  JoinWithPassword(ViewJoin(item));
  JoinComplete(13449);
  host_.presenter().PressLast(framework::kAlertButtonPositive);
  ASSERT_EQ(JoinCommands().size(), 2u);
  EXPECT_EQ(JoinCommands()[1].GetInt32("join_from"), 104);
  EXPECT_NE(vm_->join_params().GetInt32("join_from"), 104);
  Leave(21);
  ASSERT_EQ(JoinCommands().size(), 3u);
  EXPECT_NE(JoinCommands()[2].GetInt32("join_from"), 104);
}

// Mend: a password-road join (never in the joining state) is cancelled when the view goes,
// and an authorization update during it does not reset the page.
TEST_F(JoinOneJoinTest, DetachCancelsAPasswordJoinUnderWay) {
  const Variant item = WithPassword();
  Find(item);
  ASSERT_TRUE(Dialog().GetBool("dialog_visible"));
  JoinWithPassword(ViewJoin(item, "1357"));
  ASSERT_EQ(JoinCommands().size(), 1u);
  states_.states.clear();
  orvane::NotifyAuthorizeStateChanged(Map({{"auth_state", 2}}));
  EXPECT_EQ(CountState(page::PageState::kIdle), 0u);
  vm_->DetachView();
  EXPECT_EQ(Cancels(), 1u);

  // A page attached again starts without that join.
  Attach();
  Press("100100100");
  EXPECT_FALSE(host_.log().Contains(base::log::kLevelWarning, "join refused"));
}

TEST_F(JoinOneJoinTest, DetachWithNoJoinUnderWaySendsNoCancel) {
  Find(Plain());
  vm_->DetachView();
  EXPECT_EQ(Cancels(), 0u);
}

// Mend: a join-complete "result" of the wrong kind or range is a failure, never a join, and
// a payload that is not a map is ignored.
TEST_F(JoinOneJoinTest, AMalformedJoinResultIsAFailure) {
  const Variant bad[] = {Variant(int64_t{4294967296}), Variant("5005"), Variant(5005.5),
                         Variant(uint64_t{1} << 63)};
  for (const Variant& result : bad) {
    SCOPED_TRACE(result.ToLogString());
    const Variant item = Plain();
    Find(item);
    JoinWithPassword(ViewJoin(item));
    ASSERT_TRUE(vm_->is_join_request());
    states_.states.clear();
    Host(fm::kMeetingSessionModelId)
        .Fire(SessionEvent::kJoinMeetingComplete, Map({{"result", result}}));
    EXPECT_FALSE(vm_->is_join_request());
    ASSERT_FALSE(states_.Numbers().empty());
    EXPECT_EQ(states_.Numbers().back(), page::StateNumber(page::PageState::kIdle));
    ClearRecords();
  }
  for (const Variant& payload : {Variant(), Variant("text"), Variant(7), Variant::MakeArray()}) {
    const Variant item = Plain();
    Find(item);
    JoinWithPassword(ViewJoin(item));
    Host(fm::kMeetingSessionModelId).Fire(SessionEvent::kJoinMeetingComplete, payload);
    EXPECT_TRUE(vm_->is_join_request()) << "ignored: " << payload.ToLogString();
    EXPECT_TRUE(host_.log().Contains(base::log::kLevelError, "join complete payload is not a map"));
    JoinComplete(13444);
    ClearRecords();
  }
}

// Mend: a lookup "result" that is not an integer is a failure, not a found meeting.
TEST_F(JoinOneJoinTest, AMalformedLookupResultIsNotFound) {
  Press("100100100");
  FireToPage(fm::kPreMeetingModelId, PreMeetingEvent::kQueryMeetingItemByCodeComplete,
             Map({{"result", "5005"}, {"meeting_item", Plain()}}));
  EXPECT_EQ(CountState(page::PageState::kMeetingChecked), 0u);
  EXPECT_EQ(CountState(page::PageState::kJoinFailed), 1u);
}

// Mend: an id out of its range reads as unknown, never as a huge id.
TEST_F(JoinOneJoinTest, ANegativeMeetingIdIsNotJoinedAsAHugeOne) {
  Press("100100100");
  AnswerLookup(MeetingItem("100100100", 0, {{"meeting_id", int64_t{-1}}}));
  EXPECT_EQ(vm_->join_params().GetUint64("meeting_id", 5), 0u);
}

// Mend: "ignore real-name verification" with no join prepared by this page is ignored.
TEST_F(JoinOneJoinTest, IgnoringRealNameVerificationWithoutAJoinDoesNothing) {
  Host(fm::kRealNameVerifyModelId)
      .Fire(RealNameEvent::kIgnoreRealNameVerify,
            Map({{"from", 0}, {"is_in_buffer", true}, {"ignore_real_name_verify", true}}));
  EXPECT_TRUE(states_.Numbers().empty());
  EXPECT_TRUE(JoinCommands().empty());
}

}  // namespace
}  // namespace join_view_model_test
