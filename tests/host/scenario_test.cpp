/*
 * Tests how a scenario's JSON becomes the Scenario structure that configures the sample host.
 * LoadScenario reads a file and ParseScenario a text; on bad input both return an empty result and
 * put a message into the error argument. The tests cover the default file, the defaults of absent
 * sections, values at the edge of their range and the refusal of malformed input. Refusals are
 * tested twice: one table checks that an input is refused with some message, the other compares
 * the message word for word.
 */
#include "host/scenario.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <limits>
#include <string>

#include "host/host_app.h"

namespace orvane_host {
namespace {

using base::variant::Variant;

// Pins parts of the default file that the join road tests depend on, such as the password meeting
// and the meeting whose join fails. Change the file and those tests together.
TEST(ScenarioTest, LoadsTheDefaultScenario) {
  std::string error;
  auto scenario = LoadScenario(DefaultScenarioPath().toStdString(), &error);
  ASSERT_TRUE(scenario) << error;
  EXPECT_EQ(scenario->user.nickname, "Alex Morgan");
  EXPECT_EQ(scenario->user.app_uid, "u-1001");
  EXPECT_EQ(scenario->user.unique_id, "u-1001");  // falls back to the app uid
  EXPECT_TRUE(scenario->user.authenticated);
  // Adding a meeting to the default file, or taking one out, means changing this count.
  ASSERT_EQ(scenario->meetings.size(), 9u);

  const ScenarioMeeting* board = scenario->FindMeeting("200 200 200");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->meeting_id, 2002u);
  EXPECT_EQ(board->kind, "password");
  EXPECT_EQ(board->password, "246813");
  EXPECT_EQ(board->join_result, 0);
  EXPECT_EQ(scenario->FindMeeting("999999999"), nullptr);
  // A meeting without a pmi_code keeps that field empty, so an empty query must be turned away and
  // not be matched against it.
  EXPECT_EQ(scenario->FindMeeting(""), nullptr);

  // Meetings that show a failure of the join by the result they name.
  const ScenarioMeeting* rules = scenario->FindMeeting("600600600");
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->join_result, 13413);
  EXPECT_FALSE(rules->join_error_msg.empty());

  // The telephone participant's identities: signed in, enterprise, expired.
  const auto& identities = scenario->identities.Get("corp_detail");
  // Asserted rather than expected, since the entries at 0 and 2 are read next.
  ASSERT_EQ(identities.Size(), 3u);
  EXPECT_EQ(identities.At(0).GetInt32("account_status_type", -1), 0);
  EXPECT_EQ(identities.At(2).GetString("account_status_desc"), "Expired");
  EXPECT_FALSE(scenario->identities.GetString("auth_code").empty());
  // Two webinars: one whose warm-up lets the user in, one whose warm-up is ended.
  for (const auto& [code, last_state] : {std::pair{"300300300", 1}, std::pair{"310310310", 2}}) {
    const ScenarioMeeting* webinar = scenario->FindMeeting(code);
    ASSERT_NE(webinar, nullptr) << code;
    EXPECT_EQ(webinar->kind, "webinar");
    // back() on an empty vector is undefined, so the steps are asserted first.
    ASSERT_FALSE(webinar->warmup.empty()) << code;
    EXPECT_EQ(webinar->warmup.back().state, last_state) << code;
  }
}

