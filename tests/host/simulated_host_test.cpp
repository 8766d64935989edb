/*
 * Drives a simulated host through the module models it installs and checks their answers against a
 * JSON scenario. A test parses a scenario, installs the host, finds a model by id with
 * GetAppModuleModel, then sends commands through SyncCall or P2PCall. A command answers at once
 * through its return value and output, while outcomes such as a finished lookup or join arrive
 * later as events. Handlers therefore subscribe before the command is sent, and RunUntil turns the
 * Qt event loop until the events are in. The model lookup is shared state: installing a second
 * host makes later lookups reach that one.
 */
#include "host/simulated_host.h"

#include <QDir>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>
#include <QUrl>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QFile>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/json/json.h"
#include "base/threading/looper.h"

#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "orvanesdk/meeting_service.h"
#include "orvanesdk/storage_cache.h"
#include "orvane/personalized_config_service.h"
#include "base/json/json.h"
#include "orvane_common/utils/join.h"

namespace orvane_host {
namespace {

namespace fm = framework::module;

using DownloadCmd = framework::module::download::Cmd;
using DownloadEvent = framework::module::download::Event;
using WarmupCmd = framework::module::webinar_warmup::Cmd;
using WarmupEvent = framework::module::webinar_warmup::Event;

using AccountProfileCmd = framework::module::account_profile::Cmd;
using AuthCmd = framework::module::auth::Cmd;
using ChatEvent = framework::module::chat::Event;
using CodeHistoryCmd = framework::module::meeting_code_history::Cmd;
using PreMeetingCmd = framework::module::pre_meeting::Cmd;
using PreMeetingEvent = framework::module::pre_meeting::Event;
using RemoteConfigCmd = framework::module::remote_config::Cmd;
using SessionCmd = framework::module::meeting_session::Cmd;
using SessionEvent = framework::module::meeting_session::Event;
using SettingCmd = framework::module::local_setting::Cmd;
using UserCmd = framework::module::user::Cmd;

namespace session = fm::meeting_session;
using base::variant::Variant;

// Default scenario of SimulatedHostTest. The order of the meetings matters, since the history test
// reads them back at index 0 and 1. A switch is keyed as group and id joined by a slash, so group
// "join" with id 12 is "join/12".
constexpr const char* kScenario = R"({
  "user": {"nickname": "Alex Morgan", "app_uid": "u-1001", "authenticated": true},
  "meetings": [
    {"meeting_code": "100100100", "meeting_id": 1001, "subject": "Weekly sync", "kind": "plain"},
    {"meeting_code": "200200200", "meeting_id": 2002, "subject": "Board review",
     "kind": "password", "password": "2468"}
  ],
  "switches": {"join/12": true, "join/13": false}
})";

// Turns scenario JSON into a Scenario. Text that does not parse records a test failure with the
// parser's message and yields an empty Scenario, so the caller goes on and may fail again further
// down; read the first failure first.
Scenario ParsedScenario(const char* json = kScenario) {
  std::string error;
  auto scenario = ParseScenario(json, &error);
  // EXPECT and not ASSERT, because a fatal assertion can only be used in a function returning
  // void.
  EXPECT_TRUE(scenario) << error;
  return scenario ? *scenario : Scenario();
}

// Runs the event loop until |done| holds, for at most two seconds.
bool RunUntil(const std::function<bool()>& done) {
  // A condition that already holds returns without turning the loop, so events still queued at
  // that moment stay undelivered.
  if (done()) return true;
  QEventLoop loop;
  QTimer poll;
  // The condition is polled every 5 ms and not tied to an event, so further events can still be
  // delivered between the moment it becomes true and the moment the loop quits. Passing the loop
  // as context ties the connection to its lifetime.
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  poll.start(5);
  // The loop is the receiver of the timeout, so when the wait ends early and the loop is
  // destroyed, the pending timeout goes with it and cannot cut a later wait short.
  QTimer::singleShot(2000, &loop, &QEventLoop::quit);
  loop.exec();
  // Asked once more because the loop ends the same way on success and on timeout; this result is
  // what tells the two apart.
  return done();
}

// Fixture for tests that talk to one host built from kScenario. A test needing other data installs
// a second host of its own, and Call then reaches that one.
class SimulatedHostTest : public ::testing::Test {
 protected:
  void SetUp() override { host_.Install(); }

  // Sends a command that is expected to succeed and returns its output. A missing model or a
  // refused command records a failure and gives back a null Variant. Commands that should be
  // refused must go through SyncCall directly, as the visitor's kIsAuthenticated check does.
  Variant Call(int32_t model_id, int32_t cmd, const Variant& input = Variant()) {
    // Looked up anew on every call and not cached, which is what lets a test install another host
    // halfway and keep using this helper.
    auto model = fm::GetAppModuleModel(model_id);
    EXPECT_NE(model, nullptr) << model_id;
    Variant out;
    if (model) {
      EXPECT_TRUE(model->SyncCall(cmd, &input, &out)) << model_id << "/" << cmd;
    }
    return out;
  }

  SimulatedHost host_{ParsedScenario()};
};

// Walks the whole list of model ids, so an id added to kAllAppModelIds without a model in the
// simulated host fails here.
TEST_F(SimulatedHostTest, InstallsEveryHostModelWithItsPriorityKind) {
  for (int32_t model_id : fm::kAllAppModelIds) {
    auto model = fm::GetAppModuleModel(model_id);
    ASSERT_NE(model, nullptr) << model_id;
    EXPECT_EQ(model->type(), model_id);
    // The priority kind is read from the object's runtime type and must agree with
    // IsPriorityAppModel in both directions: a plain model under a priority id fails just as a
    // priority model under a plain id does.
    bool priority = dynamic_cast<framework::PriorityModel*>(model.get()) != nullptr;
    EXPECT_EQ(priority, fm::IsPriorityAppModel(model_id)) << model_id;
    EXPECT_NE(host_.script(model_id), nullptr) << model_id;
  }
  // Uninstalling must take the models out of the lookup again; the auth model stands as the
  // sample.
  host_.Uninstall();
  EXPECT_EQ(fm::GetAppModuleModel(fm::kAuthModelId), nullptr);
}

// The scenario's one app_uid has to show up under two keys, "app_uid" and "unique_id", and its
// nickname under "nickname" for the user model but "nick_name" for the account profile.
TEST_F(SimulatedHostTest, AnswersTheUserFromTheScenario) {
  EXPECT_TRUE(Call(fm::kAuthModelId, AuthCmd::kIsAuthenticated).ToBool());
  Variant user = Call(fm::kUserModelId, UserCmd::kQuerySelfUserInfo);
  EXPECT_EQ(user.GetString("nickname"), "Alex Morgan");
  EXPECT_EQ(user.GetString("app_uid"), "u-1001");
  EXPECT_EQ(user.GetString("unique_id"), "u-1001");
  // The join page pre-fills its name from the account profile.
  Variant profile =
      Call(fm::kAccountProfileModelId, AccountProfileCmd::kQueryAccountNickname);
  EXPECT_EQ(profile.GetString("nick_name"), "Alex Morgan");
}

// The id may come as a number or as a string: 12 finds "join/12" and "13" finds "join/13". A
// switch the scenario does not name, and a null input, still count as answered, with a null
// output; Call would record a failure if the command were refused.
TEST_F(SimulatedHostTest, AnswersConfigSwitchesTheScenarioNames) {
  struct Case {
    Variant input;
    Variant expected;
  };
  const Case cases[] = {
      {Variant{{"group_id", "join"}, {"id", 12}}, Variant(true)},
      {Variant{{"group_id", "join"}, {"id", "13"}}, Variant(false)},
      {Variant{{"group_id", "join"}, {"id", 14}}, Variant()},  // unnamed: the caller's default
      {Variant(), Variant()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(fm::kRemoteConfigModelId, RemoteConfigCmd::kQueryConfigSwitch, c.input), c.expected) << c.input.ToLogString();
  }
}

// This scenario has no "history" list, so the history is made from its meetings, in their order.
TEST_F(SimulatedHostTest, AnswersTheMeetingHistoryWithMaskedCodes) {
  Variant items = Call(fm::kMeetingCodeHistoryModelId, CodeHistoryCmd::kQueryHistory).Get("items");
  ASSERT_EQ(items.Size(), 2u);
  EXPECT_EQ(items.At(0).GetString("meeting_code"), "100100100");
  EXPECT_EQ(items.At(0).GetString("meeting_code_by_mask"), "100 100 100");
  EXPECT_EQ(items.At(1).GetString("subject"), "Board review");
}

