/*
 * Drives the waiting room view model through its user actions and checks what reaches the host:
 * session commands, page pushes, alerts, toasts, sidebar calls and analytics. A typical test
 * scripts the meeting, sends an action with Handle and reads the recorded calls, after clearing
 * earlier ones where an exact count matters. Where an alert opens, PressLast supplies the user's
 * answer and so runs the second half of the action. Two tests share kUrls, because the promotion
 * and the join-failed link accept the same addresses.
 */
#include "module/join_meeting/viewmodel/waiting_room_view_model_fixture.h"

#include "model/join_meeting_model.h"
#include "orvane/web_page.h"
#include "orvane_common/utils/join.h"

namespace waiting_room_test {
namespace {

using ActionsTest = WaitingRoomTest;
namespace sidebar = orvane_common::utils::sidebar;

constexpr const char kHostKeyPage[] = "orvane://page/inmeeting/member/host_key";

// Counts the pushes of one page, so pushes of other pages do not disturb a test. The comparison
// adds 1 for a match and 0 otherwise.
size_t PushesOf(ScriptedHost& host, const std::string& uri) {
  size_t count = 0;
  for (const auto& call : host.navigator().CallsOf("Push")) count += call.uri == uri;
  return count;
}

TEST_F(ActionsTest, HostKeyClicksAreThresholdedAndDebounced) {
  ScriptWaitingMeeting();
  Attach();
  // One second after construction: still inside the debounce.
  AdvanceBoth(1000);
  Handle(wr::kActionHostKeyClick);
  EXPECT_EQ(PushesOf(host_, kHostKeyPage), 0u);

  // Now 2500 ms have passed since construction, and the click gets through.
  AdvanceBoth(1500);
  Handle(wr::kActionHostKeyClick);
  EXPECT_EQ(PushesOf(host_, kHostKeyPage), 1u);
  // 100 ms later the threshold drops it; 1 s later the debounce does.
  AdvanceBoth(100);
  Handle(wr::kActionHostKeyClick);
  AdvanceBoth(1000);
  Handle(wr::kActionHostKeyClick);
  EXPECT_EQ(PushesOf(host_, kHostKeyPage), 1u);
  // This click comes 2100 ms after the last accepted one but just 1000 ms after the last dropped
  // one. It passes, so dropped clicks do not restart the debounce.
  AdvanceBoth(1000);
  Handle(wr::kActionHostKeyClick);
  EXPECT_EQ(PushesOf(host_, kHostKeyPage), 2u);
  EXPECT_EQ(host_.navigator().CallsOf("Push").back().value,
            (Variant{{"from_scheme", "scheme_member"}}));

  // A wall clock stepped back changes nothing of the debounce.
  sidebar::SetAppOpened("extension:member.sidebar_tab_in_meeting", true);
  // The wall clock goes back a minute while the steady clock moves on 2500 ms. A debounce on wall
  // time would see a negative interval and drop this click.
  wall_ms_ -= 60'000;
  AdvanceSteady(std::chrono::milliseconds(2500));
  Handle(wr::kActionHostKeyClick);
  ASSERT_EQ(PushesOf(host_, kHostKeyPage), 3u);
  // With the member sidebar app marked as opened, the push also names a window instance. The value
  // compared above, before that, held nothing but from_scheme.
  EXPECT_EQ(host_.navigator().CallsOf("Push").back().value.GetString("__instance_id__"),
            "contributes:sidebar.app_member_window");
}

struct NewAudioCase {
  bool not_connected;
  bool mic_on;
  Variant expected;
};

TEST_F(ActionsTest, TheNewAudioButtonConnectsOrTogglesTheMicrophone) {
  ScriptWaitingMeeting();
  SetRemoteSwitches(true, false);
  // An unconnected device is connected first and the microphone state is left alone. Once
  // connected, the click inverts mic_on, so true sends false. Each update carries just the one key
  // that changes.
  const NewAudioCase cases[] = {
      {true, false, Variant{{"not_connect_local_audio_device", false}}},
      {false, true, Variant{{"mic_on", false}}},
      {false, false, Variant{{"mic_on", true}}},
  };
  for (const NewAudioCase& c : cases) {
    SetJoinParams(Variant{{"mic_on", c.mic_on}, {"not_connect_local_audio_device", c.not_connected}});
    // The view model has to take in the new join parameters before the click. Calls are cleared
    // afterwards so that the count below covers the click alone.
    vm_->UpdateAudioVideoStatus();
    Session().ClearCalls();
    Handle(wr::kActionCheckConnectAudio);
    auto updates = Calls(fm::kMeetingSessionModelId, session::Cmd::kUpdateJoinParams);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].input, c.expected);
    EXPECT_TRUE(vm_->audio_changed_by_user());
  }
}

