#include "orvane_common/utils/meeting_code.h"

#include <string>
#include <vector>

namespace orvane_common::utils {

namespace {
constexpr size_t kGroupSize = 3;
}  // namespace

std::string FormatMeetingCode(const std::string& code, uint32_t mask_flag) {
  // Grouped and masked by character, not by byte: a code of non-ASCII digits stays valid
  // UTF-8.
  std::vector<std::string> digits;
  for (char c : code) {
    if (c == ' ') continue;
    const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (continuation && !digits.empty()) {
      digits.back().push_back(c);
    } else {
      digits.emplace_back(1, c);
    }
  }
  bool masked = (mask_flag & kMeetingCodeMaskFlag) != 0 && digits.size() > 2 * kGroupSize;
  std::string shown;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && i % kGroupSize == 0) shown.push_back(' ');
    bool hidden = masked && i >= kGroupSize && i < digits.size() - kGroupSize;
    shown += hidden ? std::string("*") : digits[i];
  }
  return shown;
}

bool IsMeetingCodeMask(uint32_t mask_flag) { return (mask_flag & kMeetingCodeMaskFlag) != 0; }

bool IsMeetingUrlMask(uint32_t mask_flag) { return (mask_flag & kMeetingUrlMaskFlag) != 0; }

std::string FormatMeetingCodeForSorelSimplifiedChinese(const std::string& code) {
  return FormatMeetingCode(code, 0);
}

}  // namespace orvane_common::utils
