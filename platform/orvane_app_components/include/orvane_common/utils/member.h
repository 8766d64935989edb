#pragma once

namespace orvane_common::utils::member {

// Whether a participant in the waiting room may see and change their nickname there.
bool IsWaitingUserRename();
// Host side (false until set).
void SetWaitingUserRename(bool allow);

}  // namespace orvane_common::utils::member