TEST_F(ActionsTest, TheOldAudioButtonTogglesTheComputerAudio) {
  ScriptWaitingMeeting();
  vm_->UpdateAudioVideoStatus();
  ASSERT_TRUE(vm_->audio_on());
  Session().ClearCalls();
  Handle(wr::kActionCheckConnectAudio);
  auto updates = Calls(fm::kMeetingSessionModelId, session::Cmd::kUpdateJoinParams);
  ASSERT_EQ(updates.size(), 1u);
  // Audio was on, so the click asks for no local audio device. The flag is negative: true in the
  // parameter means off, which the report gives as switch_state "0".
  EXPECT_EQ(updates[0].input, (Variant{{"not_connect_local_audio_device", true}}));
  const auto& event = host_.analytics().events().back();
  EXPECT_EQ(event.name, "e#waitingroom#linkaudio#click");
  EXPECT_EQ(event.properties.at("switch_state"), "0");
  // Unlike the new button, the old one does not mark the audio as changed by the user.
  EXPECT_FALSE(vm_->audio_changed_by_user());
}

TEST_F(ActionsTest, ChatTogglesWithoutParametersAndOnlyOpensWhenAsked) {
  const std::string tab = "extension:chat.sidebar_tab_in_meeting";
  // Without a parameter the action toggles, so two clicks open and then close the tab. With open
  // set to true it opens even when the tab is open already, so the last two calls are both opens.
  Handle(wr::kActionChat);
  Handle(wr::kActionChat);
  const Variant open{{"open", true}};
  Handle(wr::kActionChat, &open);
  Handle(wr::kActionChat, &open);
  EXPECT_EQ(sidebar::SidebarCalls(),
            (std::vector<std::string>{"open:" + tab, "close:" + tab, "open:" + tab, "open:" + tab}));
  EXPECT_EQ(host_.analytics().Count("e#waitingroom#chat#click"), 4u);
}

// One answer to the leave alert: the button code, whether it makes the user leave, and the
// expected report, where null means that nothing is reported.
struct LeaveCase {
  int32_t code;
  bool leaves;
  const char* report;
};

TEST_F(ActionsTest, TheLeaveAlertAnswers) {
  ScriptWaitingMeeting();
  // A scripted answer lets the leave succeed, so the fallback to kQuitMeeting checked below must
  // stay unused.
  Session().SetAnswerValue(session::Cmd::kLeaveMeeting, Variant());
  for (const LeaveCase& c : {LeaveCase{2, true, "click_waiting_room_leave_confirm"},
                             LeaveCase{0, false, "click_waiting_room_leave_cancel"},
                             LeaveCase{1, false, nullptr}}) {
    SCOPED_TRACE(c.code);
    Session().ClearCalls();
    host_.analytics().Clear();
    Handle(wr::kActionLeaveMeeting);
    ASSERT_NE(host_.presenter().LastAlert(), nullptr);
    EXPECT_EQ(host_.presenter().LastAlert()->options.title, Asset(0x7E9032AD));
    EXPECT_EQ(host_.analytics().Names(),
              (std::vector<std::string>{"click_waiting_room_leave", "e#waitingroom#leave#click"}));
    // The click itself has already reported two events. They are cleared so that what follows
    // belongs to the answer alone.
    host_.analytics().Clear();
    host_.presenter().PressLast(c.code);
    EXPECT_EQ(Session().CallCount(session::Cmd::kLeaveMeeting), c.leaves ? 1u : 0u);
    EXPECT_EQ(Session().CallCount(session::Cmd::kQuitMeeting), 0u);
    if (c.report) {
      EXPECT_EQ(host_.analytics().Count(c.report), 1u);
    } else {
      EXPECT_TRUE(host_.analytics().events().empty());
    }
  }
}