TEST(ScenarioTest, ReadsAnswersAndSwitches) {
  // The error argument can be left out, as here; the refusal tests pass it to read the message.
  auto scenario = ParseScenario(R"({
    "answers": {"517": {"3": {"mirror": true}, "4": 7}},
    "switches": {"join/12": true, "join/13": false}
  })");
  ASSERT_TRUE(scenario);
  // The text keys become numbers: "517" is the model id, "3" and "4" are its commands. An answer
  // may be any JSON value, here an object and the bare number 7.
  ASSERT_EQ(scenario->answers.count(517), 1u);
  const auto& commands = scenario->answers.at(517);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_TRUE(commands.at(3).GetBool("mirror"));
  EXPECT_EQ(commands.at(4).ToInt32(), 7);
  // A switch set to false is kept as an entry, so it stays distinct from a switch that is not
  // mentioned.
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
  // The lookup accepts the pmi_code as well as the meeting code. The scenario writes it as "888
  // 100 1001", and it is found without the spaces.
  const ScenarioMeeting* by_pmi = scenario->FindMeeting("8881001001");
  ASSERT_NE(by_pmi, nullptr);
  EXPECT_EQ(by_pmi->meeting_code, "100100100");
  EXPECT_EQ(by_pmi->state, 3);
  EXPECT_TRUE(by_pmi->lock_meeting);
  const ScenarioMeeting* plain = scenario->FindMeeting("200200200");
  ASSERT_NE(plain, nullptr);
  // 2 is the state of a meeting that names none.
  EXPECT_EQ(plain->state, 2);
  EXPECT_FALSE(plain->lock_meeting);
  EXPECT_TRUE(plain->pmi_code.empty());
  // Settings keep their JSON type: compared as Variants, a boolean stays a boolean and a text a
  // text.
  EXPECT_EQ(scenario->settings.at("joinparam.mic_on_default"), Variant(false));
  EXPECT_EQ(scenario->settings.at("meeting.custom_nickname"), Variant("Al"));
  // History codes lose their spaces, "200 200 200" becoming "200200200", and keep the order of the
  // history, not that of the meetings.
  EXPECT_EQ(scenario->HistoryCodes(), (std::vector<std::string>{"200200200", "100100100"}));

  // Without a history every meeting's code is remembered, in the scenario's order.
  auto without = ParseScenario(R"({"meetings": [{"meeting_code": "1"}, {"meeting_code": "2"}]})");
  ASSERT_TRUE(without);
  EXPECT_EQ(without->HistoryCodes(), (std::vector<std::string>{"1", "2"}));
}

TEST(ScenarioTest, MissingSectionsAreEmpty) {
  // A section set to null has to read like one that is absent.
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
  // Without the section the value is null and not a map of defaults, so a reader can tell that no
  // meeting was interrupted.
  EXPECT_TRUE(plain->disaster_recovery.IsNull());
  EXPECT_EQ(plain->language, "");
}

TEST(ScenarioTest, RejectsMalformedScenarios) {
  // The reason labels a failing case; it is not the message expected from the parser.
  struct Case {
    const char* json;
    const char* reason;
  };
  // Most rows break one rule in an otherwise acceptable scenario. A warm-up step has to do exactly
  // one thing, so a step with neither state nor materials is refused, and so is one with both. Its
  // delay of 60001 lies one past the limit. The corner 4294967296 is 2^32, which would turn into 0
  // if it were cut to 32 bits.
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
    // A refusal without a message counts as a failure too, because the user would not learn what
    // to change.
    EXPECT_FALSE(error.empty()) << c.reason;
  }
}

