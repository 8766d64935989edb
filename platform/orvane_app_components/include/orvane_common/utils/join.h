#pragma once

#include <functional>

#include "base/variant/variant.h"
#include "framework/view_model.h"

namespace orvane_common::utils::join {

// Checks the limits of a found meeting (members, edition) before the page joins it. True
// when a limit alert took the join over: the page stops there. |callback| runs when that
// alert lets the join go on (may be empty).
bool PreCheckMeetingItemLimitBeforeJoin(const base::variant::Variant& meeting_item,
                                        framework::ViewModel* view_model,
                                        std::function<void()> callback);

// Host side: whether the pre-check's limit alert takes the next joins over (false until set).
void SetMeetingItemLimitClaimsJoin(bool claims);
// Host side: how many times the pre-check was asked.
int PreCheckMeetingItemLimitCount();

}  // namespace orvane_common::utils::join
