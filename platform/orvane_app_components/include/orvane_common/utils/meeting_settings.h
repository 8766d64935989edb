#pragma once

namespace orvane_common::utils::meetingsettings {

// Whether the meeting lets participants rename themselves.
bool IsAllowRenaming();
// Host side (false until set).
void SetAllowRenaming(bool allow);

}  // namespace orvane_common::utils::meetingsettings
