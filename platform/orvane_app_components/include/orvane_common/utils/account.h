#pragma once

namespace orvane_common::utils::account {

// Whether a custom nickname typed on the join page is saved on this device.
bool IsCustomNicknameLocallySavedEnable();

// Host side (off until set).
void SetCustomNicknameLocallySavedEnable(bool enable);

}  // namespace orvane_common::utils::account
