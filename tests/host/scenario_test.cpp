#include "host/scenario.h"

#include <gtest/gtest.h>

#include "host/host_app.h"

namespace orvane_host {
namespace {

using base::variant::Variant;

TEST(ScenarioTest, LoadsTheDefaultScenario) {
  std::string error;
  auto scenario = LoadScenario(DefaultScenarioPath().toStdString(), &error);
  ASSERT_TRUE(scenario) << error;
  EXPECT_EQ(scenario->user.nickname, "Alex Morgan");
  EXPECT_EQ(scenario->user.app_uid, "u-1001");
  EXPECT_EQ(scenario->user.unique_id, "u-1001");  // falls back to the app uid
  EXPECT_TRUE(scenario->user.authenticated);
  ASSERT_EQ(scenario->meetings.size(), 9u);

  const ScenarioMeeting* board = scenario->FindMeeting("200 200 200");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->meeting_id, 2002u);
  EXPECT_EQ(board->kind, "password");
  EXPECT_EQ(board->password, "2468");
  EXPECT_EQ(board->join_result, 0);
  EXPECT_EQ(scenario->FindMeeting("999999999"), nullptr);
  EXPECT_EQ(scenario->FindMeeting(""), nullptr);

  // Meetings that show a failure of the join by the result they name.
  const ScenarioMeeting* rules = scenario->FindMeeting("600600600");
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->join_result, 13413);
  EXPECT_FALSE(rules->join_error_msg.empty());

  // The telephone participant's identities: signed in, enterprise, expired.
  const auto& identities = scenario->identities.Get("corp_detail");
  ASSERT_EQ(identities.Size(), 3u);
  EXPECT_EQ(identities.At(0).GetInt32("account_status_type", -1), 0);
  EXPECT_EQ(identities.At(2).GetString("account_status_desc"), "Expired");
  EXPECT_FALSE(scenario->identities.GetString("auth_code").empty());
  // Two webinars: one whose warm-up lets the user in, one whose warm-up is ended.
  for (const auto& [code, last_state] : {std::pair{"300300300", 1}, std::pair{"310310310", 2}}) {
    const ScenarioMeeting* webinar = scenario->FindMeeting(code);
    ASSERT_NE(webinar, nullptr) << code;
    EXPECT_EQ(webinar->kind, "webinar");
    ASSERT_FALSE(webinar->warmup.empty()) << code;
    EXPECT_EQ(webinar->warmup.back().state, last_state) << code;
  }
}

TEST(ScenarioTest, ReadsAnswersAndSwitches) {
  auto scenario = ParseScenario(R"({
    "answers": {"517": {"3": {"mirror": true}, "4": 7}},
    "switches": {"join/12": true, "join/13": false}
  })");
  ASSERT_TRUE(scenario);
  ASSERT_EQ(scenario->answers.count(517), 1u);
  const auto& commands = scenario->answers.at(517);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_TRUE(commands.at(3).GetBool("mirror"));
  EXPECT_EQ(commands.at(4).ToInt32(), 7);
  EXPECT_EQ(scenario->switches,
            (std::map<std::string, bool>{{"join/12", true}, {"join/13", false}}));
}

TEST(ScenarioTest, ReadsSettingsHistoryAndMeetingStates) {
  auto scenario = ParseScenario(R"({
    "meetings": [
      {"meeting_code": "100100100", "pmi_code": "888 100 1001", "state": 3, "lock_meeting": true},
      {"meeting_code": "200200200"}
    ],
    "settings": {"joinparam.mic_on_default": false, "meeting.custom_nickname": "Al"},
    "history": ["200 200 200", "100100100"]
  })");
  ASSERT_TRUE(scenario);
  const ScenarioMeeting* by_pmi = scenario->FindMeeting("8881001001");
  ASSERT_NE(by_pmi, nullptr);
  EXPECT_EQ(by_pmi->meeting_code, "100100100");
  EXPECT_EQ(by_pmi->state, 3);
  EXPECT_TRUE(by_pmi->lock_meeting);
  const ScenarioMeeting* plain = scenario->FindMeeting("200200200");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->state, 2);
  EXPECT_FALSE(plain->lock_meeting);
  EXPECT_TRUE(plain->pmi_code.empty());
  EXPECT_EQ(scenario->settings.at("joinparam.mic_on_default"), Variant(false));
  EXPECT_EQ(scenario->settings.at("meeting.custom_nickname"), Variant("Al"));
  EXPECT_EQ(scenario->HistoryCodes(), (std::vector<std::string>{"200200200", "100100100"}));

  // Without a history every meeting's code is remembered, in the scenario's order.
  auto without = ParseScenario(R"({"meetings": [{"meeting_code": "1"}, {"meeting_code": "2"}]})");
  ASSERT_TRUE(without);
  EXPECT_EQ(without->HistoryCodes(), (std::vector<std::string>{"1", "2"}));
}