// Entries under "answers" are keyed by model id and then by command id, both written as strings.
// They win over what the host would work out itself: the user here is authenticated, yet the
// scripted false is what comes back. The entry under 12345 is not queried; the scenario just has
// to parse and install with it.
TEST(SimulatedHostAnswersTest, ScenarioAnswersOverrideTheBuiltInOnes) {
  SimulatedHost host(ParsedScenario(R"({
    "user": {"authenticated": true},
    "answers": {"504": {"9": false}, "517": {"3": {"mirror": true}}, "12345": {"1": 1}}
  })"));
  host.Install();
  Variant out;
  // A scripted answer lands in the output and the call itself succeeds, even when the answer is
  // false. The built-in answer for a user who is not authenticated differs: there the call returns
  // false.
  ASSERT_TRUE(fm::GetAppModuleModel(fm::kAuthModelId)->SyncCall(AuthCmd::kIsAuthenticated, nullptr, &out));
  EXPECT_EQ(out, Variant(false));
  ASSERT_TRUE(fm::GetAppModuleModel(fm::kLocalSettingModelId)->SyncCall(SettingCmd::kReadSetting, nullptr, &out));
  EXPECT_TRUE(out.GetBool("mirror"));
  // A command nobody answers fails rather than inventing a value.
  EXPECT_FALSE(fm::GetAppModuleModel(fm::kLocalSettingModelId)->SyncCall(99, nullptr, &out));
}

// Groups are counted from the left, so ten digits leave a single one at the end: "1234567890"
// becomes "123 456 789 0". A length that divides by three gets no trailing space, and an empty
// code stays empty.
TEST(MaskMeetingCodeTest, GroupsByThree) {
  EXPECT_EQ(MaskMeetingCode("100100100"), "100 100 100");
  EXPECT_EQ(MaskMeetingCode("1234567890"), "123 456 789 0");
  EXPECT_EQ(MaskMeetingCode("12"), "12");
  EXPECT_EQ(MaskMeetingCode(""), "");
}

// P2PCall names its caller by address, and the answer goes to the subscription made under that
// same address. The bystander listens to the same event on the same model and must hear nothing.
TEST_F(SimulatedHostTest, MeetingLookupAnswersOnlyItsCaller) {
  struct Case {
    const char* code;
    int32_t result;
    uint64_t meeting_id;
    bool need_password;
  };
  // The second code is typed with spaces and must still find meeting 200200200. The third matches
  // no meeting and is answered with result 1.
  const Case cases[] = {
      {"100100100", 0, 1001, false},
      {"200 200 200", 0, 2002, true},
      {"999999999", 1, 0, false},
  };
  auto model = fm::GetAppModuleModel(fm::kPreMeetingModelId);
  ASSERT_NE(model, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The addresses of these two locals serve as the subscriber identities; their values do not
    // matter to the model. They live for one iteration, as do the containers the handlers write
    // to, which is why both are unsubscribed at its end.
    int caller = 0;
    int bystander = 0;
    std::vector<Variant> caller_events;
    int bystander_events = 0;
    model->Subscribe(PreMeetingEvent::kQueryMeetingItemByCodeComplete, &caller,
                     [&](Variant* payload) { caller_events.push_back(*payload); });
    model->Subscribe(PreMeetingEvent::kQueryMeetingItemByCodeComplete, &bystander,
                     [&](Variant*) { ++bystander_events; });

    Variant input = Variant::MakeMap();
    input.Set("meeting_code", c.code);
    Variant out;
    ASSERT_TRUE(model->P2PCall(&caller, PreMeetingCmd::kQueryMeetingItemByCode, &input, &out));
    // Result 0 here says that the lookup was started, not that a meeting was found: the unknown
    // code gets 0 too, and its failure comes with the event.
    EXPECT_EQ(out.GetInt32("result", -1), 0);
    uint64_t call_id = out.GetUint64("call_id");
    EXPECT_NE(call_id, 0u);
    EXPECT_TRUE(caller_events.empty()) << "the answer event comes later";

    ASSERT_TRUE(RunUntil([&] { return !caller_events.empty(); }));
    ASSERT_EQ(caller_events.size(), 1u);
    EXPECT_EQ(bystander_events, 0);
    const Variant& answer = caller_events.front();
    // The event repeats the call_id handed out by the command, which is how a caller with several
    // lookups matches answers to questions.
    EXPECT_EQ(answer.GetUint64("call_id"), call_id);
    EXPECT_EQ(answer.GetInt32("result", -1), c.result);
    if (c.result == 0) {
      const Variant& item = answer.Get("meeting_item");
      // Checked apart from the value, because the id has to travel as an integer and not as text
      // or a floating-point number that merely converts to the same value.
      EXPECT_TRUE(item.Get("meeting_id").IsInteger());
      EXPECT_EQ(item.GetUint64("meeting_id"), c.meeting_id);
      // The default is the opposite of the expected value, so a missing key fails instead of
      // passing by luck: when true is expected, an absent key reads as false.
      EXPECT_EQ(item.GetBool("need_password", !c.need_password), c.need_password);
      EXPECT_FALSE(item.GetBool("lock_meeting", true));
      EXPECT_EQ(item.GetInt32("state"), 2);  // under way unless the scenario says otherwise
      // Neither scenario entry mentions need_auth; for these meetings it has to follow whether a
      // password is needed.
      EXPECT_EQ(item.GetBool("need_auth", !c.need_password), c.need_password);
      EXPECT_FALSE(item.GetString("subject").empty());
    } else {
      EXPECT_EQ(answer.GetString("error_msg"), "meeting not found");
      // A failed lookup still carries a meeting_item holding the code that was asked for.
      EXPECT_EQ(answer.Get("meeting_item").GetString("meeting_code"), c.code);
    }
    model->Unsubscribe(&caller);
    model->Unsubscribe(&bystander);
  }
}

// Compares an authenticated user with a visitor: auth_state 2 and auth_type 1 against 0 and 2. The
// visitor needs a second host, because authentication is part of the scenario.
TEST_F(SimulatedHostTest, AnswersAuthorizationAndLocalSettings) {
  Variant auth = Call(fm::kAuthModelId, AuthCmd::kQueryAuthData);
  EXPECT_EQ(auth.GetInt32("auth_state"), 2);
  EXPECT_EQ(auth.GetInt32("auth_type"), 1);

  SimulatedHost visitor(ParsedScenario(R"({"user": {"authenticated": false},
                                          "settings": {"joinparam.mic_on_default": false}})"));
  // From here on model lookups reach the visitor's host, including those made inside Call; the
  // fixture's host stays alive but is no longer the one found.
  visitor.Install();
  Variant out;
  auto auth_model = fm::GetAppModuleModel(fm::kAuthModelId);
  // The built-in command gives its answer as the return value, so a plain false is the expected
  // result and not an error. Call cannot be used, as it treats false as a failure.
  EXPECT_FALSE(auth_model->SyncCall(AuthCmd::kIsAuthenticated, nullptr, &out));
  EXPECT_EQ(Call(fm::kAuthModelId, AuthCmd::kQueryAuthData), Variant({{"auth_state", 0}, {"auth_type", 2}}));
  // A named setting answers the scenario's value, any other the caller's default.
  EXPECT_EQ(Call(fm::kLocalSettingModelId, SettingCmd::kReadSetting,
                 Variant{{"key", "joinparam.mic_on_default"}, {"def_value", true}}),
            Variant(false));
  // This key is not in the scenario, so the caller's true comes back. The key before it was asked
  // with the same default and gave the stored false, which shows that a stored false is not taken
  // for a missing value.
  EXPECT_EQ(Call(fm::kLocalSettingModelId, SettingCmd::kReadSetting,
                 Variant{{"key", "joinparam.speaker_on_default"}, {"def_value", true}}),
            Variant(true));
}

// An explicit "history" list replaces the one made from the meetings and sets both the content and
// the order.
TEST_F(SimulatedHostTest, HistoryFollowsTheScenarioAndCanBeCleared) {
  SimulatedHost host(ParsedScenario(R"({
    "meetings": [{"meeting_code": "100100100", "subject": "Weekly sync"}],
    "history": ["300 300 300", "100100100"]
  })"));
  host.Install();
  Variant request{{"type", "meeting_code"}};
  Variant items = Call(fm::kMeetingCodeHistoryModelId, CodeHistoryCmd::kQueryHistory, request).Get("items");
  ASSERT_EQ(items.Size(), 2u);
  // The entry is written "300 300 300" and comes back as plain digits plus the masked form. No
  // meeting has this code, so its subject is present but empty, while the next entry takes its
  // subject from the matching meeting.
  EXPECT_EQ(items.At(0), Variant({{"meeting_code", "300300300"},
                                  {"meeting_code_by_mask", "300 300 300"},
                                  {"subject", ""}}));
  EXPECT_EQ(items.At(1).GetString("subject"), "Weekly sync");

  // After clearing, the list must stay empty; it may not fall back to the scenario's history or
  // meetings.
  Call(fm::kMeetingCodeHistoryModelId, CodeHistoryCmd::kClearHistory, request);
  EXPECT_TRUE(Call(fm::kMeetingCodeHistoryModelId, CodeHistoryCmd::kQueryHistory, request).Get("items").Empty());
}

// The code is picked out of surrounding text and stripped of its dashes: "Join: 200-200-200
// tonight" gives "200200200". The input must be text, so the number 200200200 is refused although
// its digits would match.
TEST_F(SimulatedHostTest, ClipboardTextWithAMeetingCodeIsConverted) {
  auto model = fm::GetAppModuleModel(fm::kPreMeetingModelId);
  struct Case {
    Variant text;
    bool converted;
  };
  const Case cases[] = {
      {Variant("Join: 200-200-200 tonight"), true},
      {Variant("no code here"), false},
      {Variant(200200200), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.ToLogString());
    Variant out;
    // The return value tells whether a code was found; the output is looked at only in that case.
    EXPECT_EQ(model->SyncCall(PreMeetingCmd::kHandleClipboardContent, &c.text, &out), c.converted);
    if (c.converted) {
      EXPECT_EQ(out, Variant({{"meeting_code", "200200200"},
                              {"meeting_code_by_mask", "200 200 200"}}));
    }
  }
}

