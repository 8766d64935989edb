#include "orvane_common/utils/string_utils.h"

#include <string_view>

namespace orvane_common::utils::string {

namespace {
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
constexpr std::string_view kFiltered = "<>&\"'\\%";
}  // namespace

bool IsAllOfSpace(const std::string& text) {
  if (text.empty()) return false;
  std::string_view rest = text;
  while (!rest.empty()) {
    if (rest.starts_with(kIdeographicSpace)) {
      rest.remove_prefix(kIdeographicSpace.size());
      continue;
    }
    char c = rest.front();
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    rest.remove_prefix(1);
  }
  return true;
}

void StringFilterSpecialCharacters(std::string& text) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) continue;
    if (kFiltered.find(c) != std::string_view::npos) continue;
    kept.push_back(c);
  }
  text = std::move(kept);
}

}  // namespace orvane_common::utils::string
