#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/variant/variant.h"

namespace orvane_common::utils {

namespace inmeeting {

// Whether this client is in a meeting, as the host's meeting session answers it (model
// 514 command 0); |include_joining| is kept for callers, the stand-in does not tell the two.
bool IsInMeeting(bool include_joining);
// Whether this client waits in a meeting's waiting room: the meeting session's room mode
// (514 command 11) is 1.
bool IsInWaitingRoom();
// The page that shows the meeting this client is in.
std::string GetInMeetingScheme();
// Applies the default virtual background that |meeting_item| asks for before joining.
void SetJoinMeetingDefaultVirtualBkg(const base::variant::Variant& meeting_item);

// Host side: the meeting ids SetJoinMeetingDefaultVirtualBkg was called for, oldest first.
const std::vector<uint64_t>& DefaultVirtualBkgMeetings();
void ClearDefaultVirtualBkgMeetings();

}  // namespace inmeeting

// Whether |join| (a map with "meeting_code", blanks allowed, or "meeting_id") names the
// meeting this client is in, as the host's meeting session describes it (514 command 3).
bool IsInSameMeeting(const base::variant::Variant* join);

}  // namespace orvane_common::utils
