#pragma once

namespace orvane_common::utils::schedule {

// Whether the client shows the wider business-guide layout of its pre-meeting windows.
bool EnableChangeBusinessGuideUi();

// Host side (off until set).
void SetEnableChangeBusinessGuideUi(bool enable);

}  // namespace orvane_common::utils::schedule
