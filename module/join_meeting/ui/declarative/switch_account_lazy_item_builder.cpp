/*
 * Tells the lazy list which items stand for the same identity and whether a kept one has to be
 * redrawn: ItemId yields the key, and IsSameContent compares two item maps.
 */
#include "ui/declarative/switch_account_lazy_item_builder.h"

#include "base/log/log.h"

namespace join_meeting {

using base::variant::Variant;

// Joins both ids, so account_corp_id "12" and corp_id "34" give "12_34". Without a string
// account_corp_id it logs an error, if the level allows, and falls back to "34".
std::string SwitchAccountLazyItemBuilder::ItemId(const Variant& item) {
  const Variant* account_corp_id = item.Find("account_corp_id");
  if (account_corp_id && account_corp_id->IsString()) {
    return account_corp_id->StringRef() + "_" + item.GetString("corp_id");
  }
  if (base::log::GetLogLevel() >= base::log::kLevelError) {
    base::log::LogMessage(base::log::kLevelError, "zy_join_meeting_page_select_account_join",
                          __LINE__, "ItemId")
            .stream()
        << "shoud has account_corp_id";
  }
  return item.GetString("corp_id");
}

// An absent account_status_type reads as -1 and so differs from a stored 0.
bool SwitchAccountLazyItemBuilder::IsSameContent(const Variant& a, const Variant& b) {
  // The keys a row's look depends on; names and icons alone do not make a change.
  return a.GetString("corp_id") == b.GetString("corp_id") &&
         a.GetString("account_corp_id", "") == b.GetString("account_corp_id", "") &&
         a.GetBool("need_divider", false) == b.GetBool("need_divider", false) &&
         a.GetString("account_status_desc") == b.GetString("account_status_desc") &&
         a.GetInt32("account_status_type", -1) == b.GetInt32("account_status_type", -1) &&
         a.GetInt32("account_status", 0) == b.GetInt32("account_status", 0) &&
         a.GetInt32("pay_tag", 0) == b.GetInt32("pay_tag", 0) &&
         a.GetBool("is_logined", false) == b.GetBool("is_logined", false);
}

}  // namespace join_meeting
