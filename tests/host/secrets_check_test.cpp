/*
 * Tests two halves of one check: collecting the secrets of a scenario, and spotting them later in
 * log lines and analytics events. The first two tests feed extraction an inline JSON document and
 * the default scenario file. The fixture then puts capturing sinks in place before a check is
 * installed over them, so a record meets the check and still reaches the capture. That order
 * matters, as does its reverse: the check is uninstalled first, and only then does teardown put
 * back the sinks that were there before.
 */
#include "host/secrets_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/analytics/analytics.h"
#include "base/json/json.h"
#include "base/log/log.h"
#include "host/host_app.h"
#include "util/stringhelp.h"

namespace orvane_host {
namespace {

using base::variant::Variant;

// Turning the list into a set makes comparisons independent of the order in which secrets are
// found. It also folds duplicates, so a secret listed twice looks the same as one listed once.
std::set<std::pair<std::string, std::string>> AsSet(const std::vector<SecretsCheck::Secret>& list) {
  std::set<std::pair<std::string, std::string>> out;
  for (const auto& secret : list) out.insert({secret.what, secret.value});
  return out;
}

TEST(SecretsCheckTest, TheSecretsOfAScenarioAreItsCredentialsCodesAndNicknames) {
  // Near misses sit beside the real secrets: a numeric password_hint, an empty password, and the
  // two-letter "Al". The meeting code, subject, app_uid and chat text are ordinary data and must
  // not be reported either. Four characters are enough to count, as "sv-1" and "Al M" show.
  auto scenario = base::json::ParseToVariant(R"({
    "user": {"nickname": "Alex Morgan", "app_uid": "u-1001"},
    "meetings": [{"meeting_code": "200200200", "subject": "Board review", "password": "246813",
                  "webinar_token": "wbt-1", "password_hint": 7,
                  "waiting_room": {"rename_to": "Alex on the road",
                                   "secondary_verify": {"after_ms": 5, "verify_code": "sv-1"},
                                   "chat": [{"nickname": "Jordan Lee", "text": "hello all"}]}}],
    "identities": {"auth_code": "pstn-1", "corp_detail": [{"user_info": {"nick_name": "Al M"}}]},
    "nickname_history": ["A. Morgan", "Al"],
    "web_activity": {"account_token": {"account_name": "Jo Lee", "identity_type": "id_email",
                                       "is_login": 1}},
    "extra": {"token": "tk-1", "associator_participate_key": "apk-1", "password": ""}
  })");
  ASSERT_TRUE(scenario);
  // Whole sets are compared, so an extra find fails as surely as a missing one. A nested value can
  // be reported under its outer key: "Jo Lee" is stored as account_name but comes out as
  // account_token, and a string in the nickname_history array takes the name of that array.
  EXPECT_EQ(AsSet(SecretsCheck::SecretsOf(*scenario)),
            (std::set<std::pair<std::string, std::string>>{
                {"nickname", "Alex Morgan"},
                {"password", "246813"},
                {"webinar_token", "wbt-1"},
                {"rename_to", "Alex on the road"},
                {"verify_code", "sv-1"},
                {"nickname", "Jordan Lee"},
                {"auth_code", "pstn-1"},
                {"nick_name", "Al M"},
                {"nickname_history", "A. Morgan"},  // "Al" is too short to look for
                {"account_token", "Jo Lee"},
                {"token", "tk-1"},
                {"associator_participate_key", "apk-1"}}));
}

// The scenario the demo walks carries every kind of secret the check looks for.
TEST(SecretsCheckTest, TheDefaultScenarioHasEveryKindOfSecret) {
  auto secrets = SecretsCheck::SecretsOfFile(DefaultScenarioPath().toStdString());
  ASSERT_TRUE(secrets);
  std::set<std::string> kinds;
  for (const auto& secret : *secrets) kinds.insert(secret.what);
  // Only the presence of these kinds is required, so the scenario may gain others without breaking
  // the test.
  for (const char* kind : {"password", "webinar_token", "auth_code", "verify_code",
                           "account_token", "nickname", "rename_to", "nickname_history"}) {
    EXPECT_TRUE(kinds.count(kind)) << kind;
  }
  // A path that cannot be read must give a result that tests false, not a list the caller could
  // take for a real answer.
  EXPECT_FALSE(SecretsCheck::SecretsOfFile("/nonexistent/scenario.json"));
}

// The log level and both sinks live outside the fixture, so it saves the earlier values and
// restores them for whatever test runs next.
class SecretsCheckSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_level_ = base::log::GetLogLevel();
    base::log::SetLogLevel(base::log::kLevelInfo);
    previous_log_ = base::log::SetLogSink(
        [this](const base::log::LogRecord& record) { forwarded_.push_back(record.text); });
    previous_analytics_ = base::analytics::SetAnalyticsSink(
        [this](const base::analytics::AnalyticsEvent& event) { events_.push_back(event.name); });
  }
  void TearDown() override {
    // The capturing lambdas hold this fixture's address. Left in place, they would write into its
    // vectors after it has been destroyed.
    base::log::SetLogSink(previous_log_);
    base::analytics::SetAnalyticsSink(previous_analytics_);
    base::log::SetLogLevel(previous_level_);
  }

  SecretsCheck check_{{{"password", "246813"}, {"nickname", "Alex Morgan"}}};
  std::vector<std::string> forwarded_;
  std::vector<std::string> events_;
  base::log::LogSink previous_log_;
  base::analytics::AnalyticsSink previous_analytics_;
  int previous_level_ = 0;
};

TEST_F(SecretsCheckSinkTest, LinesAndPropertiesHoldingASecretAreLeaks) {
  check_.Install();
  // The secret goes in as a map value under a password key; streaming the Variant prints "***" in
  // its place, so the finished line does not contain 246813.
  BASE_LOG(base::log::kLevelInfo) << "joining with " << Variant{{"password", "246813"}};
  BASE_LOG(base::log::kLevelInfo) << "nickname "
                                  << util::convert::ConvertSensitiveMask("Alex Morgan");
  // Debug is below the Info level set by the fixture, so this line is missing from forwarded_
  // although the check reports it as the first leak.
  BASE_LOG(base::log::kLevelDebug) << "typed 246813";
  base::analytics::LogEvent("e#join", {{"name", "Alex Morgan"}, {"meeting_id", "1001"}});
  check_.Uninstall();
  // Logged after Uninstall, this plain nickname reaches the capture but adds no leak, which is why
  // two are expected and not three.
  BASE_LOG(base::log::kLevelInfo) << "after: Alex Morgan";

  const std::vector<std::string> leaks = check_.Leaks();
  // Asserted, not just expected, because the lines below index both entries.
  ASSERT_EQ(leaks.size(), 2u);
  // The masked map and the masked nickname are no leak; a line below the log level is.
  EXPECT_NE(leaks[0].find("password in log line"), std::string::npos) << leaks[0];
  EXPECT_NE(leaks[0].find("typed 246813"), std::string::npos) << leaks[0];
  EXPECT_NE(leaks[1].find("nickname in analytics event e#join property name"), std::string::npos)
      << leaks[1];
  // The earlier sinks still get what they got before, and get back their place.
  EXPECT_EQ(forwarded_, (std::vector<std::string>{"joining with {\"password\":\"***\"}",
                                                  "nickname A***n", "after: Alex Morgan"}));
  EXPECT_EQ(events_, (std::vector<std::string>{"e#join"}));
  // Seeing debug lines while installed must not leave the level changed afterwards.
  EXPECT_EQ(base::log::GetLogLevel(), base::log::kLevelInfo);
}

}  // namespace
}  // namespace orvane_host
