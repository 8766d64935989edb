#pragma once

namespace base {

// Where a subscription, timer or listener was made; kept for diagnostics only.
class Location {
 public:
  constexpr Location() = default;
  constexpr Location(const char* function, const char* file, int line)
      : function_(function), file_(file), line_(line) {}
  // The caller's place. The builtins rather than std::source_location, which Debian's
  // clang 14 cannot compile against this libstdc++ (the fuzz build uses clang).
  static constexpr Location Current(const char* function = __builtin_FUNCTION(),
                                    const char* file = __builtin_FILE(),
                                    int line = __builtin_LINE()) {
    return Location(function, file, line);
  }
  constexpr const char* function() const { return function_; }
  constexpr const char* file() const { return file_; }
  constexpr int line() const { return line_; }

 private:
  const char* function_ = "";
  const char* file_ = "";
  int line_ = 0;
};

}  // namespace base

#define FROM_HERE ::base::Location(__func__, __FILE__, __LINE__)