TEST(ScenarioTest, MissingSectionsAreEmpty) {
  for (const char* json : {"{}", R"({"user": null, "meetings": null})"}) {
    std::string error;
    auto scenario = ParseScenario(json, &error);
    ASSERT_TRUE(scenario) << json << ": " << error;
    EXPECT_TRUE(scenario->meetings.empty());
    EXPECT_TRUE(scenario->answers.empty());
    EXPECT_TRUE(scenario->switches.empty());
    EXPECT_TRUE(scenario->user.nickname.empty());
    EXPECT_FALSE(scenario->user.authenticated);
  }
}

TEST(ScenarioTest, ReadsTheLanguageAndTheInterruptedMeeting) {
  auto scenario = ParseScenario(R"({
    "language": "en",
    "disaster_recovery": {"meeting_code": "100 100 100", "delay_join_time": 1500,
                          "title": "Rejoining"}
  })");
  ASSERT_TRUE(scenario);
  EXPECT_EQ(scenario->language, "en");
  // Every key the page requires, the absent ones with their defaults.
  EXPECT_EQ(scenario->disaster_recovery, (Variant{{"title", "Rejoining"},
                                                  {"meeting_subject", ""},
                                                  {"meeting_start_time", int64_t{0}},
                                                  {"meeting_code", "100100100"},
                                                  {"delay_join_time", 1500}}));
  auto plain = ParseScenario("{}");
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->disaster_recovery.IsNull());
  EXPECT_EQ(plain->language, "");
}

TEST(ScenarioTest, RejectsMalformedScenarios) {
  struct Case {
    const char* json;
    const char* reason;
  };
  const Case cases[] = {
      {"{\"user\": ", "truncated JSON"},
      {"not json", "not JSON at all"},
      {"[1, 2]", "not an object"},
      {R"({"meetings": {"a": 1}})", "meetings not an array"},
      {R"({"meetings": [1]})", "a meeting not an object"},
      {R"({"meetings": [{"meeting_code": "1", "multi_join_info": true}]})",
       "multi-device information not an object"},
      {R"({"user": "alex"})", "user not an object"},
      {R"({"answers": {"auth": {"9": true}}})", "model id not a number"},
      {R"({"answers": {"504": {"nine": true}}})", "command not a number"},
      {R"({"answers": {"504": 1}})", "commands not an object"},
      {R"({"switches": {"join/12": 1}})", "switch not a boolean"},
      {R"({"settings": [1]})", "settings not an object"},
      {R"({"history": {"a": 1}})", "history not an array"},
      {R"({"history": [100100100]})", "a history entry not a code"},
      {R"({"identities": [1]})", "identities not an object"},
      {R"({"identities": {"corp_detail": 1}})", "identity list not an array"},
      {R"({"identities": {"corp_detail": [{"corp_id": 5}]}})", "an identity without a corp id text"},
      {R"({"meetings": [{"waiting_room": 1}]})", "waiting room not an object"},
      {R"({"meetings": [{"waiting_room": {"wording": 3}}]})", "wording not a text"},
      {R"({"meetings": [{"waiting_room": {"begin_time": -1}}]})", "begin time negative"},
      {R"({"meetings": [{"waiting_room": {"begin_time": "today"}}]})", "begin time a text"},
      {R"({"meetings": [{"waiting_room": {"host_status": 2}}]})", "host status unknown"},
      {R"({"meetings": [{"waiting_room": {"admit_after_ms": -5}}]})", "admission delay negative"},
      {R"({"meetings": [{"waiting_room": {"rename": 1}}]})", "rename not a boolean"},
      {R"({"meetings": [{"waiting_room": {"chat": [{"nickname": "a"}]}}]})", "chat without text"},
      {R"({"meetings": [{"waiting_room": {"chat": {"a": 1}}}]})", "chat not a list"},
      {R"({"meetings": [{"kind": "webinar", "warmup": {"state": 1}}]})", "warmup not an array"},
      {R"({"meetings": [{"warmup": [1]}]})", "a warm-up step not an object"},
      {R"({"meetings": [{"warmup": [{"state": 1}]}]})", "a warm-up step without after_ms"},
      {R"({"meetings": [{"warmup": [{"after_ms": -1, "state": 1}]}]})", "a negative delay"},
      {R"({"meetings": [{"warmup": [{"after_ms": 60001, "state": 1}]}]})", "a delay too long"},
      {R"({"meetings": [{"warmup": [{"after_ms": 0}]}]})", "a step that does nothing"},
      {R"({"meetings": [{"warmup": [{"after_ms": 0, "state": 1, "materials": {}}]}]})",
       "a step that does two things"},
      {R"({"meetings": [{"warmup": [{"after_ms": 0, "state": "1"}]}]})", "a state not a number"},
      {R"({"meetings": [{"warmup": [{"after_ms": 0, "state": 101}]}]})", "a state out of range"},
      {R"({"nickname_history": "Alex"})", "nickname history not an array"},
      {R"({"nickname_history": ["Alex", 7]})", "a nickname not a text"},
      {R"({"promotion": ["x"]})", "promotion not an object"},
      {R"({"promotion": {"activity_icon_normal": {"url": "x"}}})", "a banner field neither text nor number"},
      {R"({"web_url_info": "http://127.0.0.1:0/p"})", "web_url_info not an object"},
      {R"({"web_url_info": {"warmup_media_url": 5}})", "a player address not a text"},
      {R"({"web_activity": [1]})", "web activity not an object"},
      {R"({"web_activity": {"scheme_url": 1}})", "scheme not a string"},
      {R"({"web_activity": {"meeting_collected": "yes"}})", "collected not a boolean"},
      {R"({"web_activity": {"can_change_identity": 1}})", "identity switch not a boolean"},
      {R"({"center_rect": [0, 0, 10, 10]})", "centre rectangle not an object"},
      {R"({"center_rect": {"start_x": 0, "start_y": 0, "end_x": 10}})", "a corner missing"},
      {R"({"center_rect": {"start_x": 0, "start_y": 0, "end_x": "10", "end_y": 10}})",
       "a corner not a number"},
      {R"({"center_rect": {"start_x": 0, "start_y": 0, "end_x": 4294967296, "end_y": 10}})",
       "a corner beyond 32 bits"},
      {R"({"language": 1})", "language not a text"},
      {R"({"disaster_recovery": [1]})", "interrupted meeting not an object"},
      {R"({"disaster_recovery": {"delay_join_time": 10}})", "interrupted meeting without a code"},
      {R"({"disaster_recovery": {"meeting_code": "100", "delay_join_time": 0}})", "no delay"},
      {R"({"disaster_recovery": {"meeting_code": "100", "delay_join_time": 9999999}})",
       "a delay of hours"},
      {R"({"disaster_recovery": {"meeting_code": "100", "delay_join_time": "1"}})",
       "a delay as text"},
      {R"({"disaster_recovery": {"meeting_code": "100", "delay_join_time": 1, "title": 3}})",
       "a title not a text"},
      {R"({"disaster_recovery": {"meeting_code": "100", "delay_join_time": 1,
           "meeting_start_time": -5}})", "a start before the epoch"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseScenario(c.json, &error)) << c.reason;
    EXPECT_FALSE(error.empty()) << c.reason;
  }
}

