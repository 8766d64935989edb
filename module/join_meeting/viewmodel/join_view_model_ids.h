#pragma once

#include <cstdint>
#include <optional>

// What the join page view and its view model say to each other: action ids the view
// sends, property ids the view model publishes and the stateful states it pushes.
namespace join_meeting::join_page {

// Actions.
inline constexpr int32_t kActionOpenBeautySettings = 0x02319BB6;
inline constexpr int32_t kActionClipBoardContent = 0x058AEADA;
inline constexpr int32_t kActionBeautyCheckChanged = 0x16042138;
inline constexpr int32_t kActionJoinMeeting = 0x1DDE0DE9;
inline constexpr int32_t kActionHistoryEmptyAreaClick = 0x21FFD0D8;
inline constexpr int32_t kActionNotifyJoinPageShown = 0x2823C5E1;
inline constexpr int32_t kActionClearCurrentMeetingCode = 0x2BB2C3E5;
inline constexpr int32_t kActionPasswordDialogNegativeClick = 0x319969F6;
inline constexpr int32_t kActionDeviceStateChanged = 0x36BC2DE4;
inline constexpr int32_t kActionShowHistoryRecordMeeting = 0x37BC4903;
inline constexpr int32_t kActionReportSchemeFromWhere = 0x3801FF44;
inline constexpr int32_t kActionQueryCustomNickname = 0x39EF13FF;
inline constexpr int32_t kActionCheckNetworkConnected = 0x3A715968;
inline constexpr int32_t kActionGoInMeeting = 0x3AD5CBB5;
inline constexpr int32_t kActionOpenAudioDetect = 0x3E1562F7;
inline constexpr int32_t kActionPasswordTextChanged = 0x3FD73BF7;
inline constexpr int32_t kActionAutoRememberPasswordChanged = 0x405AC26E;
inline constexpr int32_t kActionSelectHistoryMeetingCode = 0x425BAF31;
inline constexpr int32_t kActionJoinWithPassword = 0x430F8988;
inline constexpr int32_t kActionClearHistoryRecordMeeting = 0x44AA41DD;
inline constexpr int32_t kActionCancelJoinMeeting = 0x46627A75;

// The states the view model pushes with SetStatefulData, by their numbers.
enum class PageState : int32_t {
  kMeetingChecked = 1,
  kQueryFailed = 2,
  kJoined = 3,
  kJoinFailed = 4,
  kJoining = 5,
  kIdle = 6,
  kJoinCancelled = 8,
  kJoinedRoomType1 = 9,
  kInitialData = 10,
  kMembersOnly = 11,
  kToWarmup = 15,
};

constexpr int32_t StateNumber(PageState state) { return static_cast<int32_t>(state); }

// Every state, for PageStateOf.
inline constexpr PageState kPageStates[] = {
    PageState::kMeetingChecked, PageState::kQueryFailed,     PageState::kJoined,
    PageState::kJoinFailed,     PageState::kJoining,         PageState::kIdle,
    PageState::kJoinCancelled,  PageState::kJoinedRoomType1, PageState::kInitialData,
    PageState::kMembersOnly,    PageState::kToWarmup,
};

// The state numbered |number|; none for a number no state has.
constexpr std::optional<PageState> PageStateOf(int32_t number) {
  for (PageState state : kPageStates) {
    if (StateNumber(state) == number) return state;
  }
  return std::nullopt;
}

// Properties bound by the join page view.
inline constexpr int32_t kPropHistoryItems = 556833100;
inline constexpr int32_t kPropMeetingCodeField = 903558870;
inline constexpr int32_t kPropSelectAllCode = 103973882;
inline constexpr int32_t kPropHistoryButtonHidden = 770146342;
inline constexpr int32_t kPropMeetingCodeLengthMax = 113918026;
inline constexpr int32_t kPropNicknameMaxLength = 963601414;
inline constexpr int32_t kPropPasswordDialog = 71674779;
inline constexpr int32_t kPropTitle = 1111275694;
inline constexpr int32_t kPropHistoryLabelText = 234203798;
inline constexpr int32_t kPropBeautyOn = 309452227;
inline constexpr int32_t kPropBeautySupported = 903680733;
inline constexpr int32_t kPropAudioDetectVisible = 337564925;
inline constexpr int32_t kPropMicCheckText = 724247263;
inline constexpr int32_t kPropMicOnDefault = 326071594;
inline constexpr int32_t kPropCustomNicknameSwitch = 1213911605;
inline constexpr int32_t kPropShowNextText = 897927260;

// Properties published for other consumers.
inline constexpr int32_t kPropHistoryListHidden = 14407678;
inline constexpr int32_t kPropClipboardAnswer = 127268319;
inline constexpr int32_t kPropCameraOnDefault = 212100665;
inline constexpr int32_t kPropSpeakerOnDefault = 854711447;
inline constexpr int32_t kPropAlwaysTrue = 339350824;
inline constexpr int32_t kPropSharedText = 366614902;
inline constexpr int32_t kPropAssetText377819495 = 377819495;
inline constexpr int32_t kPropAssetText117562231 = 117562231;
inline constexpr int32_t kPropNotConnectAudioText = 557542533;
inline constexpr int32_t kPropPrivateSdkIcon = 460001;
inline constexpr int32_t kPropPasswordFilterParams = 157000347;
inline constexpr int32_t kPropAuthorizeState = 35462940;

}  // namespace join_meeting::join_page
