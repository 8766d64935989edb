#include "host/host_texts.h"

#include <cstdio>

namespace orvane_host {

using framework::TextKind;

namespace {

struct HostText {
  TextKind kind;
  uint32_t id;
  const char* text;
};

// One row per text a page shows. Pages add their own rows as they arrive.
// clang-format off
constexpr HostText kHostTexts[] = {
    // Edit menu of text fields, asked for by the routing in both tables.
    {TextKind::kLibrary,   0x27D82D0E, "Copy"},
    {TextKind::kLibrary,   0x3C3FC25F, "Cut"},
    {TextKind::kLibrary,   0xFE4950FD, "Paste"},
    {TextKind::kLibrary,   0xA34881DD, "Select All"},
    {TextKind::kLocalized, 0x27D82D0E, "Copy"},
    {TextKind::kLocalized, 0x3C3FC25F, "Cut"},
    {TextKind::kLocalized, 0xFE4950FD, "Paste"},
    {TextKind::kLocalized, 0xA34881DD, "Select All"},
};
// clang-format on

}  // namespace

std::string HostTextFor(TextKind kind, uint32_t id) {
  for (const auto& entry : kHostTexts) {
    if (entry.kind == kind && entry.id == id) return entry.text;
  }
  char hex[16];
  std::snprintf(hex, sizeof(hex), "0x%08X", static_cast<unsigned>(id));
  return hex;
}

std::string FormatHostText(const std::string& pattern,
                           const std::map<std::string, std::string>& args) {
  std::string result;
  result.reserve(pattern.size());
  size_t pos = 0;
  while (pos < pattern.size()) {
    size_t open = pattern.find('{', pos);
    size_t close = open == std::string::npos ? std::string::npos : pattern.find('}', open + 1);
    if (close == std::string::npos) break;
    result.append(pattern, pos, open - pos);
    auto arg = args.find(pattern.substr(open + 1, close - open - 1));
    if (arg != args.end()) {
      result.append(arg->second);
    } else {
      result.append(pattern, open, close - open + 1);
    }
    pos = close + 1;
  }
  result.append(pattern, pos, std::string::npos);
  return result;
}

}  // namespace orvane_host
