/*
 * Checks small helpers for time, text, URLs, analytics and per-thread storage, mostly by running
 * tables of inputs and expected results. Several of them depend on process-wide state: the TZ
 * variable, the installed clock, the analytics sink and its default parameters. Tests that change
 * such state put it back afterwards, through a fixture or by hand, so later tests are not
 * affected. Table loops name the current row with SCOPED_TRACE, so a failure points at its input.
 */
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/analytics/analytics.h"
#include "base/threading/thread_local_storage.h"
#include "util/stringhelp.h"
#include "util/time.h"

namespace {

// Time.

class MakeTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string at once, because the setenv below may invalidate the pointer that
    // getenv returned.
    if (const char* tz = std::getenv("TZ")) saved_tz_ = tz;
    setenv("TZ", "UTC", 1);
    // Makes the C library read TZ again; changing the variable alone need not affect later
    // conversions.
    tzset();
  }
  void TearDown() override {
    // An unset TZ and an empty one mean different things, so the optional keeps them apart and an
    // unset variable is removed again.
    if (saved_tz_) {
      setenv("TZ", saved_tz_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  std::optional<std::string> saved_tz_;
};

TEST_F(MakeTimeTest, FieldsAreReadyToShow) {
  // The expected fields differ from a standard tm: the year is the full number and months start at
  // 1, so the result must not go to mktime or strftime as it is. Weekdays still count from Sunday
  // as 0 and days of the year from 0: June 1, 2024 is 31 + 29 + 31 + 30 + 31 = 152.
  struct Case {
    uint64_t seconds;
    int year, month, day, hour, minute, second, weekday, yearday;
  };
  const Case cases[] = {
      {1717245296, 2024, 6, 1, 12, 34, 56, 6, 152},  // a Saturday in June
      {1704067200, 2024, 1, 1, 0, 0, 0, 1, 0},       // January is month 1
      {1735689599, 2024, 12, 31, 23, 59, 59, 2, 365},
      {0, 1970, 1, 1, 0, 0, 0, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    struct tm t = util::time::MakeTime(c.seconds);
    EXPECT_EQ(t.tm_year, c.year);
    EXPECT_EQ(t.tm_mon, c.month);
    EXPECT_EQ(t.tm_mday, c.day);
    EXPECT_EQ(t.tm_hour, c.hour);
    EXPECT_EQ(t.tm_min, c.minute);
    EXPECT_EQ(t.tm_sec, c.second);
    EXPECT_EQ(t.tm_wday, c.weekday);
    EXPECT_EQ(t.tm_yday, c.yearday);
  }
}

TEST_F(MakeTimeTest, FollowsTheLocalZone) {
  setenv("TZ", "XST-8", 1);  // POSIX form of UTC+8, needs no zone files
  tzset();
  struct tm t = util::time::MakeTime(1717245296);
  // 12:34 UTC plus eight hours is 20:34 on the same day, so the month stays 6.
  EXPECT_EQ(t.tm_hour, 20);
  EXPECT_EQ(t.tm_mon, 6);
}

TEST(ClockTest, InstalledClockAnswersAndIsRestored) {
  // Installing a clock returns the one it replaces. An empty one stands for the system clock, and
  // passing it back restores that.
  util::time::Clock previous = util::time::SetClockForTesting([] { return uint64_t{1234}; });
  EXPECT_FALSE(previous);  // the system clock
  EXPECT_EQ(util::time::GetTimestamp(), 1234u);
  // Both calls give the installed clock's number unchanged; nothing is scaled between seconds and
  // milliseconds.
  EXPECT_EQ(util::time::GetTimestampMsec(), 1234u);
  util::time::Clock mine = util::time::SetClockForTesting(previous);
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine(), 1234u);

  auto ms_now = [] {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count());
  };
  // Reading the clock on both sides brackets the stamp. A value in seconds would be about a
  // thousand times too small and fail the first comparison.
  uint64_t before = ms_now();
  uint64_t stamp = util::time::GetTimestampMsec();
  uint64_t after = ms_now();
  EXPECT_LE(before, stamp);  // milliseconds, not seconds
  EXPECT_LE(stamp, after);
}

// Strings.

TEST(StringHelpTest, ReplaceAll) {
  struct Case {
    std::string text;
    std::string from;
    std::string to;
    std::string expected;
  };
  // The search runs left to right without overlap: in "aaa" the first "aa" becomes "b" and the
  // single "a" left over stays, giving "ba". An empty search text changes nothing.
  const Case cases[] = {
      {"aaa", "a", "b", "bbb"},
      {"aaa", "aa", "b", "ba"},
      {"abc", "", "x", "abc"},
      {"abc", "b", "", "ac"},
      {"abab", "ab", "abab", "abababab"},  // replacements are not searched again
      {"", "a", "b", ""},
      {"hello", "xyz", "q", "hello"},
      {"{name} and {name}", "{name}", "Alex", "Alex and Alex"},
      {"中文中", "中", "zh", "zh文zh"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.from);
    // ReplaceAll edits its argument in place, so each row works on a copy of the constant table
    // entry.
    std::string text = c.text;
    util::stringhelp::ReplaceAll(text, c.from, c.to);
    EXPECT_EQ(text, c.expected);
  }
}

TEST(StringHelpTest, SensitiveMaskKeepsWholeCharacters) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // One or two characters keep the first and get a single star; three or more keep the first and
  // last around exactly three stars, so the length does not show. Characters are counted, not
  // bytes. In the last row \xE4 opens a three-byte sequence that is cut short, so the text counts
  // as four single bytes and ends in \xB8.
  const Case cases[] = {
      {"", ""},
      {"a", "a*"},
      {"ab", "a*"},
      {"abc", "a***c"},
      {"Alex Morgan", "A***n"},
      {"张", "张*"},
      {"张三", "张*"},
      {"张小三", "张***三"},
      {"a\xF0\x9F\x98\x80", "a*"},
      {"\xF0\x9F\x98\x80xy\xF0\x9F\x98\x81", "\xF0\x9F\x98\x80***\xF0\x9F\x98\x81"},
      {"\xC3\xA9t\xC3\xA9", "\xC3\xA9***\xC3\xA9"},
      // Broken UTF-8 is masked byte by byte rather than read past its end.
      {"\xFF\xFE\xFD", "\xFF***\xFD"},
      {"ab\xE4\xB8", "a***\xB8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(util::convert::ConvertSensitiveMask(c.text), c.expected);
  }
}

TEST(StringHelpTest, RawUrlEncode) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // Letters, digits and -_.~ pass through; every other byte becomes % and two uppercase hex
  // digits, so a three-byte character turns into three groups. The row with a NUL gives its
  // length, since a plain literal would end at that byte.
  const Case cases[] = {
      {"", ""},
      {"AZaz09-_.~", "AZaz09-_.~"},
      {" ", "%20"},
      {"+&=/?#%", "%2B%26%3D%2F%3F%23%25"},
      {"*'()!", "%2A%27%28%29%21"},
      {"中", "%E4%B8%AD"},
      {std::string("\0\n", 2), "%00%0A"},
      {"\xFF", "%FF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(util::crypto::RawUrlEncode(c.text), c.expected);
  }
}

TEST(StringHelpTest, AppendQueryParams) {
  struct Case {
    std::string address;
    std::string key;
    std::string value;
    std::string expected;
  };
  // The parameter goes before the fragment, and a question mark inside the fragment does not count
  // as a query. Escapes already present, such as b%20c, are kept as they are, and a trailing & is
  // not doubled.
  const Case cases[] = {
      {"https://example.com/join", "id", "123", "https://example.com/join?id=123"},
      {"https://example.com/join?a=1", "id", "123", "https://example.com/join?a=1&id=123"},
      {"https://example.com/join?a=b%20c#frag", "id", "1",
       "https://example.com/join?a=b%20c&id=1#frag"},
      {"https://example.com/join#/page?x=1", "id", "1", "https://example.com/join?id=1#/page?x=1"},
      {"https://example.com/join", "id", "a&b=c#d+e f",
       "https://example.com/join?id=a%26b%3Dc%23d%2Be%20f"},
      {"https://example.com/join", "my key", "中", "https://example.com/join?my%20key=%E4%B8%AD"},
      {"https://example.com/join", "id", "", "https://example.com/join?id="},
      {"https://example.com/join", "id", "100%", "https://example.com/join?id=100%25"},
      {"/relative/path?x=1", "id", "2", "/relative/path?x=1&id=2"},
      {"orvane://page/join?from=home", "id", "2", "orvane://page/join?from=home&id=2"},
      {"https://example.com/join?a=1&", "id", "2", "https://example.com/join?a=1&id=2"},
      // Not a URL Qt can parse: appended to the text as it is.
      {"http://[::1#f", "id", "a b", "http://[::1?id=a%20b#f"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address + " + " + c.key + "=" + c.value);
    EXPECT_EQ(util::url::AppendQueryParams(c.address, c.key, c.value), c.expected);
  }
}

TEST(StringHelpTest, HostileValuesSurviveAQueryParser) {
  // Each value would damage the query if it were added raw. "%41%", for example, must travel as
  // %2541%25, or the parser would read %41 as the letter A.
  const std::string values[] = {
      "a&b=c", "x#y", "1+1=2", "two words", "中文 nickname", "%41%", "?&=#+;/", "",
  };
  for (const auto& value : values) {
    SCOPED_TRACE(value);
    std::string address =
        util::url::AppendQueryParams("https://example.com/j?first=1#top", "v", value);
    QUrl url(QString::fromStdString(address));
    ASSERT_TRUE(url.isValid()) << address;
    EXPECT_EQ(url.fragment().toStdString(), "top");
    QUrlQuery query(url);
    // Exactly two items: an & inside the value must not have split it into further parameters.
    EXPECT_EQ(query.queryItems().size(), 2) << address;
    EXPECT_EQ(query.queryItemValue("first").toStdString(), "1");
    // FullyDecoded is needed for the comparison, as Qt's default form leaves some escapes in
    // place.
    EXPECT_EQ(query.queryItemValue("v", QUrl::FullyDecoded).toStdString(), value) << address;
    EXPECT_EQ(address.find('+'), std::string::npos) << address;  // a '+' would read as space
  }
}

// Analytics.

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base::analytics::ClearDefaultParams();
    // The sink captures this fixture, so TearDown has to replace it before the fixture is
    // destroyed.
    previous_ = base::analytics::SetAnalyticsSink(
        [this](const base::analytics::AnalyticsEvent& e) { events_.push_back(e); });
  }
  void TearDown() override {
    base::analytics::SetAnalyticsSink(std::move(previous_));
    base::analytics::ClearDefaultParams();
  }
  std::vector<base::analytics::AnalyticsEvent> events_;
  base::analytics::AnalyticsSink previous_;
};

