/*
 * Makes text printable in one pass over its bytes, copying what is harmless to display and
 * replacing control characters by visible escapes.
 */
#include "host/printable_text.h"

#include <cstdio>

namespace orvane_host {

std::string EscapeControlCharacters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // C1 controls are two bytes in UTF-8: 0xC2 0x80..0x9F.
    if (byte == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", next);
        out += escape;
        ++i;
        continue;
      }
    }
    // Bytes from 0x80 up pass here, which keeps multibyte characters whole.
    if (byte >= 0x20 && byte != 0x7F) {
      out += text[i];
      continue;
    }
    switch (byte) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02x", byte);
        out += escape;
      }
    }
  }
  return out;
}

}  // namespace orvane_host
