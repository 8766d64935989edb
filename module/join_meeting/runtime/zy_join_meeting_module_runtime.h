#pragma once

#include <string>

#include "zyui/ext/zy_module_runtime.h"

namespace join_meeting {

// The module's declarative runtime, made on first use and released with the base
// library's singleton scope.
class ZYJoinMeetingZYModuleRuntime : public zyui::ext::ZYModuleRuntimeBase {
 public:
  static ZYJoinMeetingZYModuleRuntime* GetInstance();
  ~ZYJoinMeetingZYModuleRuntime() override;
  bool IsZipResMode(const std::string& name) override;
  // The texts and images of the declarative pages.
  void CreateResources() override;

 private:
  ZYJoinMeetingZYModuleRuntime() = default;
};

}  // namespace join_meeting