// Mend: a field of the wrong kind or range was read as its default (a join result of 2^40
// joined); now the scenario is refused, naming the field.
TEST(ScenarioTest, NamesTheFieldOfAWrongValue) {
  // The texts are std::string here, since some rows are put together at run time.
  struct Case {
    std::string json;
    std::string error;
  };
  // 1 << 20 is 1048576 characters; the message states that length and the limit but does not
  // repeat the text.
  const std::string long_nickname(1 << 20, 'n');
  // A message starts with the path to the field, list indexes counting from 0, then says what was
  // expected and what was found. Some numbers are chosen for what a cut to 32 bits would make of
  // them: 1099511627776 is 2^40 and would become 0, a successful join; 4294967298 is 2^32 + 2 and
  // would become 2, the default state. 9223372036854775808 is 2^63, one past the largest meeting
  // id. A suggestion is offered where a known name is close, so "colour" gets none, and a long
  // field name is cut after 40 characters.
  const Case cases[] = {
      {R"({"meetings": [{"meeting_code": 100100100}]})",
       "meetings[0].meeting_code: expected a text, got 100100100"},
      {R"({"meetings": [{"meeting_code": "1"}, {"meeting_id": "1001"}]})",
       R"(meetings[1].meeting_id: expected an integer in 1..2^63-1, got "1001")"},
      {R"({"meetings": [{"meeting_id": -1}]})",
       "meetings[0].meeting_id: expected an integer in 1..2^63-1, got -1"},
      {R"({"meetings": [{"meeting_id": 0}]})",
       "meetings[0].meeting_id: expected an integer in 1..2^63-1, got 0"},
      {R"({"meetings": [{"meeting_id": 1e30}]})",
       "meetings[0].meeting_id: expected an integer in 1..2^63-1, got 1e+30"},
      {R"({"meetings": [{"meeting_id": 9223372036854775808}]})",
       "meetings[0].meeting_id: expected an integer in 1..2^63-1, got 9223372036854775808"},
      {R"({"meetings": [{"join_result": "9005"}]})",
       R"(meetings[0].join_result: expected an integer in -2^31..2^31-1, got "9005")"},
      {R"({"meetings": [{"join_result": 1099511627776}]})",
       "meetings[0].join_result: expected an integer in -2^31..2^31-1, got 1099511627776"},
      {R"({"meetings": [{"join_result": 5005.5}]})",
       "meetings[0].join_result: expected an integer in -2^31..2^31-1, got 5005.5"},
      {R"({"meetings": [{"state": 4294967298}]})",
       "meetings[0].state: expected an integer in -2^31..2^31-1, got 4294967298"},
      {R"({"meetings": [{"kind": "webinars"}]})",
       R"(meetings[0].kind: expected one of "plain", "password", "webinar", "waiting_room", )"
       R"("other_device", got "webinars")"},
      // A secret is never echoed, only its kind.
      {R"({"meetings": [{"kind": "password", "password": 2468}]})",
       "meetings[0].password: expected a text, got an integer"},
      {R"({"meetings": [{"lock_meeting": "true"}]})",
       R"(meetings[0].lock_meeting: expected true or false, got "true")"},
      {R"({"meetings": [{"multi_join_info": [1]}]})",
       "meetings[0].multi_join_info: expected an object, got an array"},
      {R"({"meetings": [{"waiting_room": {"chat": [{"nickname": "a", "text": "b"}, {"nickname": "c"}]}}]})",
       "meetings[0].waiting_room.chat[1].text: missing"},
      {R"({"meetings": [{"waiting_room": {"admit_after_ms": 600001}}]})",
       "meetings[0].waiting_room.admit_after_ms: expected an integer in 0..600000, got 600001"},
      {R"({"meetings": [{"warmup": [{"after_ms": 0, "state": 1}, {"after_ms": 60001, "state": 1}]}]})",
       "meetings[0].warmup[1].after_ms: expected an integer in 0..60000, got 60001"},
      {R"({"meetings": [{"warmup": [{"after_ms": 0}]}]})",
       R"(meetings[0].warmup[0]: a step needs either "materials" (an object) or "state" (an integer))"},
      {R"({"meetings": ["100100100"]})", R"(meetings[0]: expected an object, got "100100100")"},
      {R"({"user": {"nickname": ")" + long_nickname + R"("}})",
       "user.nickname: expected a text of at most 256 characters, got one of 1048576"},
      {R"({"user": {"authenticated": 1}})", "user.authenticated: expected true or false, got 1"},
      {R"({"history": ["100100100", 200200200]})", "history[1]: expected a text, got 200200200"},
      {R"({"nickname_history": ["Alex", null]})", "nickname_history[1]: expected a text, got null"},
      {R"({"switches": {"join/12": 1}})", "switches.join/12: expected true or false, got 1"},
      {R"({"answers": {"auth": {"9": true}}})",
       R"(answers.auth: expected a model id as the key, got "auth")"},
      {R"({"answers": {"504": {"nine": true}}})",
       R"(answers.504.nine: expected a command number as the key, got "nine")"},
      {R"({"promotion": {"banner_id": 1.5}})",
       "promotion.banner_id: expected a text or an integer, got 1.5"},
      {R"({"center_rect": {"start_x": 0, "start_y": 0, "end_x": 4294967296, "end_y": 10}})",
       "center_rect.end_x: expected an integer in -2^31..2^31-1, got 4294967296"},
      {R"({"disaster_recovery": {"meeting_code": " ", "delay_join_time": 10}})",
       "disaster_recovery.meeting_code: expected a meeting code, got an empty one"},
      {R"({"language": ["en"]})", "language: expected a text, got an array"},
      // Unknown fields are refused where the scenario names every field: a typo would
      // otherwise read as an absent field.
      {R"({"meetings": [{"meeting_cod": "100100100"}]})",
       R"(meetings[0].meeting_cod: unknown field (did you mean "meeting_code"?))"},
      {R"({"meeting": []})", R"(meeting: unknown field (did you mean "meetings"?))"},
      {R"({"user": {"nick\u001bname": "Al"}})",
       R"(user.nick\x1bname: unknown field (did you mean "nickname"?))"},
      {R"({"web_activity": {"colour": "red"}})", "web_activity.colour: unknown field"},
      {R"({"user": {")" + std::string(100, 'k') + R"(": 1}})",
       "user." + std::string(40, 'k') + "...: unknown field"},
      // JSON wants control characters in strings escaped; the parser would let them by.
      {"{\"user\": {\n  \"nickname\": \"Al\tex\"}}",
       "malformed JSON: a raw control character (0x09) in a string at line 2, column 18 (JSON "
       "wants it escaped, as \\n or \\u0001)"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseScenario(c.json, &error)) << c.error;
    // The match is exact, so rewording a message means changing its row. Lines and columns count
    // from 1: in the row with the raw tab, the second line has two spaces, the ten characters of
    // the quoted key, a colon, a space, the opening quote and two letters, 17 in all, which puts
    // the tab in column 18.
    EXPECT_EQ(error, c.error);
  }
}

