#include <atomic>

#include "orvane_common/utils/join.h"

namespace orvane_common::utils::join {

namespace {
std::atomic<bool> disaster_recovery_dialog_enabled{false};
}  // namespace

bool IsDisasterRecoveryDialogEnabled() { return disaster_recovery_dialog_enabled.load(); }
void SetDisasterRecoveryDialogEnabled(bool enabled) {
  disaster_recovery_dialog_enabled.store(enabled);
}

}  // namespace orvane_common::utils::join