TEST_F(ActionsTest, AFailedLeaveQuitsAndHidesTheWaitingRoom) {
  ScriptWaitingMeeting();
  // Here kLeaveMeeting has no scripted answer and the leave counts as failed. The view model then
  // quits by itself, posts the quit event to the app and hides the waiting room.
  Handle(wr::kActionLeaveMeeting);
  host_.presenter().PressLast(2);
  EXPECT_EQ(Session().CallCount(session::Cmd::kQuitMeeting), 1u);
  auto posted = Calls(fm::kAppEventModelId, fm::app_event::Cmd::kPostAppEvent);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].input,
            (Variant{{"event_id", int32_t{fm::app_event::AppEventId::kQuitMeeting}}}));
  EXPECT_EQ(PropOrNull(wr::kPropShow), (Variant{{"show", false}}));
}

TEST_F(ActionsTest, LeavingOutsideTheWaitingRoomOnlyLogs) {
  SetRoomMode(2);
  Handle(wr::kActionLeaveMeeting);
  EXPECT_TRUE(host_.presenter().alerts().empty());
  // Outside the waiting room the action stops before the alert, and the log line is the trace it
  // leaves.
  EXPECT_TRUE(host_.log().Contains(6, "is not in waiting room"));
}

struct UrlCase {
  const char* url;
  bool opens;
};
constexpr UrlCase kUrls[] = {
    {"https://a", true},   {"HTTP://a", true},      {"http:", false}, {"httpx://a", false},
    {"javascript:x", false}, {"", false},           {"https://", false}, {"http:///path", false},
};

TEST_F(ActionsTest, ThePromotionOpensOnlyWebAddressesWithAHost) {
  ScriptWaitingMeeting();
  Attach();
  auto own = join_meeting::GetJoinMeetingModuleRuntime()->GetModelProvider()->ModelOf(
      join_meeting::kJoinMeetingModelId);
  for (const UrlCase& c : kUrls) {
    SCOPED_TRACE(c.url);
    // The promotion address comes from the module's own model and not from the scripted host, so
    // the event is fired there. Each round replaces the address of the round before.
    static_cast<framework::ModelImpl*>(own.get())
        ->FireEvent(join_meeting::JoinMeetingModel::kEventPromotionConfigReady,
                    Variant{{"success", true}, {"data", Variant{{"jump_url", c.url}}}});
    host_.navigator().Clear();
    host_.analytics().Clear();
    Handle(wr::kActionPromotionClick);
    EXPECT_EQ(PushesOf(host_, orvane::kWebViewPageUri), c.opens ? 1u : 0u);
    // A refused address is not reported as a click either.
    EXPECT_EQ(host_.analytics().Count("e#waitingroom#waitingroom_eventhub#click"), c.opens ? 1u : 0u);
    if (c.opens) {
      const Variant page = host_.navigator().CallsOf("Push")[0].value;
      EXPECT_TRUE(page.GetBool("open_inside"));
      EXPECT_EQ(page.GetString("page_instance_id"), c.url);
      EXPECT_EQ(page.Get("params"), (Variant{{"url", c.url},
                                             {"wnd_size_width", 960},
                                             {"wnd_size_height", 640},
                                             {"fix_size", true}}));
    }
  }
  EXPECT_TRUE(settings_->GetBool("main.show_activity_guide_tips.enable"));
}

