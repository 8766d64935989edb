#include "orvane_common/utils/pip.h"

namespace orvane_common::utils::pip {

namespace {
bool g_allow_switch_all_meeting = true;
}  // namespace

bool IsAllowSwitchAllMeeting() { return g_allow_switch_all_meeting; }
void SetAllowSwitchAllMeeting(bool allow) { g_allow_switch_all_meeting = allow; }

}  // namespace orvane_common::utils::pip
