#include "base/log/log.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "base/threading/thread_local_storage.h"
#include "base/variant/variant.h"

namespace base::log {

namespace internal {
std::atomic<int> g_log_level{kLevelDebug};
}  // namespace internal

namespace {

// True while a statement of this thread owns the shared buffer (trivially destructible,
// so it stays usable while the thread's other locals are torn down).
thread_local bool t_composing = false;

struct SinkState {
  std::mutex mutex;
  // Held by pointer so PrintLog calls the sink outside the lock (a sink may log or
  // replace itself).
  std::shared_ptr<const LogSink> sink;
};

// Never destroyed: statements may run while other statics are torn down at exit.
SinkState& GetSinkState() {
  static auto* state = new SinkState();
  return *state;
}

std::shared_ptr<const LogSink> CurrentSink() {
  SinkState& state = GetSinkState();
  std::lock_guard lock(state.mutex);
  return state.sink;
}

std::string& ThreadBuffer() {
  auto& buffer = base::threading::ThreadLocal<std::string>(kStreamKey);
  if (buffer.capacity() < kStreamCapacity) buffer.reserve(kStreamCapacity);
  return buffer;
}

// Drops a UTF-8 character that a cut left incomplete at the end of |text|.
void DropPartialTail(std::string& text) {
  size_t lead = text.size();
  // At most three continuation bytes follow the lead byte of a character.
  for (int back = 0; back < 4 && lead > 0; ++back) {
    --lead;
    auto byte = static_cast<unsigned char>(text[lead]);
    if ((byte & 0xC0) == 0x80) continue;
    size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    if (lead + length > text.size()) text.resize(lead);
    return;
  }
}

}  // namespace

void SetLogLevel(int level) noexcept {
  internal::g_log_level.store(level, std::memory_order_relaxed);
}

LogSink SetLogSink(LogSink sink) {
  std::shared_ptr<const LogSink> next;
  if (sink) next = std::make_shared<const LogSink>(std::move(sink));
  SinkState& state = GetSinkState();
  std::shared_ptr<const LogSink> previous;
  {
    std::lock_guard lock(state.mutex);
    previous = std::exchange(state.sink, std::move(next));
  }
  return previous ? *previous : LogSink();
}

void PrintLog(const char* tag, const char* file, int line, const char* function, int level,
              std::string_view text) {
  auto sink = CurrentSink();
  if (sink) {
    LogRecord record;
    record.tag = tag ? tag : "";
    record.file = file ? file : "";
    record.line = line;
    record.function = function ? function : "";
    record.level = level;
    record.text.assign(text);
    (*sink)(record);
    return;
  }
  std::string out;
  out.reserve(text.size() + 64);
  out += '[';
  out += std::to_string(level);
  out += "] ";
  if (tag && *tag) {
    out += tag;
    out += ' ';
  }
  out += file ? file : "";
  out += ':';
  out += std::to_string(line);
  out += ' ';
  out += function ? function : "";
  out += ": ";
  out += text;
  out += '\n';
  std::fwrite(out.data(), 1, out.size(), stderr);
}

LogStream& LogStream::operator<<(std::string_view text) {
  size_t room = buffer_->size() < kStreamCapacity ? kStreamCapacity - buffer_->size() : 0;
  buffer_->append(text.data(), std::min(room, text.size()));
  return *this;
}

LogStream& LogStream::AppendSigned(long long value) {
  char digits[24];
  auto result = std::to_chars(digits, digits + sizeof(digits), value);
  return *this << std::string_view(digits, static_cast<size_t>(result.ptr - digits));
}

LogStream& LogStream::AppendUnsigned(unsigned long long value) {
  char digits[24];
  auto result = std::to_chars(digits, digits + sizeof(digits), value);
  return *this << std::string_view(digits, static_cast<size_t>(result.ptr - digits));
}

LogStream& LogStream::operator<<(double value) {
  char digits[32];
  auto result = std::to_chars(digits, digits + sizeof(digits), value);
  if (result.ec != std::errc()) return *this << "?";
  return *this << std::string_view(digits, static_cast<size_t>(result.ptr - digits));
}

LogStream& LogStream::operator<<(const void* pointer) {
  if (!pointer) return *this << "nullptr";
  char digits[2 + 2 * sizeof(uintptr_t)] = {'0', 'x'};
  auto result =
      std::to_chars(digits + 2, digits + sizeof(digits), reinterpret_cast<uintptr_t>(pointer), 16);
  return *this << std::string_view(digits, static_cast<size_t>(result.ptr - digits));
}

LogStream& LogStream::operator<<(const base::variant::Variant& value) {
  return *this << value.ToLogString();
}

LogMessage::LogMessage(int level, const char* file, int line, const char* function, size_t limit)
    : level_(level),
      file_(file),
      line_(line),
      function_(function),
      limit_(limit),
      nested_(t_composing),
      stream_(nested_ ? &own_buffer_ : &ThreadBuffer()) {
  t_composing = true;
  stream_.buffer_->clear();
}

LogMessage::~LogMessage() {
  std::string& text = *stream_.buffer_;
  bool cut = text.size() >= kStreamCapacity;  // appends may have been cut mid-character
  if (level_ != kLevelNoCut && text.size() > limit_) {
    text.resize(limit_);
    cut = true;
  }
  if (cut) DropPartialTail(text);
  // Still composing while the sink runs: a sink that logs gets a buffer of its own.
  PrintLog("", file_, line_, function_, level_, text);
  if (!nested_) {
    text.clear();
    t_composing = false;
  }
}

}  // namespace base::log
