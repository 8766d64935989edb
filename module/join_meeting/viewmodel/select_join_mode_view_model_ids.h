#pragma once

#include <cstdint>

// What the select-join-mode view and its view model say to each other: action ids, the
// properties, the keys of the UI data and of its action items, and the join modes.
namespace join_meeting::select_join_mode {

// Actions. Select carries the option's index (an int32 Variant); close carries nothing.
inline constexpr int32_t kActionSelect = 375622;
inline constexpr int32_t kActionClose = 769001;

// Properties.
inline constexpr int32_t kPropUiData = 1049142;
// Bound by the view; nothing publishes it.
inline constexpr int32_t kPropUnused310137 = 310137;

// Keys of the UI data map.
inline constexpr const char kUiTitle[] = "SelectJoinModeUiDataFields_kStringTitle";
inline constexpr const char kUiCancelTitle[] = "SelectJoinModeUiDataFields_kStringCancelActionTitle";
inline constexpr const char kUiActions[] = "SelectJoinModeUiDataFields_kPtrActions";

// Keys of one action item.
inline constexpr const char kItemTitleTag[] = "title_tag";
inline constexpr const char kItemTagIconScenePath[] = "tag_icon_scene_path";
inline constexpr const char kItemType[] = "type";
inline constexpr const char kItemDisable[] = "disable";
inline constexpr const char kItemTitle[] = "title";
inline constexpr const char kItemDesc[] = "desc";

// The options, by their index in the option list.
enum class JoinOption : int32_t {
  kJoinBeside = 0,        // this device joins in addition to the other one
  kMoveToThisDevice = 1,  // the meeting moves to this device
};

// "join_meeting_type" of the page's result.
inline constexpr int32_t kJoinMeetingTypeMove = 1;
inline constexpr int32_t kJoinMeetingTypeBeside = 2;

}  // namespace join_meeting::select_join_mode
