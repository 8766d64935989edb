#pragma once

namespace orvanesdk::utils::version_util {

// Which edition of the client runs (both false for the standard client).
bool IsQuorVersion();
bool IsSaasSdk();

// Host side.
void SetQuorVersion(bool quor);
void SetSaasSdk(bool saas);

}  // namespace orvanesdk::utils::version_util
