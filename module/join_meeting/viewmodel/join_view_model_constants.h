#pragma once

#include <cstdint>

// Numbers several parts of the join page share.
namespace join_meeting::join_page {

// Host texts of the page's alerts.
inline constexpr uint32_t kTextConfirm = 0xFBB7BF59;
inline constexpr uint32_t kTextCancel = 0x833B933A;
inline constexpr uint32_t kTextLockedTitle = 0x7205D07B;
inline constexpr uint32_t kAssetTextLockedContent = 0x8E754A8F;
inline constexpr uint32_t kTextLockedButton = 0xB71647D3;
inline constexpr int32_t kAlertTypeWarning = 2;

// A lookup or join refused because the nickname is missing.
inline constexpr int32_t kResultNicknameMissing = 7;
// "join_from" of the re-join after the user confirmed the certified nickname.
inline constexpr int32_t kJoinFromCertificationConfirm = 104;

}  // namespace join_meeting::join_page
