/*
 * Checks the life of the disaster recovery page from route parameters to closing. A valid attach
 * publishes the page's records and starts a delay; when it runs out one meeting query goes out,
 * and its answer leads either to a rejoin or to a toast, with the page closing two seconds later.
 * A confirmed leave, a finished or announced join and a logout close the page earlier and cancel
 * the query. Further tests cover the camera and audio controls and the localized texts. Tests with
 * a case table rebuild the view model for each case but share one host, so they clear the records
 * they count.
 */
#include "module/join_meeting/viewmodel/disaster_recovery_view_model_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace disaster_recovery_test {
namespace {

// ---- Route parameters ----

struct RouteCase {
  const char* name;
  Variant params;
  const char* line;  // null: accepted
};

TEST_F(DisasterRecoveryViewModelTest, RouteParametersAreCheckedBeforeAnythingStarts) {
  // Two different defects: a missing key rejects the whole dialog, while a title of the wrong type
  // is tolerated.
  Variant no_start_time = Dialog();
  no_start_time.Erase("meeting_start_time");
  Variant wrong_title = Dialog();
  wrong_title.Set("title", 42);
  // The delay beyond 32 bits is 2^33, or 8589934592, whose low 32 bits are all zero; it is
  // therefore read as 0, and the log line reports 0. The empty code shares its log line with the
  // bad delays, which is why that case shows the valid delay of 1500.
  const RouteCase cases[] = {
      {"no params", Variant(), "missing required params: is_webinar, is_creator or disaster_recovery_dialog"},
      {"no dialog", Variant{{"router_params", Variant{{"other", 1}}}},
       "missing required params: is_webinar, is_creator or disaster_recovery_dialog"},
      {"dialog not a map", Variant{{"router_params", Variant{{"disaster_recovery_dialog", 3}}}},
       "DisasterRecoveryViewModel::OnNewParams missing required params"},
      {"missing start time", PageParams(no_start_time),
       "DisasterRecoveryViewModel::OnNewParams missing required params"},
      {"delay 0", PageParams(Dialog(0)), "delay_join_time or meeting_code error: 0"},
      {"delay -1", PageParams(Dialog(-1)), "delay_join_time or meeting_code error: -1"},
      {"delay beyond 32 bits", PageParams(Dialog(int64_t{1} << 33)),
       "delay_join_time or meeting_code error: 0"},
      {"empty code", PageParams(Dialog(1500, "")), "delay_join_time or meeting_code error: 1500"},
      {"title of the wrong type", PageParams(wrong_title), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The log outlives the rebuilt view model, so lines of the previous case would otherwise
    // satisfy or break the checks below.
    host_.log().Clear();
    Attach(c.params);
    looper_.RunDue();
    if (c.line) {
      EXPECT_TRUE(host_.log().Contains(base::log::kLevelError, c.line));
      EXPECT_TRUE(host_.log().Contains(base::log::kLevelError, "ParseRouterParams failed"));
      // A rejected route must leave no trace: no subscriptions, no host calls, no published
      // records and no timer.
      EXPECT_EQ(vm_->RecordedSubscriptionCount(), 0u);
      // The loop does not clear the recorded host calls, so this zero relies on the accepted case
      // standing last in the table.
      EXPECT_EQ(Host(fm::kMeetingSessionModelId).calls().size(), 0u);
      EXPECT_EQ(Prop(dr::kPropWording), nullptr);
      EXPECT_EQ(Prop(dr::kPropTitles), nullptr);
      EXPECT_EQ(timers_.ActiveCount(), 0u);  // no delay timer
    } else {
      EXPECT_FALSE(Logged("ParseRouterParams failed"));
      ASSERT_NE(Prop(dr::kPropWording), nullptr);
      // A title of another type is read as the empty text.
      EXPECT_EQ(Prop(dr::kPropWording)->GetString(dr::kKeyContentWaitingWording), "");
      // Four matches the events fired in these tests: query complete, join complete, logout or
      // account switch, and pre-join.
      EXPECT_EQ(vm_->RecordedSubscriptionCount(), 4u);
    }
  }
}

TEST_F(DisasterRecoveryViewModelTest, AttachPublishesTheRecordsAndTitlesFollowOneTurnLater) {
  // Uses Attach() and not AttachValid(), since the latter also runs the looper and would hide the
  // state between attaching and the next turn.
  Attach(PageParams(Dialog()));
  ASSERT_NE(Prop(dr::kPropWording), nullptr);
  EXPECT_EQ(Prop(dr::kPropWording)->GetString(dr::kKeyContentWaitingWording), "Rejoining");
  EXPECT_TRUE(Prop(dr::kPropWording)->GetBool(dr::kKeyVisibleOfWaitingWording));
  ASSERT_NE(Prop(dr::kPropContents), nullptr);
  EXPECT_EQ(Prop(dr::kPropContents)->GetString(dr::kKeyContentTheme), "Weekly sync");
  // Still null because the titles are published by a task that the looper has not run yet.
  EXPECT_EQ(Prop(dr::kPropTitles), nullptr);
  looper_.RunDue();
  ASSERT_NE(Prop(dr::kPropTitles), nullptr);
  EXPECT_EQ(Prop(dr::kPropTitles)->GetString(dr::kKeyTitleButtonLeaveMeeting),
            RecordingPresenter::AssetText(0xF21B3F59));
  ASSERT_NE(Prop(dr::kPropAudioVideo), nullptr);
  EXPECT_EQ(Prop(dr::kPropAudioVideo)->Keys().size(), 5u);
}

TEST_F(DisasterRecoveryViewModelTest, LogLinesStartWithTheAddressAndTheTag) {
  AttachValid();
  char prefix[64];
  std::snprintf(prefix, sizeof(prefix), "%p [disaster_recovery_vm]", static_cast<void*>(vm_.get()));
  bool found = false;
  for (const auto& record : host_.log().records()) {
    // Lines from other sources share this log and need not carry the prefix, so only tagged ones
    // are checked.
    if (record.text.find("[disaster_recovery_vm]") == std::string::npos) continue;
    found = true;
    // rfind() with position 0 can match only at the start, which makes it a starts-with test.
    EXPECT_EQ(record.text.rfind(prefix, 0), 0u) << record.text;
  }
  // Without this check the loop would pass even if no tagged line had been logged.
  EXPECT_TRUE(found);
  EXPECT_TRUE(Logged(std::string(prefix) + "OnViewAttached completed, meeting_code=100100100, title=Rejoining"));
}

// ---- The delayed rejoin ----

TEST_F(DisasterRecoveryViewModelTest, TheQueryGoesOutOnceWhenTheDelayRunsOut) {
  AttachValid(1500);
  // One millisecond short of the delay, so that 1499 and then 1 pin the query to exactly 1500 ms.
  Advance(1499);
  EXPECT_EQ(QueriesSent(), 0u);
  Advance(1);
  ASSERT_EQ(QueriesSent(), 1u);
  const auto call = Host(fm::kPreMeetingModelId).CallsOf(kQueryMeeting).front();
  EXPECT_TRUE(call.p2p);
  EXPECT_EQ(call.caller, static_cast<framework::SubscriberId>(vm_.get()));
  // The comparison covers the whole map, so an added or missing key fails as well as a wrong
  // value.
  EXPECT_EQ(call.input, (Variant{{"meeting_code", "100100100"}, {"purpose_type", 2}}));
  // Far past the delay, to show that the timer fires once and does not repeat.
  Advance(10000);
  EXPECT_EQ(QueriesSent(), 1u);
}

TEST_F(DisasterRecoveryViewModelTest, ADetachBeforeTheDelaySendsNoQueryAndUndoesTheSubscriptions) {
  AttachValid(1500);
  EXPECT_EQ(Host(fm::kMeetingSessionModelId).calls().empty(), false);
  vm_->DetachView();
  EXPECT_EQ(vm_->RecordedSubscriptionCount(), 0u);
  // The line above checks the view model's own list; this loop checks the models' side, where a
  // leftover entry would still direct events at a detached page.
  for (int32_t model : {fm::kPreMeetingModelId, fm::kAuthModelId, fm::kMeetingSessionModelId}) {
    EXPECT_EQ(fm::GetAppModuleModel(model)->SubscriptionCount(vm_.get()), 0u) << model;
  }
  // More than three times the 1500 ms delay, so a timer that survived the detach would have sent
  // its query by now.
  Advance(5000);
  EXPECT_EQ(QueriesSent(), 0u);
}

TEST_F(DisasterRecoveryViewModelTest, ARefusedQueryIsLoggedAndNotRetried) {
  // The call itself fails here, yet the result code 7 from its output still has to show up in the
  // error line.
  Host(fm::kPreMeetingModelId).SetAnswerValue(kQueryMeeting, Variant{{"result", 7}}, false);
  AttachValid(100);
  Advance(100);
  EXPECT_TRUE(host_.log().Contains(base::log::kLevelError, "query meeting by id failed: 7"));
  // Its answer can no longer arrive: a stray one does not join.
  Answer(Variant{{"result", 0}, {"meeting_item", Variant{{"meeting_code", "100100100"}}}});
  EXPECT_TRUE(orvane_common::utils::join::KickOutJoins().empty());
  Advance(10000);
  EXPECT_EQ(QueriesSent(), 1u);
}

TEST_F(DisasterRecoveryViewModelTest, TheAnswerToThisPagesQueryRejoinsAndClosesLater) {
  AttachValid(100);
  Advance(100);
  const Variant item{{"meeting_code", "100100100"}, {"meeting_id", uint64_t{1001}}};
  Answer(Variant{{"result", 0}, {"meeting_item", item}});
  ASSERT_EQ(orvane_common::utils::join::KickOutJoins().size(), 1u);
  // The meeting item is handed to the join as a whole, with the 64-bit meeting_id intact, and not
  // rebuilt from the code alone.
  EXPECT_EQ(orvane_common::utils::join::KickOutJoins().front(), item);
  EXPECT_TRUE(Logged("OnEventQueryMeetingComplete completed, joining meeting"));

  // A join-complete in between neither closes sooner nor twice.
  Host(fm::kMeetingSessionModelId).Fire(fm::meeting_session::Event::kJoinMeetingComplete,
                                        Variant{{"result", 0}});
  EXPECT_TRUE(Logged("RealClose already in progress, skip"));
  // The clock has not moved since the answer, so 1999 and then 1 place the close exactly 2000 ms
  // after it; the join-complete in between did not restart the wait.
  Advance(1999);
  EXPECT_EQ(Pops(), 0u);
  Advance(1);
  EXPECT_EQ(Pops(), 1u);
  // A second answer is not this page's pending query any more.
  Answer(Variant{{"result", 0}, {"meeting_item", item}});
  EXPECT_EQ(orvane_common::utils::join::KickOutJoins().size(), 1u);
}

struct AnswerCase {
  const char* name;
  // False means the answer arrives before the delay has run out, when no query is pending.
  bool query_sent;
  // True means the user confirms leaving after the query went out but before its answer arrives.
  bool leave_confirmed;
  Variant payload;
  bool joins;
  std::optional<std::string> toast;  // the toast shown instead of a join
};

TEST_F(DisasterRecoveryViewModelTest, OnlyAGoodAnswerToThePendingQueryJoins) {
  const Variant item{{"meeting_code", "100100100"}};
  // The recorded toast text ends with its arguments, so result 9 gives the asset text followed by
  // "|code=9".
  const std::string toast = RecordingPresenter::AssetText(0x875E8BBA) + "|code=";
  // A join needs both result 0 and a meeting item that is a map. An item with result 1 fails, and
  // so does result 0 with a string as the item. A payload without a result is reported as code 0,
  // so that toast looks the same as the one for a malformed item.
  const AnswerCase cases[] = {
      {"found", true, false, Variant{{"result", 0}, {"meeting_item", item}}, true, std::nullopt},
      {"another result with an item", true, false, Variant{{"result", 1}, {"meeting_item", item}},
       false, toast + "1"},
      {"no item, result 9", true, false, Variant{{"result", 9}}, false, toast + "9"},
      {"item not a map", true, false, Variant{{"result", 0}, {"meeting_item", "x"}}, false,
       toast + "0"},
      {"no payload keys", true, false, Variant::MakeMap(), false, toast + "0"},
      {"no query pending", false, false, Variant{{"result", 0}, {"meeting_item", item}}, false,
       std::nullopt},
      {"after a confirmed leave", true, true, Variant{{"result", 0}, {"meeting_item", item}},
       false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Toasts and pops are counted per case, but their recorders belong to the shared host and keep
    // earlier entries.
    host_.presenter().Clear();
    host_.navigator().Clear();
    AttachValid(100);
    if (c.query_sent) Advance(100);
    if (c.leave_confirmed) {
      Handle(dr::kActionLeaveMeeting);
      // Button 2 confirms the alert. The looper does not run before the answer below, so the
      // answer comes while the close is still waiting for its turn.
      host_.presenter().PressLast(2);
    }
    // Sent in every case, also when nobody waits for it; the view model has to tell from its own
    // state whether the answer counts.
    Answer(c.payload);
    EXPECT_EQ(orvane_common::utils::join::KickOutJoins().size(), c.joins ? 1u : 0u);
    const auto& toasts = host_.presenter().toasts();
    if (c.toast) {
      ASSERT_EQ(toasts.size(), 1u);
      EXPECT_EQ(toasts.front().text, *c.toast);
      EXPECT_EQ(toasts.front().duration_ms, 2000);
    } else {
      EXPECT_TRUE(toasts.empty());
    }
    // Enough for the delayed close after a join or a failure, and also for the next-turn close
    // after a confirmed leave.
    Advance(2000);
    // The || binds tighter than the ?:, so either flag alone gives one pop. With no query pending
    // the answer is ignored and the page stays open.
    EXPECT_EQ(Pops(), c.query_sent || c.leave_confirmed ? 1u : 0u);
    // The manual timers are shared between cases, so whatever is still pending runs out here and
    // not in the next case.
    Advance(100000);
  }
}

TEST_F(DisasterRecoveryViewModelTest, AConfirmedLeaveSendsNoLaterQuery) {
  AttachValid(1500);
  Handle(dr::kActionLeaveMeeting);
  host_.presenter().PressLast(2);
  // Covers both the next-turn close and the moment at 1500 ms when the query would have gone out.
  Advance(5000);
  EXPECT_EQ(QueriesSent(), 0u);
  EXPECT_EQ(Pops(), 1u);
}

// ---- Closing ----

TEST_F(DisasterRecoveryViewModelTest, TheDismissAlertClosesOnlyOnConfirmation) {
  AttachValid(1500);
  Handle(dr::kActionClose);
  // Stops the test if no alert was raised, because the next line dereferences the pointer.
  ASSERT_NE(host_.presenter().LastAlert(), nullptr);
  const auto& options = host_.presenter().LastAlert()->options;
  EXPECT_EQ(options.title, RecordingPresenter::AssetText(0x7E9032AD));
  EXPECT_EQ(options.positive_text, RecordingPresenter::AssetText(0x6D330DB5));
  EXPECT_TRUE(Logged("OnCloseWindow start, reason=click close"));

  host_.presenter().PressLast(0);  // cancelled: the page and its timer go on
  // A close is posted for the next turn, so the looper must run before a pop count of zero proves
  // anything.
  looper_.RunDue();
  EXPECT_EQ(Pops(), 0u);
  // Cancelling neither stopped nor restarted the delay: the full 1500 ms pass only now, and the
  // query follows.
  Advance(1500);
  EXPECT_EQ(QueriesSent(), 1u);

  Handle(dr::kActionLeaveMeeting);
  EXPECT_TRUE(Logged("OnCloseWindow start, reason=click leave meeting"));
  host_.presenter().PressLast(2);
  EXPECT_TRUE(Logged("call pop"));
  EXPECT_EQ(Pops(), 0u);  // on the next turn
  looper_.RunDue();
  ASSERT_EQ(Pops(), 1u);
  EXPECT_EQ(host_.navigator().CallsOf("Pop").front().stack, 1);
}

TEST_F(DisasterRecoveryViewModelTest, JoinsLogoutsAndAnnouncedJoinsCloseThePage) {
  struct Case {
    int32_t model;
    int32_t event;
    const char* line;
  };
  const Case cases[] = {
      {fm::kMeetingSessionModelId, fm::meeting_session::Event::kJoinMeetingComplete,
       "OnEventJoinMeetingComplete, close disaster recovery dialog"},
      {fm::kAuthModelId, fm::auth::Event::kNotifyLogoutOrSwitchAccount,
       "OnEventSwitchAccountSuccess, close disaster recovery dialog"},
      {fm::kMeetingSessionModelId, fm::meeting_session::Event::kPreJoinMeeting,
       "OnEventPreJoinMeeting, close disaster recovery dialog"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TearDown();
    SetUp();
    host_.navigator().Clear();
    AttachValid(1500);
    // The payload is empty, so closing depends on the event alone and not on a result inside it.
    Host(c.model).Fire(c.event, Variant());
    EXPECT_TRUE(Logged(c.line));
    // These events close the page on the next turn, without the 2000 ms wait that follows an
    // answer to the query.
    looper_.RunDue();
    EXPECT_EQ(Pops(), 1u);
    // Closing also has to cancel the delay timer; otherwise a query would go out at 1500 ms for a
    // page that is gone.
    Advance(5000);
    EXPECT_EQ(QueriesSent(), 0u);
  }
}

// ---- Devices ----

TEST_F(DisasterRecoveryViewModelTest, TheCameraToggleNeedsACamera) {
  AttachValid();
  // Drops what was recorded during the attach, so that Updates() shows only what the toggles send.
  Host(fm::kMeetingSessionModelId).ClearCalls();
  Host(fm::kDeviceModelId).SetAnswerValue(fm::device::Cmd::kQueryCameraList, Variant::MakeArray());
  Handle(dr::kActionCheckOpenCamera);
  ASSERT_EQ(host_.presenter().toasts().size(), 1u);
  EXPECT_EQ(host_.presenter().toasts().front().text, Loc(0x7FF426F2));
  // Without a camera the toggle stops at the toast, and the stored camera_on stays false.
  EXPECT_TRUE(Updates().empty());

  Variant cameras = Variant::MakeArray();
  cameras.Append(Variant{{"device_id", "cam"}});
  Host(fm::kDeviceModelId).SetAnswerValue(fm::device::Cmd::kQueryCameraList, cameras);
  Handle(dr::kActionCheckOpenCamera);
  ASSERT_EQ(Updates().size(), 1u);
  // camera_on starts as false in the fixture, so the first successful toggle sends true, and the
  // update carries only the changed key.
  EXPECT_EQ(Updates().front(), (Variant{{"camera_on", true}}));
  EXPECT_TRUE(Prop(dr::kPropAudioVideo)->GetBool(dr::kKeyCheckStateOpenCamera));
}

TEST_F(DisasterRecoveryViewModelTest, TheOldAudioButtonTogglesComputerAudio) {
  SetNewAudioButton(false);
  AttachValid();
  Host(fm::kMeetingSessionModelId).ClearCalls();
  Handle(dr::kActionCheckConnectAudio);
  ASSERT_EQ(Updates().size(), 1u);
  // The value before the toggle: audio was on, so it now disconnects.
  EXPECT_EQ(Updates().front(), (Variant{{"not_connect_local_audio_device", true}}));
  const Variant* record = Prop(dr::kPropAudioVideo);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Keys().size(), 5u);
  // The published record must follow the update, or the button would go on showing audio as
  // connected.
  EXPECT_FALSE(record->GetBool(dr::kKeyCheckStateConnectAudio));
}

TEST_F(DisasterRecoveryViewModelTest, TheNewAudioButtonTogglesTheMicrophoneByItsStatus) {
  struct Case {
    const char* name;
    bool audio;
    bool mic;
    // The expected button status: 0 without an audio connection whatever the microphone says, 1
    // with the microphone on, 2 with it off.
    int32_t status;
    Variant sent;
  };
  // The button acts by status. While connected it flips mic_on; in the last case mic_on is true
  // but audio is not connected, so it connects the audio and leaves the microphone alone.
  const Case cases[] = {
      {"mic off", true, false, 2, Variant{{"mic_on", true}}},
      {"mic on", true, true, 1, Variant{{"mic_on", false}}},
      {"not connected", false, true, 0, Variant{{"not_connect_local_audio_device", false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    SetNewAudioButton(true);
    // Replaces the parameters from SetUp() before attaching. The stored flag is negative, so audio
    // = false becomes not_connect_local_audio_device = true.
    SetJoinParams(Variant{{"camera_on", false},
                          {"mic_on", c.mic},
                          {"speaker_on", true},
                          {"not_connect_local_audio_device", !c.audio}});
    AttachValid();
    const Variant* record = Prop(dr::kPropAudioVideo);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetInt32(dr::kKeyAudioButtonStatus), c.status);
    EXPECT_EQ(record->GetBool(dr::kKeyAudioSubBtnVisible), c.status != 0);
    Host(fm::kMeetingSessionModelId).ClearCalls();
    Handle(dr::kActionCheckConnectAudio);
    ASSERT_FALSE(Updates().empty());
    // Compares only the first update, so the press may lead to further ones.
    EXPECT_EQ(Updates().front(), c.sent);
  }
}

TEST_F(DisasterRecoveryViewModelTest, TheDefaultsKeepTheMicrophoneOnUntilTheUserTouchesAudio) {
  struct Case {
    const char* name;
    Variant settings;
    bool failing;
  };
  // Three ways to the same outcome: unset keys fall back to the caller's default, failed reads
  // give no value at all, and the last case sets both keys to true.
  const Case cases[] = {
      {"settings unset", Variant::MakeMap(), false},
      {"settings unreadable", Variant::MakeMap(), true},
      {"settings on", Variant{{"joinparam.mic_on_default", true}, {"audio.connect.use_vop", true}},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    SetNewAudioButton(true);
    SetSettings(c.settings, c.failing);
    // Overrides the false from SetUp(); it has to come before the attach, which is the first time
    // the defaults are applied.
    Host(fm::kMeetingSessionModelId)
        .SetAnswerValue(fm::meeting_session::Cmd::kShouldUseDefaultSettingsWhenJoined,
                        Variant{{"result", true}});
    // The camera toggle needs at least one device, or it would end in a toast without sending an
    // update.
    Variant cameras = Variant::MakeArray();
    cameras.Append(Variant{{"device_id", "cam"}});
    Host(fm::kDeviceModelId).SetAnswerValue(fm::device::Cmd::kQueryCameraList, cameras);
    AttachValid();
    EXPECT_TRUE(join_params_->GetBool("mic_on"));
    Handle(dr::kActionCheckOpenCamera);
    EXPECT_TRUE(join_params_->GetBool("mic_on"));
    // Every update re-applied the defaults, each time with the microphone on.
    size_t defaults = 0;
    // Updates without mic_on, such as a bare camera change, are no re-application of the defaults
    // and are skipped. The single update that the previous case leaves in the shared record is of
    // that kind, so each case counts from zero.
    for (const Variant& update : Updates()) {
      if (!update.HasKey("mic_on")) continue;
      ++defaults;
      EXPECT_TRUE(update.GetBool("mic_on"));
    }
    EXPECT_EQ(defaults, 3u);  // attach, the first record, the camera toggle

    // Once the user disconnects, the defaults stay out of it.
    Handle(dr::kActionDisconnectAudio);
    // Removes the update sent by the disconnect itself, leaving only the camera toggle to be
    // inspected.
    Host(fm::kMeetingSessionModelId).ClearCalls();
    Handle(dr::kActionCheckOpenCamera);
    ASSERT_EQ(Updates().size(), 1u);
    // This is the second camera toggle, so it goes back from true to false. The exact match also
    // proves that no mic_on came along.
    EXPECT_EQ(Updates().front(), (Variant{{"camera_on", false}}));
    EXPECT_EQ(Prop(dr::kPropAudioVideo)->GetInt32(dr::kKeyAudioButtonStatus), 0);
  }
}

TEST_F(DisasterRecoveryViewModelTest, MicrophoneSpeakerMenuAndDeviceTest) {
  AttachValid();
  Host(fm::kMeetingSessionModelId).ClearCalls();
  const Variant on(true);
  // This action takes the wanted state from its parameter and does not flip the stored one: mic_on
  // is already true, and the update is still sent with true.
  Handle(dr::kActionCheckOpenMic, &on);
  Handle(dr::kActionCheckSpeakerOn);  // no parameter counts as false
  ASSERT_EQ(Updates().size(), 2u);
  EXPECT_EQ(Updates()[0], (Variant{{"mic_on", true}}));
  EXPECT_EQ(Updates()[1], (Variant{{"speaker_on", false}}));

  Handle(dr::kActionShowAudioSubBtnMenu);
  ASSERT_NE(Prop(dr::kPropAudioSubMenu), nullptr);
  EXPECT_EQ(Prop(dr::kPropAudioSubMenu)->GetString(dr::kKeyItemTitle), Loc(0x3C98B860));

  Handle(dr::kActionTestAudioAndMic);
  const auto pushes = host_.navigator().CallsOf("Push");
  // Guards the front() calls below, which need at least one entry.
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes.front().uri, "orvane://page/setting");
  EXPECT_EQ(pushes.front().value, (Variant{{"selected_tab_id", 2}}));
}

// ---- Texts ----

TEST_F(DisasterRecoveryViewModelTest, IsZhCnFollowsTheVersionLanguageExactly) {
  // The match is exact: "zh-CN" fails on letter case, and "zh-tw" shows that sharing the language
  // part is not enough.
  const std::pair<const char*, bool> cases[] = {
      {"zh-cn", true}, {"", true}, {"zh-CN", false}, {"en", false}, {"zh-tw", false}};
  for (const auto& [language, expected] : cases) {
    SCOPED_TRACE(language);
    TearDown();
    SetUp();
    // Set after SetUp(), which switches to "en", and before the attach, which publishes the
    // wording. TearDown() restores the earlier language.
    orvane_common::utils::SetVersionLanguage(language);
    AttachValid();
    ASSERT_NE(Prop(dr::kPropWording), nullptr);
    EXPECT_EQ(Prop(dr::kPropWording)->GetBool(dr::kKeyIsZhCn), expected);
  }
}

TEST_F(DisasterRecoveryViewModelTest, TheStartTimeShowsTheCalendarDate) {
  const char* previous = std::getenv("TZ");
  // Copied at once, because the setenv() below may invalidate the pointer that getenv() returned.
  const std::string saved = previous ? previous : "";
  // The shown day and hour depend on the local time zone, so it is fixed to UTC; tzset() then
  // makes the C library take over the change.
  setenv("TZ", "UTC", 1);
  tzset();
  Variant dialog = Dialog();
  dialog.Set("meeting_start_time", int64_t{1767002400});  // 2025-12-29 10:00 UTC
  Attach(PageParams(dialog));
  ASSERT_NE(Prop(dr::kPropContents), nullptr);
  // Month and year appear as calendar numbers, 12 and 2025, not as the 11 and 125 that a struct tm
  // holds for this date. Minutes are padded to two digits.
  EXPECT_EQ(Prop(dr::kPropContents)->GetString(dr::kKeyContentStartTime),
            RecordingPresenter::AssetText(0x81A5A811) +
                "|day=29|hour=10|min=00|month=12|year=2025");
  // An unset TZ and an empty one mean different things to the C library, so a variable that did
  // not exist is removed and not set to an empty text.
  if (previous) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
}  // namespace disaster_recovery_test
