#pragma once

#include <cstdint>
#include <string>

namespace orvane_common::utils {

// Bit of a meeting's "bit_mask_meeting_info_mask_flag": its code is shown masked.
inline constexpr uint32_t kMeetingCodeMaskFlag = 0x1;
// Bit of the same flags: the meeting's address is hidden too.
inline constexpr uint32_t kMeetingUrlMaskFlag = 0x2;

// The code as the client shows it: groups of three ("100 100 100"); with the mask flag
// the digits between the first and the last group are hidden ("100 *** 100").
std::string FormatMeetingCode(const std::string& code, uint32_t mask_flag);

// The mask tests of "bit_mask_meeting_info_mask_flag".
bool IsMeetingCodeMask(uint32_t mask_flag);
bool IsMeetingUrlMask(uint32_t mask_flag);

// The code as the copy buttons put it on the clipboard: blanks removed, then grouped in
// threes (the simplified-Chinese layout).
std::string FormatMeetingCodeForSorelSimplifiedChinese(const std::string& code);

}  // namespace orvane_common::utils
