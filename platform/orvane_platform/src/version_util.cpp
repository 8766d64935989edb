/*
 * Holds two independent process-wide flags, both false until set; as atomics they can be read and
 * written from different threads without a lock.
 */
#include "orvanesdk/version_util.h"

#include <atomic>

namespace orvanesdk::utils::version_util {

namespace {
std::atomic<bool> quor_version{false};
std::atomic<bool> saas_sdk{false};
}  // namespace

bool IsQuorVersion() { return quor_version.load(); }
bool IsSaasSdk() { return saas_sdk.load(); }
void SetQuorVersion(bool quor) { quor_version.store(quor); }
void SetSaasSdk(bool saas) { saas_sdk.store(saas); }

}  // namespace orvanesdk::utils::version_util
