#pragma once

#include <string>
#include <vector>

#include "viewmodel/join_meeting_pages.h"

namespace framework::module {
class IModuleRuntime;
}

namespace join_meeting {

inline constexpr const char kInMeetingTopContributesId[] = "contributes:app.inmeeting_top";

// Every page route the module installs, in installation order.
const std::vector<std::string>& PageRoutes();

// The module's init and uninit callbacks.
void InitQtRouterManager(framework::module::IModuleRuntime* runtime);
void UninitQtRouterManager();
// Installs the UI loader (once) and the page routes; registered URIs stay as they are.
void InitWithQtRouter(framework::module::IModuleRuntime* runtime);

}  // namespace join_meeting
