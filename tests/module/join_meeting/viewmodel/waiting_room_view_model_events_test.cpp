/*
 * Fires host events at an attached waiting room view model and checks the alerts, props, commands,
 * reports and log lines that follow. Several tests span two or more events, because the view model
 * remembers things between them: an open popup's id, a held verification code, a pending report,
 * the time the waiting room was joined. Those tests then repeat the closing event to prove that
 * the remembered state was used up. The events pass through FireSession or the scripted models,
 * and PressLast answers the alerts. Payloads are shared with other subscribers, so handlers must
 * leave them as published.
 */
#include "module/join_meeting/viewmodel/waiting_room_view_model_fixture.h"

#include "orvane_common/utils/account.h"
#include "orvane_common/utils/join.h"

namespace waiting_room_test {
namespace {

class AttachedEventsTest : public WaitingRoomTest {
 protected:
  void SetUp() override {
    // The base fixture comes first and the script before Attach, so the attach already finds a
    // waiting meeting. Reports and log lines from the attach are then cleared, and the tests count
    // from zero.
    WaitingRoomTest::SetUp();
    ScriptWaitingMeeting();
    Attach();
    host_.analytics().Clear();
    host_.log().Clear();
  }
  // Returns the payload as it stands after the subscribers ran, which lets a test see whether a
  // handler changed it.
  Variant FireSession(int32_t event, Variant payload = {}) {
    return Session().Fire(event, std::move(payload));
  }
  // Alerts the test did not open itself, still showing.
  std::vector<testing_support::ShownAlert> Open() { return host_.presenter().OpenAlerts(); }
};

// What the host sends for a failed join and the alert expected for it. In the first three rows the
// title carries the code; in the last one the message is the title and the code moves to the
// content.
struct JoinErrorCase {
  int32_t result;
  int32_t code;
  const char* message;
  std::string title;
  std::string content;
};

TEST_F(AttachedEventsTest, JoinErrorsShowTheGenericAlertWithTheRightCode) {
  const std::string format = Asset(0x875E8BBA);
  const JoinErrorCase cases[] = {
      {5034, 0, "", format + "|code=5034", ""},
      {5034, 7, "", format + "|code=7", ""},
      {13421, 0, "", format + "|code=13421", ""},
      {4000, 3, "full", "full", format + "|code=4000"},
  };
  for (const JoinErrorCase& c : cases) {
    SCOPED_TRACE(c.result);
    Session().ClearCalls();
    host_.presenter().Clear();
    FireSession(session::Event::kJoinMeetingRoomFromWaitingRoomError,
                Variant{{"result", c.result}, {"code", c.code}, {"error_msg", c.message}});
    ASSERT_EQ(host_.presenter().alerts().size(), 1u);
    const auto& options = host_.presenter().alerts()[0].options;
    EXPECT_EQ(options.title, c.title);
    EXPECT_EQ(options.content, c.content);
    EXPECT_EQ(options.positive_text, Loc(0x35108C28));
    host_.presenter().PressLast(0);
    EXPECT_EQ(Session().CallCount(session::Cmd::kQuitMeeting), 1u);
  }
}

TEST_F(AttachedEventsTest, EveryButtonOfTheJoinErrorAlertsQuits) {
  // After any of these errors the user cannot stay, so closing or cancelling has to quit just as
  // confirming does. Three results with three buttons give nine rounds, each with one alert and
  // one quit.
  for (int32_t result : {5034, 13421, 13426}) {
    for (int32_t button : {0, 1, 2}) {
      SCOPED_TRACE(std::to_string(result) + " button " + std::to_string(button));
      Session().ClearCalls();
      host_.presenter().Clear();
      FireSession(session::Event::kJoinMeetingRoomFromWaitingRoomError,
                  Variant{{"result", result}, {"error_msg", "risky"}});
      ASSERT_EQ(host_.presenter().alerts().size(), 1u);
      host_.presenter().PressLast(button);
      EXPECT_EQ(Session().CallCount(session::Cmd::kQuitMeeting), 1u);
    }
  }
}

TEST_F(AttachedEventsTest, TheCommonJoinFailedAlertComesAlone) {
  FireSession(session::Event::kJoinMeetingRoomFromWaitingRoomError,
              Variant{{"result", 13426}, {"error_msg", "refused"}});
  // Result 13426 has an alert of its own. A count of 1 proves that the generic alert is not shown
  // on top of it.
  ASSERT_EQ(host_.presenter().alerts().size(), 1u);
  EXPECT_EQ(host_.presenter().alerts()[0].options.title,
            orvane_common::utils::GetLocalizedString(orvane_common::utils::join::kTextJoinFailedTitle));
  EXPECT_TRUE(host_.log().Contains("close button 0"));
}

TEST_F(AttachedEventsTest, MeetingLimitNeedsTheWaitingRoom) {
  SetRoomMode(2);
  FireSession(session::Event::kMeetingLimitInfoUpdate, Variant{{"content", "limit"}});
  EXPECT_TRUE(host_.presenter().alerts().empty());
  // A mode that cannot be read as a number does not block the popup, unlike mode 2 above.
  SetRoomMode("not a number");
  FireSession(session::Event::kMeetingLimitInfoUpdate, Variant{{"content", "limit"}});
  ASSERT_EQ(host_.presenter().alerts().size(), 1u);
  EXPECT_EQ(host_.presenter().alerts()[0].options.title, "limit");
  EXPECT_TRUE(host_.presenter().alerts()[0].options.top_most);
  Session().SetAnswerValue(session::Cmd::kQueryRoomMode, Variant(), false);
  FireSession(session::Event::kMeetingLimitInfoUpdate, Variant{{"content", "limit"}});
  // The count is still 1, so the event after the unsuccessful room mode query added no alert.
  EXPECT_EQ(host_.presenter().alerts().size(), 1u);
  FireSession(session::Event::kMeetingLimitInfoUpdate);
  EXPECT_TRUE(host_.log().Contains(1, "param is null!"));
}

TEST_F(AttachedEventsTest, TwoMeetingLimitEventsLeaveOnePopup) {
  FireSession(session::Event::kMeetingLimitInfoUpdate, Variant{{"content", "first"}});
  // The second event has no content, so its popup falls back to the default title. It replaces the
  // first popup instead of stacking on it, and the stored id must follow to the new one.
  FireSession(session::Event::kMeetingLimitInfoUpdate, Variant::MakeMap());
  auto open = Open();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].options.title, Asset(0x524C5F68));
  EXPECT_EQ(vm_->meeting_limit_alert_id(), open[0].id);
  // Both popups were seen, so both are reported, although one remains.
  EXPECT_EQ(host_.analytics().Count("e#waitingroom#update_popup#exposure"), 2u);
}

