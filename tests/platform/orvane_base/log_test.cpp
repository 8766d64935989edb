/*
 * Sends statements through BASE_LOG and reads the records that reach the sink. A statement is
 * composed in a buffer of its thread, cut to its limit and then delivered as one record. The
 * fixture's sink collects those records, and some tests put their own in its place. Level and sink
 * are shared by all tests, so the fixture saves both and puts them back.
 */
#include "base/log/log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/threading/thread_local_storage.h"
#include "base/variant/variant.h"

namespace {

using base::log::LogRecord;

// Captures every record and restores the previous sink and level afterwards.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_level_ = base::log::GetLogLevel();
    previous_sink_ = base::log::SetLogSink([this](const LogRecord& r) { records_.push_back(r); });
  }
  // The capturing sink points to this fixture, so it has to be replaced before the fixture is
  // destroyed.
  void TearDown() override {
    base::log::SetLogSink(std::move(previous_sink_));
    base::log::SetLogLevel(previous_level_);
  }
  // Empty both for no record and for an empty text; tests that care about the difference check the
  // number of records.
  std::string Last() const { return records_.empty() ? std::string() : records_.back().text; }

  std::vector<LogRecord> records_;
  base::log::LogSink previous_sink_;
  int previous_level_ = 0;
};

// Counts its calls, which shows whether a statement's operands were evaluated at all.
int CountingOperand(int* evaluations) {
  ++*evaluations;
  return 1;
}

TEST_F(LogTest, DefaultLevelPrintsRoutineInformation) {
  // This is the level found by SetUp, so the check relies on other tests having restored it.
  EXPECT_EQ(previous_level_, base::log::kLevelDebug);
}

TEST_F(LogTest, LevelFiltersStatementsWithoutEvaluatingThem) {
  struct Case {
    int threshold;
    int statement;
    bool printed;
  };
  // A statement is printed when its level is at most the threshold: 6 lets 5 and 6 through but
  // stops 7, and 0 stops even 1.
  const Case cases[] = {
      {6, 5, true}, {6, 6, true}, {6, 7, false}, {1, 1, true}, {1, 3, false}, {0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << " statement " << c.statement);
    records_.clear();
    base::log::SetLogLevel(c.threshold);
    int evaluations = 0;
    BASE_LOG(c.statement) << "value " << CountingOperand(&evaluations);
    EXPECT_EQ(evaluations, c.printed ? 1 : 0);
    ASSERT_EQ(records_.size(), c.printed ? 1u : 0u);
    if (c.printed) {
      EXPECT_EQ(records_[0].level, c.statement);
    }
  }
}

TEST_F(LogTest, RecordNamesTheStatementsPlace) {
  // The statement has to stay on the very next line, or the expected number is wrong.
  const int line = __LINE__ + 1;
  BASE_LOG(base::log::kLevelInfo) << "hello " << 42;
  ASSERT_EQ(records_.size(), 1u);
  const LogRecord& r = records_[0];
  EXPECT_EQ(r.text, "hello 42");
  EXPECT_EQ(r.file, "log_test.cpp");
  EXPECT_EQ(r.line, line);
  EXPECT_EQ(r.function, "TestBody");
  EXPECT_EQ(r.level, base::log::kLevelInfo);
  EXPECT_EQ(r.tag, "");
}

