#pragma once

#include <string>

#include "base/variant/variant.h"
#include "zyui/zy_view.h"

namespace join_meeting {

// Item builder of the identity list: an identity is its "account_corp_id" and "corp_id";
// a kept identity counts as changed only when one of the keys its row depends on changed.
class SwitchAccountLazyItemBuilder : public zyui::LazyItemBuilder,
                                     public zyui::Algorithms::ZYDiffCallback {
 public:
  SwitchAccountLazyItemBuilder() { SetDiffCallback(this); }
  ~SwitchAccountLazyItemBuilder() override = default;

  std::string ItemId(const base::variant::Variant& item) override;
  bool IsSameContent(const base::variant::Variant& old_item,
                     const base::variant::Variant& new_item) override;
};

}  // namespace join_meeting
