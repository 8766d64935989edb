/*
 * Checks how the join view model turns the view's payload into the parameter map of the join
 * command, and how it keeps the button states of the last Join press. The join tests send a
 * payload with JoinWithPassword and read either vm_->join_params(), the map that lives on between
 * joins, or the input recorded by the host. What a key ends up with depends on the payload, on
 * what the map already held, on the local settings and on defaults. Scripted answers have to be in
 * place before the step that reads them, which for the device defaults is attaching.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "module/join_meeting/viewmodel/join_view_model_road_fixture.h"

namespace join_view_model_test {
namespace {

using JoinViewModelJoinParamsTest = JoinRoadTest;

TEST_F(JoinViewModelJoinParamsTest, TheBuilderWritesEveryKeyFromThePayload) {
  // Remembered before the lookup, so that the map has an auto_remember_password entry whose check
  // the payload can change.
  orvane_common::utils::RememberMeetingPassword(1001, "2468");
  Variant item = MeetingItem("100100100", 1001);
  Find(item);
  Variant payload = Map({{"meeting_code", "100100100"},
                         {"meeting_id", uint64_t{1001}},
                         {"subject", "Weekly"},
                         {"camera_on", true},
                         {"mic_on", false},
                         {"not_connect_local_audio_device", false},
                         {"password", "2468"},
                         {"token", "tok"},
                         {"nickname", "Alex"},
                         {"associate_type", uint32_t{3}},
                         {"associator_participate_id", uint32_t{77}},
                         {"associator_participate_key", "key-77"},
                         {"auto_remember_password_check", false},
                         {"ignore_real_name_verify", true},
                         {"certify_name_type", 2},
                         {"parent_widget", uint64_t{0x1234}},
                         {"custom_nickname_switch", true}});
  JoinWithPassword(payload);

  const Variant& params = vm_->join_params();
  // Not everything passes through as it came. The payload's false for
  // not_connect_local_audio_device ends up as true, because the view's box has the opposite sense,
  // and join_from becomes 4, because neither the payload nor the map brought an origin.
  const std::pair<const char*, Variant> expected[] = {
      {"camera_on", true},
      {"mic_on", false},
      {"not_connect_local_audio_device", true},
      {"password", "2468"},
      {"token", "tok"},
      {"nickname", "Alex"},
      {"meeting_code", "100100100"},
      {"associate_type", uint32_t{3}},
      {"associator_participate_id", uint32_t{77}},
      {"associator_participate_key", "key-77"},
      {"join_from_join_view", true},
      {"join_from", 4},
      {"save_nickname", true},
      {"subject", "Weekly"},
      {"ignore_real_name_verify", true},
      {"certify_name_type", 2},
      {"is_modify_nickname", true},
      // Written on the way to the host.
      {"camera_adapt", false},
      {"purpose_type", 2},
      // From the lookup.
      {"meeting_id", uint64_t{1001}},
  };
  for (const auto& [key, value] : expected) {
    EXPECT_EQ(params.Get(key), value) << key;
  }
  // The remembered-password entry took the box's state; the payload-only keys stay out.
  EXPECT_FALSE(params.Get("auto_remember_password").GetBool("auto_remember_password_check", true));
  for (const char* key : {"parent_widget", "custom_nickname_switch",
                          "auto_remember_password_check", "speaker_on"}) {
    EXPECT_FALSE(params.HasKey(key)) << key;
  }
}

// The payload's mic_on wins over the setting, the setting fills in for a missing key, and an
// unreadable setting counts as on. With payload true and setting false the join sends true; with
// neither it sends true as well.
TEST_F(JoinViewModelJoinParamsTest, TheMicrophoneComesFromThePayloadOrTheSetting) {
  struct Case {
    const char* name;
    std::optional<bool> payload_mic;
    std::optional<bool> setting;  // none: unreadable
    bool sent;
  };
  const Case cases[] = {
      {"payload on, setting off", true, false, true},
      {"payload off, setting on", false, true, false},
      {"no payload key, setting off", std::nullopt, false, false},
      {"no payload key, setting on", std::nullopt, true, true},
      {"no payload key, setting unreadable", std::nullopt, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    auto& settings = Host(fm::kLocalSettingModelId);
    if (c.setting) {
      // Only the microphone key gets the case's value. Other keys hand back the caller's
      // def_value, as if they were not set. A null output pointer is accepted, so the pointer is
      // checked before it is written.
      settings.SetAnswer(SettingCmd::kReadSetting, [&c](const Variant& input, Variant* out) {
        if (!out) return true;
        const bool mic = input.GetString("key") == "joinparam.mic_on_default";
        *out = mic ? Variant(*c.setting) : input.Get("def_value");
        return true;
      });
    } else {
      // The false makes the read itself fail, which is different from a setting that is off.
      settings.SetAnswerValue(SettingCmd::kReadSetting, Variant(), false);
    }
    Variant join = ViewJoin(MeetingItem("100100100", 1001));
    if (c.payload_mic) {
      join.Set("mic_on", *c.payload_mic);
    } else {
      // Erased by hand, so the case tests a missing key whatever ViewJoin puts into its payload.
      join.Erase("mic_on");
    }
    // Reads made while the fixture was set up are dropped; the exact count of one below covers the
    // join alone.
    settings.ClearCalls();
    JoinWithPassword(join);
    auto joins = JoinCommands();
    ASSERT_EQ(joins.size(), 1u);
    // The opposite of the expected value serves as the default, so a missing key fails instead of
    // passing by chance.
    EXPECT_EQ(joins[0].GetBool("mic_on", !c.sent), c.sent);
    // Read on every join, also when the payload has its own value.
    size_t reads = 0;
    for (const auto& call : settings.CallsOf(SettingCmd::kReadSetting)) {
      if (call.input.GetString("key") == "joinparam.mic_on_default") {
        ++reads;
        EXPECT_TRUE(call.input.GetBool("def_value"));
      }
    }
    EXPECT_EQ(reads, 1u);
  }
}

// The view's box says that audio is to be connected, while the map's key says that it is not, so a
// view payload is inverted: true is sent as false, and a missing key, read as false, is sent as
// true. Origin 104 and a copy of the map already hold the map's sense and pass unchanged.
TEST_F(JoinViewModelJoinParamsTest, TheAudioKeyIsInvertedOnlyForTheViewsPayload) {
  struct Case {
    const char* name;
    std::optional<bool> value;  // none: absent
    std::optional<int32_t> join_from;
    bool copy_of_join_params;
    bool sent;
  };
  const Case cases[] = {
      {"view true", true, std::nullopt, false, false},
      {"view false", false, std::nullopt, false, true},
      {"view absent", std::nullopt, std::nullopt, false, true},
      {"view true from 104", true, 104, false, true},
      {"view false from 104", false, 104, false, false},
      {"view true from 39", true, 39, false, false},
      {"copy true", true, 4, true, true},
      {"copy false", false, 4, true, false},
      {"copy true from 104", true, 104, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Variant join = ViewJoin(MeetingItem("100100100", 1001));
    join.Erase("not_connect_local_audio_device");
    if (c.value) join.Set("not_connect_local_audio_device", *c.value);
    if (c.join_from) join.Set("join_from", *c.join_from);
    // This key marks the payload as a copy of the map. Inverting such a copy again would undo the
    // first inversion and turn the user's audio choice around.
    if (c.copy_of_join_params) join.Set("join_from_join_view", true);
    JoinWithPassword(join);
    auto joins = JoinCommands();
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].GetBool("not_connect_local_audio_device", !c.sent), c.sent);
  }
  // 103 and 105 stand on both sides of 104, which shows that the exact value is exempt and not a
  // range.
  for (int32_t join_from : {0, 4, 39, 103, 105}) {
    EXPECT_FALSE(JoinViewModelProbe::UpdateNotConnectLocalAudioDeviceParam(true, join_from));
    EXPECT_TRUE(JoinViewModelProbe::UpdateNotConnectLocalAudioDeviceParam(false, join_from));
  }
  EXPECT_TRUE(JoinViewModelProbe::UpdateNotConnectLocalAudioDeviceParam(true, 104));
}

// An origin already in the map stays, and 4 fills in when there is none. The payload's own origin
// counts only when it is 104 or when the payload is a copy of the map: with 39 in the map, a view
// payload's 7 is ignored, while 104 and a copy's 12 replace it.
TEST_F(JoinViewModelJoinParamsTest, AJoinOriginIsKeptUnlessTheRejoinBringsItsOwn) {
  struct Case {
    const char* name;
    std::optional<int32_t> in_map;
    std::optional<int32_t> payload;
    bool copy_of_join_params;
    uint32_t sent;
  };
  const Case cases[] = {
      {"none", std::nullopt, std::nullopt, false, 4},
      {"kept", 39, std::nullopt, false, 39},
      {"view payload's own is ignored", 39, 7, false, 39},
      {"certified-nickname re-join", 39, 104, false, 104},
      {"copy of the map", 39, 12, true, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Written straight into the map, because no Join press runs in this test that could bring an
    // origin.
    if (c.in_map) vm_->mutable_join_params().Set("join_from", *c.in_map);
    Variant join = ViewJoin(MeetingItem("100100100", 1001));
    if (c.payload) join.Set("join_from", *c.payload);
    if (c.copy_of_join_params) join.Set("join_from_join_view", true);
    JoinWithPassword(join);
    auto joins = JoinCommands();
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].GetUint32("join_from"), c.sent);
  }
}

TEST_F(JoinViewModelJoinParamsTest, KeysOfAnEarlierJoinStayUnlessRewritten) {
  Variant join = ViewJoin(MeetingItem("100100100", 1001));
  join.Set("subject", "First");
  JoinWithPassword(join);
  // The first join is answered before the next is sent (one join at a time).
  JoinComplete(13444);
  // The map is not emptied between joins, so "First" is still in it when the second payload comes
  // without a subject.
  join.Erase("subject");
  join.Set("password", "");
  JoinWithPassword(join);
  auto joins = JoinCommands();
  ASSERT_EQ(joins.size(), 2u);
  // The builder's own keys take their defaults; what the lookup wrote stays.
  EXPECT_EQ(joins[1].GetString("subject", "absent"), "");
  EXPECT_EQ(joins[1].GetUint64("meeting_id"), joins[0].GetUint64("meeting_id"));
}

// The audio box is inverted here as well, but a missing box gives false, as if it were ticked,
// whereas the builder of the join parameters gives true for it. Camera, microphone and speaker
// take the press's value or else the default from attach.
TEST_F(JoinViewModelJoinParamsTest, ButtonStatesFollowTheJoinPressWithTheDefaultsBehind) {
  struct Case {
    const char* name;
    Variant press_extra;  // merged into the press; keys named null are removed
    Variant expected;
  };
  // The device defaults from attach: camera off, microphone and speaker on.
  const Case cases[] = {
      {"all given",
       Map({{"camera_on", true}, {"mic_on", false}, {"speaker_on", false},
            {"not_connect_local_audio_device", true}}),
       Map({{"camera_on", true}, {"mic_on", false}, {"speaker_on", false},
            {"not_connect_local_audio_device", false}})},
      {"none given",
       Map({{"camera_on", Variant()}, {"mic_on", Variant()},
            {"not_connect_local_audio_device", Variant()}}),
       Map({{"camera_on", false}, {"mic_on", true}, {"speaker_on", true},
            {"not_connect_local_audio_device", false}})},
      {"audio box off",
       Map({{"not_connect_local_audio_device", false}}),
       Map({{"camera_on", false}, {"mic_on", true}, {"speaker_on", true},
            {"not_connect_local_audio_device", true}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Variant payload = Map({{"meeting_code", "100100100"}, {"nickname", "Alex"}});
    for (const auto& key : c.press_extra.Keys()) {
      // A null entry leaves the key out of the press altogether, so the case tests a missing key
      // and not a null value.
      if (!c.press_extra.Get(key).IsNull()) payload.Set(key, c.press_extra.Get(key));
    }
    Handle(page::kActionJoinMeeting, payload);
    // Compared as a whole map, so a key that does not belong in the states fails the test too.
    EXPECT_EQ(vm_->button_states(), c.expected);
  }
  // A press that is no map leaves the states as they were.
  Variant before = vm_->button_states();
  Handle(page::kActionJoinMeeting, Variant("100100100"));
  EXPECT_EQ(vm_->button_states(), before);
}

// The settings are the reverse of the usual defaults, camera on and microphone off, so neither
// check can pass on a value that was never read.
TEST_F(JoinViewModelJoinParamsTest, ButtonStatesFallBackOnTheLocalSettingsDefaults) {
  Host(fm::kLocalSettingModelId)
      .SetAnswer(SettingCmd::kReadSetting, [](const Variant& in, Variant* out) {
        const std::string key = in.GetString("key");
        if (key != "joinparam.camera_on_default" && key != "joinparam.mic_on_default") {
          // Other settings stay unreadable, which leaves their built-in defaults in force.
          return false;
        }
        if (out) *out = Variant(key == "joinparam.camera_on_default");
        return true;
      });
  // The defaults are taken when the view attaches, so it has to attach again after the answers are
  // scripted.
  Attach();
  Handle(page::kActionJoinMeeting, Map({{"meeting_code", "100100100"}, {"nickname", "Alex"}}));
  EXPECT_TRUE(vm_->button_states().GetBool("camera_on"));
  EXPECT_FALSE(vm_->button_states().GetBool("mic_on", true));
}

TEST_F(JoinViewModelJoinParamsTest, FromNativeCarriesTheRouterSwitch) {
  for (bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    TearDown();
    // Set between TearDown and SetUp, so the answer is already there for anything that set-up
    // reads.
    Host(fm::kRemoteConfigModelId)
        .SetAnswer(RemoteConfigCmd::kQueryConfigSwitch,
                   [enabled](const Variant& input, Variant* out) {
                     // Both the group and the id must match; a query for some other switch gets a
                     // null value and still succeeds.
                     bool ours = input.GetString("group_id") == "qt_migration_router_ability" &&
                                 input.GetString("id") == "join_meeting_router_switch";
                     if (out) *out = ours ? Variant(enabled) : Variant();
                     return true;
                   });
    SetUp();
    Variant params = Map({{"uri_param", 1}});
    vm_->UpdateFromNativeParam(params);
    // The key is added beside the caller's own parameters, and it is written even when the switch
    // is off.
    EXPECT_EQ(params, Map({{"uri_param", 1}, {"from_native", enabled}}));
  }
}

}  // namespace
}  // namespace join_view_model_test
