#pragma once

#include <cstdint>

// Meeting chat (host model 524).
namespace framework::module::chat {

inline constexpr int32_t kModelId = 524;

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // {"new_msg_list": [{"nickname", ...}]}
    kChatNewMessage = 8,
    // {"new_msg_list": [{"nickname", ...}]}
    kUpdateUnreadMessage = 15,
    // {"local_msg_id"}: the message taken back by its sender
    kChatMessageRecalled = 18,
    // the chat state of the meeting
    kIMUserStatus = 44,
  };
};

}  // namespace framework::module::chat