TEST(ScenarioTest, ReadsAWebinarsWarmup) {
  auto scenario = ParseScenario(R"({"meetings": [{"meeting_code": "300", "kind": "webinar",
    "begin_time": 1767013200, "warmup": [
      {"after_ms": 10, "materials": {"warmup_materials_type": 1}}, {"after_ms": 20, "state": 2}]}]})");
  ASSERT_TRUE(scenario);
  const ScenarioMeeting& webinar = scenario->meetings.at(0);
  EXPECT_EQ(webinar.begin_time, 1767013200u);
  ASSERT_EQ(webinar.warmup.size(), 2u);
  EXPECT_EQ(webinar.warmup[0].delay_ms, 10);
  EXPECT_EQ(webinar.warmup[0].materials.GetInt32("warmup_materials_type"), 1);
  EXPECT_EQ(webinar.warmup[0].state, -1);
  EXPECT_EQ(webinar.warmup[1].state, 2);
  EXPECT_TRUE(webinar.warmup[1].materials.IsNull());
}

TEST(ScenarioTest, ReadsTheWebActivityAndTheCentreRectangle) {
  auto scenario = ParseScenario(R"({
    "web_activity": {"scheme_url": "orvane://launch", "meeting_collected": true,
                     "can_change_identity": false},
    "center_rect": {"start_x": -10, "start_y": 20, "end_x": 630, "end_y": 500}})");
  ASSERT_TRUE(scenario);
  EXPECT_EQ(scenario->web_activity.scheme_url, "orvane://launch");
  EXPECT_TRUE(scenario->web_activity.meeting_collected);
  EXPECT_FALSE(scenario->web_activity.can_change_identity);
  ASSERT_TRUE(scenario->center_rect);
  EXPECT_EQ(scenario->center_rect->start_x, -10);
  EXPECT_EQ(scenario->center_rect->end_y, 500);

  auto plain = ParseScenario("{}");
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->web_activity.scheme_url.empty());
  EXPECT_TRUE(plain->web_activity.can_change_identity);
  EXPECT_FALSE(plain->center_rect);
}

TEST(ScenarioTest, ReportsAnUnreadableFile) {
  std::string error;
  EXPECT_FALSE(LoadScenario("/nonexistent/scenario.json", &error));
  EXPECT_NE(error.find("/nonexistent/scenario.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace orvane_host
