#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace base::variant {
class Variant;
}

namespace base::log {

// Levels as the module uses them: 1 errors, 3-4 warnings, 5-6 routine information.
// A statement at kLevelNoCut is never cut to the statement limit.
inline constexpr int kLevelError = 1;
inline constexpr int kLevelWarning = 3;
inline constexpr int kLevelNotice = 4;
inline constexpr int kLevelInfo = 5;
inline constexpr int kLevelDebug = 6;
inline constexpr int kLevelNoCut = 7;

// The per-thread buffer a statement composes into ("base.log.stream").
inline constexpr const char* kStreamKey = "base.log.stream";
inline constexpr size_t kStreamCapacity = 4096;
inline constexpr size_t kDefaultStatementLimit = 1024;

namespace internal {
extern std::atomic<int> g_log_level;
}

inline int GetLogLevel() noexcept { return internal::g_log_level.load(std::memory_order_relaxed); }
void SetLogLevel(int level) noexcept;

struct LogRecord {
  std::string tag;
  std::string file;
  int line = 0;
  std::string function;
  int level = 0;
  std::string text;
};

using LogSink = std::function<void(const LogRecord&)>;
// Replaces the sink; an empty sink writes to stderr. Answers the previous sink.
LogSink SetLogSink(LogSink sink);

void PrintLog(const char* tag, const char* file, int line, const char* function, int level,
              std::string_view text);

// The text of one statement, appended into the thread's buffer and cut at its capacity.
class LogStream {
 public:
  LogStream& operator<<(std::string_view text);
  LogStream& operator<<(const char* text) { return *this << std::string_view(text ? text : "(null)"); }
  LogStream& operator<<(const std::string& text) { return *this << std::string_view(text); }
  LogStream& operator<<(char c) { return *this << std::string_view(&c, 1); }
  LogStream& operator<<(bool value) { return *this << (value ? "1" : "0"); }
  LogStream& operator<<(int value) { return AppendSigned(value); }
  LogStream& operator<<(long value) { return AppendSigned(value); }
  LogStream& operator<<(long long value) { return AppendSigned(value); }
  LogStream& operator<<(unsigned value) { return AppendUnsigned(value); }
  LogStream& operator<<(unsigned long value) { return AppendUnsigned(value); }
  LogStream& operator<<(unsigned long long value) { return AppendUnsigned(value); }
  LogStream& operator<<(short value) { return AppendSigned(value); }
  LogStream& operator<<(unsigned short value) { return AppendUnsigned(value); }
  LogStream& operator<<(double value);
  LogStream& operator<<(float value) { return *this << static_cast<double>(value); }
  // Pointers print as 0x<hex>, or "nullptr".
  LogStream& operator<<(const void* pointer);
  LogStream& operator<<(std::nullptr_t) { return *this << "nullptr"; }
  LogStream& operator<<(const base::variant::Variant& value);
  template <class E>
    requires std::is_enum_v<E>
  LogStream& operator<<(E value) {
    return *this << static_cast<std::underlying_type_t<E>>(value);
  }

  std::string_view view() const noexcept { return {buffer_->data(), buffer_->size()}; }

 private:
  friend class LogMessage;
  explicit LogStream(std::string* buffer) : buffer_(buffer) {}
  LogStream& AppendSigned(long long value);
  LogStream& AppendUnsigned(unsigned long long value);
  std::string* buffer_;
};

// One statement: composes into the thread's buffer and prints when it ends.
class LogMessage {
 public:
  LogMessage(int level, const char* file, int line, const char* function,
             size_t limit = kDefaultStatementLimit);
  ~LogMessage();
  LogMessage(const LogMessage&) = delete;
  LogMessage& operator=(const LogMessage&) = delete;
  LogStream& stream() noexcept { return stream_; }

 private:
  int level_;
  const char* file_;
  int line_;
  const char* function_;
  size_t limit_;
  bool nested_;
  std::string own_buffer_;  // used only when a statement starts inside another
  LogStream stream_;
};

// Lets the statement macro swallow the stream in a void expression.
struct Voidify {
  void operator&(LogStream&) {}
};

constexpr const char* FileBaseName(const char* path) {
  const char* base = path;
  for (const char* p = path; *p; ++p) {
    if (*p == '/' || *p == '\\') base = p + 1;
  }
  return base;
}

}  // namespace base::log

// BASE_LOG(5) << "text " << value;  Costs one relaxed load when the level filters it out.
#define BASE_LOG_LIMITED(level, limit)                                                   \
  (::base::log::GetLogLevel() < (level))                                                 \
      ? (void)0                                                                          \
      : ::base::log::Voidify() &                                                         \
            ::base::log::LogMessage((level), ::base::log::FileBaseName(__FILE__), __LINE__, \
                                    __func__, (limit))                                   \
                .stream()
#define BASE_LOG(level) BASE_LOG_LIMITED(level, ::base::log::kDefaultStatementLimit)
