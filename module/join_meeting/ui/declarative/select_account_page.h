/*
 * Declares the building blocks of the select-account page, from the registered entry down to the
 * parts of a row, as free functions that emit UI when called instead of returning widgets. Records
 * and sizes travel down to the row parts as ZYValue observables, and clicks come back through
 * IdentityClickCallback.
 */
#pragma once

#include <functional>
#include <string>

#include "base/variant/variant.h"
#include "ui/declarative/indentity_item_config.h"
#include "zyui/ext/zy_module_runtime.h"
#include "zyui/zy_stateful.h"
#include "zyui/zy_view.h"

namespace join_meeting {

// The key under which the page is registered; whoever opens the page has to use this exact text.
inline constexpr const char kSelectJoinAccountPageUri[] =
    "orvane://page/premeeting/select_join_account";

// Sizes and colours of the identity list.
struct ZYLoginAccountUIParams {
  zyui::ZYValue<zyui::Color> first_color;
  zyui::ZYValue<zyui::Color> second_color;
  zyui::ZYValue<double> first_dimension;
  // Height of a row without its gap: 58 and a gap of 8 make list items of 66.
  zyui::ZYValue<double> row_height;
  // Empty strip below each row, the last one included.
  zyui::ZYValue<double> row_gap;
  // Applied inside the row, so it does not add to the item's height.
  zyui::ZYValue<double> row_padding;
  zyui::ZYValue<bool> flag;
};

using IdentityClickCallback = std::function<void(const base::variant::Variant*)>;
using IdentityRecord = zyui::ZYValue<IndentityItemConfig>;

// Builds the declarative select-account page when its page opens.
void ZYJoinMeetingSwitchAccount(const zyui::ext::EntryContext& context);
// Needs an enclosing ZYStateful, whose view model it fetches.
void ZYSwitchAccount();
// The header may be empty; the list then starts below a small spacer.
void ZYSwitchAccountWithParam(const zyui::ZYViewModel& view_model,
                              const zyui::ZYValue<base::variant::Variant>& list,
                              const std::function<void()>& header,
                              const ZYLoginAccountUIParams& params,
                              const zyui::ZYValue<bool>& loading);
// The content is built only while loading is false.
void Window(const zyui::ZYValue<bool>& loading, std::function<void()>&& content,
            const zyui::ZYValue<bool>& flag);
void Loading(const zyui::ZYValue<bool>& flag);
void AccountPanelView(const std::function<void()>& content, const zyui::ZYValue<bool>& flag);
void SelectJoinArrowSwitchAccountRowView(const zyui::ZYViewModel& view_model);
void IndentityItemList(const zyui::ZYValue<base::variant::Variant>& list,
                       const IdentityClickCallback& click,
                       const zyui::ZYValue<double>& first_dimension,
                       const zyui::ZYValue<double>& row_height,
                       const zyui::ZYValue<double>& row_gap,
                       const zyui::ZYValue<double>& row_padding);
void IndentityItem(const IdentityRecord& record, const IdentityClickCallback& click,
                   const zyui::ZYValue<double>& first_dimension,
                   const zyui::ZYValue<double>& row_height, const zyui::ZYValue<double>& row_gap,
                   const zyui::ZYValue<double>& row_padding);
void IndentityItemAvatar(const IdentityRecord& record);
void CustomCorpIcon(const IdentityRecord& record);
void IndentityItemTitleSection(const IdentityRecord& record);
void ActiveAccountColumnView();
// The click callback may be empty; otherwise it gets a map that lives only for the call.
void IndentityItemCurrentAccountLogo(const IdentityRecord& record,
                                     const IdentityClickCallback& click);
void IndentityItemAccountDescription(const IdentityRecord& record);

// What a row shows, following its record.
zyui::ZYValue<bool> IsCurrentAccount(const IdentityRecord& record);
// The exact opposite of IsCurrentAccount, for missing and unexpected types too.
zyui::ZYValue<bool> IsOtherAccount(const IdentityRecord& record);
zyui::ZYValue<bool> NeedShowStatusDesc(const IdentityRecord& record);
zyui::ZYValue<bool> NeedShowAccountTypeTagDesc(const IdentityRecord& record);
zyui::ZYValue<double> GetItemOpacity(const IdentityRecord& record);
zyui::ZYValue<std::string> IndentityItemNickName(const IdentityRecord& record);
zyui::ZYValue<std::string> IndentityItemCorpTitle(const IdentityRecord& record);
zyui::ZYValue<std::string> IndentityItemStatusDesc(const IdentityRecord& record);
zyui::ZYValue<std::string> IndentityItemAccountTypeTagDesc(const IdentityRecord& record);

// The parameter map of a row's button click, from the row's stored item map.
base::variant::Variant IdentityClickParams(const base::variant::Variant& stored);

}  // namespace join_meeting