// Two lookups are made and the first is cancelled, so that silence can be proved by the arrival of
// the second instead of by waiting a fixed time.
TEST_F(SimulatedHostTest, ACancelledLookupNeverAnswers) {
  auto model = fm::GetAppModuleModel(fm::kPreMeetingModelId);
  int caller = 0;
  std::vector<std::string> answered;
  model->Subscribe(PreMeetingEvent::kQueryMeetingItemByCodeComplete, &caller, [&](Variant* payload) {
    answered.push_back(payload->Get("meeting_item").GetString("meeting_code"));
  });
  // Starts a lookup and returns its call_id, the handle that both the in-flight query and the
  // cancel command take.
  auto lookup = [&](const char* code) {
    Variant input{{"meeting_code", code}};
    Variant out;
    EXPECT_TRUE(model->P2PCall(&caller, PreMeetingCmd::kQueryMeetingItemByCode, &input, &out));
    return out.GetUint64("call_id");
  };
  // The command itself succeeds whether or not the lookup is running; the actual answer is the
  // "result" flag in the output.
  auto in_flight = [&](uint64_t call_id) {
    Variant input{{"call_id", call_id}};
    Variant out;
    EXPECT_TRUE(model->P2PCall(&caller, PreMeetingCmd::kIsQueryingMeetingItem, &input, &out));
    return out.GetBool("result");
  };

  uint64_t first = lookup("100100100");
  EXPECT_TRUE(in_flight(first));
  Variant cancel{{"call_id", first}};
  // No output is passed, so cancelling has to work with a null output pointer.
  EXPECT_TRUE(model->P2PCall(&caller, PreMeetingCmd::kCancelQueryMeetingItem, &cancel, nullptr));
  EXPECT_FALSE(in_flight(first));
  uint64_t second = lookup("200200200");
  // The id of a cancelled lookup is not handed out again to the next one; otherwise a late
  // question about the first would be answered for the second.
  EXPECT_NE(second, first);

  // The second answer comes after the first would have: only it arrives.
  ASSERT_TRUE(RunUntil([&] { return !answered.empty(); }));
  EXPECT_EQ(answered, std::vector<std::string>{"200200200"});
  // A lookup stops counting as in flight once it has answered, just as it does when it is
  // cancelled.
  EXPECT_FALSE(in_flight(second));
  model->Unsubscribe(&caller);
}

// Covers the two other ways to ask: by a meeting's personal code, and through the brief command,
// which has its own event and a shorter answer.
TEST_F(SimulatedHostTest, LookupByPersonalCodeAndBriefLookup) {
  SimulatedHost host(ParsedScenario(R"({
    "meetings": [{"meeting_code": "100100100", "meeting_id": 1001, "pmi_code": "888 100 1001",
                  "state": 1, "lock_meeting": true}]
  })"));
  host.Install();
  auto model = fm::GetAppModuleModel(fm::kPreMeetingModelId);
  int caller = 0;
  std::vector<Variant> lookups;
  std::vector<Variant> briefs;
  model->Subscribe(PreMeetingEvent::kQueryMeetingItemByCodeComplete, &caller,
                   [&](Variant* payload) { lookups.push_back(*payload); });
  model->Subscribe(PreMeetingEvent::kQueryBriefMeetingItemByCodeComplete, &caller,
                   [&](Variant* payload) { briefs.push_back(*payload); });

  // The scenario writes the personal code as "888 100 1001" and the caller sends it without
  // spaces; both are compared as bare digits. The answer names the meeting by its ordinary code,
  // 100100100, and gives the personal one in pmi_code.
  Variant input{{"meeting_code", "8881001001"}};
  ASSERT_TRUE(model->P2PCall(&caller, PreMeetingCmd::kQueryMeetingItemByCode, &input, nullptr));
  // The brief command takes the code as a bare string, not as a map with "meeting_code".
  Variant known("100100100");
  Variant unknown("999999999");
  ASSERT_TRUE(model->P2PCall(&caller, PreMeetingCmd::kQueryBriefMeetingItemByCode, &known, nullptr));
  ASSERT_TRUE(model->P2PCall(&caller, PreMeetingCmd::kQueryBriefMeetingItemByCode, &unknown, nullptr));
  // Waits for the answers to all three calls before anything is read, since the checks below index
  // straight into both lists.
  ASSERT_TRUE(RunUntil([&] { return lookups.size() == 1 && briefs.size() == 2; }));

  const Variant& item = lookups[0].Get("meeting_item");
  EXPECT_EQ(item.GetString("meeting_code"), "100100100");
  EXPECT_EQ(item.GetString("pmi_code"), "8881001001");
  EXPECT_EQ(item.GetInt32("state"), 1);
  EXPECT_TRUE(item.GetBool("lock_meeting"));
  // Compared as a whole, so an extra key fails as well: a brief answer carries no call_id and just
  // three fields in its item.
  EXPECT_EQ(briefs[0], Variant({{"result", 0},
                                {"meeting_item", Variant({{"meeting_code", "100100100"},
                                                          {"state", 1},
                                                          {"bit_mask_meeting_info_mask_flag",
                                                           uint32_t{0}}})}}));
  // The unknown code was asked second, so this index relies on the brief answers arriving in the
  // order of the requests.
  EXPECT_EQ(briefs[1].GetInt32("result"), 1);
  model->Unsubscribe(&caller);
}

// The delayed answer may hold only a weak reference to its model. The loop is not turned in this
// test, so the answer is still queued when the block ends; if it owned the model, the weak pointer
// below would not have expired.
TEST(SimulatedHostLifetimeTest, APendingLookupDoesNotKeepItsModelAlive) {
  int caller = 0;
  // Declared outside the block so that it can be asked after the host and the local strong pointer
  // are gone.
  std::weak_ptr<framework::Model> weak_model;
  {
    SimulatedHost host(ParsedScenario());
    host.Install();
    auto model = fm::GetAppModuleModel(fm::kPreMeetingModelId);
    weak_model = model;
    Variant input = Variant::MakeMap();
    input.Set("meeting_code", "100100100");
    Variant out;
    model->P2PCall(&caller, PreMeetingCmd::kQueryMeetingItemByCode, &input, &out);
  }
  // The answer still waiting on the looper must find nothing to deliver to.
  EXPECT_TRUE(weak_model.expired());
}

// Fixture for joins. It records the five session events a join can lead to in one list, in the
// order they arrive, so that tests can compare the whole sequence and not only the presence of an
// event.
class SimulatedJoinTest : public ::testing::Test {
 protected:
  // One meeting for each outcome of a join. Meeting 500500500 has both a password and a scripted
  // join_result, which shows which of the two is checked first. The waiting room admits after 100
  // ms, well inside the two seconds that RunUntil allows.
  static constexpr const char* kJoinScenario = R"({
    "user": {"nickname": "Alex Morgan", "app_uid": "u-1001", "authenticated": true},
    "meetings": [
      {"meeting_code": "100100100", "meeting_id": 1001, "subject": "Weekly sync", "kind": "plain"},
      {"meeting_code": "200200200", "meeting_id": 2002, "subject": "Board review",
       "kind": "password", "password": "2468"},
      {"meeting_code": "400400400", "meeting_id": 4004, "subject": "Interview",
       "kind": "waiting_room", "waiting_room": {"admit_after_ms": 100}},
      {"meeting_code": "300300300", "meeting_id": 3003, "subject": "Webinar", "kind": "webinar"},
      {"meeting_code": "500500500", "meeting_id": 5005, "subject": "Locked", "kind": "password",
       "password": "1", "join_result": 9005, "join_error_msg": "locked"}
    ]
  })";

  // Also called by hand from the join table to start a case afresh, so it must work when the host
  // has been installed before.
  void SetUp() override {
    host_.Install();
    session_ = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
    ASSERT_NE(session_, nullptr);
    for (int32_t event : {SessionEvent::kJoinMeetingComplete, SessionEvent::kWaitingRoomJoined,
                          SessionEvent::kRouterToInMeeting,
                          SessionEvent::kSelfMoveToWarmupMedia,
                          SessionEvent::kSelfMoveToMeetingRoom}) {
      // The event number is captured by value because the payload does not tell which event it
      // belongs to. The payload is copied, since the handler only receives a pointer, and it is
      // read without a null check, so these events must carry one.
      session_->Subscribe(event, this, [this, event](Variant* payload) {
        events_.push_back({event, *payload});
      });
    }
  }
  // The handlers capture the fixture, so they have to be removed before it is destroyed.
  void TearDown() override { session_->Unsubscribe(this); }

  // Sends a join and returns whether it was taken. True says nothing about its outcome: a wrong
  // password is also taken and reported later by an event.
  bool Join(const std::string& code, const std::string& password, Variant* out) {
    Variant input{{"meeting_code", code}, {"password", password}, {"nickname", "Alex"}};
    return session_->SyncCall(SessionCmd::kJoinMeeting, &input, out);
  }
  // Runs the loop past the moment a join started now would have answered.
  void WaitPastTheJoinDelay() {
    bool passed = false;
    // Posted after the join under test and due 50 ms later than a join would answer, so once it
    // has run, a join that was going to answer has done so.
    base::threading::LooperThread::MainLooper()->PostDelayedTask(
        [&passed] { passed = true; }, SimulatedHost::kJoinDelayMs + 50);
    ASSERT_TRUE(RunUntil([&] { return passed; }));
  }
  // Drops the payloads so that a sequence can be compared with a plain list of event numbers.
  std::vector<int32_t> EventNumbers() const {
    std::vector<int32_t> numbers;
    for (const auto& [event, payload] : events_) numbers.push_back(event);
    return numbers;
  }

  SimulatedHost host_{ParsedScenario(kJoinScenario)};
  std::shared_ptr<framework::Model> session_;
  std::vector<std::pair<int32_t, Variant>> events_;
};

