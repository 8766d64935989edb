#pragma once

#include <string>

namespace join_meeting {

// The self user's "app_uid" (host model 508), empty when the host does not answer one.
// Shared by the waiting room and the change-nickname page for their reports.
std::string GetAppUid();

// The current meeting's id as decimal text (host model 514), "0" when there is none.
std::string GetMeetingId();

}  // namespace join_meeting
