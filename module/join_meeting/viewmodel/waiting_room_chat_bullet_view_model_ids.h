#pragma once

#include <cstdint>

// What the chat-bullet view and its view model say to each other.
namespace join_meeting::chat_bullet {

// Action: the bullet was clicked (no parameters).
inline constexpr int32_t kActionClickBullet = 0x1F73DB85;

// Properties.
inline constexpr int32_t kPropHideBullet = 0x20E9BD21;  // null: a trigger
inline constexpr int32_t kPropShowBullet = 0x3A2B0FF0;  // bullet record

// Bullet record.
inline constexpr const char kKeyMsgSender[] = "msg_sender";
inline constexpr const char kKeyLocalMsgId[] = "local_msg_id";
inline constexpr const char kKeyMsgContent[] = "msg_content";

// Chat types of a message ("chat_type") that make a bullet.
enum class ChatType : int32_t {
  kText = 0,
  kType4 = 4,
  kType7 = 7,
  kType8 = 8,
};

}  // namespace join_meeting::chat_bullet
