#pragma once

#include <cstdint>
#include <string>

namespace orvane_common::utils {

// Bit of a meeting's "bit_mask_meeting_info_mask_flag": its code is shown masked.
inline constexpr uint32_t kMeetingCodeMaskFlag = 0x1;

// The code as the client shows it: groups of three ("100 100 100"); with the mask flag
// the digits between the first and the last group are hidden ("100 *** 100").
std::string FormatMeetingCode(const std::string& code, uint32_t mask_flag);

}  // namespace orvane_common::utils
