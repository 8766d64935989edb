#pragma once

#include <string>

namespace orvane_common::utils::activity {

// Reports a usage event of the activity promotion (the banner and its guide).
void ReportActivityPromotionEvent(const std::string& event_name);

}  // namespace orvane_common::utils::activity