// Each row gives a join and the exact events it must lead to, in order. A success is routed before
// it completes; a refusal has the completion alone. The webinar ends with the warm-up event in
// place of a completion.
TEST_F(SimulatedJoinTest, AJoinAnswersWithTheEventsOfItsOutcome) {
  using Event = fm::meeting_session::Event;
  constexpr int32_t kRouted = Event::kRouterToInMeeting;
  constexpr int32_t kDone = Event::kJoinMeetingComplete;
  constexpr int32_t kWaiting = Event::kWaitingRoomJoined;
  constexpr int32_t kAdmitted = Event::kSelfMoveToMeetingRoom;
  constexpr int32_t kWarmup = Event::kSelfMoveToWarmupMedia;
  struct Case {
    const char* name;
    const char* code;
    const char* password;
    std::vector<int32_t> events;
    // Optional because "no result key" is a different expectation from "result 0".
    std::optional<int32_t> result;  // of the join-complete event; none: no "result" key
    bool in_meeting_after;
    const char* meeting_code;
  };
  const Case cases[] = {
      // The routing comes first: a page that routes on it still knows it asked to join.
      {"plain meeting", "100 100 100", "", {kRouted, kDone}, 0, true, "100100100"},
      {"right password", "200200200", "2468", {kRouted, kDone}, 0, true, "200200200"},
      {"wrong password", "200200200", "1357", {kDone}, 13402, false, "200200200"},
      {"no password", "200200200", "", {kDone}, 13402, false, "200200200"},
      // The waiting room: shown first, then the admission.
      {"waiting room", "400400400", "", {kRouted, kWaiting, kAdmitted, kDone}, 0, true, "400400400"},
      // The warm-up page takes the webinar over; its join completes when the warm-up ends.
      {"webinar: its warm-up first", "300300300", "", {kWarmup}, std::nullopt, true, "300300300"},
      // A scenario's result comes only once the password is right.
      {"scenario result", "500500500", "1", {kDone}, 9005, false, "500500500"},
      {"scenario result, wrong password", "500500500", "2", {kDone}, 13402, false, "500500500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the old subscription before SetUp installs the host again and subscribes to the
    // session found then. Without this, a case would start with the meeting the previous one had
    // joined.
    TearDown();
    events_.clear();
    SetUp();
    // Confirms that the reset worked: no meeting is left over from the case before.
    EXPECT_FALSE(session_->SyncCall(SessionCmd::kIsInMeeting, nullptr, nullptr));
    Variant out;
    // Taken even with a wrong or missing password; the refusal, 13402, arrives with the completion
    // event.
    ASSERT_TRUE(Join(c.code, c.password, &out));
    EXPECT_TRUE(events_.empty()) << "the outcome comes later";
    // Waits for the number of events the case lists. For the waiting room that is four, the last
    // two following about 100 ms after the first two.
    ASSERT_TRUE(RunUntil([&] { return events_.size() == c.events.size(); }));
    EXPECT_EQ(EventNumbers(), c.events);
    // The last event is the join's completion, except for the webinar, where it is the warm-up
    // event. That one has no "result", so the key is tested before its value is read.
    const Variant& complete = events_.back().second;
    EXPECT_EQ(complete.HasKey("result"), c.result.has_value());
    if (c.result) {
      EXPECT_EQ(complete.GetInt32("result", -1), *c.result);
    }
    // Events carry the bare code: the first case joins with "100 100 100" and must be told
    // "100100100".
    EXPECT_EQ(complete.GetString("meeting_code"), c.meeting_code);
    // The answer is the return value itself, which is why no output is passed.
    EXPECT_EQ(session_->SyncCall(SessionCmd::kIsInMeeting, nullptr, nullptr), c.in_meeting_after);
    Variant info;
    // Outside a meeting the query is refused instead of answering with an empty item.
    EXPECT_EQ(session_->SyncCall(SessionCmd::kQueryCurrentMeetingInfo, nullptr, &info), c.in_meeting_after);
    if (c.in_meeting_after) {
      EXPECT_EQ(info.Get("meeting_item").GetString("meeting_code"),
                complete.GetString("meeting_code"));
    }
  }
}

// Follows one waiting room from the join to the admission: routing, entry, chat and limit notice,
// then the move into the meeting and the completion. Admission is set to 1500 ms so that the
// queries in between run while the participant still waits, yet inside the two-second limit of
// RunUntil.
TEST(SimulatedWaitingRoomTest, PlaysItsScenarioUpToTheAdmission) {
  SimulatedHost host(ParsedScenario(R"({
    "meetings": [{"meeting_code": "400400400", "meeting_id": 4004, "subject": "Interview",
                  "kind": "waiting_room",
                  "waiting_room": {"wording": "hold on", "begin_time": 1767261600,
                                   "chat": [{"nickname": "Jo", "text": "hi"}],
                                   "limit_notice": "almost full", "admit_after_ms": 1500}}]
  })"));
  host.Install();
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  auto chat = fm::GetAppModuleModel(fm::kChatModelId);
  std::vector<std::pair<int32_t, Variant>> events;
  int subscriber = 0;
  for (int32_t event : std::initializer_list<int32_t>{
           session::Event::kJoinMeetingComplete, session::Event::kWaitingRoomJoined,
                        session::Event::kSelfMoveToMeetingRoom, SessionEvent::kRouterToInMeeting,
                        session::Event::kMeetingLimitInfoUpdate}) {
    session->Subscribe(event, &subscriber, [&events, event](Variant* payload) {
      events.push_back({event, *payload});
    });
  }
  std::vector<Variant> chat_events;
  chat->Subscribe(ChatEvent::kUpdateUnreadMessage, &subscriber, [&chat_events](Variant* payload) {
    chat_events.push_back(*payload);
  });

  Variant join{{"meeting_code", "400400400"}, {"nickname", "Alex"}};
  Variant out;
  ASSERT_TRUE(session->SyncCall(session::Cmd::kJoinMeeting, &join, &out));
  // Two events mean routed and waiting. The test stops there on purpose, as the queries below have
  // other answers once the admission has come.
  ASSERT_TRUE(RunUntil([&] { return events.size() == 2; }));
  EXPECT_EQ(events[0].first, SessionEvent::kRouterToInMeeting);
  // The routing event tells the page that it leads to the waiting room; the room mode query below
  // gives the same 1.
  EXPECT_EQ(events[0].second.GetInt32("room_type"), 1);
  const Variant& joined = events[1].second;
  EXPECT_EQ(joined.GetString("msg"), "hold on");
  EXPECT_EQ(joined.GetUint64("begin_time"), 1767261600u);
  // The default of -1 keeps a missing key from passing as status 0.
  EXPECT_EQ(joined.Get("host_status").GetInt32("host_status", -1), 0);
  // While waiting, the waiting room's queries answer from the scenario.
  Variant mode;
  ASSERT_TRUE(session->SyncCall(session::Cmd::kQueryRoomMode, nullptr, &mode));
  // The room mode is 1 while waiting and 2 after the admission, as checked again at the end.
  EXPECT_EQ(mode, Variant(1));
  Variant info;
  ASSERT_TRUE(session->SyncCall(session::Cmd::kQueryWaitingRoomInfo, nullptr, &info));
  EXPECT_EQ(info.GetString("subject"), "Interview");
  Variant params;
  ASSERT_TRUE(session->SyncCall(session::Cmd::kQueryJoinParams, nullptr, &params));
  EXPECT_EQ(params.GetString("meeting_code"), "400400400");
  // A join again from the waiting room is taken without starting another.
  ASSERT_TRUE(session->SyncCall(session::Cmd::kJoinMeeting, &join, &out));

  // Five events in total, although the join was sent twice: had the second one started a join of
  // its own, another routing or completion would show up in the sequence below.
  ASSERT_TRUE(RunUntil([&] { return events.size() == 5; }));
  std::vector<int32_t> numbers;
  for (const auto& [event, payload] : events) numbers.push_back(event);
  EXPECT_EQ(numbers, (std::vector<int32_t>{SessionEvent::kRouterToInMeeting,
                                            session::Event::kWaitingRoomJoined,
                                            session::Event::kMeetingLimitInfoUpdate,
                                            session::Event::kSelfMoveToMeetingRoom,
                                            session::Event::kJoinMeetingComplete}));
  EXPECT_EQ(events[2].second.GetString("content"), "almost full");
  EXPECT_EQ(events[4].second.GetInt32("result", -1), 0);
  // The chat message comes from the chat model and not from the session, so it is counted in its
  // own list.
  ASSERT_EQ(chat_events.size(), 1u);
  EXPECT_EQ(chat_events[0].Get("new_msg_list").At(0).GetString("nickname"), "Jo");
  ASSERT_TRUE(session->SyncCall(session::Cmd::kQueryRoomMode, nullptr, &mode));
  EXPECT_EQ(mode, Variant(2));
  session->Unsubscribe(&subscriber);
  chat->Unsubscribe(&subscriber);
}

// While waiting: the meeting's settings (no host key, renaming as the scenario says), then
// a secondary verification and its code, each only while the participant still waits.
TEST(SimulatedWaitingRoomTest, SettingsAndASecondaryVerificationArriveWhileWaiting) {
  // The verification is due after 100 ms and the admission after 1000 ms, which fixes the order of
  // the three events recorded below.
  SimulatedHost host(ParsedScenario(R"({
    "meetings": [{"meeting_code": "400400400", "meeting_id": 4004, "kind": "waiting_room",
                  "waiting_room": {"rename": true, "admit_after_ms": 1000,
                                   "secondary_verify": {"after_ms": 100, "verify_code": "sv-1"}}}]
  })"));
  host.Install();
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  auto setting = fm::GetAppModuleModel(fm::kMeetingSettingModelId);
  std::vector<std::pair<int32_t, Variant>> events;
  int subscriber = 0;
  bool joined = false;
  session->Subscribe(session::Event::kWaitingRoomJoined, &subscriber,
                     [&joined](Variant*) { joined = true; });
  for (int32_t event : std::initializer_list<int32_t>{
           session::Event::kJoinMeetingSecondaryVerify,
           session::Event::kJoinMeetingSecondaryVerifyComplete,
           session::Event::kSelfMoveToMeetingRoom}) {
    session->Subscribe(event, &subscriber, [&events, event](Variant* payload) {
      // Unlike the handlers elsewhere, this one allows an event without a payload and records a
      // null Variant for it.
      events.push_back({event, payload ? *payload : Variant()});
    });
  }
  std::vector<Variant> settings;
  setting->Subscribe(fm::meeting_setting::Event::kMeetingSettingUpdate, &subscriber,
                     [&settings](Variant* payload) { settings.push_back(*payload); });

  Variant join{{"meeting_code", "400400400"}};
  ASSERT_TRUE(session->SyncCall(session::Cmd::kJoinMeeting, &join, nullptr));
  ASSERT_TRUE(RunUntil([&] { return events.size() == 3; }));
  ASSERT_EQ(settings.size(), 1u);
  // An exact match: the host key is reported off without the scenario mentioning it, and "rename"
  // comes out as is_allow_renaming.
  EXPECT_EQ(settings[0], (Variant{{"host_key_enable", false}, {"is_allow_renaming", true}}));
  EXPECT_EQ(events[0].first, session::Event::kJoinMeetingSecondaryVerify);
  EXPECT_EQ(events[1].first, session::Event::kJoinMeetingSecondaryVerifyComplete);
  EXPECT_EQ(events[1].second.GetString("verifyCode"), "sv-1");
  EXPECT_EQ(events[2].first, session::Event::kSelfMoveToMeetingRoom);

  // Left as soon as the waiting room is entered: neither the settings nor a verification.
  events.clear();
  settings.clear();
  joined = false;
  // The first half ended inside the meeting, so the session is taken out of it before the same
  // join is made again. The result is not checked here.
  session->SyncCall(session::Cmd::kLeaveMeeting, nullptr, nullptr);
  ASSERT_TRUE(session->SyncCall(session::Cmd::kJoinMeeting, &join, nullptr));
  // Waits for the entry itself and leaves right after it, which puts the departure ahead of the
  // verification due at 100 ms.
  ASSERT_TRUE(RunUntil([&] { return joined; }));
  ASSERT_TRUE(session->SyncCall(session::Cmd::kLeaveMeeting, nullptr, nullptr));
  // Long enough for the verification to have come if leaving had not stopped it. It ends before
  // the 1000 ms of the admission.
  QTest::qWait(700);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(settings.empty());
  session->Unsubscribe(&subscriber);
  setting->Unsubscribe(&subscriber);
}

// A user setting can be asked for by a bare key or by a map with "key" and "def_value"; a value
// written once must be read back the same through both.
TEST(SimulatedLocalSettingsTest, WritesAreReadBackInBothShapes) {
  SimulatedHost host(ParsedScenario(R"({"settings": {"a": 1}})"));
  host.Install();
  namespace local = fm::local_setting;
  auto settings = fm::GetAppModuleModel(fm::kLocalSettingModelId);
  Variant out;
  Variant key("guide");
  // A bare key that was not written succeeds with a null output, as there is no default to fall
  // back on.
  ASSERT_TRUE(settings->SyncCall(local::Cmd::kReadUserSetting, &key, &out));
  EXPECT_TRUE(out.IsNull());
  Variant with_default{{"key", "guide"}, {"def_value", true}};
  ASSERT_TRUE(settings->SyncCall(local::Cmd::kReadUserSetting, &with_default, &out));
  EXPECT_EQ(out, Variant(true));
  // Writing takes a map from key to value, not the "key" and "def_value" shape used for reading.
  Variant write{{"guide", false}};
  ASSERT_TRUE(settings->SyncCall(local::Cmd::kWriteUserSetting, &write, nullptr));
  // The stored false must win over the default true; a check for truth instead of presence would
  // return true here.
  ASSERT_TRUE(settings->SyncCall(local::Cmd::kReadUserSetting, &with_default, &out));
  EXPECT_EQ(out, Variant(false));
  ASSERT_TRUE(settings->SyncCall(local::Cmd::kReadUserSetting, &key, &out));
  EXPECT_EQ(out, Variant(false));
  // The scenario's own settings are read with kReadSetting; the stored 1 wins over the default 0.
  Variant read{{"key", "a"}, {"def_value", 0}};
  ASSERT_TRUE(settings->SyncCall(local::Cmd::kReadSetting, &read, &out));
  EXPECT_EQ(out, Variant(1));
}

// Leaves after the routing and the entry, the first two events of a waiting-room join, and checks
// that the admission and the completion do not follow.
TEST_F(SimulatedJoinTest, LeavingTheWaitingRoomStopsItsScenario) {
  Variant out;
  ASSERT_TRUE(Join("400400400", "", &out));
  ASSERT_TRUE(RunUntil([&] { return events_.size() == 2; }));
  Variant reason{{"reason_code", 1}};
  EXPECT_TRUE(session_->SyncCall(session::Cmd::kLeaveMeeting, &reason, nullptr));
  // With no room left to describe, the query is refused instead of giving a mode.
  EXPECT_FALSE(session_->SyncCall(session::Cmd::kQueryRoomMode, nullptr, nullptr));
  bool passed = false;
  // Three times the 100 ms after which this scenario would have admitted the participant.
  base::threading::LooperThread::MainLooper()->PostDelayedTask([&passed] { passed = true; }, 300);
  ASSERT_TRUE(RunUntil([&] { return passed; }));
  EXPECT_EQ(events_.size(), 2u);
}

// Two joins that are refused on the spot: the call returns false and the output says why, with no
// event to wait for.
TEST_F(SimulatedJoinTest, UnknownMeetingsAndASecondJoinAreRefused) {
  Variant out;
  EXPECT_FALSE(Join("999999999", "", &out));
  EXPECT_EQ(out, Variant({{"result", 1}, {"error_msg", "meeting not found"}}));
  // This join is still pending when the next one is sent, and that is what makes the next one fail
  // with result 2.
  ASSERT_TRUE(Join("100100100", "", &out));
  EXPECT_FALSE(Join("200200200", "2468", &out));
  EXPECT_EQ(out.GetInt32("result"), 2);
  ASSERT_TRUE(RunUntil([&] { return events_.size() == 2; }));
  // The refused join must not disturb the pending one. Index 1 is the completion, after the
  // routing, and it names the first meeting.
  EXPECT_EQ(events_[1].second.GetString("meeting_code"), "100100100");
}

TEST_F(SimulatedJoinTest, ACancelledJoinNeverAnswers) {
  Variant out;
  // With no join running there is nothing to cancel: the call returns false and gives result 1.
  EXPECT_FALSE(session_->SyncCall(SessionCmd::kCancelJoinMeeting, nullptr, &out));
  EXPECT_EQ(out.GetInt32("result"), 1);
  ASSERT_TRUE(Join("100100100", "", &out));
  ASSERT_TRUE(session_->SyncCall(SessionCmd::kCancelJoinMeeting, nullptr, &out));
  EXPECT_EQ(out, Variant({{"result", 0}, {"error_msg", ""}}));
  // Silence can only be shown by waiting beyond the moment at which the answer would have come.
  WaitPastTheJoinDelay();
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(session_->SyncCall(SessionCmd::kIsInMeeting, nullptr, nullptr));
  // The session takes the next join as usual.
  ASSERT_TRUE(Join("100100100", "", &out));
  ASSERT_TRUE(RunUntil([&] { return events_.size() == 2; }));
}

// Join parameters have values before anything is written: the microphone is on without the
// scenario saying so.
TEST_F(SimulatedHostTest, KeepsTheJoinParametersAndListsACamera) {
  Variant params = Call(fm::kMeetingSessionModelId, fm::meeting_session::Cmd::kQueryJoinParams);
  EXPECT_TRUE(params.GetBool("mic_on"));
  EXPECT_FALSE(params.GetBool("not_connect_local_audio_device"));
  // Sends one key only. The update has to be merged into the stored parameters; replacing them
  // would lose mic_on, which is read again below.
  Call(fm::kMeetingSessionModelId, fm::meeting_session::Cmd::kUpdateJoinParams,
       Variant{{"camera_on", true}});
  params = Call(fm::kMeetingSessionModelId, fm::meeting_session::Cmd::kQueryJoinParams);
  EXPECT_TRUE(params.GetBool("camera_on"));
  EXPECT_TRUE(params.GetBool("mic_on"));
  // The scenario lists no cameras, so the single one comes from the host itself.
  EXPECT_EQ(Call(fm::kDeviceModelId, fm::device::Cmd::kQueryCameraList).Size(), 1u);
}

// The rejoin starts from a free function that is given neither a host nor a model, so it has to
// reach the installed session by itself. The session then sends the same two events as for an
// ordinary join.
TEST_F(SimulatedJoinTest, AKickOutRejoinJoinsAndReportsItsRoute) {
  std::vector<Variant> routes;
  // The callback gets the route of a rejoin; the test collects the routes so that it can also show
  // that none is added later.
  host_.set_on_rejoined([&](const Variant& route) { routes.push_back(route); });
  orvane_common::utils::join::JoinMeetingFromKickOutAlert(
      Variant{{"meeting_code", "100100100"}, {"meeting_id", uint64_t{1001}}}, nullptr);
  ASSERT_TRUE(RunUntil([&] { return !routes.empty(); }));
  EXPECT_EQ(routes.front().GetString("meeting_code"), "100100100");
  EXPECT_EQ(EventNumbers(), (std::vector<int32_t>{SessionEvent::kRouterToInMeeting,
                                                  SessionEvent::kJoinMeetingComplete}));
  // Only that join's route: a later join of a page's own is not a rejoin.
  routes.clear();
  Variant out;
  // Made while already in the first meeting, and taken. That differs from a join sent while
  // another is still pending, which is refused.
  ASSERT_TRUE(Join("200200200", "2468", &out));
  WaitPastTheJoinDelay();
  EXPECT_TRUE(routes.empty());
}

// Runs the same lookup for a meeting of kind "other_device" and for a plain one; only the former
// may carry multi_join_info.
TEST(SimulatedHostOtherDeviceTest, AMeetingJoinedElsewhereAsksForTheJoinMode) {
  SimulatedHost host{ParsedScenario(R"({"meetings": [
    {"meeting_code": "800800800", "meeting_id": 8008, "subject": "Phone", "kind": "other_device"},
    {"meeting_code": "100100100", "meeting_id": 1001, "subject": "Weekly sync", "kind": "plain"}
  ]})")};
  host.Install();
  auto model = fm::GetAppModuleModel(fm::kPreMeetingModelId);
  ASSERT_NE(model, nullptr);
  for (const char* code : {"800800800", "100100100"}) {
    SCOPED_TRACE(code);
    int caller = 0;
    std::vector<Variant> answers;
    model->Subscribe(PreMeetingEvent::kQueryMeetingItemByCodeComplete, &caller,
                     [&](Variant* payload) { answers.push_back(*payload); });
    Variant input{{"meeting_code", code}};
    Variant out;
    ASSERT_TRUE(model->P2PCall(&caller, PreMeetingCmd::kQueryMeetingItemByCode, &input, &out));
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    // The whole block is absent for a plain meeting and not merely filled with false, so the plain
    // branch checks for null.
    const Variant& multi = answers.front().Get("meeting_item").Get("multi_join_info");
    if (std::string(code) == "800800800") {
      EXPECT_TRUE(multi.GetBool("support_multi_join"));
      // One instance is the device already in the meeting; the scenario gives no number for it.
      EXPECT_EQ(multi.GetUint32("joined_instances"), 1u);
      EXPECT_TRUE(multi.GetBool("enable_select_multi"));
    } else {
      EXPECT_TRUE(multi.IsNull());
    }
    model->Unsubscribe(&caller);
  }
  // The page's answer to a join-mode request is taken.
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  ASSERT_NE(session, nullptr);
  Variant answer{{"join_meeting_type", 1}};
  // No join was made in this test, so the command has to be taken without one in progress.
  EXPECT_TRUE(session->SyncCall(SessionCmd::kAnswerSelectJoinMode, &answer, nullptr));
}