TEST_F(AttachedEventsTest, AdmissionAfterAPositiveAnswerReportsTheUpdateAndDisposesNothing) {
  FireSession(session::Event::kMeetingLimitInfoUpdate, Variant{{"content", "limit"}});
  host_.presenter().PressLast(2);
  EXPECT_EQ(Session().CallCount(session::Cmd::kJoinMeeting), 1u);
  EXPECT_EQ(host_.analytics().Count("e#waitingroom#update_popup#click"), 1u);
  // An answered popup gives up its id. Otherwise the admission below would try to dispose an alert
  // that is already closed.
  EXPECT_EQ(vm_->meeting_limit_alert_id(), 0);
  // A popup of someone else stays open through the admission.
  const int64_t other = framework::UIViewModel::AlertBuilder(vm_.get()).SetTitle("other").Show();
  FireSession(session::Event::kJoinMeetingComplete, Variant{{"result", 0}});
  EXPECT_EQ(host_.analytics().Count("e#waitingroom#update_popup_success#exposure"), 1u);
  ASSERT_EQ(Open().size(), 1u);
  EXPECT_EQ(Open()[0].id, other);
  // A second admission reports nothing more.
  FireSession(session::Event::kJoinMeetingComplete, Variant{{"result", 0}});
  // The positive answer is good for one success report, and the first admission used it up.
  EXPECT_EQ(host_.analytics().Count("e#waitingroom#update_popup_success#exposure"), 1u);
}