TEST_F(ActionsTest, TheJoinFailedAlertQuitsAndOpensOnlyWebAddressesWithAHost) {
  ScriptWaitingMeeting();
  Attach();
  for (const UrlCase& c : kUrls) {
    SCOPED_TRACE(c.url);
    orvane_common::utils::join::SetCommonJoinFailedLink(c.url, false);
    Session().ClearCalls();
    host_.navigator().Clear();
    Session().Fire(session::Event::kJoinMeetingRoomFromWaitingRoomError,
                   Variant{{"result", 13426}, {"error_msg", "refused"}});
    host_.presenter().PressLast(2);
    // The quit does not depend on the link: it happens once for every address, including those
    // that open no page.
    EXPECT_EQ(Session().CallCount(session::Cmd::kQuitMeeting), 1u);
    ASSERT_EQ(PushesOf(host_, orvane::kWebViewPageUri), c.opens ? 1u : 0u);
    if (c.opens) {
      // The default of true makes a missing key fail, so the page must say explicitly that it does
      // not open inside.
      EXPECT_FALSE(host_.navigator().CallsOf("Push")[0].value.GetBool("open_inside", true));
    }
  }
}

TEST_F(ActionsTest, NoCameraGivesAToastAndChangesNothing) {
  ScriptWaitingMeeting();
  // An empty list stands for a computer without a camera. The action ends at the toast, before the
  // join parameters and the click report.
  Host(fm::kDeviceModelId).SetAnswerValue(fm::device::Cmd::kQueryCameraList, Variant::MakeArray());
  Handle(wr::kActionCheckOpenCamera);
  ASSERT_EQ(host_.presenter().toasts().size(), 1u);
  EXPECT_EQ(host_.presenter().toasts()[0].text, Loc(0x7FF426F2));
  EXPECT_EQ(host_.presenter().toasts()[0].duration_ms, 2000);
  EXPECT_FALSE(vm_->camera_on());
  EXPECT_EQ(Session().CallCount(session::Cmd::kUpdateJoinParams), 0u);
  EXPECT_EQ(host_.analytics().Count("e#waitingroom#camera#click"), 0u);
}

TEST_F(ActionsTest, RenamingOpensThePageOnlyWhenAllowed) {
  ScriptWaitingMeeting();
  Handle(wr::kActionWaitingNicknameModify);
  EXPECT_EQ(PushesOf(host_, "orvane://page/user_change_nickname"), 0u);
  // A refused rename opens no page but is still reported, with the user's id attached.
  EXPECT_EQ(host_.analytics().events().back().properties.at("app_uid"), "uid-7");
  orvane_common::utils::meetingsettings::SetAllowRenaming(true);
  Handle(wr::kActionWaitingNicknameModify);
  EXPECT_EQ(PushesOf(host_, "orvane://page/user_change_nickname"), 1u);
}

TEST_F(ActionsTest, MicrophoneAndSpeakerTakeABoolAndRefuseAnythingElse) {
  const Variant on(true);
  const Variant text("on");
  Handle(wr::kActionCheckOpenMic, &on);
  Handle(wr::kActionCheckSpeakerOn, &on);
  Handle(wr::kActionCheckOpenMic, &text);
  Handle(wr::kActionCheckSpeakerOn, nullptr);
  auto updates = Calls(fm::kMeetingSessionModelId, session::Cmd::kUpdateJoinParams);
  // Four actions give two updates. The string "on" is not converted to a bool, and a missing
  // parameter is not taken as a toggle.
  ASSERT_EQ(updates.size(), 2u);
  EXPECT_EQ(updates[0].input, (Variant{{"mic_on", true}}));
  EXPECT_EQ(updates[1].input, (Variant{{"speaker_on", true}}));
}

TEST_F(ActionsTest, TheAudioTestOpensTheAudioSettings) {
  Handle(wr::kActionTestAudioAndMic);
  ASSERT_EQ(PushesOf(host_, "orvane://page/setting"), 1u);
  EXPECT_EQ(host_.navigator().CallsOf("Push")[0].value, (Variant{{"selected_tab_id", 2}}));
  Handle(wr::kActionShowAudioSubBtnMenu);
  EXPECT_EQ(PropOrNull(wr::kPropAudioSubMenu), (Variant{{"item_title", Loc(0x3C98B860)}}));
}

}  // namespace
}  // namespace waiting_room_test
