#pragma once

#include <string>
#include <vector>

namespace framework::module {
class IModuleRuntime;
}

namespace join_meeting {

inline constexpr const char kJoinPageUri[] = "orvane://page/premeeting/join";
inline constexpr const char kWebActivityCardPageUri[] = "orvane://page/meeting_web_activity_card";
inline constexpr const char kSelectJoinModePageUri[] = "orvane://page/premeeting/select_join_mode";
inline constexpr const char kSelectJoinModeQtPageUri[] =
    "orvane://page/premeeting/select_join_mode_qt";
inline constexpr const char kUserChangeNicknamePageUri[] = "orvane://page/user_change_nickname";
inline constexpr const char kWarmupMediaPageUri[] = "orvane://page/warmup_media";
inline constexpr const char kDisasterRecoveryPageUri[] = "orvane://page/disaster_recovery";

inline constexpr const char kInMeetingTopContributesId[] = "contributes:app.inmeeting_top";

// Every page route the module installs, in installation order.
const std::vector<std::string>& PageRoutes();

// The module's init and uninit callbacks.
void InitQtRouterManager(framework::module::IModuleRuntime* runtime);
void UninitQtRouterManager();
// Installs the UI loader (once) and the page routes; registered URIs stay as they are.
void InitWithQtRouter(framework::module::IModuleRuntime* runtime);

}  // namespace join_meeting