TEST_F(AttachedEventsTest, AdmissionAfterANegativeAnswerReportsNothing) {
  FireSession(session::Event::kMeetingLimitInfoUpdate, Variant{{"content", "limit"}});
  // Button 0 declines: the popup's id is cleared as after a positive answer, but no join is sent
  // and nothing is remembered for the admission to report.
  host_.presenter().PressLast(0);
  EXPECT_EQ(Session().CallCount(session::Cmd::kJoinMeeting), 0u);
  EXPECT_EQ(vm_->meeting_limit_alert_id(), 0);
  FireSession(session::Event::kJoinMeetingComplete, Variant{{"result", 0}});
  EXPECT_EQ(host_.analytics().Count("e#waitingroom#update_popup_success#exposure"), 0u);
}

TEST_F(AttachedEventsTest, AdmissionClosesAnUnansweredPopupAndAFailedJoinKeepsIt) {
  FireSession(session::Event::kMeetingLimitInfoUpdate, Variant{{"content", "limit"}});
  vm_->ShowLoading(true, "joining");
  // A nonzero result is a failed join. The popup and the loading stay, since the user may still
  // need them, while the waiting room's show prop already reads false.
  FireSession(session::Event::kJoinMeetingComplete, Variant{{"result", 5}});
  EXPECT_EQ(Open().size(), 1u);
  EXPECT_TRUE(PropOrNull(wr::kPropLoading).GetBool("show"));
  EXPECT_EQ(PropOrNull(wr::kPropShow), (Variant{{"show", false}}));
  // With result 0 nothing is left to answer, so both the popup and the loading go.
  FireSession(session::Event::kJoinMeetingComplete, Variant{{"result", 0}});
  EXPECT_TRUE(Open().empty());
  EXPECT_FALSE(PropOrNull(wr::kPropLoading).GetBool("show"));
}

TEST_F(AttachedEventsTest, NoLoggedLineHoldsASendersNickname) {
  // The payload holds one message but the count is 3, so the prop checked below must come from
  // ChatUtils and not from the length of the list.
  orvane::ChatUtils::SetUnReadMsgCount(3);
  Variant payload{{"new_msg_list", Variant(Variant::Array{Variant{{"nickname", "Zebediah"},
                                                                  {"text", "hello"}}})}};
  Host(fm::kChatModelId).Fire(fm::chat::Event::kUpdateUnreadMessage, payload);
  Host(fm::kChatModelId).Fire(fm::chat::Event::kChatNewMessage, payload);
  Host(fm::kChatModelId).Fire(fm::chat::Event::kIMUserStatus, payload);
  EXPECT_EQ(PropOrNull(wr::kPropUnreadMessageCount).ToUint32(), 3u);
  // The message text does reach the log, which proves that the payload is logged and that the
  // nickname alone is masked.
  EXPECT_TRUE(host_.log().Contains("hello"));
  for (const auto& record : host_.log().records()) {
    EXPECT_EQ(record.text.find("Zebediah"), std::string::npos) << record.text;
  }
}

TEST_F(AttachedEventsTest, ChatNewMessagesCountOnlyInTheWaitingRoom) {
  orvane::ChatUtils::SetUnReadMsgCount(4);
  SetRoomMode(2);
  Host(fm::kChatModelId).Fire(fm::chat::Event::kChatNewMessage, Variant::MakeMap());
  // A null prop means that it was not published at all since the start, which is stricter than a
  // count of zero.
  EXPECT_EQ(Prop(wr::kPropUnreadMessageCount), nullptr);
  Host(fm::kChatModelId).Fire(fm::chat::Event::kUpdateUnreadMessage, Variant::MakeMap());
  // The unread update is not tied to the room mode, so it publishes the count even in mode 2.
  EXPECT_EQ(PropOrNull(wr::kPropUnreadMessageCount).ToUint32(), 4u);
}

