/*
 * Checks the records the waiting room view model publishes, such as visibility, audio and video,
 * wording, contents, promotion tips and nickname. A test scripts the host's answers or hands a map
 * straight to an update operation, and then reads the property by its keys. Some records depend on
 * earlier state, such as the last host status, the user's audio choice or a flag in the settings
 * store, so those tests run their steps in order on one view model. Counts of calls, log lines and
 * analytics events cover the effects outside the records.
 */
#include <cstdio>
#include <set>

#include "module/join_meeting/viewmodel/waiting_room_view_model_fixture.h"

#include "model/join_meeting_model.h"

namespace waiting_room_test {
namespace {

using RecordsTest = WaitingRoomTest;

// Comparing whole key sets catches an extra key as well as a missing one, which reading single
// values would not.
std::set<std::string> KeysOf(const Variant& map) {
  auto keys = map.Keys();
  return {keys.begin(), keys.end()};
}

// The start time has a column of its own because status 1 hides it while showing the rest.
struct HostStatusCase {
  int32_t status;
  bool shown;
  bool start_time;
};

TEST_F(RecordsTest, HostStatusDecidesWhatIsShown) {
  ScriptWaitingMeeting();
  for (const HostStatusCase& c : {HostStatusCase{0, true, true}, HostStatusCase{1, true, false},
                                  HostStatusCase{2, false, false}}) {
    SCOPED_TRACE(c.status);
    // Without this, a message logged in an earlier round could satisfy the log check of a later
    // one.
    host_.log().Clear();
    Variant status{{"msg", "wait"}, {"host_status", c.status}};
    vm_->UpdateHostStatus(&status);
    const Variant& record = PropOrNull(wr::kPropVisibility);
    EXPECT_EQ(record.GetBool("visible_of_start_time"), c.start_time);
    for (const char* key : {"visible_of_theme", "visible_of_checkbox_open_camera",
                            "visible_of_checkbox_connect_audio", "visible_of_button_test",
                            "visible_of_button_leave", "visible_of_waiting_wording"}) {
      EXPECT_EQ(record.GetBool(key), c.shown) << key;
    }
    EXPECT_EQ(record.GetString("content_waiting_wording"), "wait");
    EXPECT_EQ(vm_->host_status(), c.status);
    // Compares both ways: status 2 must log the message, and 0 and 1 must not.
    EXPECT_EQ(host_.log().Contains(1, "unknown host status: 2"), c.status == 2);
  }
  // A null map shows nothing and keeps the last status.
  vm_->UpdateHostStatus(nullptr);
  EXPECT_FALSE(PropOrNull(wr::kPropVisibility).GetBool("visible_of_theme"));
  // The 2 is left over from the last round of the loop above.
  EXPECT_EQ(vm_->host_status(), 2);
}

TEST_F(RecordsTest, ChatSupportFollowsTheMeetingUnlessMovedBackToTheWaitingRoom) {
  ScriptWaitingMeeting();
  SetRemoteSwitches(false, true);
  // The answer carries no value, only the success flag.
  Session().SetAnswerValue(session::Cmd::kIsInMeeting, Variant(), true);
  orvane::ChatUtils::SetMeetingSupportIM(false);
  Variant status{{"host_status", 0}};
  vm_->UpdateHostStatus(&status);
  EXPECT_FALSE(PropOrNull(wr::kPropVisibility).GetBool("visible_of_button_chat"));
  EXPECT_FALSE(PropOrNull(wr::kPropVisibility).GetBool("visible_of_chat_bullet"));
  // The bullet switch is on, yet no log line mentions it: with chat unsupported by the meeting,
  // the switch must not come into play.
  EXPECT_FALSE(host_.log().Contains("switch_chat_bullet"));

  // Moved back: the stored answer (true from the start) counts, with the bullet switch.
  Variant moved{{"host_status", 0}, {"self_move", true}};
  // Differs from the first map only in self_move, so the changed result comes from that key alone;
  // the meeting itself still reports no chat support.
  vm_->UpdateHostStatus(&moved);
  EXPECT_TRUE(PropOrNull(wr::kPropVisibility).GetBool("visible_of_button_chat"));
  EXPECT_TRUE(PropOrNull(wr::kPropVisibility).GetBool("visible_of_chat_bullet"));
  EXPECT_TRUE(PropOrNull(wr::kPropVisibility).GetBool("enabled_of_chat"));

  // Without the meeting's information chat counts as enabled.
  Session().SetAnswerValue(session::Cmd::kQueryCurrentMeetingInfo, Variant(), false);
  // Back to the map without self_move, so the meeting's "no" hides the button again. Visible and
  // enabled are separate answers: here chat is enabled but not shown.
  vm_->UpdateHostStatus(&status);
  EXPECT_FALSE(PropOrNull(wr::kPropVisibility).GetBool("visible_of_button_chat"));
  EXPECT_TRUE(PropOrNull(wr::kPropVisibility).GetBool("enabled_of_chat"));
}

TEST_F(RecordsTest, WithTheOldAudioButtonTheRecordHoldsThreeKeys) {
  ScriptWaitingMeeting();
  // Comes after ScriptWaitingMeeting, which sets join parameters too. The audio flag is a negative
  // one: true here means the connect-audio box must end up unchecked.
  SetJoinParams(Variant{{"camera_on", true}, {"not_connect_local_audio_device", true}});
  vm_->UpdateAudioVideoStatus();
  const Variant& record = PropOrNull(wr::kPropAudioVideo);
  EXPECT_EQ(KeysOf(record), (std::set<std::string>{"check_state_open_camera",
                                                    "check_state_connect_audio",
                                                    "audio_btn_new_ui_switch"}));
  EXPECT_TRUE(record.GetBool("check_state_open_camera"));
  EXPECT_FALSE(record.GetBool("check_state_connect_audio"));
}

// The connection takes precedence over the microphone: the first case has mic_on true but is not
// connected, so the status is 0. When connected, mic_on true gives 1 and false gives 2.
struct AudioCase {
  bool not_connected;
  bool mic_on;
  int32_t status;
  uint32_t title;
};

TEST_F(RecordsTest, TheNewAudioButtonShowsItsState) {
  ScriptWaitingMeeting();
  SetRemoteSwitches(true, false);
  for (const AudioCase& c : {AudioCase{true, true, 0, 0x1EA3A673}, AudioCase{false, true, 1, 0xE7F0DE1B},
                             AudioCase{false, false, 2, 0x0E380BE3}}) {
    SCOPED_TRACE(c.status);
    SetJoinParams(Variant{{"camera_on", false},
                          {"mic_on", c.mic_on},
                          {"not_connect_local_audio_device", c.not_connected}});
    vm_->UpdateAudioVideoStatus();
    const Variant& record = PropOrNull(wr::kPropAudioVideo);
    // The fallback -1 lies outside 0 to 2, so a missing key fails even where 0 is expected.
    EXPECT_EQ(record.GetInt32("audio_button_staus", -1), c.status);
    EXPECT_EQ(record.GetString("title_connect_audio"), Loc(c.title));
    // The sub button belongs to connected audio, so it shows for statuses 1 and 2 only.
    EXPECT_EQ(record.GetBool("audio_sub_btn_visible"), c.status != 0);
    EXPECT_EQ(record.GetString("title_open_video"), Loc(0x9CA361F7));
  }
}

TEST_F(RecordsTest, DefaultsAreResentUntilTheUserTouchesAudio) {
  ScriptWaitingMeeting();
  SetRemoteSwitches(true, false);
  // The stored defaults that the updates are built from. They must be in place before Attach,
  // which already applies them.
  settings_->Set("audio.connect.use_vop", true);
  settings_->Set("joinparam.mic_on_default", false);
  Session().SetAnswerValue(session::Cmd::kShouldUseDefaultSettingsWhenJoined,
                           Variant{{"result", true}});
  Attach();
  // Drops the calls made while attaching, so that the count below covers the camera action alone.
  Session().ClearCalls();
  Host(fm::kDeviceModelId).SetAnswerValue(fm::device::Cmd::kQueryCameraList, Variant(Variant::Array{"cam"}));

  Handle(wr::kActionCheckOpenCamera);
  auto updates = Calls(fm::kMeetingSessionModelId, session::Cmd::kUpdateJoinParams);
  ASSERT_EQ(updates.size(), 2u);  // the camera, then the defaults again
  // The stored use_vop true becomes not_connect_local_audio_device false, and the stored
  // microphone default false becomes mic_on false. Connected with the microphone off is status 2.
  EXPECT_EQ(updates[1].input,
            (Variant{{"not_connect_local_audio_device", false}, {"mic_on", false}}));
  EXPECT_EQ(vm_->audio_button_status(), 2);

  // Disconnecting is the user's own audio choice. The calls it makes are cleared, and the refresh
  // after it must send nothing, although the host still answers that defaults should be used.
  Handle(wr::kActionDisconnectAudio);
  Session().ClearCalls();
  vm_->UpdateAudioVideoStatus();
  EXPECT_EQ(Session().CallCount(session::Cmd::kUpdateJoinParams), 0u);
}

TEST_F(RecordsTest, AnEmptyVersionLanguageCountsAsChinese) {
  struct LanguageCase {
    const char* language;
    bool zh_cn;
  };
  for (const LanguageCase& c : {LanguageCase{"", true}, LanguageCase{"zh-cn", true},
                                LanguageCase{"en", false}}) {
    orvane_common::utils::SetVersionLanguage(c.language);
    Variant message{{"msg", "hi"}};
    vm_->UpdateWaitingWording(&message);
    // The fallback is the opposite of the expected value, so a missing key fails in each case: for
    // "en", false is expected and the fallback is true.
    EXPECT_EQ(PropOrNull(wr::kPropWaitingWording).GetBool("is_zh-cn", !c.zh_cn), c.zh_cn)
        << c.language;
  }
}

TEST_F(RecordsTest, AFailedWordingQueryPublishesTheLanguageAlone) {
  // Passing null makes the view model query the message itself, and no answer to that query has
  // been scripted yet.
  vm_->UpdateWaitingWording(nullptr);
  EXPECT_EQ(KeysOf(PropOrNull(wr::kPropWaitingWording)), std::set<std::string>{"is_zh-cn"});
  // An empty message that was read successfully is not a failure: the text key is published empty
  // and the wording counts as visible.
  Session().SetAnswerValue(session::Cmd::kQueryWaitingRoomMessage, Variant{{"msg", ""}});
  vm_->UpdateWaitingWording(nullptr);
  EXPECT_EQ(PropOrNull(wr::kPropWaitingWording),
            (Variant{{"content_waiting_wording", ""},
                     {"visible_of_waiting_wording", true},
                     {"is_zh-cn", true}}));
}

TEST_F(RecordsTest, TheStartTimeIsFormattedFromTheLocalFields) {
  const uint64_t begin = 1700000000;
  // The expected fields come from the same conversion the application's utilities offer, so the
  // test does not depend on the time zone it runs in.
  struct tm t = util::time::MakeTime(begin);
  char expected[128];
  // Day, hour, minute and month are padded to two digits, so 5 becomes "05", while the year is
  // written as it is. The names stand in alphabetical order, and the comparison covers that order
  // too.
  std::snprintf(expected, sizeof(expected), "|day=%02d|hour=%02d|min=%02d|month=%02d|year=%d",
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_mon, t.tm_year);
  vm_->UpdateMeetingContents(Variant{{"begin_time", begin}, {"subject", "Design"}});
  const Variant& record = PropOrNull(wr::kPropContents);
  EXPECT_EQ(record.GetString("content_start_time"), Asset(0x81A5A811) + expected);
  EXPECT_EQ(record.GetString("content_theme"), "Design");
}

TEST_F(RecordsTest, TheGuideTextIsShownOnce) {
  Variant promotion{{"success", true},
                    {"data", Variant{{"text", "Try it"}, {"icon_image_local_path", "/i.png"}}}};
  // The view must be attached before the event is fired, since the subscription to the module's
  // own model is made there.
  vm_->AttachView(nullptr);
  auto own = join_meeting::GetJoinMeetingModuleRuntime()->GetModelProvider()->ModelOf(
      join_meeting::kJoinMeetingModelId);
  // Events are fired through the implementation class, hence the cast. The raw pointer stays valid
  // because own holds the model until the test ends.
  auto* fire = static_cast<framework::ModelImpl*>(own.get());
  fire->FireEvent(join_meeting::JoinMeetingModel::kEventPromotionConfigReady, promotion);
  const Variant& first = PropOrNull(wr::kPropPromotionTips);
  EXPECT_TRUE(first.GetBool(wr::kKeyPromotionIsShow));
  EXPECT_EQ(first.GetString(wr::kKeyPromotionText), "Try it");
  EXPECT_EQ(first.GetString(wr::kKeyPromotionGuideText), Loc(0xD473DD6A));
  // The fallback is true, so reading false proves that showing the guide text wrote the flag to
  // the settings store.
  EXPECT_FALSE(settings_->GetBool("waiting_room.show_activity_guide_tips.enable", true));

  // The same event again now finds the flag off: the guide key is left out altogether, not
  // published empty. The exposure is still reported for both events, hence the count of 2.
  fire->FireEvent(join_meeting::JoinMeetingModel::kEventPromotionConfigReady, promotion);
  EXPECT_FALSE(PropOrNull(wr::kPropPromotionTips).HasKey(wr::kKeyPromotionGuideText));
  EXPECT_EQ(host_.analytics().Count("e#waitingroom#waitingroom_eventhub#exposure"), 2u);
}

TEST_F(RecordsTest, ANicknameUpdateFromTheSettingsKeepsTheShownName) {
  ScriptWaitingMeeting();
  // Allowed before Attach, so the modify button is already visible in the first record.
  orvane_common::utils::meetingsettings::SetAllowRenaming(true);
  Attach();
  // The host's user info changes to "Bob" only after "Alice" has been published, so the settings
  // event shows whether the record is rebuilt with the new name or keeps the shown one.
  Host(fm::kUserModelId)
      .SetAnswerValue(fm::user::Cmd::kQuerySelfUserInfo,
                      Variant{{"nickname", "Bob"}, {"app_uid", "uid-7"}});
  Host(fm::kMeetingSettingModelId)
      .Fire(fm::meeting_setting::Event::kMeetingSettingUpdate, Variant{{"is_allow_renaming", true}});
  EXPECT_EQ(PropOrNull(wr::kPropNicknameInfo).GetString(wr::kKeyNickname), "Alice");
  EXPECT_TRUE(PropOrNull(wr::kPropNicknameInfo).GetBool(wr::kKeyNicknameModifyButtonVisible));
  // The button is visible both after attaching and after the update, yet its exposure is reported
  // once.
  EXPECT_EQ(host_.analytics().Count("e#waitingroom#edit_name#exposure"), 1u);

  orvane_common::utils::meetingsettings::SetAllowRenaming(false);
  Host(fm::kMeetingSettingModelId)
      .Fire(fm::meeting_setting::Event::kMeetingSettingUpdate, Variant{{"is_allow_renaming", false}});
  // An update that withdraws the permission must not add another exposure.
  EXPECT_EQ(host_.analytics().Count("e#waitingroom#edit_name#exposure"), 1u);
}

}  // namespace
}  // namespace waiting_room_test
