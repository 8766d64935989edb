/*
 * Checks the two config switch readers against a scripted remote configuration model.
 * GetConfigSwitchValue hands back the raw answer, while GetConfigSwitchBool narrows it to a bool
 * and falls back to the caller's default. Each test builds its own ScriptedHost, scripts or
 * removes the model, calls a reader and then looks at the result or at the recorded call.
 */
#include "model/config_switch.h"

#include <gtest/gtest.h>

#include <optional>

#include "framework/module/app_model_ids.h"
#include "support/scripted_host.h"

namespace {

using RemoteConfigCmd = framework::module::remote_config::Cmd;

using base::variant::Variant;
using framework::module::kRemoteConfigModelId;

TEST(ConfigSwitchTest, AsksTheRemoteConfigurationByGroupAndId) {
  testing_support::ScriptedHost host;
  // A plain integer is scripted so that the comparison below shows the answer passing through
  // without being turned into a bool.
  host.model(kRemoteConfigModelId).SetAnswerValue(RemoteConfigCmd::kQueryConfigSwitch, Variant(7));

  Variant value = join_meeting::GetConfigSwitchValue("qt_migration_router_ability",
                                                     "join_meeting_router_switch");

  EXPECT_EQ(value, Variant(7));
  const auto& calls = host.model(kRemoteConfigModelId).calls();
  // Stops the test here on a wrong count, because the lines below index calls[0].
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].cmd, RemoteConfigCmd::kQueryConfigSwitch);
  ASSERT_TRUE(calls[0].input.IsMap());
  EXPECT_EQ(calls[0].input.Size(), 2u);
  EXPECT_EQ(calls[0].input.GetString("group_id"), "qt_migration_router_ability");
  EXPECT_EQ(calls[0].input.GetString("id"), "join_meeting_router_switch");
}

TEST(ConfigSwitchTest, OnlyABoolAnswerCounts) {
  struct Case {
    const char* name;
    std::optional<Variant> answer;  // none: the host writes nothing
    bool remove_model;
    bool def;
    bool expected;
  };
  // The rows with default true carry the weight: a map answer with default true gives true, so a
  // non-bool answer counts as no answer, whereas a bool false overrides the same default.
  const Case cases[] = {
      {"bool true", Variant(true), false, false, true},
      {"bool false over default true", Variant(false), false, true, false},
      {"integer 1", Variant(1), false, false, false},
      {"string true", Variant("true"), false, false, false},
      {"map", Variant::MakeMap(), false, true, true},
      {"no answer, default true", std::nullopt, false, true, true},
      {"no answer, default false", std::nullopt, false, false, false},
      {"model removed, default true", std::nullopt, true, true, true},
      {"model removed, default false", std::nullopt, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ScriptedHost host;
    if (c.answer)
      host.model(kRemoteConfigModelId)
          .SetAnswerValue(RemoteConfigCmd::kQueryConfigSwitch, *c.answer);
    if (c.remove_model) host.RemoveModel(kRemoteConfigModelId);
    EXPECT_EQ(
        join_meeting::GetConfigSwitchBool("meeting", "waiting_room_chat_bullet_switch", c.def),
        c.expected);
  }
}

TEST(ConfigSwitchTest, ValueIsNullWhenNothingAnswers) {
  testing_support::ScriptedHost host;
  EXPECT_TRUE(
      join_meeting::GetConfigSwitchValue("inmeeting", "waiting_room_audio_btn_new_ui_switch")
          .IsNull());
  // The first check had a model that left the output unwritten; from here there is no model to
  // ask, and the result must be the same null.
  host.RemoveModel(kRemoteConfigModelId);
  EXPECT_TRUE(
      join_meeting::GetConfigSwitchValue("inmeeting", "waiting_room_audio_btn_new_ui_switch")
          .IsNull());
}

}  // namespace
