/*
 * Checks what the join page stores and reports around a join: nickname, beauty default and check
 * box, settings pages, device switches and origin. The fixture answers the local-setting commands
 * from a map, so tests can seed a value before the page reads it and inspect what it writes. Table
 * tests call Restart at the start of a row and only then set switches, seeds and host answers,
 * since Restart wipes or resets them. Results are read from the settings map, the command calls,
 * the navigator and the analytics events.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "module/join_meeting/viewmodel/join_view_model_fixture.h"
#include "orvane/beauty_util.h"
#include "orvane_common/utils/account.h"
#include "viewmodel/bool_config.h"

namespace join_view_model_test {
namespace {

// A page against a host whose local settings are a plain store the test can read.
class JoinPreferencesTest : public JoinViewModelTest {
 protected:
  void SetUp() override {
    JoinViewModelTest::SetUp();
    Host(fm::kLocalSettingModelId)
        .SetAnswer(SettingCmd::kReadSetting, [this](const Variant& in, Variant* out) {
          // A missing key answers with the caller's own def_value, as a host without that setting
          // would. Returning true marks the read as accepted, which differs from a refused read.
          auto found = settings_.find(in.GetString("key"));
          if (out) *out = found == settings_.end() ? in.Get("def_value") : found->second;
          return true;
        });
    Host(fm::kLocalSettingModelId)
        .SetAnswer(SettingCmd::kWriteSetting, [this](const Variant& in, Variant*) {
          // One write command may carry several settings; every key is stored and also logged in
          // the order handled, which the nickname test compares.
          for (const auto& key : in.Keys()) {
            settings_[key] = in.Get(key);
            writes_.push_back(key);
          }
          return true;
        });
    // Gives every test a known mode to start from; tests that need another one override it after
    // SetUp.
    SetBeautyMode(0);
  }
  void TearDown() override {
    // These three switches are set through static or free functions and not through the page, so
    // they are put back here for the next row or test.
    orvane_common::utils::account::SetCustomNicknameLocallySavedEnable(false);
    orvane::VideoBeautyUtil::SetSupportBrivelBeauty(false);
    orvane::BeautyTemplateUtil::SetBeautyOrTemplateEnabled(false);
    JoinViewModelTest::TearDown();
  }
  // Gives a table row a fresh page. The records are cleared between TearDown and SetUp, so nothing
  // the teardown might record is left, while anything SetUp causes is kept.
  void Restart() {
    TearDown();
    settings_.clear();
    writes_.clear();
    for (int32_t id : {fm::kVideoModelId, fm::kBeautyModelId, fm::kLocalSettingModelId}) {
      Host(id).ClearCalls();
    }
    host_.navigator().Clear();
    host_.log().Clear();
    host_.analytics().Clear();
    SetUp();
  }
  void SetBeautyMode(int32_t mode) {
    Host(fm::kVideoModelId).SetAnswerValue(VideoCmd::kQueryBeautyMode, mode);
  }
  size_t VideoCount(int32_t cmd) { return Host(fm::kVideoModelId).CallCount(cmd); }
  // Returns the first event with that name, or null if there is none. The pointer refers to the
  // host's records, so read it before they are cleared.
  const base::analytics::AnalyticsEvent* Event(const std::string& name) {
    for (const auto& event : host_.analytics().events()) {
      if (event.name == name) return &event;
    }
    return nullptr;
  }

  // What the host has stored, by key. Tests seed it directly, which leaves no trace in writes_.
  std::map<std::string, Variant> settings_;
  std::vector<std::string> writes_;
};

TEST_F(JoinPreferencesTest, BoolConfigReadsAndWritesTheLocalSetting) {
  // The default is true, so the false written below cannot be mistaken for it.
  constexpr join_meeting::BoolConfigItem kItem{"test.flag", true};
  EXPECT_TRUE(join_meeting::GetBoolConfig(kItem));
  join_meeting::SetBoolConfig(kItem, false);
  EXPECT_EQ(settings_["test.flag"], Variant(false));
  EXPECT_FALSE(join_meeting::GetBoolConfig(kItem));
  // A read the host refuses answers the default.
  Host(fm::kLocalSettingModelId).SetAnswerValue(SettingCmd::kReadSetting, Variant(false), false);
  // The store still holds false and the refused answer carries false too, so true can only be the
  // item's default.
  EXPECT_TRUE(join_meeting::GetBoolConfig(kItem));
}

TEST_F(JoinPreferencesTest, TheNicknameFallsBackToTheSignedInAccount) {
  struct Case {
    const char* name;
    // No value means the key was never stored, which is a different case from a stored empty
    // nickname; both fall back to the account name.
    std::optional<std::string> stored;
    int32_t auth_state;
    int32_t auth_type;
    std::string answer;
  };
  // State 2 with type 1 counts as signed in. Type 2 is a visitor and state 1 is not authorized,
  // and both get an empty nickname.
  const Case cases[] = {
      {"Stored", std::string("Kim"), 2, 1, "Kim"},
      {"StoredEmptySignedIn", std::string(""), 2, 1, "Account Name"},
      {"NoneSignedIn", std::nullopt, 2, 1, "Account Name"},
      {"NoneVisitor", std::nullopt, 2, 2, ""},
      {"NoneNotAuthorized", std::nullopt, 1, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    if (c.stored) settings_["meeting.custom_nickname"] = *c.stored;
    Host(fm::kAuthModelId)
        .SetAnswerValue(AuthCmd::kQueryAuthData,
                        Map({{"auth_state", c.auth_state}, {"auth_type", c.auth_type}}));
    // The profile answers with a name in every row, so the empty results show that the page checks
    // the authorization before using it.
    Host(fm::kAccountProfileModelId)
        .SetAnswerValue(AccountProfileCmd::kQueryAccountNickname,
                        Map({{"nick_name", "Account Name"}}));
    // One map serves as both request and reply: the handler puts custom_nickname into it.
    Variant query = Variant::MakeMap();
    vm_->Handle(page::kActionQueryCustomNickname, &query);
    EXPECT_EQ(query.GetString("custom_nickname"), c.answer);
    // "Kim" must appear in the log only as "K*". Rows without a stored nickname have nothing to
    // mask.
    if (c.stored && !c.stored->empty()) {
      // The log carries the nickname masked only.
      EXPECT_FALSE(host_.log().Contains(*c.stored));
      EXPECT_TRUE(host_.log().Contains(6, "nickname K*"));
    }
  }
}

// With local saving off, any nickname in the payload is stored. With it on, the payload's switch
// decides, and without a switch nothing is written.
TEST_F(JoinPreferencesTest, AJoinStoresTheNicknameAsTheSwitchAllows) {
  struct Case {
    const char* name;
    bool saving_enabled;
    Variant params;
    std::vector<std::string> writes;
  };
  const Case cases[] = {
      {"SavingOffStoresTheNickname", false, Map({{"nickname", "Ann"}}), {"meeting.custom_nickname"}},
      {"SwitchOn", true, Map({{"nickname", "Ann"}, {"custom_nickname_switch", true}}),
       {"meeting.custom_nickname_switch", "meeting.custom_nickname_switch_modify",
        "meeting.custom_nickname"}},
      {"SwitchOff", true, Map({{"nickname", "Ann"}, {"custom_nickname_switch", false}}),
       {"meeting.custom_nickname_switch"}},
      {"NoSwitch", true, Map({{"nickname", "Ann"}}), {}},
      {"NullPayload", false, Variant(), {}},
      {"NotAMap", false, Variant("Ann"), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    orvane_common::utils::account::SetCustomNicknameLocallySavedEnable(c.saving_enabled);
    // A guest join hands its payload on as it came from the host: not always a map.
    vm_->UpdateCustomNicknameData(&c.params);
    // Compares the keys and their order: for the switch turned on these are the switch, its modify
    // mark, then the nickname.
    EXPECT_EQ(writes_, c.writes);
    if (!c.writes.empty() && c.writes.back() == "meeting.custom_nickname") {
      EXPECT_EQ(settings_["meeting.custom_nickname"], Variant("Ann"));
    }
    // Only the row with the switch turned on writes three keys, and that is the one that sets the
    // modify mark.
    if (c.writes.size() == 3) {
      EXPECT_EQ(settings_["meeting.custom_nickname_switch_modify"], Variant(true));
    }
  }
}

// The default is sent once and remembered in the local settings. The newer engine gets no default
// and no mark.
TEST_F(JoinPreferencesTest, TheBeautyDefaultIsAppliedOnceOnTheOlderEngine) {
  struct Case {
    const char* name;
    bool brivel;
    int32_t mode;
    bool applied_before;
    int32_t default_cmd;  // 0: none
  };
  const Case cases[] = {
      {"ModeZero", false, 0, false, VideoCmd::kApplyBeautyDefaultModeZero},
      {"ModeOne", false, 1, false, VideoCmd::kBeautyFilterOn},
      {"AlreadyApplied", false, 1, true, 0},
      {"NewerEngine", true, 1, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    orvane::VideoBeautyUtil::SetSupportBrivelBeauty(c.brivel);
    orvane::BeautyTemplateUtil::SetBeautyOrTemplateEnabled(true);
    SetBeautyMode(c.mode);
    // The page asks whether beauty is on with a different command for mode 0 than for other modes,
    // so the answer goes to the one this row will use.
    Host(fm::kVideoModelId)
        .SetAnswerValue(
            c.mode == 0 ? VideoCmd::kQueryBeautyOnModeZero : VideoCmd::kQueryBeautyOnOtherMode,
            Variant(c.brivel ? false : true));
    // Seeded before Attach, which is when the default is decided.
    if (c.applied_before) settings_[page::kBeautyDefaultAppliedKey] = true;
    Attach();
    const Variant* on = Prop(page::kPropBeautyOn);
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(*on, Variant(true));
    EXPECT_EQ(VideoCount(VideoCmd::kApplyBeautyDefaultModeZero),
              c.default_cmd == VideoCmd::kApplyBeautyDefaultModeZero ? 1u : 0u);
    EXPECT_EQ(VideoCount(VideoCmd::kBeautyFilterOn),
              c.default_cmd == VideoCmd::kBeautyFilterOn ? 1u : 0u);
    // The mark exists if it was seeded or if a default was just sent. For the newer engine both
    // are false and the key must be absent.
    EXPECT_EQ(settings_.count(page::kBeautyDefaultAppliedKey) == 1,
              c.applied_before || c.default_cmd != 0);
    // The next update sends nothing more.
    Host(fm::kVideoModelId).Fire(VideoEvent::kVideoBeautyStateUpdate, Variant());
    // Counts both commands together after a further update: still 1 where a default was sent,
    // otherwise 0.
    EXPECT_EQ(
        VideoCount(VideoCmd::kApplyBeautyDefaultModeZero) + VideoCount(VideoCmd::kBeautyFilterOn),
        c.default_cmd ? 1u : 0u);
  }
}

// The older engine is driven by a filter command plus an enable command to the beauty model, the
// newer one by the template switch alone.
TEST_F(JoinPreferencesTest, TheBeautyCheckBoxDrivesTheEngineInUse) {
  struct Case {
    const char* name;
    bool brivel;
    Variant payload;
    int32_t video_cmd;  // 0: none
    std::optional<bool> template_on;
  };
  const Case cases[] = {
      {"OlderOn", false, Variant(true), VideoCmd::kBeautyFilterOn, std::nullopt},
      {"OlderOff", false, Variant(false), VideoCmd::kBeautyFilterOff, std::nullopt},
      {"NewerOn", true, Variant(true), 0, true},
      {"NewerOff", true, Variant(false), 0, false},
      {"NotABool", false, Variant(1), 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    orvane::VideoBeautyUtil::SetSupportBrivelBeauty(c.brivel);
    // Starts from the opposite of the expected value, so a handler that did nothing would fail.
    // For the row that turns it on, it starts off.
    orvane::BeautyTemplateUtil::SetBeautyOrTemplateEnabled(!c.template_on.value_or(false));
    Handle(page::kActionBeautyCheckChanged, c.payload);
    EXPECT_EQ(VideoCount(VideoCmd::kBeautyFilterOn),
              c.video_cmd == VideoCmd::kBeautyFilterOn ? 1u : 0u);
    EXPECT_EQ(VideoCount(VideoCmd::kBeautyFilterOff),
              c.video_cmd == VideoCmd::kBeautyFilterOff ? 1u : 0u);
    auto enables = Host(fm::kBeautyModelId).CallsOf(BeautyCmd::kSetBeautyEnable);
    // Stops the test on a wrong count, because the first element is read next.
    ASSERT_EQ(enables.size(), c.video_cmd ? 1u : 0u);
    if (c.video_cmd) {
      EXPECT_EQ(enables[0].input, Map({{"beauty_enable", c.payload.ToBool()}}));
    }
    if (c.template_on) {
      EXPECT_EQ(orvane::BeautyTemplateUtil::IsBeautyOrTemplateEnabled(), *c.template_on);
    }
    const auto* report = Event("e#join_meeting#open_beauty#click");
    // The click is reported for both engines, but only when the payload is a bool; the integer 1
    // is not taken as true.
    if (c.payload.IsBool()) {
      ASSERT_NE(report, nullptr);
      EXPECT_EQ(report->properties.at("is_enable"), c.payload.ToBool() ? "1" : "0");
    } else {
      EXPECT_EQ(report, nullptr);
    }
  }
}

// Mode 0 opens tab 1 and any item_params would be a mismatch; mode 2 opens tab 5 with item_params
// 1.
TEST_F(JoinPreferencesTest, TheSettingsPageOpensOnTheBeautyTabOfTheMode) {
  for (int32_t mode : {0, 2}) {
    SCOPED_TRACE(mode);
    Restart();
    SetBeautyMode(mode);
    Handle(page::kActionOpenBeautySettings, Variant());
    Handle(page::kActionOpenAudioDetect, Variant());
    auto pushes = host_.navigator().CallsOf("Push");
    // Both actions push a page, in the order handled, so index 0 is the settings page and index 1
    // the audio check.
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes[0].uri, "orvane://page/setting");
    EXPECT_EQ(pushes[0].stack, framework::kPageStackOwn);
    Variant expected = Map({{"from_native", false}, {"selected_tab_id", mode == 0 ? 1 : 5}});
    if (mode != 0) expected.Set("item_params", 1);
    EXPECT_EQ(pushes[0].value, expected);
    EXPECT_EQ(pushes[1].uri, "orvane://page/audio_detect");
    EXPECT_TRUE(pushes[1].value.IsNull());
    EXPECT_NE(Event("joinpage_null_null_facebeautysetting_null_null_click"), nullptr);
  }
}

// Types 0 to 3 each have their own event name; an unknown type such as 7 reports nothing.
TEST_F(JoinPreferencesTest, DeviceSwitchesAreReportedByType) {
  const std::pair<int32_t, const char*> cases[] = {
      {0, "e#join_meeting#open_mic#click"},
      {1, "e#join_meeting#open_speaker#click"},
      {2, "e#join_meeting#open_camera#click"},
      {3, "e#join_meeting#open_connect_audio#click"},
      {7, nullptr},
  };
  for (const auto& [type, name] : cases) {
    SCOPED_TRACE(type);
    // The page is kept across the cases, so the events are cleared to let the unknown type be
    // checked against an empty list.
    host_.analytics().Clear();
    Handle(page::kActionDeviceStateChanged, Map({{"type", type}, {"is_enable", true}}));
    if (!name) {
      EXPECT_TRUE(host_.analytics().events().empty());
      continue;
    }
    const auto* report = Event(name);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->properties.at("is_enable"), "1");
  }
}

TEST_F(JoinPreferencesTest, TheOriginIsReportedOnlyAsAText) {
  struct Case {
    const char* name;
    bool calyx;
    Variant payload;
  };
  const Case cases[] = {
      {"Plain", false, Variant("mail")},
      {"Calyx", true, Variant("portal")},
      {"NotAText", false, Variant(3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // The sign-on flag reaches the page through its parameters and not through the reported
    // payload, yet it shows up in the events as from_cx.
    Variant params = c.calyx ? Map({{"is_calyx_sso", true}}) : Map({});
    vm_->OnNewParams(&params);
    // Drops anything reported while the parameters were taken in, so the row that is not a text
    // can expect no events at all.
    host_.analytics().Clear();
    Handle(page::kActionReportSchemeFromWhere, c.payload);
    if (!c.payload.IsString()) {
      EXPECT_TRUE(host_.analytics().events().empty());
      continue;
    }
    const char* from_cx = c.calyx ? "1" : "0";
    const auto* explore = Event("join_null_null_null_null_null_explore");
    const auto* exposure = Event("e#join_meeting#all#exposure");
    ASSERT_NE(explore, nullptr);
    ASSERT_NE(exposure, nullptr);
    EXPECT_EQ(explore->properties.at("from_cx"), from_cx);
    EXPECT_EQ(exposure->properties.at("from_cx"), from_cx);
    // The origin text is checked on the exposure event only, while from_cx is expected on both.
    EXPECT_EQ(exposure->properties.at("from_where"), c.payload.ToString());
  }
}

}  // namespace
}  // namespace join_view_model_test