// The current nickname is not in the history list, and of the two promotion icons only
// gift_normal.png is a picture shipped with the host. Both tests below depend on these
// differences.
constexpr const char* kRenameScenario = R"({
  "user": {"nickname": "Alex Morgan", "app_uid": "u-1001", "authenticated": true},
  "meetings": [
    {"meeting_code": "400400400", "meeting_id": 4004, "subject": "Interview",
     "kind": "waiting_room", "creator_appid": "orvane-desktop"}
  ],
  "nickname_history": ["Alex M.", "A. Morgan"],
  "promotion": {"banner_id": 3001, "banner_name": "Pro trial",
                "activity_icon_normal": "https://cdn.example/promo/gift_normal.png",
                "activity_icon_click": "https://cdn.example/promo/missing.png"}
})";

// Fixture for renaming, icon downloads and the promotion service. It gives downloads an image
// folder of their own under the system's temporary directory.
class SimulatedHostRenameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cache_ = QDir::temp().filePath(QStringLiteral("orvane_host_test_cache/images")).toStdString();
    // The path is the same on every run, so leftovers are removed first; a picture from an earlier
    // run could otherwise make an existence check pass. It also means that a successful download
    // shows the folder being created again.
    QDir(QString::fromStdString(cache_)).removeRecursively();
    orvanesdk::utils::storage::cache::SetImagesStoragePath(cache_);
    host_.Install();
  }
  // The images path is set through a free function and not on the host, so it would outlast the
  // fixture if it were not replaced here.
  void TearDown() override {
    host_.Uninstall();
    orvanesdk::utils::storage::cache::SetImagesStoragePath(std::string());
  }
  std::shared_ptr<framework::Model> Model(int32_t id) { return fm::GetAppModuleModel(id); }
  // Returns the nickname history as a list, newest first, or a null Variant if the command gives
  // no output.
  Variant History() {
    Variant out;
    Model(fm::nickname_history::kModelId)
        ->SyncCall(fm::nickname_history::Cmd::kQueryNicknameHistory, nullptr, &out);
    return out;
  }

  std::string cache_;
  SimulatedHost host_{ParsedScenario(kRenameScenario)};
};

