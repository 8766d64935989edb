/*
 * Tests for white space, strips it, and filters characters out of UTF-8 text, byte by byte. White
 * space here is the six ASCII characters plus the ideographic space, which takes three bytes and
 * so is matched as a unit before the single-byte test.
 */
#include "orvane_common/utils/string_utils.h"

#include <string_view>

namespace orvane_common::utils::string {

namespace {
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
bool IsAsciiSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
constexpr std::string_view kFiltered = "<>&\"'\\%";
}  // namespace

// Empty text answers false: it holds no space at all.
bool IsAllOfSpace(const std::string& text) {
  if (text.empty()) return false;
  std::string_view rest = text;
  while (!rest.empty()) {
    if (rest.starts_with(kIdeographicSpace)) {
      rest.remove_prefix(kIdeographicSpace.size());
      continue;
    }
    char c = rest.front();
    if (!IsAsciiSpace(c)) return false;
    rest.remove_prefix(1);
  }
  return true;
}

std::string RemoveWhiteSpace(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  while (!text.empty()) {
    if (text.starts_with(kIdeographicSpace)) {
      text.remove_prefix(kIdeographicSpace.size());
      continue;
    }
    if (!IsAsciiSpace(text.front())) kept.push_back(text.front());
    text.remove_prefix(1);
  }
  return kept;
}

void StringFilterSpecialCharacters(std::string& text) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    // Unsigned, or bytes of multi-byte characters could turn negative and be dropped as control
    // characters; "a<b" becomes "ab".
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) continue;
    if (kFiltered.find(c) != std::string_view::npos) continue;
    kept.push_back(c);
  }
  text = std::move(kept);
}

}  // namespace orvane_common::utils::string