TEST_F(AttachedEventsTest, TheVerificationCodeIsHeldUntilTheAccountIsAuthorized) {
  auth_->state = 1;
  // While the account is in state 1 the code is stored instead of used. A notification that
  // repeats state 1 must not release it.
  FireSession(session::Event::kJoinMeetingSecondaryVerifyComplete, Variant{{"verifyCode", "v-9"}});
  EXPECT_EQ(Session().CallCount(session::Cmd::kJoinMeeting), 0u);
  EXPECT_EQ(vm_->security_component_code(), "v-9");
  orvane::NotifyAuthorizeStateChanged(Variant{{"auth_state", 1}});
  EXPECT_EQ(Session().CallCount(session::Cmd::kJoinMeeting), 0u);

  // The stored state changes together with the notification, so the view model finds state 2
  // whichever of the two it looks at.
  auth_->state = 2;
  orvane::NotifyAuthorizeStateChanged(Variant{{"auth_state", 2}});
  auto joins = Calls(fm::kMeetingSessionModelId, session::Cmd::kJoinMeeting);
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0].input.GetString("security_component_code"), "v-9");
  EXPECT_EQ(joins[0].input.GetString("meeting_code"), "123456789");
  EXPECT_TRUE(joins[0].input.GetBool("ignore_real_name_verify"));
  EXPECT_TRUE(joins[0].input.GetBool("support_secondary_verify"));
  // The defaults here and in the next check differ from the expected values, so a key missing from
  // the request fails the test.
  EXPECT_FALSE(joins[0].input.GetBool("camera_adapt", true));
  EXPECT_EQ(joins[0].input.GetInt32("certify_name_type", -1), 0);
  EXPECT_EQ(PropOrNull(wr::kPropLoading), (Variant{{"show", true}, {"text", Asset(0xD52B3AD9)}}));

  orvane::NotifyAuthorizeStateChanged(Variant{{"auth_state", 2}});
  // The code was consumed by the first join, so a second notification of state 2 has nothing to
  // send.
  EXPECT_EQ(Session().CallCount(session::Cmd::kJoinMeeting), 1u);
}

TEST_F(AttachedEventsTest, AFailedJoinToastsTheHostsText) {
  // The host refuses the join and explains it in the output map. That text goes to the toast
  // unchanged.
  Session().SetAnswer(session::Cmd::kJoinMeeting, [](const Variant&, Variant* out) {
    out->Set("error_msg", "no seats");
    return false;
  });
  FireSession(session::Event::kJoinMeetingSecondaryVerifyComplete, Variant{{"verifyCode", "v"}});
  ASSERT_EQ(host_.presenter().toasts().size(), 1u);
  EXPECT_EQ(host_.presenter().toasts()[0].text, "no seats");
  // A failed join leaves no code behind that a later authorization could send again.
  EXPECT_TRUE(vm_->security_component_code().empty());
}

TEST_F(AttachedEventsTest, ASecondSubscriberSeesThePayloadAsPublished) {
  Variant seen_14;
  Variant seen_56;
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  // The address of this variable serves as the subscriber's identity. Its value plays no part.
  int other = 0;
  session->Subscribe(session::Event::kSelfMoveToWaitingRoom, &other,
                     [&seen_14](Variant* payload) { seen_14 = *payload; });
  std::static_pointer_cast<framework::PriorityModel>(session)->PrioritySubscribe(
      session::Event::kJoinMeetingSecondaryVerify, 101, &other,
      [&seen_56](Variant* payload, bool&) { seen_56 = *payload; });

  const Variant moved{{"msg", "back"}, {"host_status", 1}};
  // The view model works on both payloads, but whatever it adds must go into a copy. The returned
  // payload and the one the other subscriber received are both compared with the original.
  EXPECT_EQ(FireSession(session::Event::kSelfMoveToWaitingRoom, moved), moved);
  EXPECT_EQ(seen_14, moved);
  const Variant verify{{"url", "https://verify"}};
  EXPECT_EQ(FireSession(session::Event::kJoinMeetingSecondaryVerify, verify), verify);
  EXPECT_EQ(seen_56, verify);

  // The verification page still got the tagged request.
  const auto& opened = orvane_common::utils::account::OpenedRiskVerifications();
  ASSERT_FALSE(opened.empty());
  // The tag and the other page options are in the opened request but were absent from the payload
  // above, so they were added outside the shared payload.
  EXPECT_EQ(opened.back().GetString("web_page_scene_tag"), "join_meeting_secondary_verify_tag");
  EXPECT_TRUE(opened.back().GetBool("application_modal"));
  EXPECT_EQ(opened.back().GetString("target_scheme"), "orvane://page/inmeeting");
  // The callbacks hold references to local variables, so both subscriptions have to go before the
  // test returns.
  session->Unsubscribe(&other);
  std::static_pointer_cast<framework::PriorityModel>(session)->PriorityUnsubscribe(&other);
  // The page records are kept outside the view model and would otherwise carry over to later
  // tests. The reference taken above points into them, so they are cleared last.
  orvane_common::utils::account::ClearAccountPageRecords();
}

