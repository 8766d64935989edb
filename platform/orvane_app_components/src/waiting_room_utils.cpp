/*
 * Keeps small pieces of in-memory state for meeting settings, waiting-room renaming, the sidebar
 * and chat, each in a function-local static created on first use. Setters write the state and
 * getters read it back; nothing is stored beyond the process. The sidebar also keeps a log of open
 * and close calls, and activity events are passed straight to analytics.
 */
#include <optional>
#include <set>

#include "orvane/chat_utils.h"
#include "orvane_common/utils/activity.h"
#include "orvane_common/utils/analytics.h"
#include "orvane_common/utils/meeting_settings.h"
#include "orvane_common/utils/member.h"
#include "orvane_common/utils/sidebar.h"

// Host-side state of the in-meeting helpers: UI-thread only, like their callers.
namespace orvane_common::utils {

namespace meetingsettings {
namespace {
bool& AllowRenaming() {
  static bool allow = false;
  return allow;
}
}  // namespace
bool IsAllowRenaming() { return AllowRenaming(); }
void SetAllowRenaming(bool allow) { AllowRenaming() = allow; }
}  // namespace meetingsettings

namespace member {
namespace {
bool& WaitingUserRename() {
  static bool allow = false;
  return allow;
}
}  // namespace
bool IsWaitingUserRename() { return WaitingUserRename(); }
void SetWaitingUserRename(bool allow) { WaitingUserRename() = allow; }
}  // namespace member

namespace sidebar {
namespace {
struct SidebarState {
  std::set<std::string> opened;
  std::vector<std::string> calls;
};
SidebarState& State() {
  static SidebarState state;
  return state;
}
}  // namespace

// Reopening an open app leaves the set as it is but still adds a line to the log.
void OpenApp(const std::string& app_id, int32_t, int32_t, const base::variant::Variant*, bool) {
  State().opened.insert(app_id);
  State().calls.push_back("open:" + app_id);
}

// The erase answers how many entries it removed, so one call both tests and closes. Two calls with
// "a" on a fresh sidebar log "open:a", then "close:a".
void QuickOpenOrCloseApp(const std::string& app_id) {
  if (State().opened.erase(app_id) > 0) {
    State().calls.push_back("close:" + app_id);
  } else {
    OpenApp(app_id, 0, 0, nullptr, true);
  }
}

bool IsAppOpened(const std::string& app_id, int32_t, bool) {
  return State().opened.count(app_id) > 0;
}

// Changes the open set without logging a call.
void SetAppOpened(const std::string& app_id, bool opened) {
  if (opened) {
    State().opened.insert(app_id);
  } else {
    State().opened.erase(app_id);
  }
}
const std::vector<std::string>& SidebarCalls() { return State().calls; }
// References from SidebarCalls stay valid but see an empty log afterwards.
void ResetSidebar() { State() = SidebarState(); }
}  // namespace sidebar

namespace activity {
void ReportActivityPromotionEvent(const std::string& event_name) {
  analytics::LogEvent(event_name);
}
}  // namespace activity

}  // namespace orvane_common::utils

namespace orvane {

namespace {
struct ChatState {
  // Empty until set, so the caller's own default answers; an explicit false overrides a default of
  // true.
  std::optional<bool> supported;
  uint32_t unread = 0;
};
ChatState& Chat() {
  static ChatState state;
  return state;
}
}  // namespace

bool ChatUtils::IsMeetingSupportIM(bool def) { return Chat().supported.value_or(def); }
uint32_t ChatUtils::GetUnReadMsgCount() { return Chat().unread; }
void ChatUtils::SetMeetingSupportIM(bool supported) { Chat().supported = supported; }
void ChatUtils::SetUnReadMsgCount(uint32_t count) { Chat().unread = count; }
void ChatUtils::Reset() { Chat() = ChatState(); }

}  // namespace orvane
