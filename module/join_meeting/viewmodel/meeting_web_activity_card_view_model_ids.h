#pragma once

#include <cstdint>

// What the web activity card's view and view model say to each other: the card state
// property with its record keys, and the action ids its buttons carry.
namespace join_meeting::web_activity_card {

// The whole card, one map (keys below), rebuilt on every new set of page parameters.
inline constexpr int32_t kPropCardState = 258942;

// Actions.
inline constexpr int32_t kActionSwitchAccount = 159994;
inline constexpr int32_t kActionLogin = 364334;
inline constexpr int32_t kActionClose = 415719;
inline constexpr int32_t kActionSwitchIdentity = 457300;
inline constexpr int32_t kActionUseCurrentAccount = 498098;

// Keys of the card state.
inline constexpr const char kKeyAvatarUrl[] =
    "MeetingWebActivityCardCardStateFields_kStringBasicInfoAvatarUrl";
inline constexpr const char kKeyDisplayName[] =
    "MeetingWebActivityCardCardStateFields_kStringBasicInfoDispalyName";
inline constexpr const char kKeyLoginChannel[] =
    "MeetingWebActivityCardCardStateFields_kStringBasicInfoLoginChannel";
inline constexpr const char kKeyAccountPrefix[] =
    "MeetingWebActivityCardCardStateFields_kStringBasicInfoAccountPrefix";
inline constexpr const char kKeyProduct[] =
    "MeetingWebActivityCardCardStateFields_kStringBasicInfoProduct";
inline constexpr const char kKeyTitle[] = "MeetingWebActivityCardCardStateFields_kStringBasicInfoTitle";
inline constexpr const char kKeyContent[] =
    "MeetingWebActivityCardCardStateFields_kStringBasicInfoContent";
// An array of button maps, in display order.
inline constexpr const char kKeyButtons[] = "buttons";

// Keys of a button map.
inline constexpr const char kKeyButtonTitle[] =
    "MeetingWebActivityCardCardStateFields_kStringButtonTitle";
inline constexpr const char kKeyButtonTitleColor[] =
    "MeetingWebActivityCardCardStateFields_kStringButtonTitleColor";
inline constexpr const char kKeyButtonBorderColor[] =
    "MeetingWebActivityCardCardStateFields_kStringButtonBorderColor";
inline constexpr const char kKeyButtonBackgroundColor[] =
    "MeetingWebActivityCardCardStateFields_kStringButtonBackgroudColor";
inline constexpr const char kKeyButtonEnable[] =
    "MeetingWebActivityCardCardStateFields_kBooleanButtonEnable";
// The action id the button sends; absent on a button without an action.
inline constexpr const char kKeyButtonAction[] =
    "MeetingWebActivityCardCardStateFields_kIntegerButtonAction";

}  // namespace join_meeting::web_activity_card