TEST_F(AttachedEventsTest, ClosingTheVerificationPageHidesTheLoading) {
  vm_->ShowLoading(true, "x");
  // Another page's tag must not end the loading, since the verification may still be open. The tag
  // is the one the view model put into its own request.
  Host(fm::kWebViewModelId).Fire(fm::web_view::Event::kWebViewClosed,
                                 Variant{{"web_page_scene_tag", "other"}});
  EXPECT_TRUE(PropOrNull(wr::kPropLoading).GetBool("show"));
  Host(fm::kWebViewModelId).Fire(fm::web_view::Event::kWebViewClosed,
                                 Variant{{"web_page_scene_tag", "join_meeting_secondary_verify_tag"}});
  EXPECT_FALSE(PropOrNull(wr::kPropLoading).GetBool("show"));
}

TEST_F(AttachedEventsTest, OneNicknameNoticeAtATime) {
  auto& user = Host(fm::kUserModelId);
  user.Fire(fm::user::Event::kHostUpdateSelfNickName);
  user.Fire(fm::user::Event::kHostUpdateSelfNickName);
  // alerts() also counts answered alerts. It is 1 here because the second event is ignored while
  // the notice is open, and 2 below because the answer makes room for a new one.
  EXPECT_EQ(host_.presenter().alerts().size(), 1u);
  EXPECT_EQ(host_.presenter().alerts()[0].options.title, Asset(0x80D01E72));
  host_.presenter().PressLast(2);
  user.Fire(fm::user::Event::kHostUpdateSelfNickName);
  EXPECT_EQ(host_.presenter().alerts().size(), 2u);
}

TEST_F(AttachedEventsTest, ANicknameChangeUpdatesTheMeetingOnlyForAString) {
  orvane_common::utils::account::SetCustomNicknameLocallySavedEnable(true);
  auto& user = Host(fm::kUserModelId);
  // A map is refused even though it has a nickname key. The event carries the name as a plain
  // string, and the view model wraps it in a map for the session.
  user.Fire(fm::user::Event::kSelfNicknameChanged, Variant{{"nickname", "map"}});
  EXPECT_EQ(Session().CallCount(session::Cmd::kUpdateNickname), 0u);
  user.Fire(fm::user::Event::kSelfNicknameChanged, Variant("Carol"));
  auto updates = Calls(fm::kMeetingSessionModelId, session::Cmd::kUpdateNickname);
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].input, (Variant{{"nickname", "Carol"}}));
  // The setting lives outside the fixture's view model, so the test switches it off again.
  orvane_common::utils::account::SetCustomNicknameLocallySavedEnable(false);
}

TEST_F(AttachedEventsTest, TheDurationIsMeasuredOnTheSteadyClock) {
  FireSession(session::Event::kWaitingRoomJoined,
              Variant{{"is_rejoin", true}, {"host_status", Variant{{"host_status", 0}}}});
  EXPECT_EQ(host_.analytics().Count("e#waitingroom#all#exposure"), 1u);
  // On wall time the stay would come out as about minus one hour. The steady clock gives the 1500
  // ms expected below.
  wall_ms_ -= 3'600'000;  // the wall clock steps back an hour
  AdvanceSteady(std::chrono::milliseconds(1500));
  FireSession(session::Event::kJoinMeetingComplete, Variant{{"result", 0}});
  // The second completion must not report again, so the duration is counted once for one stay.
  FireSession(session::Event::kJoinMeetingComplete, Variant{{"result", 0}});
  ASSERT_EQ(host_.analytics().Count("e#waitingroom_duration"), 1u);
  for (const auto& event : host_.analytics().events()) {
    if (event.name == "e#waitingroom_duration") {
      EXPECT_EQ(event.properties.at("duration"), "1500");
    }
  }
}

