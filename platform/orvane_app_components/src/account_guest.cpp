#include <atomic>

#include "orvane_common/utils/account.h"

namespace orvane_common::utils::account {

namespace {
std::atomic<bool> guest{false};
}  // namespace

bool IsGuest() { return guest.load(); }
void SetGuest(bool value) { guest.store(value); }

}  // namespace orvane_common::utils::account
