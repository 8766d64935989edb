#pragma once

#include <cstdint>
#include <string>

#include "base/variant/variant.h"
#include "zyui/zy_value.h"

namespace join_meeting {

// One identity of the select-account list, with the types and defaults of its item map.
struct IndentityItemConfig {
  std::string corp_id;
  std::string app_uid;
  std::string corp_name;
  std::string corp_title;
  std::string corp_desc;
  std::string corp_icon;
  std::string pay_tag_resource_id;
  std::string corp_type;
  std::string pay_tag_url;
  int32_t pay_tag_status = 0;
  int32_t pay_tag = 0;
  int32_t account_status_type = -1;
  int32_t account_status = 0;
  std::string account_status_desc;
  std::string pay_tag_name;
  std::string corp_icon_effect_key;
  uint64_t identity_type = 0;
  bool is_recommend = false;
  bool is_logined = false;
  float account_status_alpha = 1.0f;
  std::string bind_phone_type;
  bool nature_need_verify = false;
  std::string invite_code;
  std::string inviter_name;
  base::variant::Variant user_info;
  std::string red_dot_app_id;
  bool need_divider = false;
  std::string account_type_tag_desc;
  bool is_register = true;
  std::string account_corp_id;
  std::string user_type;
  int64_t tag_type_version = 0;

  bool operator==(const IndentityItemConfig&) const = default;

  // From an item map; absent keys take their defaults, other keys are dropped.
  static IndentityItemConfig FromVariant(const base::variant::Variant& item);
  // All 32 keys; FromVariant(ToVariant(c)) == c.
  base::variant::Variant ToVariant() const;
};

// The integer of a text made of digits with at most one "." and a leading "-"; 0 for any
// other text.
int32_t ParseIntegerString(const std::string& text);

// A personal user's avatar from "user_info", another identity's "corp_icon".
std::string IndentityItemAvatarString(const IndentityItemConfig& item);
zyui::ZYValue<std::string> IndentityItemNetworkAvatarString(
    const zyui::ZYValue<IndentityItemConfig>& item);

}  // namespace join_meeting

template <>
struct zyui::ValueTraits<join_meeting::IndentityItemConfig> {
  static base::variant::Variant ToVariant(const join_meeting::IndentityItemConfig& v) {
    return v.ToVariant();
  }
  static join_meeting::IndentityItemConfig FromVariant(const base::variant::Variant& v) {
    return join_meeting::IndentityItemConfig::FromVariant(v);
  }
};