// The new name is moved to the front and not added twice: ["Alex M.", "A. Morgan"] becomes ["A.
// Morgan", "Alex M."] after renaming to "A. Morgan". The name given up, "Alex Morgan", does not
// enter the list.
TEST_F(SimulatedHostRenameTest, ARenameChangesTheNicknameAndLeadsTheHistory) {
  EXPECT_EQ(History(), (Variant{Variant::Array{"Alex M.", "A. Morgan"}}));
  auto user = Model(fm::user::kModelId);
  Variant rename{{"user_id", "u-1001"}, {"nickname", "A. Morgan"}, {"is_waiting_user", true}};
  EXPECT_TRUE(user->SyncCall(fm::user::Cmd::kModifyNickname, &rename, nullptr));
  Variant info;
  user->SyncCall(fm::user::Cmd::kQuerySelfUserInfo, nullptr, &info);
  EXPECT_EQ(info.GetString("nickname"), "A. Morgan");
  EXPECT_EQ(History(), (Variant{Variant::Array{"A. Morgan", "Alex M."}}));

  // Another user's id, or no name, renames nobody.
  Variant other{{"user_id", "someone"}, {"nickname", "X"}};
  Variant empty{{"user_id", "u-1001"}, {"nickname", ""}};
  EXPECT_FALSE(user->SyncCall(fm::user::Cmd::kModifyNickname, &other, nullptr));
  EXPECT_FALSE(user->SyncCall(fm::user::Cmd::kModifyNickname, &empty, nullptr));
  // Reads the nickname again, since a refused rename must also leave the stored name as it was.
  user->SyncCall(fm::user::Cmd::kQuerySelfUserInfo, nullptr, &info);
  EXPECT_EQ(info.GetString("nickname"), "A. Morgan");
}

