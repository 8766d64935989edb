/*
 * Drives the join page through the host's two membership events, invited members only and
 * enterprise only, and checks whether the page goes on with the join or asks in an alert. The
 * fixture looks up a meeting first, since going on and switching account both draw on that
 * lookup's answer. A test then fires an event through Invited or Enterprise, presses a button on
 * the recorded alert, and reads the outcome from pushed states, host calls, analytics and the log.
 * Account switches are recorded in lists outside the fixture, which have to be emptied between
 * cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/presenter.h"
#include "module/join_meeting/viewmodel/join_view_model_road_fixture.h"
#include "orvane_common/utils/join.h"
#include "orvane_common/utils/login.h"

namespace join_view_model_test {
namespace {

namespace login = orvane_common::utils::login;
namespace join = orvane_common::utils::join;

inline std::string Lib(uint32_t id) {
  return RecordingPresenter::TextOf(framework::TextKind::kLibrary, id);
}

// A meeting found by its code, then the host's membership check.
class JoinAccountAlertsTest : public JoinRoadTest {
 protected:
  // The lookup leaves records of its own, so they are cleared last and a test can count from zero.
  void SetUp() override {
    JoinRoadTest::SetUp();
    Find(MeetingItem("600600600", 6006));
    ClearRecords();
  }
  // Routing permission and the two request lists are reached through free functions and outlive a
  // test. TheSwitchAccountClick ends with routing refused, which the next test would inherit
  // without this reset.
  void TearDown() override {
    login::SetCanRouteToIdentityList(true, "");
    login::ClearSwitchAccountRequests();
    join::ClearInvitedAccountSwitches();
    JoinRoadTest::TearDown();
  }
  // The payload's meeting code differs from the looked-up 600600600, so an assertion on the code
  // shows which of the two the page used.
  void Invited(bool can_join, bool invited) {
    Host(fm::kIdentityModelId)
        .Fire(IdentityEvent::kCheckMeetingInvitedMemberOnly,
              Map({{"can_join_waiting_room", can_join},
                   {"is_exit_invited_account", invited},
                   {"meeting_code", "from the event"},
                   {"corp_id", "c1"},
                   {"account_corp_id", "c2"},
                   {"app_uid", "u3"}}));
  }
  // Unlike the invited event this one carries no meeting code, so the code in a later
  // switch-and-join call has to come from the lookup.
  void Enterprise(bool can_join, bool same_corp) {
    Host(fm::kIdentityModelId)
        .Fire(IdentityEvent::kCheckMeetingEnterpriseOnly,
              Map({{"can_join_waiting_room", can_join},
                   {"is_exist_same_corp_account", same_corp},
                   {"corp_id", "c1"},
                   {"account_corp_id", "c2"},
                   {"app_uid", "u3"}}));
  }
  bool Continued() {
    for (int32_t state : states_.Numbers()) {
      if (state == page::StateNumber(page::PageState::kMeetingChecked)) return true;
    }
    return false;
  }
  // Stricter than Continued, which searches the whole recording: kMembersOnly has to be the first
  // state since the last clear. An empty recording gives false, and that test must come before
  // front().
  bool MembersOnly() {
    auto numbers = states_.Numbers();
    return !numbers.empty() && numbers.front() == page::StateNumber(page::PageState::kMembersOnly);
  }
  size_t Reports(const char* name) { return host_.analytics().Count(name); }
};

// With the waiting room open and no other account the page goes on without asking. The other
// listed combinations push the members-only state first and open one alert, whose text differs
// from case to case.
TEST_F(JoinAccountAlertsTest, TheMembershipChecksChooseBetweenGoingOnAndAsking) {
  struct Case {
    const char* name;
    bool enterprise;
    bool can_join;
    bool other_account;
    bool members_only;
    bool continued;
    std::string content;  // empty: no alert
  } cases[] = {
      {"invited: waiting room, no invited account", false, true, false, false, true, ""},
      {"invited: waiting room or switch", false, true, true, true, false, Loc(0xA131CE8B)},
      {"invited: the library's dialog", false, false, false, true, false,
       Lib(join::kTextInvitedOnly)},
      {"enterprise: waiting room, no other account", true, true, false, false, true, ""},
      {"enterprise: waiting room or switch", true, true, true, true, false, Loc(0x90B80319)},
      {"enterprise: switch only", true, false, true, true, false, Loc(0x39FAB566)},
      {"enterprise: no way in", true, false, false, true, false, Loc(0xCE080304)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.enterprise) {
      Enterprise(c.can_join, c.other_account);
    } else {
      Invited(c.can_join, c.other_account);
    }
    EXPECT_EQ(MembersOnly(), c.members_only);
    EXPECT_EQ(Continued(), c.continued);
    auto open = host_.presenter().OpenAlerts();
    if (c.content.empty()) {
      EXPECT_TRUE(open.empty());
    } else {
      ASSERT_EQ(open.size(), 1u);
      EXPECT_EQ(open[0].options.content, c.content);
      // The alert is answered before the next case, because an open switch-account alert keeps
      // another from opening and the next case would then see the wrong text.
      host_.presenter().PressLast(framework::kAlertButtonNegative);
    }
    ClearRecords();
  }
}

// The positive button records an account switch, the neutral one goes on into the waiting room,
// and the negative one does neither. Each has its own click report.
TEST_F(JoinAccountAlertsTest, TheInvitedAlertsButtons) {
  struct Case {
    int32_t button;
    const char* report;
    bool switched;
    bool continued;
  } cases[] = {
      {framework::kAlertButtonPositive, "e#set_limit_waiting_room_toast#switch_account#click", true,
       false},
      {framework::kAlertButtonNeutral, "e#set_limit_waiting_room_toast#enter_waiting_room#click",
       false, true},
      {framework::kAlertButtonNegative, "e#set_limit_waiting_room_toast#cancel#click", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    Invited(true, true);
    EXPECT_EQ(Reports("e#set_limit_waiting_room_toast#exposure"), 1u);
    const auto* alert = host_.presenter().LastAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->options.type, 1);
    // The source of a text is checked along with its id: the neutral button here uses the
    // localized table, while the same-corp alert takes the same id 0x47528D56 from the library.
    EXPECT_EQ(alert->options.positive_text, Lib(0x4ADF6191));
    EXPECT_EQ(alert->options.neutral_text, Loc(0x47528D56));
    EXPECT_EQ(alert->options.negative_text, Lib(0x70FEC6DF));
    // Drops the state pushed together with the alert, so that Continued below answers for the
    // button press alone.
    states_.states.clear();
    host_.presenter().PressLast(c.button);
    EXPECT_EQ(Reports(c.report), 1u);
    EXPECT_EQ(Continued(), c.continued);
    ASSERT_EQ(join::InvitedAccountSwitches().size(), c.switched ? 1u : 0u);
    if (c.switched) {
      // The code is the one the page looked up, not the event's.
      EXPECT_EQ(join::InvitedAccountSwitches()[0],
                Map({{"meeting_code", "600600600"},
                     {"corp_id", "c1"},
                     {"account_corp_id", "c2"},
                     {"app_uid", "u3"}}));
    }
    // The positive case runs first and leaves one switch in the list, while the neutral case after
    // it expects none.
    join::ClearInvitedAccountSwitches();
    ClearRecords();
  }
}

// Later events find the first alert open, log the warning and are dropped. The third has can_join
// false and would show another text, so both variants share one slot. Answering the alert frees
// the slot for the next event.
TEST_F(JoinAccountAlertsTest, OneSwitchAccountAlertAtATime) {
  Enterprise(true, true);
  Enterprise(true, true);
  Enterprise(false, true);
  EXPECT_EQ(host_.presenter().OpenAlerts().size(), 1u);
  EXPECT_TRUE(host_.log().Contains(base::log::kLevelWarning, "switch_account_alert_ptr is error"));
  host_.presenter().PressLast(framework::kAlertButtonNegative);
  EXPECT_EQ(Reports("e#set_limit_waiting_room_toast#cancel#click"), 1u);
  Enterprise(true, true);
  EXPECT_EQ(host_.presenter().OpenAlerts().size(), 1u);
}

// No button is pressed here: the alert is disposed by its id. The page must still notice the end,
// or it would take the alert for open and refuse the second event.
TEST_F(JoinAccountAlertsTest, AnAlertClosedWithoutAnAnswerDoesNotBlockTheNext) {
  Enterprise(false, true);
  ASSERT_EQ(host_.presenter().OpenAlerts().size(), 1u);
  vm_->DisposeAlert(host_.presenter().LastAlert()->id);
  ASSERT_TRUE(host_.presenter().OpenAlerts().empty());
  Enterprise(false, true);
  EXPECT_EQ(host_.presenter().OpenAlerts().size(), 1u);
}

// Mend: the page tracks the alert's end itself; one gone with the detach blocks nothing.
TEST_F(JoinAccountAlertsTest, AnAlertGoneWithTheDetachDoesNotBlockTheNext) {
  Enterprise(false, true);
  ASSERT_EQ(host_.presenter().OpenAlerts().size(), 1u);
  vm_->DetachView();
  Attach();
  // Emptied so that the check below answers for the second event alone.
  host_.log().Clear();
  Enterprise(false, true);
  EXPECT_FALSE(host_.log().Contains("switch_account_alert_ptr is error"));
}

// If routing to the identity list is allowed, the host gets a switch-and-join call and login gets
// a switch request. If not, the refusal text given to SetCanRouteToIdentityList appears as a toast
// and neither happens. The click is reported either way.
TEST_F(JoinAccountAlertsTest, TheSwitchAccountClick) {
  struct Case {
    const char* name;
    bool can_route;
    bool host_call;
    bool switched;
  } cases[] = {
      {"may route", true, true, true},
      {"may not route: only the toast", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    login::SetCanRouteToIdentityList(c.can_route, "not now");
    Enterprise(false, true);
    host_.presenter().PressLast(framework::kAlertButtonPositive);
    auto calls = Host(fm::kPreMeetingModelId).CallsOf(PreMeetingCmd::kSwitchAccountAndJoin);
    ASSERT_EQ(calls.size(), c.host_call ? 1u : 0u);
    if (c.host_call) {
      // The event's values arrive under other keys: corp_id c1 as switch_crop_id, account_corp_id
      // c2 as switch_account_corp_id, app_uid u3 as switch_app_uid.
      EXPECT_EQ(calls[0].input, Map({{"switch_crop_id", "c1"},
                                     {"switch_account_corp_id", "c2"},
                                     {"switch_app_uid", "u3"},
                                     {"join_meeting_code", "600600600"}}));
    }
    ASSERT_EQ(login::SwitchAccountRequests().size(), c.switched ? 1u : 0u);
    if (c.switched) {
      EXPECT_EQ(login::SwitchAccountRequests()[0].scene,
                "switch_account_scene_enterprise_internal_join_meeting");
      EXPECT_EQ(login::SwitchAccountRequests()[0].params.GetString("loading_dependent_scheme"),
                "orvane://page/premeeting/join");
    } else {
      EXPECT_EQ(ToastTexts(), std::vector<std::string>{"not now"});
    }
    EXPECT_EQ(Reports("mainpage_enterpriseonlylayer_null_change_null_null_click"), 1u);
    login::ClearSwitchAccountRequests();
    ClearRecords();
  }
}

// The same-corp alert's neutral button goes on into the waiting room with the cached answer.
TEST_F(JoinAccountAlertsTest, TheSameCorpAlertGoesOnWithTheCachedAnswer) {
  ASSERT_NE(vm_->cached_query_meeting_response(), nullptr);
  // Copied before the event, so the comparison at the end does not depend on what the page does to
  // its cache meanwhile.
  const Variant cached = *vm_->cached_query_meeting_response();
  Enterprise(true, true);
  const auto* alert = host_.presenter().LastAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->options.title, Loc(0xB28E6EBF));
  EXPECT_EQ(alert->options.content, Loc(0x90B80319));
  EXPECT_EQ(alert->options.positive_text, Lib(0x4ADF6191));
  EXPECT_EQ(alert->options.neutral_text, Lib(0x47528D56));
  EXPECT_EQ(alert->options.negative_text, Lib(0x70FEC6DF));
  EXPECT_TRUE(alert->options.top_most);
  states_.states.clear();
  host_.presenter().PressLast(framework::kAlertButtonNeutral);
  EXPECT_EQ(Reports("e#set_limit_waiting_room_toast#enter_waiting_room#click"), 1u);
  ASSERT_EQ(states_.Numbers(),
            std::vector<int32_t>{page::StateNumber(page::PageState::kMeetingChecked)});
  EXPECT_EQ(states_.states[0].data, cached);
  EXPECT_TRUE(Host(fm::kPreMeetingModelId).CallsOf(PreMeetingCmd::kSwitchAccountAndJoin).empty());
  EXPECT_TRUE(login::SwitchAccountRequests().empty());
}

// A meeting found by its personal code alone answered no code: the switch goes on without
// the host's switch-and-join.
TEST_F(JoinAccountAlertsTest, ASwitchWithoutAnAnsweredCodeSendsNoSwitchAndJoin) {
  // A second lookup replaces the answer from SetUp, whose 600600600 would otherwise be the code to
  // send.
  Press("8881234567");
  AnswerLookup(MeetingItem("", 6116, {{"pmi_code", "8881234567"}}));
  ASSERT_TRUE(vm_->response_meeting_code().empty());
  for (bool can_join : {true, false}) {
    SCOPED_TRACE(can_join);
    ClearRecords();
    Enterprise(can_join, true);
    host_.presenter().PressLast(framework::kAlertButtonPositive);
    EXPECT_TRUE(
        Host(fm::kPreMeetingModelId).CallsOf(PreMeetingCmd::kSwitchAccountAndJoin).empty());
    EXPECT_EQ(login::SwitchAccountRequests().size(), 1u);
    login::ClearSwitchAccountRequests();
  }
}

// Going on pushes the checked state with the cached lookup answer. A view model that never looked
// up has no such answer, so it logs a warning and pushes nothing.
TEST_F(JoinAccountAlertsTest, GoingOnWithoutALookupOnlyLogs) {
  auto fresh = std::make_shared<JoinViewModelProbe>();
  fresh->AttachView(nullptr);
  StateRecorder recorder;
  // Registered after the attach, so states pushed while attaching stay out of the recording.
  fresh->AddStatefulObserver(&recorder);
  // The fixture's view model does hold a lookup, so it is detached to leave the event to the fresh
  // one.
  vm_->DetachView();
  Enterprise(true, false);
  EXPECT_TRUE(recorder.states.empty());
  EXPECT_TRUE(host_.log().Contains(base::log::kLevelWarning,
                                   "cached_query_meeting_response_ is nullptr"));
  // The recorder is declared after fresh and so destroyed before it, which is why it is
  // unregistered first.
  fresh->RemoveStatefulObserver(&recorder);
  fresh->DetachView();
}

TEST_F(JoinAccountAlertsTest, TheMembershipLimitAlertReportsItsCancel) {
  Enterprise(false, false);
  const auto* alert = host_.presenter().LastAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->options.title, "");
  EXPECT_EQ(alert->options.positive_text, Loc(0x985A925E));
  host_.presenter().PressLast(framework::kAlertButtonPositive);
  EXPECT_EQ(Reports("join_meeting_membership_limit_cancel"), 0u);
  // The first press answered the alert, so another event is needed to open one for the other
  // button.
  Enterprise(false, false);
  host_.presenter().PressLast(framework::kAlertButtonNegative);
  EXPECT_EQ(Reports("join_meeting_membership_limit_cancel"), 1u);
}

}  // namespace
}  // namespace join_view_model_test