TEST(ScenarioTest, ReadsEveryValueInItsRange) {
  // Builds a name of exactly kName characters at two bytes each. It is twice the limit in bytes,
  // so a parser that counted bytes would refuse it.
  const std::string nickname = [] {
    std::string text;
    for (size_t i = 0; i < ScenarioTextLimits::kName; ++i) text += "\xC3\xA9";  // é
    return text;
  }();
  std::string error;
  // The numbers sit on the edges of their ranges. Null stands for an absent text in app_uid and
  // subject. The last sections carry keys of no fixed meaning, to show where free content is let
  // through.
  auto scenario = ParseScenario(R"({
    "user": {"nickname": ")" + nickname + R"(", "app_uid": null},
    "meetings": [{"meeting_code": "1", "meeting_id": 9223372036854775807,
                  "join_result": -2147483648, "state": 2147483647, "kind": "other_device",
                  "password": "line\nbreak", "subject": null}],
    "answers": {"517": {"3": [1, "x"]}},
    "identities": {"auth_code": "a", "corp_detail": [{"corp_id": "c", "any_field": {}}]},
    "web_url_info": {"warmup_media_url": "http://127.0.0.1:0/p", "other": 1},
    "settings": {"any.setting": [{"of": "any kind"}]}
  })",
                               &error);
  ASSERT_TRUE(scenario) << error;
  // Characters, not bytes, are counted.
  EXPECT_EQ(scenario->user.nickname, nickname);
  const ScenarioMeeting& meeting = scenario->meetings.at(0);
  // 2^63 - 1 has no exact double; the nearest is 2^63. The comparison therefore fails if the id
  // passes through floating point on its way.
  EXPECT_EQ(meeting.meeting_id, 9223372036854775807u);
  EXPECT_EQ(meeting.join_result, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(meeting.state, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(meeting.kind, "other_device");
  // In the raw literal the \n is a backslash and a letter, a valid JSON escape that the parser
  // turns into a line break. An unescaped break would be refused.
  EXPECT_EQ(meeting.password, "line\nbreak");
  EXPECT_TRUE(meeting.subject.empty());
  // Answers may be lists of mixed types, and their elements keep order and type.
  const Variant& answer = scenario->answers.at(517).at(3);
  EXPECT_EQ(answer.At(0).ToInt64(), 1);
  EXPECT_EQ(answer.At(1).ToString(), "x");
  EXPECT_EQ(scenario->identities.Get("corp_detail").At(0).GetString("corp_id"), "c");
  // web_url_info keeps keys it does not know, unlike the sections in which an unknown field is an
  // error.
  EXPECT_EQ(scenario->web_url_info.GetInt32("other"), 1);
  EXPECT_TRUE(scenario->settings.at("any.setting").IsArray());
}

TEST(ScenarioTest, ReadsAWebinarsWarmup) {
  auto scenario = ParseScenario(R"({"meetings": [{"meeting_code": "300", "kind": "webinar",
    "begin_time": 1767013200, "warmup": [
      {"after_ms": 10, "materials": {"warmup_materials_type": 1}}, {"after_ms": 20, "state": 2}]}]})");
  ASSERT_TRUE(scenario);
  const ScenarioMeeting& webinar = scenario->meetings.at(0);
  EXPECT_EQ(webinar.begin_time, 1767013200u);
  ASSERT_EQ(webinar.warmup.size(), 2u);
  // after_ms in the JSON is delay_ms in the structure.
  EXPECT_EQ(webinar.warmup[0].delay_ms, 10);
  EXPECT_EQ(webinar.warmup[0].materials.GetInt32("warmup_materials_type"), 1);
  // -1 marks a step that sets no state. With null materials as the counterpart below, a reader can
  // tell which of the two things a step does.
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
  // Set to false in the scenario because the default is true; otherwise the test could not tell a
  // value that was read from one that was ignored.
  EXPECT_FALSE(scenario->web_activity.can_change_identity);
  ASSERT_TRUE(scenario->center_rect);
  // Corners may be negative, as the rectangle can begin left of the origin.
  EXPECT_EQ(scenario->center_rect->start_x, -10);
  EXPECT_EQ(scenario->center_rect->end_y, 500);

  auto plain = ParseScenario("{}");
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->web_activity.scheme_url.empty());
  EXPECT_TRUE(plain->web_activity.can_change_identity);
  // An absent rectangle stays an empty optional and is not read as one with zero corners.
  EXPECT_FALSE(plain->center_rect);
}