TEST_F(LogTest, FormatsOperands) {
  struct Shape {
    int x;
  };
  enum class Color : int { kRed = 3 };
  Shape shape{1};
  const int* null_int = nullptr;
  // Nothing is put between operands: true and false give 10, -7 and 7 run together as -77, then
  // follow -1, the largest uint64, -2 and the enum's number 3.
  BASE_LOG(5) << "a" << ' ' << std::string("b") << std::string_view("c") << true << false << -7
              << 7u << int64_t{-1} << std::numeric_limits<uint64_t>::max() << short{-2}
              << Color::kRed;
  EXPECT_EQ(Last(), "a bc10-77-118446744073709551615-23");

  struct DoubleCase {
    double value;
    const char* text;
  };
  const DoubleCase doubles[] = {
      {0.5, "0.5"}, {1.0, "1"}, {-2.25, "-2.25"}, {1e21, "1e+21"}, {0.1, "0.1"}};
  for (const auto& d : doubles) {
    BASE_LOG(5) << d.value;
    EXPECT_EQ(Last(), d.text);
  }
  // The value 0.25 is exact in binary, so widening the float adds no stray digits.
  BASE_LOG(5) << 0.25f;
  EXPECT_EQ(Last(), "0.25");

  BASE_LOG(5) << static_cast<const void*>(nullptr) << "|" << nullptr << "|" << null_int;
  EXPECT_EQ(Last(), "nullptr|nullptr|nullptr");
  BASE_LOG(5) << reinterpret_cast<const void*>(uintptr_t{0xABCDEF});
  EXPECT_EQ(Last(), "0xabcdef");
  BASE_LOG(5) << &shape;
  EXPECT_EQ(Last().rfind("0x", 0), 0u);
  // The address differs from run to run, so only its form is checked, from position 2 on, behind
  // the 0x.
  EXPECT_EQ(Last().find_first_not_of("0123456789abcdef", 2), std::string::npos) << Last();
  // A null text has a form of its own, apart from the nullptr written for other pointers.
  const char* null_text = nullptr;
  BASE_LOG(5) << null_text;
  EXPECT_EQ(Last(), "(null)");
}

TEST_F(LogTest, VariantIsWrittenMasked) {
  base::variant::Variant params{{"password", "hunter2"}, {"meeting", 123}};
  BASE_LOG(5) << "join " << params;
  EXPECT_EQ(Last(), R"(join {"meeting":123,"password":"***"})");
}

TEST_F(LogTest, StatementIsCutToItsLimitExceptAtNoCut) {
  const std::string long_text(3000, 'x');
  struct Case {
    int level;
    size_t limit;
    // The length that must remain: a limit of 5000 leaves all 3000 characters, and the no-cut
    // level keeps them even at a limit of 10.
    size_t expected;
  };
  const Case cases[] = {
      {5, base::log::kDefaultStatementLimit, base::log::kDefaultStatementLimit},
      {5, 10, 10},
      {5, 5000, 3000},
      {base::log::kLevelNoCut, 10, 3000},
      {base::log::kLevelNoCut, base::log::kDefaultStatementLimit, 3000},
  };
  // Lets the no-cut statements pass the threshold; otherwise Last would still show the record of
  // an earlier row.
  base::log::SetLogLevel(base::log::kLevelNoCut);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " limit " << c.limit);
    BASE_LOG_LIMITED(c.level, c.limit) << long_text;
    EXPECT_EQ(Last(), std::string(c.expected, 'x'));
  }
}

TEST_F(LogTest, BufferNeverGrowsPastItsCapacity) {
  base::log::SetLogLevel(base::log::kLevelNoCut);
  const std::string chunk(1000, 'y');
  BASE_LOG(base::log::kLevelNoCut)
      << chunk << chunk << chunk << chunk << "tail" << 12345 << chunk << "dropped";
  // Four chunks, "tail" and five digits make 4009 bytes, so 87 of the next chunk still fit before
  // the 4096 of the capacity. The last operand finds no room.
  EXPECT_EQ(Last(), std::string(4000, 'y') + "tail12345" + std::string(87, 'y'));
  EXPECT_EQ(Last().size(), base::log::kStreamCapacity);
  auto& buffer = base::threading::ThreadLocal<std::string>(base::log::kStreamKey);
  EXPECT_LE(buffer.size(), base::log::kStreamCapacity);
}

TEST_F(LogTest, CutNeverSplitsACharacter) {
  // "中" is three bytes: a limit of 4 keeps one character, not one and a third.
  BASE_LOG_LIMITED(5, 4) << "中中中";
  EXPECT_EQ(Last(), "中");
  base::log::SetLogLevel(base::log::kLevelNoCut);
  // One byte is left free, but the character needs two, so it is dropped whole.
  std::string filler(base::log::kStreamCapacity - 1, 'z');
  BASE_LOG(base::log::kLevelNoCut) << filler << "é";
  EXPECT_EQ(Last(), filler);
}