TEST_F(AnalyticsTest, DefaultParamsMergeUnderTheEventsOwn) {
  using Properties = std::map<std::string, std::string>;
  base::analytics::SetDefaultParam("app", "1");
  base::analytics::SetDefaultParam("mode", "default");
  base::analytics::SetDefaultParam("app", "2");  // replaced, not added
  // The event's own entry wins: the defaults app=2 and mode=default merge with mode=own and
  // extra=x to give app=2, extra=x, mode=own.
  base::analytics::LogEvent("join", {{"mode", "own"}, {"extra", "x"}}, 3);
  base::analytics::LogEvent("plain");
  // Clearing affects later events only; the two already recorded keep the defaults they were
  // merged with.
  base::analytics::ClearDefaultParams();
  base::analytics::LogEvent("bare", {{"k", "v"}});
  // ASSERT, because the lines below index into the vector.
  ASSERT_EQ(events_.size(), 3u);
  EXPECT_EQ(events_[0].name, "join");
  EXPECT_EQ(events_[0].flag, 3);
  EXPECT_EQ(events_[0].properties, (Properties{{"app", "2"}, {"extra", "x"}, {"mode", "own"}}));
  EXPECT_EQ(events_[1].name, "plain");
  EXPECT_EQ(events_[1].flag, 0);
  EXPECT_EQ(events_[1].properties, (Properties{{"app", "2"}, {"mode", "default"}}));
  EXPECT_EQ(events_[2].properties, (Properties{{"k", "v"}}));
}