// The address is not fetched. If the scenario's promotion names it and a picture of that file name
// is shipped, the shipped picture is copied; otherwise a placeholder is written, and that still
// counts as a finished download.
TEST_F(SimulatedHostRenameTest, APromotionIconsAddressHandsOutTheShippedPicture) {
  std::vector<Variant> reports;
  auto download = Model(fm::download::kModelId);
  download->Subscribe(fm::download::Event::kDownloadFinish, this,
                      [&reports](Variant* payload) { reports.push_back(*payload); });
  const std::string icon = cache_ + "/icon.png";
  const std::string other = cache_ + "/other.png";
  Variant shipped{{"url", "https://cdn.example/promo/gift_normal.png"}, {"path", icon}};
  Variant unknown{{"url", "https://cdn.example/promo/missing.png"}, {"path", other}};
  EXPECT_TRUE(download->SyncCall(fm::download::Cmd::kDownloadFile, &shipped, nullptr));
  EXPECT_TRUE(download->SyncCall(fm::download::Cmd::kDownloadFile, &unknown, nullptr));
  // The calls only start the downloads; their results come as events, so both reports have to be
  // in before they are indexed.
  ASSERT_TRUE(RunUntil([&] { return reports.size() >= 2; }));
  EXPECT_EQ(reports[0].GetInt32("code"), 0);
  EXPECT_EQ(reports[1].GetInt32("code"), 0);
  QFile copy(QString::fromStdString(icon));
  // The file name in the address, gift_normal.png, is what picks the picture under the host's
  // image prefix.
  QFile original(QString::fromLatin1(SimulatedHost::kShippedImagesPrefix) + "gift_normal.png");
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  // Compares the bytes, because a report of code 0 would look the same for the placeholder.
  EXPECT_EQ(copy.readAll(), original.readAll());
  // Any other address still gets the placeholder picture.
  EXPECT_TRUE(QFile::exists(QString::fromStdString(other)));
  // A second download over the first replaces it.
  EXPECT_TRUE(download->SyncCall(fm::download::Cmd::kDownloadFile, &shipped, nullptr));
  ASSERT_TRUE(RunUntil([&] { return reports.size() >= 3; }));
  EXPECT_EQ(reports[2].GetInt32("code"), 0);
  // The handler writes to a local list, so it must be gone before the test returns.
  download->Unsubscribe(this);
}

// The service is reached through its shared instance, which exists while the host is installed.
// The application id asked for is the creator_appid of the scenario's meeting.
TEST_F(SimulatedHostRenameTest, TheServiceAnswersTheBannerForACreatorApplication) {
  auto service = orvane::PersonalizedConfigService::SharedInstance();
  ASSERT_NE(service, nullptr);
  std::vector<std::string> bodies;
  orvanesdk::plugin::QueryPromotionConfigParams params;
  params.creator_app_id = "orvane-desktop";
  // The answer comes later and as a pointer, so its body is copied inside the callback.
  service->GetPromotionConfig(params, [&bodies](const ORVANE_CGI::Result* result) {
    bodies.push_back(result->body);
  });
  ASSERT_TRUE(RunUntil([&] { return !bodies.empty(); }));
  // The body is JSON text and has to be parsed before its fields can be compared.
  auto banner = base::json::ParseToVariant(bodies[0]);
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->GetString("banner_name"), "Pro trial");
  // TearDown uninstalls the same host once more, so uninstalling twice has to be harmless.
  host_.Uninstall();
  EXPECT_EQ(orvane::PersonalizedConfigService::SharedInstance(), nullptr);
}

}  // namespace
}  // namespace orvane_host

namespace orvane_host {
namespace {

// Fixture for webinar warm-ups. It records the media-info and media-state events in arrival order;
// the scenario plays one step of each kind, with a delay of 20 ms apiece.
class SimulatedWarmupTest : public ::testing::Test {
 protected:
  static constexpr const char* kWarmupScenario = R"({
    "meetings": [
      {"meeting_code": "300300300", "meeting_id": 3003, "subject": "Webinar", "kind": "webinar",
       "begin_time": 1767013200, "warmup": [
         {"after_ms": 20, "materials": {"warmup_materials_type": 0,
          "warmup_picture_path_list": ["https://media.example/p.png"]}},
         {"after_ms": 20, "state": 1}]},
      {"meeting_code": "100100100", "meeting_id": 1001, "subject": "Plain", "kind": "plain"}
    ]
  })";

  void SetUp() override {
    host_.Install();
    warmup_ = fm::GetAppModuleModel(fm::kWebinarWarmupModelId);
    ASSERT_NE(warmup_, nullptr);
    for (int32_t event : {WarmupEvent::kWarmupMediaInfoChanged,
                          WarmupEvent::kWarmupMediaStateChanged}) {
      warmup_->Subscribe(event, this, [this, event](Variant* payload) {
        events_.push_back({event, *payload});
      });
    }
  }
  // The handlers capture the fixture and must not stay behind on the model.
  void TearDown() override { warmup_->Unsubscribe(this); }
  // Gives back only whether the command was taken, which is what these tests check; outputs are
  // read through SyncCall instead.
  bool Call(int32_t cmd, const Variant& input) { return warmup_->SyncCall(cmd, &input, nullptr); }

  SimulatedHost host_{ParsedScenario(kWarmupScenario)};
  std::shared_ptr<framework::Model> warmup_;
  std::vector<std::pair<int32_t, Variant>> events_;
};

// Entering only schedules the steps: the call returns before the first has played, and they then
// arrive in the scenario's order.
TEST_F(SimulatedWarmupTest, AWarmupPlaysItsStepsOnLaterTurns) {
  EXPECT_NE(orvanesdk::utils::service::GetMeetingService(), nullptr);
  ASSERT_TRUE(Call(WarmupCmd::kEnterWarmup,
                   Variant{{"meeting_id", uint64_t{3003}}, {"meeting_code", "300300300"}}));
  EXPECT_TRUE(events_.empty());
  ASSERT_TRUE(RunUntil([&] { return events_.size() == 2; }));
  EXPECT_EQ(events_[0].first, WarmupEvent::kWarmupMediaInfoChanged);
  const Variant& materials = events_[0].second;
  // The step itself holds just the picture list and its type. The meeting id, subject and begin
  // time are filled in from the meeting the warm-up belongs to.
  EXPECT_EQ(materials.GetUint64("meeting_id"), 3003u);
  EXPECT_EQ(materials.GetString("subject"), "Webinar");
  EXPECT_EQ(materials.GetUint64("begin_time"), 1767013200u);
  EXPECT_EQ(materials.Get("warmup_picture_path_list").Size(), 1u);
  // Both numbers are built with explicit unsigned types, matching the form in which the event
  // carries them.
  EXPECT_EQ(events_[1].second, (Variant{{"state", uint32_t{1}}, {"meeting_id", uint64_t{3003}}}));

  // Not a webinar: nothing plays.
  events_.clear();
  // Meeting 1001 exists but is of kind "plain", so the refusal is about its kind and not about an
  // unknown id.
  EXPECT_FALSE(
      Call(WarmupCmd::kEnterWarmup, Variant{{"meeting_id", uint64_t{1001}}}));
}

// The password and token belong to the webinar whose warm-up was entered last, and a key the
// scenario does not give is left out instead of being sent empty.
TEST(SimulatedWarmupJoinInfoTest, TheJoinAfterAWarmupGetsTheWebinarsPasswordAndToken) {
  SimulatedHost host(ParsedScenario(R"({
    "meetings": [
      {"meeting_code": "300300300", "meeting_id": 3003, "kind": "webinar", "password": "pw-1",
       "webinar_token": "wt-1", "warmup": [{"after_ms": 10, "state": 1}]},
      {"meeting_code": "310310310", "meeting_id": 3103, "kind": "webinar",
       "warmup": [{"after_ms": 10, "state": 1}]}
    ]
  })"));
  host.Install();
  auto warmup = fm::GetAppModuleModel(fm::kWebinarWarmupModelId);
  Variant info;
  ASSERT_TRUE(warmup->SyncCall(WarmupCmd::kQueryWarmupJoinInfo, nullptr, &info));
  // Before a warm-up is entered the query succeeds with an empty map, which is not the same as
  // null.
  EXPECT_EQ(info, Variant::MakeMap());
  Variant enter{{"meeting_id", uint64_t{3003}}};
  ASSERT_TRUE(warmup->SyncCall(WarmupCmd::kEnterWarmup, &enter, nullptr));
  // The information is there as soon as the warm-up is entered, without turning the loop or
  // waiting for its steps.
  ASSERT_TRUE(warmup->SyncCall(WarmupCmd::kQueryWarmupJoinInfo, nullptr, &info));
  EXPECT_EQ(info, (Variant{{"password", "pw-1"}, {"webinar_token", "wt-1"}}));
  // A webinar without them: neither key.
  enter = Variant{{"meeting_id", uint64_t{3103}}};
  // Entered without leaving the first, so this also shows that nothing of the first webinar's
  // password or token is kept.
  ASSERT_TRUE(warmup->SyncCall(WarmupCmd::kEnterWarmup, &enter, nullptr));
  ASSERT_TRUE(warmup->SyncCall(WarmupCmd::kQueryWarmupJoinInfo, nullptr, &info));
  EXPECT_EQ(info, Variant::MakeMap());
}