TEST_F(AttachedEventsTest, JoiningTheWaitingRoomShowsItAndHidesTheLoading) {
  // The loading is switched on first, so that the false checked below is a real change and not the
  // initial state.
  vm_->ShowLoading(true, "x");
  FireSession(session::Event::kWaitingRoomJoined,
              Variant{{"msg", "hold on"},
                      {"subject", "Retro"},
                      {"begin_time", uint64_t{1700000000}},
                      {"host_status", Variant{{"msg", "hold on"}, {"host_status", 1}}}});
  EXPECT_EQ(PropOrNull(wr::kPropShow), (Variant{{"show", true}}));
  EXPECT_FALSE(PropOrNull(wr::kPropLoading).GetBool("show"));
  EXPECT_EQ(PropOrNull(wr::kPropContents).GetString("content_theme"), "Retro");
  EXPECT_EQ(PropOrNull(wr::kPropWaitingWording).GetString("content_waiting_wording"), "hold on");
  // The start time stays hidden although the payload carries begin_time, while the theme is
  // visible.
  EXPECT_FALSE(PropOrNull(wr::kPropVisibility).GetBool("visible_of_start_time"));
  EXPECT_TRUE(PropOrNull(wr::kPropVisibility).GetBool("visible_of_theme"));
  EXPECT_EQ(host_.analytics().Count("waiting_room_exposure"), 1u);
  // Not a rejoin: the join-parameter defaults were asked for.
  EXPECT_GE(Session().CallCount(session::Cmd::kShouldUseDefaultSettingsWhenJoined), 2u);
}

TEST_F(AttachedEventsTest, RemovalByTheHostQuits) {
  Host(fm::kUserModelId).Fire(fm::user::Event::kSelfRemovedFromWaitingRoomByHost);
  EXPECT_EQ(Session().CallCount(session::Cmd::kQuitMeeting), 1u);
}

TEST_F(AttachedEventsTest, TheHostKeySettingShowsTheKeyAndAsksForThePromotion) {
  Host(fm::kMeetingSettingModelId)
      .Fire(fm::meeting_setting::Event::kMeetingSettingUpdate, Variant{{"host_key_enable", true}});
  // Enabling the key publishes its prop and also the promotion state, which says not shown as no
  // promotion has arrived.
  EXPECT_EQ(PropOrNull(wr::kPropHostKey), (Variant{{"show", true}, {"text", Asset(0xE721CAD5)}}));
  EXPECT_EQ(PropOrNull(wr::kPropPromotionTips), (Variant{{wr::kKeyPromotionIsShow, false}}));
  Host(fm::kMeetingSettingModelId)
      .Fire(fm::meeting_setting::Event::kMeetingSettingUpdate, Variant{{"host_key_enable", false}});
  // The default of true makes sure that show is really published as false and not just missing.
  EXPECT_FALSE(PropOrNull(wr::kPropHostKey).GetBool("show", true));
}

TEST_F(AttachedEventsTest, TheChatWindowActionOpensTheChatInTheWaitingRoom) {
  // The first two events differ in action_scene alone, and together they open the chat tab once.
  // The third is not a map, so it is logged and dropped.
  FireSession(session::Event::kIMWindowAction, Variant{{"action_scene", 1}, {"action_type", 1}});
  FireSession(session::Event::kIMWindowAction, Variant{{"action_scene", 2}, {"action_type", 1}});
  FireSession(session::Event::kIMWindowAction, Variant("not a map"));
  EXPECT_EQ(orvane_common::utils::sidebar::SidebarCalls(),
            std::vector<std::string>{"open:extension:chat.sidebar_tab_in_meeting"});
  EXPECT_TRUE(host_.log().Contains(1, "param invalid"));
}

}  // namespace
}  // namespace waiting_room_test
