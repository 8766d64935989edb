#include "orvane/chat_message_tools.h"

#include <cctype>

namespace orvane {

namespace {

// True when |text| holds an <a ...> or </a> tag at |pos|; |end| is just past its '>'.
bool IsLinkTagAt(const std::string& text, size_t pos, size_t* end) {
  size_t i = pos + 1;
  if (i < text.size() && text[i] == '/') ++i;
  if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != 'a') return false;
  ++i;
  if (i >= text.size() || (text[i] != '>' && text[i] != ' ')) return false;
  size_t close = text.find('>', i);
  if (close == std::string::npos) return false;
  *end = close + 1;
  return true;
}

}  // namespace

std::string ChatMessageTools::TrimUrlTag(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    size_t end = 0;
    if (text[pos] == '<' && IsLinkTagAt(text, pos, &end)) {
      pos = end;
      continue;
    }
    out.push_back(text[pos++]);
  }
  return out;
}

}  // namespace orvane