// Leaving and releasing are tried in turn. The second round enters the same webinar again and gets
// the first step once more, so a stopped warm-up starts over from its beginning.
TEST_F(SimulatedWarmupTest, LeavingOrReleasingStopsTheSteps) {
  for (int32_t stop :
       {WarmupCmd::kLeaveWarmup, WarmupCmd::kReleaseWarmup}) {
    events_.clear();
    ASSERT_TRUE(
        Call(WarmupCmd::kEnterWarmup, Variant{{"meeting_id", uint64_t{3003}}}));
    // Stops between the two steps: the first has arrived and the second is still due.
    ASSERT_TRUE(RunUntil([&] { return events_.size() == 1; }));
    ASSERT_TRUE(Call(stop, Variant{{"meeting_id", uint64_t{3003}}}));
    bool passed = false;
    // Four times the 20 ms delay of a step, so the second would have arrived if it were still
    // scheduled.
    base::threading::LooperThread::MainLooper()->PostDelayedTask([&passed] { passed = true; }, 80);
    ASSERT_TRUE(RunUntil([&] { return passed; }));
    EXPECT_EQ(events_.size(), 1u) << stop;
  }
}

// A picture may be written only below the images path. A target elsewhere is refused at once, yet
// it still gets a finish report, so a caller waiting for one is not left hanging.
TEST_F(SimulatedWarmupTest, PicturesAreWrittenOnlyIntoTheImageCache) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Points the cache at a folder of this test's own, which QTemporaryDir deletes along with the
  // picture in it.
  orvanesdk::utils::storage::cache::SetImagesStoragePath(folder.path().toStdString());
  auto download = fm::GetAppModuleModel(fm::kDownloadModelId);
  std::vector<Variant> reports;
  download->Subscribe(DownloadEvent::kDownloadFinish, this,
                      [&reports](Variant* payload) { reports.push_back(*payload); });
  const std::string inside = folder.path().toStdString() + "/a.png";
  // The text begins with the cache folder, but ".." leads to its parent, so comparing the start of
  // the path is not enough; it has to be resolved first.
  const std::string outside = folder.path().toStdString() + "/../escaped.png";
  Variant good{{"url", "https://media.example/p.png"}, {"path", inside}};
  Variant bad{{"url", "https://media.example/p.png"}, {"path", outside}};
  EXPECT_TRUE(download->SyncCall(DownloadCmd::kDownloadFile, &good, nullptr));
  // Refused by the return value and reported with a non-zero code as well, which is why two
  // reports are awaited below.
  EXPECT_FALSE(download->SyncCall(DownloadCmd::kDownloadFile, &bad, nullptr));
  ASSERT_TRUE(RunUntil([&] { return reports.size() == 2; }));
  // The report repeats the address and the path, so a caller can tell which download it is about.
  EXPECT_EQ(reports[0],
            (Variant{{"code", 0}, {"url", "https://media.example/p.png"}, {"path", inside}}));
  EXPECT_NE(reports[1].GetInt32("code"), 0);
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(inside)));
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(outside)));
  download->Unsubscribe(this);
  orvanesdk::utils::storage::cache::SetImagesStoragePath("");
}

// Runs the same questions against a full scenario and an empty one. With "{}" there is no pending
// activity, nothing is collected, the identity may be changed and no center rectangle is known.
TEST(SimulatedWebActivityTest, AnswersTheCardFromTheScenario) {
  namespace card = fm::web_activity_card;
  struct Case {
    const char* json;
    bool has_pending;
    bool collected;
    bool can_change_identity;
    bool center_rect;
  };
  const Case cases[] = {
      {R"({"web_activity": {"scheme_url": "orvane://page/home", "meeting_collected": true,
           "can_change_identity": false},
           "center_rect": {"start_x": 1, "start_y": 2, "end_x": 301, "end_y": 202}})",
       true, true, false, true},
      {"{}", false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    SimulatedHost host(ParsedScenario(c.json));
    host.Install();
    auto cards = fm::GetAppModuleModel(fm::kWebActivityCardModelId);
    Variant pending;
    // Succeeds whether or not an activity is pending; has_pending in the output tells which. The
    // collection and rectangle queries below answer by their return value instead.
    ASSERT_TRUE(cards->SyncCall(card::Cmd::kQueryPendingWebActivity, nullptr, &pending));
    EXPECT_EQ(pending.GetBool("has_pending"), c.has_pending);
    if (c.has_pending) {
      EXPECT_EQ(pending.GetString("scheme_url"), "orvane://page/home");
    }
    // The scenario does not mention this address: meeting_collected is one flag for the host and
    // not a list of meetings.
    const Variant item{{"meeting_url", "https://meet.quor.example/w/1"}};
    EXPECT_EQ(fm::GetAppModuleModel(fm::kMeetingCollectionModelId)
                  ->SyncCall(fm::meeting_collection::Cmd::kQueryMeetingCollected, &item, nullptr),
              c.collected);
    Variant identities;
    ASSERT_TRUE(fm::GetAppModuleModel(fm::kIdentityModelId)
                    ->SyncCall(fm::identity::Cmd::kQueryIdentityList, nullptr, &identities));
    // The default is the opposite of what is expected, so leaving the key out would fail in both
    // cases.
    EXPECT_EQ(identities.GetBool("can_change_identity", !c.can_change_identity),
              c.can_change_identity);
    Variant rect;
    EXPECT_EQ(fm::GetAppModuleModel(fm::kApplicationModelId)
                  ->SyncCall(fm::application::Cmd::kQueryCenterRect, nullptr, &rect),
              c.center_rect);
    if (c.center_rect) {
      EXPECT_EQ(rect, (Variant{{"start_x", 1}, {"start_y", 2}, {"end_x", 301}, {"end_y", 202}}));
    }
    EXPECT_TRUE(fm::GetAppModuleModel(fm::kAuthModelId)
                    ->SyncCall(fm::auth::Cmd::kLoginWithOtherAccount, nullptr, nullptr));
  }
}

// Leaving succeeds only when there is a meeting to leave: refused before the join, taken after it.
TEST(SimulatedWebActivityTest, LeavingEndsTheMeetingOfAJoin) {
  SimulatedHost host(ParsedScenario());
  host.Install();
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  const Variant leave{{"reason_code", 23}};
  EXPECT_FALSE(session->SyncCall(fm::meeting_session::Cmd::kLeaveMeeting, &leave, nullptr));
  const Variant join{{"meeting_code", "100100100"}};
  ASSERT_TRUE(session->SyncCall(fm::meeting_session::Cmd::kJoinMeeting, &join, nullptr));
  // Asks for the state itself until the join has gone through, as nothing is subscribed to the
  // session's events here.
  ASSERT_TRUE(RunUntil([&] {
    return session->SyncCall(fm::meeting_session::Cmd::kIsInMeeting, nullptr, nullptr);
  }));
  EXPECT_TRUE(session->SyncCall(fm::meeting_session::Cmd::kLeaveMeeting, &leave, nullptr));
  EXPECT_FALSE(session->SyncCall(fm::meeting_session::Cmd::kIsInMeeting, nullptr, nullptr));
}

}  // namespace
}  // namespace orvane_host

namespace orvane_host {
namespace {

// Port 0 in the scenario asks for a free port. The host starts serving the player page and hands
// out the address with the real port in place of the 0, the path staying the same.
TEST(SimulatedWebPlayerTest, TheScenariosPlayerAddressIsServedOnTheLoopback) {
  SimulatedHost host(ParsedScenario(
      R"({"web_url_info": {"warmup_media_url": "http://127.0.0.1:0/warmup-player"}})"));
  host.Install();
  std::string text;
  // The function's own result, 0, means success; the value is JSON text delivered through the
  // second argument.
  ASSERT_EQ(host.configure_service().QueryConfigureValue("web_url_info", text), 0);
  const QUrl url(QString::fromStdString(
      base::json::ParseToVariant(text)->GetString("warmup_media_url")));
  ASSERT_EQ(url.host(), "127.0.0.1");
  // QUrl gives -1 when an address has no port, so this rules out both a dropped port and an
  // unreplaced 0.
  ASSERT_GT(url.port(), 0);
  EXPECT_EQ(url.path(), "/warmup-player");

  QTcpSocket socket;
  QByteArray reply;
  // A reply can arrive in several pieces, so they are gathered until the closing tag is seen.
  QObject::connect(&socket, &QTcpSocket::readyRead, [&] { reply += socket.readAll(); });
  socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(url.port()));
  ASSERT_TRUE(RunUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
  // The query string must not keep the page from being found, since the served path is only
  // /warmup-player. The empty line at the end completes the request.
  socket.write("GET /warmup-player?wv_ui_style=0 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  ASSERT_TRUE(RunUntil([&] { return reply.contains("</html>"); }));
  EXPECT_TRUE(reply.startsWith("HTTP/1.1 200 OK"));
  EXPECT_TRUE(reply.contains("WarmupMediaPlugin"));
}

// An address that is not on the loopback is handed out unchanged.
TEST(SimulatedWebPlayerTest, AnyOtherAddressIsGivenAsItIs) {
  SimulatedHost host(ParsedScenario(
      R"({"web_url_info": {"warmup_media_url": "https://player.orvane.example/w"}})"));
  host.Install();
  std::string text;
  ASSERT_EQ(host.configure_service().QueryConfigureValue("web_url_info", text), 0);
  EXPECT_EQ(base::json::ParseToVariant(text)->GetString("warmup_media_url"),
            "https://player.orvane.example/w");
}

}  // namespace
}  // namespace orvane_host
