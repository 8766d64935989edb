/*
 * Holds one process-wide switch, off until the setter turns it on, with no lock around it.
 */
#include "orvane_common/utils/schedule.h"

namespace orvane_common::utils::schedule {

namespace {
bool g_business_guide_ui = false;
}  // namespace

bool EnableChangeBusinessGuideUi() { return g_business_guide_ui; }
void SetEnableChangeBusinessGuideUi(bool enable) { g_business_guide_ui = enable; }

}  // namespace orvane_common::utils::schedule
