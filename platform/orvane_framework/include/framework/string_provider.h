#pragma once

#include <cstdint>
#include <string>

namespace framework {

// The host's localized texts for callers that are not view models (models, platform
// delegates). Texts come from the installed presenter; empty without one.
class StringProvider {
 public:
  static StringProvider* GetInstance();
  std::string GetString(uint32_t id) const;

 private:
  StringProvider() = default;
};

}  // namespace framework
