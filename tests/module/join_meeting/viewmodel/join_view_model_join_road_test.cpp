/*
 * Follows a join along its whole road: the Join press with its nickname and same-meeting checks,
 * the lookup by code, the password dialog, the join limit check, the join command, and then the
 * result, a cancel or a re-join. Press starts the lookup, AnswerLookup or Find brings the meeting,
 * and ViewJoin makes the payload that JoinWithPassword hands to the view model. The scripted host
 * records the commands, while page states, dialog flags, toasts and the join_params map show what
 * the page did. Loops over cases call TearDown and SetUp, since the view model carries its state
 * from one join to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/join_meeting/viewmodel/join_view_model_road_fixture.h"

namespace join_view_model_test {
namespace {

using Decision = orvane::ShowJoinLimitAlertManager::Decision;


using JoinViewModelRoadTest = JoinRoadTest;

TEST_F(JoinViewModelRoadTest, NicknamesAreFilteredThenChecked) {
  struct Case {
    const char* name;
    std::string nickname;
    const char* sent;  // null: refused with |text|
    uint32_t text;
  };
  // The name is filtered first, and what is left picks the text. "<>&%" leaves nothing and counts
  // as empty, while " <> " leaves two spaces and counts as blank. Tabs are filtered out as control
  // characters, so they end as empty, but ideographic spaces survive the filter and count as
  // blanks.
  const Case cases[] = {
      {"empty", "", nullptr, page::kTextNicknameEmpty},
      {"blank", "   ", nullptr, page::kTextNicknameBlank},
      {"ideographic spaces", "\xE3\x80\x80\xE3\x80\x80", nullptr, page::kTextNicknameBlank},
      {"only filtered characters", "<>&%", nullptr, page::kTextNicknameEmpty},
      {"only control characters", "\t\t", nullptr, page::kTextNicknameEmpty},
      {"blank once filtered", " <> ", nullptr, page::kTextNicknameBlank},
      {"filtered inside", "A<l>ex", "Alex", 0},
  };
  // The Join press checks before the lookup; the join itself checks again before it is
  // handed on, also for payloads that never went through the press.
  for (bool on_join_press : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (on_join_press ? " (press)" : " (join)"));
      TearDown();
      SetUp();
      if (on_join_press) {
        Variant payload = Press("100100100", c.nickname);
        // A refused press stops before anything leaves the page: no lookup, and no click mark for
        // the host.
        EXPECT_EQ(LookupCount(), c.sent ? 1u : 0u);
        EXPECT_EQ(
            Host(fm::kMeetingSessionModelId).CallCount(SessionCmd::kSetJoinMeetingBeginByClick),
            c.sent ? 1u : 0u);
        // The filtered name is what the page goes on with, also in the view's payload.
        if (c.sent) {
          EXPECT_EQ(payload.GetString("nickname"), c.sent);
        } else {
          EXPECT_TRUE(host_.log().Contains(3, "pre check fail."));
        }
      } else {
        JoinWithPassword(ViewJoin(MeetingItem("100100100", 1001), "", c.nickname));
        auto joins = JoinCommands();
        ASSERT_EQ(joins.size(), c.sent ? 1u : 0u);
        // The nickname history gets the filtered name, and only from a join that passes the check;
        // a refused name is not saved.
        auto saved = Host(fm::kNicknameHistoryModelId).CallsOf(NicknameHistoryCmd::kSaveNickname);
        ASSERT_EQ(saved.size(), c.sent ? 1u : 0u);
        if (c.sent) {
          EXPECT_EQ(joins[0].GetString("nickname"), c.sent);
          EXPECT_EQ(saved[0].input, Map({{"nickname", c.sent}}));
        }
      }
      if (c.sent) {
        EXPECT_TRUE(Toasts().empty());
        // What follows describes a refusal, so an accepted name is done here.
        continue;
      }
      // Last() may be null when no state was recorded; the assertion stops the test before the
      // pointer is used.
      ASSERT_NE(states_.Last(), nullptr);
      EXPECT_EQ(states_.Last()->state, page::StateNumber(page::PageState::kJoinFailed));
      // Press and join report a bad nickname alike, with result 7 and is_nickname_err, so the
      // press-time check and the later one have to stay in step.
      EXPECT_EQ(states_.Last()->data, Map({{"result", 7},
                                           {"error_msg", Loc(c.text)},
                                           {"is_nickname_err", true}}));
      EXPECT_EQ(ToastTexts(), std::vector<std::string>{Loc(c.text)});
      EXPECT_TRUE(JoinCommands().empty());
    }
  }
}

TEST_F(JoinViewModelRoadTest, JoinPressLooksUpTheCodeWithoutBlanksAfterMarkingTheClick) {
  Press("100 100  100");
  auto lookups = Host(fm::kPreMeetingModelId).CallsOf(PreMeetingCmd::kQueryMeetingItemByCode);
  ASSERT_EQ(lookups.size(), 1u);
  EXPECT_EQ(lookups[0].input.GetString("meeting_code"), "100100100");
  auto clicks = Host(fm::kMeetingSessionModelId).CallsOf(SessionCmd::kSetJoinMeetingBeginByClick);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].input, Map({{"join_meeting_begin_by_click", true}}));
  EXPECT_EQ(host_.analytics().Count("join_null_null_joinbutton_null_null_click"), 1u);
  // Asserted before the loop, because the property check inside it runs only if the event was
  // recorded.
  ASSERT_EQ(host_.analytics().Count("e#join_meeting#join_meeting#click"), 1u);
  for (const auto& event : host_.analytics().events()) {
    if (event.name == "e#join_meeting#join_meeting#click") {
      EXPECT_EQ(event.properties.at("is_save_name"), "1");
    }
  }
}

// The press is refused only when three things hold together: a meeting is running, switching is
// allowed, and the typed code equals the current meeting's code or its personal code. In the
// second case the code 555555555 differs, but pmi_code 100100100 matches, so it is refused too.
TEST_F(JoinViewModelRoadTest, AlreadyInTheSameMeetingStopsOnlyWhenSwitchingIsAllowed) {
  struct Case {
    const char* name;
    bool in_meeting;
    bool allow_switch;
    const char* current_code;
    const char* current_pmi;
    bool refused;
  };
  const Case cases[] = {
      {"same meeting, switching allowed", true, true, "100100100", "", true},
      {"same meeting by its personal code", true, true, "555555555", "100100100", true},
      {"same meeting, switching not allowed", true, false, "100100100", "", false},
      {"another meeting", true, true, "200200200", "", false},
      {"not in a meeting", false, true, "100100100", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    auto& session = Host(fm::kMeetingSessionModelId);
    // The answer lies in whether the command succeeds, the third argument; the value itself stays
    // null.
    session.SetAnswerValue(SessionCmd::kIsInMeeting, Variant(), c.in_meeting);
    session.SetAnswerValue(SessionCmd::kQueryCurrentMeetingInfo,
                           Map({{"meeting_item", Map({{"meeting_code", c.current_code},
                                                      {"pmi_code", c.current_pmi}})}}));
    // This switch is set through a free function and not through the scripted host, so the case
    // writes it whichever way it needs it.
    orvane_common::utils::pip::SetAllowSwitchAllMeeting(c.allow_switch);
    // The code is typed with blanks while the current meeting's code has none, so the comparison
    // works only after the blanks are removed.
    Press("100 100 100");

    EXPECT_EQ(LookupCount(), c.refused ? 0u : 1u);
    if (c.refused) {
      ASSERT_NE(states_.Last(), nullptr);
      EXPECT_EQ(states_.Last()->state, page::StateNumber(page::PageState::kJoinFailed));
      // Result 8 stands apart from the 7 of a bad nickname, and there is no is_nickname_err key
      // here.
      EXPECT_EQ(states_.Last()->data,
                Map({{"result", 8}, {"error_msg", Asset(0xEF72D570)}}));
      EXPECT_EQ(ToastTexts(), std::vector<std::string>{Asset(0xEF72D570)});
    } else {
      EXPECT_TRUE(states_.states.empty());
    }
    // Outside a meeting the press closes a stale in-meeting page first.
    auto pops = host_.navigator().CallsOf("PopOther");
    ASSERT_EQ(pops.size(), c.in_meeting ? 0u : 1u);
    if (!c.in_meeting) {
      EXPECT_EQ(pops[0].uri, "orvane://page/inmeeting");
      EXPECT_EQ(pops[0].stack, framework::kPageStackOwn);
      EXPECT_EQ(pops[0].context, vm_->context());
    }
  }
}

// The press's origin wins over the page parameter, and 4 fills in when neither is given. A page
// parameter of 4 equals that default and is not written at the press; the key appears only when
// the join is built, so at_press is false and 4 is still sent.
TEST_F(JoinViewModelRoadTest, TheJoinOriginTravelsWithTheJoin) {
  struct Case {
    const char* name;
    const char* page_join_from;  // page parameter, null: none
    bool payload_join_from;      // the press carries "join_from" 9
    bool at_press;               // "join_from" in the map after the press
    Variant::Kind kind;
    uint32_t sent;
  };
  const Case cases[] = {
      {"no origin", nullptr, false, false, Variant::Kind::kInt32, 4},
      {"page origin", "7", false, true, Variant::Kind::kInt32, 7},
      {"press origin wins", "7", true, true, Variant::Kind::kUint32, 9},
      {"press origin alone", nullptr, true, true, Variant::Kind::kUint32, 9},
      {"page origin 4 is the default", "4", false, false, Variant::Kind::kInt32, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (c.page_join_from) {
      // The parameter comes in as uint32 but is kept as int32, whereas an origin from the press
      // keeps its uint32. The kind checks below hold both to that.
      Variant params = Map({{"join_from", uint32_t(std::stoul(c.page_join_from))}});
      vm_->OnNewParams(&params);
    }
    Variant item = MeetingItem("100100100", 1001);
    if (c.payload_join_from) {
      Press("100100100", "Alex", {{"join_from", uint32_t{9}}});
    } else {
      Press("100100100");
    }
    // Checked before the lookup is answered, so the key can only come from the press, not from the
    // later join.
    EXPECT_EQ(vm_->join_params().HasKey("join_from"), c.at_press);
    if (c.at_press) {
      EXPECT_EQ(vm_->join_params().Get("join_from").kind(), c.kind);
    }
    AnswerLookup(item);
    JoinWithPassword(ViewJoin(item));
    auto joins = JoinCommands();
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].GetUint32("join_from"), c.sent);
    EXPECT_EQ(joins[0].Get("join_from").kind(), c.kind);
  }
}

// Outside the joining state a cancel is a matter for the page alone: the host is not asked and the
// state becomes cancelled. While joining, the host must accept first. A join held by the limit
// alert has not reached the host, so the cancel neither calls it nor changes the state.
TEST_F(JoinViewModelRoadTest, CancelDependsOnTheStateAndTheHost) {
  struct Case {
    const char* name;
    int32_t state;
    bool host_accepts;
    bool held_by_limit_alert;
    size_t cancel_calls;
    int32_t state_after;
  };
  const Case cases[] = {
      {"idle", page::StateNumber(page::PageState::kIdle), true, false, 0,
       page::StateNumber(page::PageState::kJoinCancelled)},
      {"checked", page::StateNumber(page::PageState::kMeetingChecked), true, false, 0,
       page::StateNumber(page::PageState::kJoinCancelled)},
      {"joining, accepted", page::StateNumber(page::PageState::kJoining), true, false, 1,
       page::StateNumber(page::PageState::kJoinCancelled)},
      {"joining, refused", page::StateNumber(page::PageState::kJoining), false, false, 1,
       page::StateNumber(page::PageState::kJoining)},
      {"joining, held by the limit alert", page::StateNumber(page::PageState::kJoining), true, true,
       0, page::StateNumber(page::PageState::kJoining)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The host gives result 5 and "late" whether it accepts or refuses, so the data of the
    // cancelled state can be traced to its answer.
    Host(fm::kMeetingSessionModelId)
        .SetAnswerValue(SessionCmd::kCancelJoinMeeting, Map({{"result", 5}, {"error_msg", "late"}}),
                        c.host_accepts);
    vm_->SetStatefulData(c.state, nullptr);
    if (c.held_by_limit_alert) {
      // With kHold the check stays open, which is the condition that the cancel has to notice.
      orvane::ShowJoinLimitAlertManager::SetHostDecision(Decision::kHold);
      vm_->join_limit_alert_manager()->CheckAndJoinNewMeeting(1001, "", Variant());
    }
    vm_->Handle(page::kActionCancelJoinMeeting, nullptr);
    EXPECT_EQ(Host(fm::kMeetingSessionModelId).CallCount(SessionCmd::kCancelJoinMeeting),
              c.cancel_calls);
    EXPECT_EQ(vm_->GetCurrentState(), c.state_after);
    if (c.state_after == page::StateNumber(page::PageState::kJoinCancelled)) {
      // A cancel that asked the host carries the host's answer; a cancel made by the page alone
      // carries result 0 and an empty message.
      Variant expected = c.state == page::StateNumber(page::PageState::kJoining)
                             ? Map({{"result", 5}, {"error_msg", "late"}})
                             : Map({{"result", 0}, {"error_msg", ""}});
      EXPECT_EQ(states_.Last()->data, expected);

      // A cancelled page refuses the join until it leaves state 8.
      orvane::ShowJoinLimitAlertManager::SetHostDecision(Decision::kLetJoin);
      host_.log().Clear();
      JoinWithPassword(ViewJoin(MeetingItem("100100100", 1001)));
      EXPECT_TRUE(host_.log().Contains(3, "cancel internal join"));
      EXPECT_TRUE(JoinCommands().empty());
      vm_->SetStatefulData(page::StateNumber(page::PageState::kIdle), nullptr);
      JoinWithPassword(ViewJoin(MeetingItem("100100100", 1001)));
      EXPECT_EQ(JoinCommands().size(), 1u);
    }
    if (!c.host_accepts) {
      EXPECT_TRUE(host_.log().Contains(3, "cancel join failed, err_code:5, err_msg:late"));
    }
  }
}

// The dialog stays and shows its loading state only when the account can be read and is signed in.
// An unreadable account is treated like a visitor, even with signed_in true: the dialog closes.
// The join command goes out in all three cases, with the typed password.
TEST_F(JoinViewModelRoadTest, ConfirmingThePasswordLoadsForAUserAndClosesForAVisitor) {
  struct Case {
    const char* name;
    bool auth_answers;
    bool signed_in;
    bool dialog_stays;
  };
  const Case cases[] = {
      {"signed in", true, true, true},
      {"visitor", true, false, false},
      {"account unreadable", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    SetSignedIn(c.signed_in);
    if (!c.auth_answers) {
      // Set after SetSignedIn, so that the failing query replaces the answer for a signed-in
      // account.
      Host(fm::kAuthModelId).SetAnswerValue(AuthCmd::kQueryAuthData, Variant(), false);
    }
    Variant item = MeetingItem("200200200", 2002, {{"need_auth", true}});
    Find(item);
    ASSERT_TRUE(Dialog().GetBool("dialog_visible"));
    // The lookup's own state changes are dropped, so the empty list below speaks for the join
    // alone.
    states_.states.clear();

    JoinWithPassword(ViewJoin(item, "2468"));
    EXPECT_EQ(Dialog().GetBool("dialog_visible"), c.dialog_stays);
    if (c.dialog_stays) {
      EXPECT_TRUE(Dialog().GetBool("dialog_loading_visible"));
      // Read with true as the default, so a missing flag fails instead of passing as disabled.
      EXPECT_FALSE(Dialog().GetBool("dialog_positive_enable", true));
      EXPECT_FALSE(Dialog().GetBool("dialog_negative_enable", true));
      EXPECT_TRUE(host_.log().Contains(6, "show pwd dialog loading"));
    } else {
      EXPECT_TRUE(host_.log().Contains(6, "vst join meeting"));
    }
    // The dialog stands for the joining state: the page state is not touched.
    EXPECT_TRUE(states_.states.empty());
    auto joins = JoinCommands();
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].GetString("password"), "2468");
  }
}

TEST_F(JoinViewModelRoadTest, WithoutTheDialogTheJoinIsStateFive) {
  Variant item = MeetingItem("100100100", 1001);
  Find(item);
  states_.states.clear();
  Variant join = ViewJoin(item);
  JoinWithPassword(join);
  // Stops the test before the list is indexed, in case no state was recorded.
  ASSERT_FALSE(states_.states.empty());
  EXPECT_EQ(states_.states[0].state, page::StateNumber(page::PageState::kJoining));
  // The state carries the view's payload as it was handed in, not the parameter map built from it.
  EXPECT_EQ(states_.states[0].data, join);
  EXPECT_TRUE(vm_->is_join_request());
}

// A join can stop at three places: the nickname check, the host's refusal and the limit check. In
// each case the dialog stays open, its loading state ends and both buttons work again, so the user
// can retry. The limit refusal shows no toast, while the other two show one.
TEST_F(JoinViewModelRoadTest, AStoppedJoinGivesTheLoadingDialogBack) {
  struct Case {
    const char* name;
    std::string nickname;
    bool host_refuses;
    bool limit_refuses;
    bool toast;
  };
  const Case cases[] = {
      {"nickname refused", "  ", false, false, true},
      {"join command refused", "Alex", true, false, true},
      {"join limit refused", "Alex", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Variant item = MeetingItem("200200200", 2002, {{"need_auth", true}});
    Find(item);
    if (c.host_refuses) {
      // The false makes the command fail, while its output still carries the code and the text to
      // show.
      Host(fm::kMeetingSessionModelId)
          .SetAnswerValue(SessionCmd::kJoinMeeting,
                          Map({{"result", 13411}, {"error_msg", "join refused"}}), false);
    }
    if (c.limit_refuses) orvane::ShowJoinLimitAlertManager::SetHostDecision(Decision::kRefuse);
    // Toasts from the lookup are removed, so the count below belongs to the join.
    host_.presenter().Clear();
    JoinWithPassword(ViewJoin(item, "2468", c.nickname));

    const Variant& dialog = Dialog();
    EXPECT_TRUE(dialog.GetBool("dialog_visible"));
    EXPECT_FALSE(dialog.GetBool("dialog_loading_visible", true));
    EXPECT_TRUE(dialog.GetBool("dialog_positive_enable"));
    EXPECT_TRUE(dialog.GetBool("dialog_negative_enable"));
    // The mark has to go as well, or the page would still count a join that was never started as
    // its own.
    EXPECT_FALSE(vm_->is_join_request());
    EXPECT_EQ(Toasts().size(), c.toast ? 1u : 0u);
    if (c.host_refuses) {
      ASSERT_NE(states_.Last(), nullptr);
      EXPECT_EQ(states_.Last()->state, page::StateNumber(page::PageState::kJoinFailed));
      // The host's code and message go unchanged into the failed state, and the message is also
      // the toast.
      EXPECT_EQ(states_.Last()->data, Map({{"result", 13411}, {"error_msg", "join refused"}}));
      EXPECT_EQ(ToastTexts(), std::vector<std::string>{"join refused"});
    }
  }
}

// camera_adapt and purpose_type are written into the page's map before the copy is taken, so they
// appear in both. Only support_secondary_verify is added to the copy alone.
TEST_F(JoinViewModelRoadTest, TheJoinCommandGetsACopyWithSecondaryVerifySupport) {
  Variant item = MeetingItem("100100100", 1001);
  Find(item);
  JoinWithPassword(ViewJoin(item));
  auto joins = JoinCommands();
  ASSERT_EQ(joins.size(), 1u);
  const Variant& sent = joins[0];
  EXPECT_TRUE(sent.GetBool("support_secondary_verify"));
  // With true as the default, a missing camera_adapt fails as well.
  EXPECT_FALSE(sent.GetBool("camera_adapt", true));
  EXPECT_EQ(sent.GetInt32("purpose_type"), 2);
  EXPECT_EQ(sent.GetUint64("meeting_id"), 1001u);
  EXPECT_TRUE(vm_->is_join_request());
  // The copy kept for the secondary verification is the map without the support key,
  // and the key never enters the page's own map.
  Variant without = sent;
  without.Erase("support_secondary_verify");
  EXPECT_EQ(vm_->join_param_for_secondary_verify(), without);
  EXPECT_EQ(vm_->join_params(), without);
}

TEST_F(JoinViewModelRoadTest, TheJoinLimitCheckDecidesWhenTheJoinIsSent) {
  // Held before the join starts, so the test can look at the time between the question and its
  // answer.
  orvane::ShowJoinLimitAlertManager::SetHostDecision(Decision::kHold);
  Variant item = MeetingItem("100100100", 1001);
  Find(item);
  JoinWithPassword(ViewJoin(item));
  auto manager = vm_->join_limit_alert_manager();
  // The meeting id has reached the check although no join command was sent yet.
  EXPECT_EQ(manager->checked_meeting_id(), 1001u);
  EXPECT_TRUE(JoinCommands().empty());
  // What is sent is the map as it was when the check was asked.
  vm_->mutable_join_params().Set("nickname", "Changed");
  // The map now says "Changed". If the command read the live map instead of the copy taken at the
  // check, that name would be sent.
  manager->AnswerHeldJoin(true);
  auto joins = JoinCommands();
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0].GetString("nickname"), "Alex");
  EXPECT_EQ(joins[0].GetString("subject"), "subject 100100100");
}

// Confirming sends certify_name_type 2 and declining sends 1, both with origin 104. The audio key
// must survive the second pass: the box true becomes false in the first join, and the re-join has
// to send false again, because another inversion would give true.
TEST_F(JoinViewModelRoadTest, TheCertifiedNicknameRejoinSendsItsAnswerAndOrigin) {
  struct Case {
    bool confirmed;
    int32_t certify_name_type;
  };
  for (const Case& c : {Case{false, 1}, Case{true, 2}}) {
    SCOPED_TRACE(c.confirmed);
    TearDown();
    SetUp();
    Variant item = MeetingItem("100100100", 1001);
    Find(item);
    Variant join = ViewJoin(item);
    join.Set("not_connect_local_audio_device", true);  // the view's "connect audio" box
    JoinWithPassword(join);
    ASSERT_EQ(JoinCommands().size(), 1u);
    // The value really sent is kept, so that the re-join is compared with the first command and
    // not with the view's box.
    const bool sent_not_connect = JoinCommands()[0].GetBool("not_connect_local_audio_device");
    EXPECT_FALSE(sent_not_connect);

    // The re-join builds on the parameters kept from the first join; no new payload from the view
    // is handed in.
    vm_->JoinMeetingAfterConfirmCertifyNickname(c.confirmed);
    auto joins = JoinCommands();
    ASSERT_EQ(joins.size(), 2u);
    EXPECT_EQ(joins[1].GetInt32("certify_name_type"), c.certify_name_type);
    EXPECT_EQ(joins[1].GetUint32("join_from"), 104u);
    EXPECT_EQ(joins[1].GetBool("not_connect_local_audio_device"), sent_not_connect);
    EXPECT_EQ(joins[1].GetString("nickname"), "Alex");
    EXPECT_TRUE(host_.log().Contains(6, "join from kJoinFromCertificationConfirm"));
  }
}

// No lookup and no join ran before this, so the parameter map is empty and there is nothing to
// send again. The call ends with a log record and no command.
TEST_F(JoinViewModelRoadTest, TheCertifiedNicknameRejoinNeedsAPreparedJoin) {
  vm_->JoinMeetingAfterConfirmCertifyNickname(true);
  EXPECT_TRUE(JoinCommands().empty());
  EXPECT_TRUE(host_.log().Contains(
      6, "<cerify_nickname> confirm certify nickname, join_params is empty"));
}

// The report uses the map's sense of the audio key. With audio not connected the microphone is
// reported as off, although the case leaves the payload's mic_on alone.
TEST_F(JoinViewModelRoadTest, ContinueJoinReportsTheDevicesAndTheCode) {
  struct Case {
    const char* name;
    bool from_history;
    bool not_connect_box;
    const char* mic;
    const char* default_code;
  };
  const Case cases[] = {
      {"typed code, audio connected", false, false, "on", "0"},
      {"history code, audio not connected", true, true, "off", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    // The history is filled before SetUp, so the code is already there when the view model starts.
    SetHistory(c.from_history ? std::vector<std::string>{"100100100"}
                              : std::vector<std::string>{});
    SetUp();
    if (c.from_history) {
      // Answers the brief lookup of the history code. Only then does the code count as the page's
      // default, and the event reports "1" when the join uses it.
      FireToPage(fm::kPreMeetingModelId, PreMeetingEvent::kQueryBriefMeetingItemByCodeComplete,
                 Map({{"result", 0},
                      {"meeting_item", Map({{"state", 2}, {"meeting_code", "100100100"}})}}));
    }
    Variant item = MeetingItem("100100100", 1001);
    Find(item);
    // Events from the press and the lookup are removed, so the counts cover only the continued
    // join.
    host_.analytics().Clear();
    Variant join = ViewJoin(item);
    // The view's box is the opposite of the map's key (see the builder).
    join.Set("not_connect_local_audio_device", !c.not_connect_box);
    JoinWithPassword(join);

    EXPECT_EQ(host_.analytics().Count("join_view_join_action"), 2u);
    // The checks on join_view_param sit inside the loop and run only when the event occurs; the
    // flag turns a missing event into a failure.
    bool param_seen = false;
    for (const auto& event : host_.analytics().events()) {
      if (event.name == "join_view_param") {
        param_seen = true;
        EXPECT_EQ(event.properties.at("mic_on"), c.mic);
        EXPECT_EQ(event.properties.at("camera_on"), "off");
        // The speaker is left out of the report altogether, not reported as off.
        EXPECT_EQ(event.properties.count("speaker_on"), 0u);
      }
      if (event.name == "enter_with_default_history_meeting_code") {
        EXPECT_EQ(event.properties.at("value"), c.default_code);
      }
      if (event.name == "joinpage_null_null_facebeautyon_null_null_click") {
        EXPECT_EQ(event.properties.at("is_enable"), "0");
      }
    }
    EXPECT_TRUE(param_seen);
  }
}

TEST_F(JoinViewModelRoadTest, ContinueJoinWithoutPayloadOnlyLogs) {
  // The join-mode step may hand on nothing; the road stops at once.
  now_ms_ += 1000;
  // Goes to Handle directly, because the case needs a null pointer and not an empty or null
  // Variant.
  vm_->Handle(page::kActionJoinWithPassword, nullptr);
  EXPECT_TRUE(host_.log().Contains(3, "JoinMeeting params == nullptr"));
  EXPECT_TRUE(JoinCommands().empty());
  EXPECT_TRUE(states_.states.empty());
}

// Runs a wrong and then a right password through the dialog and searches what was recorded for
// both. The strings are unusual enough that a match can only come from the password itself.
TEST_F(JoinViewModelRoadTest, TheWholeRoadOfAPasswordMeetingKeepsThePasswordToItself) {
  const std::string secret = "s3cr3t-pass";
  Variant item = MeetingItem("200200200", 2002, {{"need_auth", true}});
  Find(item);
  ASSERT_TRUE(Dialog().GetBool("dialog_visible"));
  // The password reaches the view model twice, as the typed text and in the join payload, so both
  // paths are covered by the search at the end.
  Handle(page::kActionPasswordTextChanged, Map({{"password", "wrong-one"}}));
  JoinWithPassword(ViewJoin(item, "wrong-one"));
  JoinComplete(13402);
  // Result 13402 keeps the dialog and marks the password as wrong, so the second attempt can be
  // made in the same dialog.
  EXPECT_TRUE(Dialog().GetBool("is_password_error"));
  Handle(page::kActionPasswordTextChanged, Map({{"password", secret}}));
  Handle(page::kActionAutoRememberPasswordChanged, Variant(true));
  Variant join = ViewJoin(item, secret);
  // The remember box is ticked too, so the path that handles a password to be remembered is
  // searched along with the rest.
  join.Set("auto_remember_password_check", true);
  JoinWithPassword(join);
  auto joins = JoinCommands();
  ASSERT_EQ(joins.size(), 2u);
  EXPECT_EQ(joins[1].GetString("password"), secret);
  JoinComplete(0);
  // Result 0 closes the dialog; the default true makes a missing flag fail.
  EXPECT_FALSE(Dialog().GetBool("dialog_visible", true));

  for (const auto& record : host_.log().records()) {
    // Searched as a part of the text, so a password inside a longer message or a printed map is
    // found as well.
    EXPECT_EQ(record.text.find(secret), std::string::npos) << record.text;
    EXPECT_EQ(record.text.find("wrong-one"), std::string::npos) << record.text;
  }
  for (const auto& event : host_.analytics().events()) {
    // Only the property values are searched; the event name and the key are printed to show where
    // a match was found.
    for (const auto& [key, value] : event.properties) {
      EXPECT_EQ(value.find(secret), std::string::npos) << event.name << " " << key;
    }
  }
  for (const auto& text : ToastTexts()) EXPECT_EQ(text.find(secret), std::string::npos);
}

// The map outlives a join, and without a press in between its keys would stay. These three belong
// to a single attempt: kept, they would carry one meeting's real-name answer and join mode over to
// the next meeting.
TEST_F(JoinViewModelRoadTest, ANewJoinPressStartsWithoutTheLastAttemptsOwnKeys) {
  Variant first = MeetingItem("100100100", 1001);
  Find(first);
  Variant join = ViewJoin(first);
  join.Set("ignore_real_name_verify", true);
  join.Set("certify_name_type", 2);
  // Put straight into the map, since no join mode page opens in this test to write the choice. The
  // other two keys come in through the payload.
  vm_->mutable_join_params().Set("join_meeting_type", 1);
  JoinWithPassword(join);
  ASSERT_EQ(JoinCommands().size(), 1u);
  for (const char* key : {"ignore_real_name_verify", "certify_name_type", "join_meeting_type"}) {
    // Shows first that the keys really went out with the first join, so their absence later means
    // that they were removed.
    EXPECT_TRUE(JoinCommands()[0].HasKey(key)) << key;
  }
  // That join is answered before the next press (one join at a time).
  JoinComplete(13444);

  Variant second = MeetingItem("200200200", 2002);
  Find(second);
  for (const char* key : {"ignore_real_name_verify", "certify_name_type", "join_meeting_type"}) {
    // They are already gone before the second join is built, which places the removal at the press
    // or the lookup and not in the builder.
    EXPECT_FALSE(vm_->join_params().HasKey(key)) << key;
  }
  JoinWithPassword(ViewJoin(second));
  auto joins = JoinCommands();
  ASSERT_EQ(joins.size(), 2u);
  EXPECT_EQ(joins[1].GetUint64("meeting_id"), 2002u);
  for (const char* key : {"ignore_real_name_verify", "certify_name_type", "join_meeting_type"}) {
    // The builder does not bring the keys back with defaults either: they are missing, not empty.
    EXPECT_FALSE(joins[1].HasKey(key)) << key;
  }
}

}  // namespace
}  // namespace join_view_model_test
