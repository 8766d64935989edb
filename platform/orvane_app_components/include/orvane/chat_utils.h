#pragma once

#include <cstdint>

namespace orvane {

// What the meeting's chat offers.
class ChatUtils {
 public:
  // Whether the meeting supports chat; |def| until the host told.
  static bool IsMeetingSupportIM(bool def);
  static uint32_t GetUnReadMsgCount();

  // Host side.
  static void SetMeetingSupportIM(bool supported);
  static void SetUnReadMsgCount(uint32_t count);
  static void Reset();
};

}  // namespace orvane
