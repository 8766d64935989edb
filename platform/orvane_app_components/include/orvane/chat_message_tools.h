#pragma once

#include <string>

namespace orvane {

// Helpers for the texts of chat messages.
class ChatMessageTools {
 public:
  // The text without its link markup: <a ...> and </a> go, the link's words stay.
  static std::string TrimUrlTag(std::string text);
};

}  // namespace orvane
