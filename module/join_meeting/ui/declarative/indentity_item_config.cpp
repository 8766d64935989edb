/*
 * Converts one identity of the select-account list between a keyed map and a typed struct, and
 * picks the avatar to show for it. FromVariant and ToVariant mirror each other key by key, and the
 * struct's initialisers match the defaults for absent keys. A new field therefore needs the same
 * key in both functions and a matching default in the struct, or it is lost on the round trip. The
 * avatar functions work on the struct, not on the item map.
 */
#include "ui/declarative/indentity_item_config.h"

#include <sstream>

namespace join_meeting {

using base::variant::Variant;

IndentityItemConfig IndentityItemConfig::FromVariant(const Variant& item) {
  IndentityItemConfig c;
  c.corp_id = item.GetString("corp_id");
  c.app_uid = item.GetString("app_uid");
  c.corp_name = item.GetString("corp_name");
  c.corp_title = item.GetString("corp_title");
  c.corp_desc = item.GetString("corp_desc");
  c.corp_icon = item.GetString("corp_icon");
  c.pay_tag_resource_id = item.GetString("pay_tag_resource_id", "");
  c.corp_type = item.GetString("corp_type");
  c.pay_tag_url = item.GetString("pay_tag_url");
  c.pay_tag_status = item.GetInt32("pay_tag_status");
  c.pay_tag = item.GetInt32("pay_tag");
  // The fallback is -1, so an absent key can be told from an explicit 0, unlike account_status
  // below.
  c.account_status_type = item.GetInt32("account_status_type", -1);
  c.account_status = item.GetInt32("account_status", 0);
  c.account_status_desc = item.GetString("account_status_desc");
  c.pay_tag_name = item.GetString("pay_tag_name");
  c.corp_icon_effect_key = item.GetString("corp_icon_effect_key");
  c.identity_type = item.GetUint64("identity_type");
  c.is_recommend = item.GetBool("is_recommend");
  c.is_logined = item.GetBool("is_logined");
  // The map holds a double and the struct a float. Precision can be lost only here; ToVariant
  // widens the float again without changing it.
  c.account_status_alpha = static_cast<float>(item.GetDouble("account_status_alpha", 1.0));
  c.bind_phone_type = item.GetString("bind_phone_type");
  c.nature_need_verify = item.GetBool("nature_need_verify");
  c.invite_code = item.GetString("invite_code", "");
  c.inviter_name = item.GetString("inviter_name", "");
  c.user_info = item.Get("user_info");
  c.red_dot_app_id = item.GetString("red_dot_app_id", "");
  c.need_divider = item.GetBool("need_divider", false);
  c.account_type_tag_desc = item.GetString("account_type_tag_desc", "");
  // Absent means true here, the opposite of need_divider above.
  c.is_register = item.GetBool("is_register", true);
  c.account_corp_id = item.GetString("account_corp_id");
  c.user_type = item.GetString("user_type");
  c.tag_type_version = item.GetInt64("tag_type_version", 0);
  return c;
}

Variant IndentityItemConfig::ToVariant() const {
  Variant m = Variant::MakeMap();
  m.Set("corp_id", corp_id);
  m.Set("app_uid", app_uid);
  m.Set("corp_name", corp_name);
  m.Set("corp_title", corp_title);
  m.Set("corp_desc", corp_desc);
  m.Set("corp_icon", corp_icon);
  m.Set("pay_tag_resource_id", pay_tag_resource_id);
  m.Set("corp_type", corp_type);
  m.Set("pay_tag_url", pay_tag_url);
  m.Set("pay_tag_status", pay_tag_status);
  m.Set("pay_tag", pay_tag);
  m.Set("account_status_type", account_status_type);
  m.Set("account_status", account_status);
  m.Set("account_status_desc", account_status_desc);
  m.Set("pay_tag_name", pay_tag_name);
  m.Set("corp_icon_effect_key", corp_icon_effect_key);
  m.Set("identity_type", identity_type);
  m.Set("is_recommend", is_recommend);
  m.Set("is_logined", is_logined);
  m.Set("account_status_alpha", static_cast<double>(account_status_alpha));
  m.Set("bind_phone_type", bind_phone_type);
  m.Set("nature_need_verify", nature_need_verify);
  m.Set("invite_code", invite_code);
  m.Set("inviter_name", inviter_name);
  m.Set("user_info", user_info);
  m.Set("red_dot_app_id", red_dot_app_id);
  m.Set("need_divider", need_divider);
  m.Set("account_type_tag_desc", account_type_tag_desc);
  m.Set("is_register", is_register);
  m.Set("account_corp_id", account_corp_id);
  m.Set("user_type", user_type);
  m.Set("tag_type_version", tag_type_version);
  return m;
}

// Checks the characters first, then lets the stream read up to the first one that can't belong to
// an integer. So "12.7" gives 12 and "-3" gives -3, while "1a" and "1-2" fail the check and give
// 0. "-" and ".5" pass it but still give 0, because the stream finds no integer. A number outside
// the range of int32_t comes out as the nearer limit: "3000000000" gives 2147483647.
int32_t ParseIntegerString(const std::string& text) {
  if (text.empty()) return 0;
  bool seen_point = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') continue;
    if (c == '.' && !seen_point) {
      seen_point = true;
      continue;
    }
    if (c == '-' && i == 0) continue;
    return 0;
  }
  std::istringstream stream(text);
  int32_t value = 0;
  stream >> value;
  return value;
}

std::string IndentityItemAvatarString(const IndentityItemConfig& item) {
  // "1" and "1.0" both select the avatar in user_info; an empty or malformed user_type parses to 0
  // and so leads to corp_icon.
  if (ParseIntegerString(item.user_type) == 1) return item.user_info.GetString("avatar");
  return item.corp_icon;
}

zyui::ZYValue<std::string> IndentityItemNetworkAvatarString(
    const zyui::ZYValue<IndentityItemConfig>& item) {
  // Makes the same choice through Map, so the result is a ZYValue derived from |item| rather than
  // a plain string.
  return item.Map([](const IndentityItemConfig& c) { return IndentityItemAvatarString(c); });
}

}  // namespace join_meeting
