/*
 * Checks the verifications that can interrupt a join: the guest agreement, the real-name notice
 * and the secondary verification. Tests send a join with IssueJoin where one is needed, fire the
 * host's event, and then look at the join commands, page states and the fields the page wrote back
 * into the event. The authorization service and the account page records are reached through free
 * functions, so SetUp installs or clears them and TearDown undoes that. Table-driven tests call
 * Restart so that rows do not share a join or its records.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "module/join_meeting/viewmodel/join_view_model_road_fixture.h"
#include "orvane_common/utils/account.h"
#include "orvanesdk/utils/auth_service.h"

namespace join_view_model_test {
namespace {

namespace account = orvane_common::utils::account;
namespace service = orvanesdk::utils::service;

// Lets a test choose the authorization state directly. In these tests 2 counts as authorized,
// which is the default, and 1 as not yet authorized.
class ScriptedAuthService : public service::AuthService {
 public:
  int32_t GetAuthorizationState() const override { return state; }
  int32_t state = 2;
};

class JoinVerificationTest : public JoinRoadTest {
 protected:
  void SetUp() override {
    JoinRoadTest::SetUp();
    // The fixture keeps its own pointer to the installed service, so a test can change the state
    // in the middle of a flow.
    auth_ = std::make_shared<ScriptedAuthService>();
    service::SetAuthService(auth_);
    account::ClearAccountPageRecords();
  }
  void TearDown() override {
    // Uninstalls this test's service before the base fixture is torn down, so that it does not
    // stay in place for later tests.
    service::SetAuthService(nullptr);
    account::ClearAccountPageRecords();
    JoinRoadTest::TearDown();
  }
  // Gives a table row a fresh start inside a single test. SetUp scripts the join command again, so
  // a row has to script its own answers after this call.
  void Restart() {
    TearDown();
    SetUp();
  }
  void SetGuestAgreed(bool agreed) {
    Host(fm::kLocalSettingModelId)
        .SetAnswer(SettingCmd::kReadSetting, [agreed](const Variant& in, Variant* out) {
          // Just the agreement key gets the scripted value; other keys get the default sent with
          // the request, as if they had never been stored.
          if (out)
            *out = in.GetString("key") == "meeting.guest_lawful_agree" ? Variant(agreed)
                                                                       : in.Get("def_value");
          return true;
        });
  }
  // A join of meeting 7007 ("700700700") sent by this page.
  void IssueJoin() {
    // The item has no "need_auth" and the password stays empty, yet the join still goes through
    // the same action as a password join.
    Variant item = MeetingItem("700700700", 7007);
    Find(item);
    JoinWithPassword(ViewJoin(item));
    ASSERT_TRUE(vm_->is_join_request());
    ClearRecords();
  }
  // The origin sits at the top level and the meeting's identity under "business_data", so tests
  // can vary the two independently.
  Variant Notice(int32_t from, uint64_t meeting_id, const std::string& code) {
    return Map({{"from", from},
                {"business_data", Map({{"meeting_id", meeting_id}, {"meeting_code", code}})}});
  }

  std::shared_ptr<ScriptedAuthService> auth_;
};

// With the agreement cached the join goes out directly. Without it the agreement is requested
// first, and no join may be sent even when that request is accepted.
TEST_F(JoinVerificationTest, AGuestJoinsAtOnceOnlyWithTheAgreementCached) {
  struct Case {
    const char* name;
    bool agreed;
    bool lawful_accepts;
    bool join_accepts;
    std::vector<int32_t> states;
    bool joined;
  };
  // The first two rows script the agreement request to be refused, so a page that asked for it by
  // mistake would fail. The state lists are compared whole: an accepted agreement request leaves
  // {5}, while a refusal adds a 4.
  const Case cases[] = {
      {"AgreedJoinSent", true, false, true, {5, 5}, true},
      {"AgreedJoinRefused", true, false, false, {5, 4}, false},
      {"AgreementRequested", false, true, true, {5}, false},
      {"AgreementRefused", false, false, true, {5, 4}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    SetGuestAgreed(c.agreed);
    // The last argument decides whether the command is accepted, and the error text is there for
    // the refused rows.
    Host(fm::kLawfulAgreementModelId)
        .SetAnswerValue(LawfulCmd::kRequestLawfulAgreement, Map({{"error_msg", "agree first"}}),
                        c.lawful_accepts);
    Host(fm::kMeetingSessionModelId)
        .SetAnswerValue(SessionCmd::kJoinMeeting, Map({{"error_msg", "guest refused"}}),
                        c.join_accepts);
    ClearRecords();
    // The lawful agreement model is not covered by ClearRecords.
    Host(fm::kLawfulAgreementModelId).ClearCalls();
    Host(fm::kIdentityModelId)
        .Fire(IdentityEvent::kCheckGuestIdentityResult,
              Map({{"meeting_code", "800800800"}, {"nickname", "Guest"}}));
    EXPECT_EQ(states_.Numbers(), c.states);
    // Expected in every row, whether or not the join itself is sent.
    EXPECT_EQ(Host(fm::kMeetingSessionModelId).CallCount(SessionCmd::kJoinPageNotice), 1u);
    auto joins = JoinCommands();
    auto lawful = Host(fm::kLawfulAgreementModelId).CallsOf(LawfulCmd::kRequestLawfulAgreement);
    if (c.agreed) {
      EXPECT_TRUE(lawful.empty());
      ASSERT_EQ(joins.size(), 1u);
      EXPECT_TRUE(joins[0].GetBool("ignore_real_name_verify"));
      // The guest page is closed even in the row where the host refuses the join.
      auto pops = host_.navigator().CallsOf("PopOther");
      ASSERT_EQ(pops.size(), 1u);
      EXPECT_EQ(pops[0].uri, "orvane://page/guest_join_meeting");
    } else {
      EXPECT_TRUE(joins.empty());
      ASSERT_EQ(lawful.size(), 1u);
      EXPECT_EQ(lawful[0].input,
                Map({{"lawful_type", "guest_join"}, {"meeting_code", "800800800"}}));
    }
    EXPECT_EQ(vm_->is_join_request(), c.joined);
    // A row that ends in 4 must show one toast with the text of the command that was refused: the
    // join's if the agreement was cached, otherwise the agreement request's.
    if (c.states.back() == 4) {
      EXPECT_EQ(ToastTexts(), std::vector<std::string>{c.agreed ? "guest refused" : "agree first"});
    }
  }
}

// Neither a null nor a string payload has fields to read, so the page must not write a setting
// from it. The agreement is cached so that the event takes the direct join path.
TEST_F(JoinVerificationTest, AGuestPayloadThatIsNotAMapStoresNothing) {
  SetGuestAgreed(true);
  account::SetCustomNicknameLocallySavedEnable(false);
  for (Variant payload : {Variant(), Variant("x")}) {
    Host(fm::kLocalSettingModelId).ClearCalls();
    Host(fm::kIdentityModelId).Fire(IdentityEvent::kCheckGuestIdentityResult, payload);
    EXPECT_EQ(Host(fm::kLocalSettingModelId).CallCount(SettingCmd::kWriteSetting), 0u);
  }
}

// A notice is taken when its origin is 0, a join is outstanding and either the meeting id or the
// code matches. A refused notice must leave its payload unmarked and log the reason.
TEST_F(JoinVerificationTest, ARealNameNoticeIsTakenOnlyForThisPagesJoin) {
  struct Case {
    const char* name;
    bool joining;
    Variant notice;
    bool handled;
    const char* log;
    bool own_ids_unknown = false;  // the page's join has no meeting id or code yet
  };
  // The first two rows match on one field alone: id 7007 with a different code, then the right
  // code with id 9. In the last row both sides lack an identity, and an id of 0 or an empty code
  // must not count as a match with the missing fields.
  const Case cases[] = {
      {"SameId", true, Notice(0, 7007, "other"), true, nullptr},
      {"SameCodeOtherId", true, Notice(0, 9, "700700700"), true, nullptr},
      {"OtherOrigin", true, Notice(1, 7007, "700700700"), false, "from=1"},
      {"NoJoinInFlight", false, Notice(0, 7007, "700700700"), false, "no joining"},
      {"OtherMeeting", true, Notice(0, 9, "900900900"), false, "not my meeting"},
      {"UnknownMeeting", true, Notice(0, 0, ""), false, "not my meeting", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    IssueJoin();
    // A completed join is no longer outstanding, so even the right id and code are then refused.
    if (!c.joining) JoinComplete(0);
    if (c.own_ids_unknown) {
      // Removed after the join was issued, so the request is still outstanding and the identity
      // check is what refuses the notice.
      vm_->mutable_join_params().Erase("meeting_id");
      vm_->mutable_join_params().Erase("meeting_code");
    }
    ClearRecords();
    Variant out =
        Host(fm::kRealNameVerifyModelId).Fire(RealNameEvent::kCorpRealNameVerifyNotify, c.notice);
    ASSERT_EQ(account::ShownRealNameAlerts().size(), c.handled ? 1u : 0u);
    if (c.handled) {
      EXPECT_TRUE(out.GetBool("handled"));
      // The token is the view model's own address, which ties the handled event to this page.
      EXPECT_EQ(out.GetUint64("subscriber_token"),
                static_cast<uint64_t>(reinterpret_cast<uintptr_t>(vm_.get())));
      // Taking the notice also ends the outstanding request.
      EXPECT_FALSE(vm_->is_join_request());
    } else {
      EXPECT_FALSE(out.HasKey("handled"));
      EXPECT_TRUE(host_.log().Contains(6, c.log));
      EXPECT_TRUE(host_.log().Contains(6, "skip"));
    }
  }
}

// Three events separate the conditions. With origin 0 outside the buffer the event is handled but
// nothing is sent; with origin 2 it is not handled even from the buffer; with origin 0 from the
// buffer the join is sent again.
TEST_F(JoinVerificationTest, SkippingTheRealNameCheckRejoinsOnlyFromTheBuffer) {
  IssueJoin();
  Variant out =
      Host(fm::kRealNameVerifyModelId)
          .Fire(RealNameEvent::kIgnoreRealNameVerify, Map({{"from", 0}, {"is_in_buffer", false}}));
  EXPECT_TRUE(out.GetBool("handled"));
  EXPECT_TRUE(JoinCommands().empty());

  out = Host(fm::kRealNameVerifyModelId)
            .Fire(RealNameEvent::kIgnoreRealNameVerify, Map({{"from", 2}, {"is_in_buffer", true}}));
  EXPECT_FALSE(out.HasKey("handled"));
  EXPECT_TRUE(JoinCommands().empty());

  Host(fm::kRealNameVerifyModelId)
      .Fire(RealNameEvent::kIgnoreRealNameVerify,
            Map({{"from", 0}, {"is_in_buffer", true}, {"ignore_real_name_verify", true}}));
  auto joins = JoinCommands();
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_TRUE(joins[0].GetBool("ignore_real_name_verify"));
  // The event carries no meeting code, so this value shows that the stored join was reused.
  EXPECT_EQ(joins[0].GetString("meeting_code"), "700700700");
}

// The verification code and the authorization arrive separately, and the join waits for both. Here
// the code comes first and is kept with the stored join until the state changes from 1 to 2.
TEST_F(JoinVerificationTest, TheVerifiedJoinGoesOutOnceAuthorized) {
  IssueJoin();
  auto first = JoinCommands();
  Variant out = Host(fm::kMeetingSessionModelId)
                    .Fire(SessionEvent::kJoinMeetingSecondaryVerify, Map({{"url", "u"}}));
  EXPECT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
  ASSERT_EQ(account::OpenedRiskVerifications().size(), 1u);
  // The page adds the target scheme and the modal flag to the event's own fields, so the
  // verification page can lead back to the join page.
  EXPECT_EQ(account::OpenedRiskVerifications()[0],
            Map({{"url", "u"}, {"target_scheme", "orvane://page/premeeting/join"},
                 {"application_modal", true}}));

  // The code arrives before the authorization: nothing is sent yet.
  auth_->state = 1;
  Host(fm::kMeetingSessionModelId)
      .Fire(SessionEvent::kJoinMeetingSecondaryVerifyComplete, Map({{"verifyCode", "c-42"}}));
  EXPECT_TRUE(JoinCommands().empty());
  EXPECT_TRUE(host_.log().Contains(6, "is not authed"));

  // The service and the event are both set to 2, so they agree when the page decides whether to
  // send.
  auth_->state = 2;
  const Variant authorized = Map({{"auth_state", 2}});
  vm_->OnAuthorizeStateUpdate(&authorized);
  auto joins = JoinCommands();
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0].GetString("security_component_code"), "c-42");
  EXPECT_TRUE(joins[0].GetBool("support_secondary_verify"));
  EXPECT_EQ(joins[0].GetString("meeting_code"), "700700700");
  // The stored join is dropped once sent, which is what keeps the repeated authorization below
  // from sending a second one.
  EXPECT_TRUE(vm_->join_param_for_secondary_verify().IsNull());

  // Once sent, a later authorization sends nothing again.
  vm_->OnAuthorizeStateUpdate(&authorized);
  EXPECT_EQ(JoinCommands().size(), 1u);
}

// Secondary verification while the dialog loads its join gives the dialog back to the user.
TEST_F(JoinVerificationTest, SecondaryVerificationGivesTheLoadingDialogBack) {
  const Variant item = MeetingItem("700700700", 7007, {{"need_auth", true}});
  Find(item);
  JoinWithPassword(ViewJoin(item, "1357"));
  // The precondition for the test: the dialog must be loading, or the checks below would not show
  // that the page released it.
  ASSERT_TRUE(Dialog().GetBool("dialog_loading_visible"));
  ClearRecords();
  Host(fm::kMeetingSessionModelId)
      .Fire(SessionEvent::kJoinMeetingSecondaryVerify, Map({{"url", "u"}}));
  // Read after the event, so it reflects the property as the page left it. The buttons have to be
  // enabled again, or the user could neither retry nor cancel.
  const Variant& dialog = Dialog();
  EXPECT_TRUE(dialog.GetBool("dialog_visible"));
  EXPECT_FALSE(dialog.GetBool("dialog_loading_visible", true));
  EXPECT_TRUE(dialog.GetBool("dialog_positive_enable"));
  EXPECT_TRUE(dialog.GetBool("dialog_negative_enable"));
  EXPECT_EQ(host_.presenter().dispose_loading_count(), 1u);
  EXPECT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
  EXPECT_EQ(account::OpenedRiskVerifications().size(), 1u);
}

// Each priority event reaches the page at its priority: after a subscriber one above it, and
// before one of the same priority subscribed later; the page leaves the handled flag false,
// so that one still gets the event.
TEST_F(JoinVerificationTest, PriorityEventsTakeTheirPlaceAndLeaveTheEventToTheNext) {
  // One priority event with the priority expected of the page. Since the page's handler cannot be
  // observed directly, page_ran looks for a trace it leaves, such as a field added to the payload
  // or a command sent.
  struct Row {
    const char* name;
    int32_t model_id;
    int32_t event;
    int32_t priority;
    Variant payload;
    // Whether the page has handled the event, from what it left behind.
    std::function<bool(const Variant& payload)> page_ran;
  };
  // The second row fires the completion without a verification event before it, which works
  // because the issued join is already stored and the service reports 2. The guest row looks for
  // the page notice, which is sent with or without a cached agreement.
  const Row rows[] = {
      {"secondary verify", fm::kMeetingSessionModelId, SessionEvent::kJoinMeetingSecondaryVerify,
       101, Map({{"url", "u"}}),
       [](const Variant& payload) { return payload.HasKey("target_scheme"); }},
      {"secondary verify complete", fm::kMeetingSessionModelId,
       SessionEvent::kJoinMeetingSecondaryVerifyComplete, 101, Map({{"verifyCode", "c-1"}}),
       [this](const Variant&) { return JoinCommands().size() == 1; }},
      {"real-name notice", fm::kRealNameVerifyModelId, RealNameEvent::kCorpRealNameVerifyNotify, 3,
       Notice(0, 7007, "700700700"),
       [](const Variant& payload) { return payload.HasKey("subscriber_token"); }},
      {"guest identity", fm::kIdentityModelId, IdentityEvent::kCheckGuestIdentityResult, 2,
       Map({{"meeting_code", "700700700"}, {"nickname", "Guest"}}), [this](const Variant&) {
         return Host(fm::kMeetingSessionModelId).CallCount(SessionCmd::kJoinPageNotice) == 1;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Restart();
    IssueJoin();
    auto model = std::dynamic_pointer_cast<framework::PriorityModel>(Model(row.model_id));
    ASSERT_NE(model, nullptr);
    // The addresses of these two integers identify the subscribers, so they must differ and stay
    // alive until both are unsubscribed.
    int above = 0;
    int below = 0;
    std::vector<std::string> order;
    // One above the page's priority, for example 102 against 101, so this must run while the page
    // has left no trace yet.
    model->PrioritySubscribe(row.event, row.priority + 1, &above,
                             [&](Variant* payload, bool& handled) {
                               // Keeps the event going, so that the page gets its turn.
                               handled = false;
                               order.push_back(row.page_ran(*payload) ? "above, after the page"
                                                                      : "above");
                             });
    // Has the page's priority but subscribes later, so it comes after the page. It runs at all
    // just because the page left the handled flag false.
    model->PrioritySubscribe(row.event, row.priority, &below,
                             [&](Variant* payload, bool&) {
                               order.push_back(row.page_ran(*payload) ? "below"
                                                                      : "below, before the page");
                             });
    Host(row.model_id).Fire(row.event, row.payload);
    // The labels record both order and timing: a subscriber that runs at the wrong moment adds a
    // different text, and one that is skipped leaves the list short.
    EXPECT_EQ(order, (std::vector<std::string>{"above", "below"}));
    // Both callbacks refer to locals of this loop pass, so they have to be removed before it ends.
    model->PriorityUnsubscribe(&above);
    model->PriorityUnsubscribe(&below);
  }
}

TEST_F(JoinVerificationTest, ACodeWithoutAStoredJoinSendsNothing) {
  Host(fm::kMeetingSessionModelId)
      .Fire(SessionEvent::kJoinMeetingSecondaryVerifyComplete, Map({{"verifyCode", "c-1"}}));
  EXPECT_TRUE(JoinCommands().empty());
  EXPECT_TRUE(host_.log().Contains(6, "join_param_for_secondary_verify_ empty"));
  // The code must not be left behind in the empty stored join, where a later join could pick it
  // up.
  EXPECT_FALSE(vm_->join_param_for_secondary_verify().HasKey("security_component_code"));
}

}  // namespace
}  // namespace join_view_model_test
