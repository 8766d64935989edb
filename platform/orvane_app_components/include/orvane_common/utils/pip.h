#pragma once

namespace orvane_common::utils::pip {

// Whether a client in a meeting may switch to any other meeting from the join page.
bool IsAllowSwitchAllMeeting();

// Host side (allowed until set).
void SetAllowSwitchAllMeeting(bool allow);

}  // namespace orvane_common::utils::pip
