#include "orvane_common/utils/join.h"

#include "base/log/log.h"

namespace orvane_common::utils::join {

namespace {
bool g_limit_claims_join = false;
int g_pre_check_count = 0;
}  // namespace

bool PreCheckMeetingItemLimitBeforeJoin(const base::variant::Variant& meeting_item,
                                        framework::ViewModel*, std::function<void()>) {
  ++g_pre_check_count;
  if (g_limit_claims_join) {
    BASE_LOG(base::log::kLevelDebug)
        << "meeting limit alert for " << meeting_item.GetString("meeting_code");
  }
  return g_limit_claims_join;
}

void SetMeetingItemLimitClaimsJoin(bool claims) { g_limit_claims_join = claims; }

int PreCheckMeetingItemLimitCount() { return g_pre_check_count; }

}  // namespace orvane_common::utils::join
