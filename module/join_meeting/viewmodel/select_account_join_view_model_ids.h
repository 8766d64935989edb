#pragma once

#include <cstdint>

// What the select-account page and its view model say to each other.
namespace join_meeting::select_account_page {

// Properties.
inline constexpr int32_t kPropWindowTitle = 705890935;   // string
inline constexpr int32_t kPropIdentityList = 712369326;  // map {"corp_detail": [...], ...}
inline constexpr int32_t kPropIsLoading = 237296638;     // bool

// Actions.
inline constexpr int32_t kActionClickItem = 0x2EEA1696;  // the item map of a row's button
inline constexpr int32_t kActionClose = 0x07A39760;      // optional map: the pop result

// Keys of the identity list.
inline constexpr char kKeyCorpDetail[] = "corp_detail";
inline constexpr char kKeyAuthCode[] = "auth_code";
inline constexpr char kKeyIsLoading[] = "is_loading";
inline constexpr char kKeyNeedDivider[] = "need_divider";

// The in-meeting page and where its push says it came from.
inline constexpr char kInMeetingPageUri[] = "orvane://page/inmeeting";
inline constexpr int32_t kJoinFromSelectAccount = 1023;
// The second pop's result after an item click.
inline constexpr char kPstnSwitchAccountPageUri[] = "orvane://page/join_meeting/pstn_switch_account";
inline constexpr char kSwitchAccountScene[] = "switch_account_scene_list_item_click";

// Usage reports.
inline constexpr char kReportClose[] = "e#pstn_move_to_meeting#switch_account_close#click";
inline constexpr char kReportExposure[] = "e#pstn_move_to_meeting#switch_account#exposure";
inline constexpr char kReportJoinClick[] = "e#pstn_move_to_meeting#join#click";

// The page's declarative resources: texts.
inline constexpr uint32_t kStringCurrentAccountLabel = 0x84020000;
inline constexpr uint32_t kStringLoading = 0x84020001;
inline constexpr uint32_t kStringOtherAccountButton = 0x84020002;
inline constexpr uint32_t kStringCurrentAccountButton = 0x84020003;
inline constexpr uint32_t kStringHeader = 0x84020004;
// Images.
inline constexpr uint32_t kImageUnregisteredAvatar = 0x84010000;
inline constexpr uint32_t kImageCorpTagBase = 0x84010006;
inline constexpr uint32_t kImageTagDot = 0x84010011;
inline constexpr uint32_t kImageAvatarFrame = 0x84010013;
inline constexpr uint32_t kImageLoadingIndicator = 0x80010035;

// Semantic tags of the page's views, and its one transition.
inline constexpr char kTagIdentityClickAction[] = "identity_click_action";
inline constexpr char kTagCurrentJoinAccount[] = "current_join_account";
inline constexpr char kTagOtherJoinAccount[] = "other_join_account";
inline constexpr char kTagExpiredIdentityLabel[] = "expired_identity_label";
inline constexpr char kTransitionLoadingIndicator[] = "switch_account_list_loading_indicator";

}  // namespace join_meeting::select_account_page
