#pragma once

#include <source_location>

namespace base {

// Where a subscription, timer or listener was made; kept for diagnostics only.
class Location {
 public:
  constexpr Location() = default;
  constexpr Location(const char* function, const char* file, int line)
      : function_(function), file_(file), line_(line) {}
  static constexpr Location Current(std::source_location here = std::source_location::current()) {
    return Location(here.function_name(), here.file_name(), static_cast<int>(here.line()));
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