// What the demo's legs carry: the waiting room's rename and secondary verification, a
// webinar's token, the account the web activity card is opened with.
TEST(ScenarioTest, ReadsTheSecretsTheDemoCarries) {
  auto scenario = ParseScenario(R"({
    "meetings": [{"meeting_code": "1", "kind": "waiting_room",
                  "waiting_room": {"rename_to": "Sam", "secondary_verify":
                                   {"after_ms": 20, "verify_code": "sv-1"}}},
                 {"meeting_code": "2", "kind": "webinar", "password": "pw", "webinar_token": "wt"}],
    "web_activity": {"account_token": {"account_name": "Jo", "is_login": 1}}
  })");
  ASSERT_TRUE(scenario);
  // secondary_verify is an object in the JSON, but its two values land directly in the waiting
  // room as verify_after_ms and verify_code.
  const ScenarioWaitingRoom& room = scenario->meetings[0].waiting_room;
  EXPECT_EQ(room.rename_to, "Sam");
  EXPECT_EQ(room.verify_after_ms, 20);
  EXPECT_EQ(room.verify_code, "sv-1");
  EXPECT_EQ(scenario->meetings[1].password, "pw");
  EXPECT_EQ(scenario->meetings[1].webinar_token, "wt");
  // The token is kept as a map with the types it was written in: a text and a number.
  EXPECT_EQ(scenario->web_activity.account_token, (Variant{{"account_name", "Jo"}, {"is_login", 1}}));
  auto plain = ParseScenario(R"({"meetings": [{"meeting_code": "1", "kind": "waiting_room"}]})");
  ASSERT_TRUE(plain);
  // -1 stands for no secondary verification. A scenario cannot produce it by itself, because a
  // negative after_ms is refused, as one of the rows below shows.
  EXPECT_EQ(plain->meetings[0].waiting_room.verify_after_ms, -1);
  EXPECT_TRUE(plain->web_activity.account_token.IsNull());

  // The rows are a rename that is not a text, a verification that is not an object, one with a
  // negative delay, one without its code, and an account token that is a bare text. An incomplete
  // verification is thus an error and does not pass as an absent one.
  for (const char* json : {
           R"({"meetings": [{"meeting_code": "1", "waiting_room": {"rename_to": 3}}]})",
           R"({"meetings": [{"meeting_code": "1", "waiting_room": {"secondary_verify": 5}}]})",
           R"({"meetings": [{"meeting_code": "1", "waiting_room":
                {"secondary_verify": {"after_ms": -1, "verify_code": "x"}}}]})",
           R"({"meetings": [{"meeting_code": "1", "waiting_room":
                {"secondary_verify": {"after_ms": 10}}}]})",
           R"({"web_activity": {"account_token": "tk"}})"}) {
    std::string error;
    EXPECT_FALSE(ParseScenario(json, &error)) << json;
    EXPECT_FALSE(error.empty()) << json;
  }
}

TEST(ScenarioTest, ReportsAnUnreadableFile) {
  std::string error;
  EXPECT_FALSE(LoadScenario("/nonexistent/scenario.json", &error));
  // The message must contain the path; the rest of its wording is left open here, unlike in the
  // directory test.
  EXPECT_NE(error.find("/nonexistent/scenario.json"), std::string::npos) << error;
}

// Mend: a directory read as an empty file and was reported as malformed JSON.
TEST(ScenarioTest, ReportsADirectoryAsADirectory) {
  // An existing directory gives a path that is present but is no file, a different case from the
  // missing path above. QTemporaryDir removes it when the test ends.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::string error;
  EXPECT_FALSE(LoadScenario(dir.path().toStdString(), &error));
  EXPECT_EQ(error, dir.path().toStdString() + " is a directory, not a scenario file");
}

}  // namespace
}  // namespace orvane_host