TEST_F(AnalyticsTest, WithoutASinkEventsAreDropped) {
  // Swapping in an empty sink hands back the fixture's own one, which is needed again below.
  base::analytics::AnalyticsSink mine = base::analytics::SetAnalyticsSink({});
  ASSERT_TRUE(mine);
  base::analytics::LogEvent("lost");
  base::analytics::SetAnalyticsSink(std::move(mine));
  // Only this event arrives, so "lost" was dropped rather than held back until a sink returned.
  base::analytics::LogEvent("kept");
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].name, "kept");
}

// Thread-local storage.

TEST(ThreadLocalTest, OneValuePerThreadAndKey) {
  auto& a = base::threading::ThreadLocal<std::string>("test.a");
  a = "main";
  EXPECT_EQ(&base::threading::ThreadLocal<std::string>("test.a"), &a);
  // The key is built at run time, so it sits in another buffer than the literal. Keys must match
  // by content, not by address.
  EXPECT_EQ(base::threading::ThreadLocal<std::string>(std::string("test.") + "a"), "main");
  EXPECT_NE(&base::threading::ThreadLocal<std::string>("test.b"), &a);

  // Not empty at the start, so the empty string expected below can only have come from the worker.
  std::string seen_on_worker = "unset";
  std::thread worker([&] {
    auto& mine = base::threading::ThreadLocal<std::string>("test.a");
    seen_on_worker = mine;  // a fresh, default value
    mine = "worker";
  });
  worker.join();
  EXPECT_EQ(seen_on_worker, "");
  // The worker wrote under the same key, yet this thread's value stands, and the reference taken
  // at the top is still good after another key was added.
  EXPECT_EQ(a, "main");
}

// Counts its destructions; the destructor uses the storage again, as a value that
// logs while its thread ends would.
struct Tracked {
  static std::atomic<int> destroyed;
  ~Tracked() {
    // May create a new entry while the thread's other values are being destroyed, so the storage
    // must accept use during its own teardown.
    base::threading::ThreadLocal<std::string>("test.late") = "used while ending";
    ++destroyed;
  }
};
std::atomic<int> Tracked::destroyed{0};

TEST(ThreadLocalTest, ValuesDieWithTheirThread) {
  // The counter is static and would carry over if the test were repeated in the same process.
  Tracked::destroyed = 0;
  std::thread worker([] {
    // Asking for the value is enough to create it. Two keys of one type give two objects, hence
    // the expected count of 2 after the join.
    base::threading::ThreadLocal<Tracked>("test.tracked");
    base::threading::ThreadLocal<Tracked>("test.tracked.2");
  });
  worker.join();
  EXPECT_EQ(Tracked::destroyed.load(), 2);
}

}  // namespace
