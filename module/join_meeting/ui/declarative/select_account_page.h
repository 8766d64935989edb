#pragma once

#include "zyui/ext/zy_module_runtime.h"

namespace join_meeting {

inline constexpr const char kSelectJoinAccountPageUri[] =
    "orvane://page/premeeting/select_join_account";

// Builds the declarative select-account page when its page opens.
void ZYJoinMeetingSwitchAccount(const zyui::ext::EntryContext& context);

}  // namespace join_meeting