std::string LogsWhileEvaluated() {
  BASE_LOG(5) << "inner statement";
  return "operand";
}

TEST_F(LogTest, StatementInsideAnOperandKeepsTheOuterText) {
  // The operand logs while this statement is half composed. Its record arrives first, since the
  // outer one is delivered only at its end.
  BASE_LOG(5) << "outer before, " << LogsWhileEvaluated() << ", outer after";
  ASSERT_EQ(records_.size(), 2u);
  EXPECT_EQ(records_[0].text, "inner statement");
  EXPECT_EQ(records_[1].text, "outer before, operand, outer after");
  // The next statement starts clean.
  BASE_LOG(5) << "next";
  EXPECT_EQ(Last(), "next");
}

TEST_F(LogTest, SinkThatLogsDoesNotClobberTheStatement) {
  std::vector<std::string> texts;
  bool in_sink = false;
  base::log::SetLogSink([&](const LogRecord& r) {
    texts.push_back(r.text);
    // A statement logged from the sink comes back to the sink, so without this flag the two would
    // call each other endlessly.
    if (in_sink) return;
    in_sink = true;
    BASE_LOG(5) << "from the sink";
    in_sink = false;
  });
  BASE_LOG(5) << "statement";
  // A second round shows that the nested statement left nothing behind in the buffer.
  BASE_LOG(5) << "second";
  EXPECT_EQ(texts,
            (std::vector<std::string>{"statement", "from the sink", "second", "from the sink"}));
}

TEST_F(LogTest, ThreadsComposeWithoutMixingTheirText) {
  std::mutex mutex;
  std::vector<std::string> texts;
  base::log::SetLogSink([&](const LogRecord& r) {
    // Several threads may be in the sink at the same time, and the vector needs the lock.
    std::lock_guard lock(mutex);
    texts.push_back(r.text);
  });
  constexpr int kThreads = 4;
  constexpr int kStatements = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kStatements; ++i) {
        BASE_LOG(5) << "thread " << t << " statement " << i << " end";
      }
    });
  }
  // After the joins the texts can be read without the lock.
  for (auto& thread : threads) thread.join();
  ASSERT_EQ(texts.size(), static_cast<size_t>(kThreads * kStatements));
  std::vector<int> next(kThreads, 0);
  for (const auto& text : texts) {
    int t = -1;
    int i = -1;
    // Room for the three characters that %3s allows and the closing zero.
    char end[4] = {};
    ASSERT_EQ(std::sscanf(text.c_str(), "thread %d statement %d %3s", &t, &i, end), 3) << text;
    ASSERT_TRUE(t >= 0 && t < kThreads) << text;
    EXPECT_EQ(i, next[t]++) << text;  // each thread's statements arrive in its order
    EXPECT_STREQ(end, "end");
  }
}

TEST_F(LogTest, SetLogSinkAnswersThePreviousOne) {
  int calls = 0;
  base::log::LogSink counting = [&calls](const LogRecord&) { ++calls; };
  base::log::LogSink capture = base::log::SetLogSink(counting);
  ASSERT_TRUE(capture);
  BASE_LOG(5) << "counted";
  EXPECT_EQ(calls, 1);
  // The count stays at 1 from here on, because the capturing sink is back in place.
  base::log::LogSink back = base::log::SetLogSink(capture);
  ASSERT_TRUE(back);
  BASE_LOG(5) << "captured";
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Last(), "captured");
}

TEST_F(LogTest, EmptySinkWritesALineToStderr) {
  // An empty sink means standard error here, not silence. TearDown still restores the sink saved
  // by SetUp.
  base::log::SetLogSink(base::log::LogSink());
  testing::internal::CaptureStderr();
  // PrintLog is called directly to fix file and line. An empty tag is left out together with its
  // space.
  base::log::PrintLog("", "file.cpp", 12, "Func", 5, "text");
  base::log::PrintLog("net", "a.cpp", 1, "F", 1, "x");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "[5] file.cpp:12 Func: text\n[1] net a.cpp:1 F: x\n");
}

}  // namespace
