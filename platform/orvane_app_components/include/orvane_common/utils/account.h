#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/view_model.h"

namespace orvane_common::utils::account {

// Whether a custom nickname typed on the join page is saved on this device.
bool IsCustomNicknameLocallySavedEnable();

// Host side (off until set).
void SetCustomNicknameLocallySavedEnable(bool enable);
// Keeps |params|' "nickname" as this device's custom nickname when saving is enabled and
// |params|' "custom_nickname_switch" is true; forgets it when the switch is off and
// |update_switch| is true. |params| need not be a map.
void UpdateLocalCustomNicknameIfNeed(const base::variant::Variant& params, bool update_switch);
// Host side: the saved custom nickname, empty when none.
const std::string& LocalCustomNickname();
void ClearLocalCustomNickname();

// The alert for an account the server holds risky: the host's text, a button that goes to
// the account's verification page. |callback| gets (button code, address): the address
// only with the positive button.
bool ShowRiskyAccountAlert(const char* text, size_t length, framework::UIViewModel* view_model,
                           std::function<void(int, std::string)> callback);
// Host side: the verification page's address the alert hands back.
void SetRiskyAccountUrl(const std::string& url);
inline constexpr uint32_t kTextRiskyTitle = 0x6A4E1F01;
inline constexpr uint32_t kTextRiskyVerify = 0x6A4E1F02;
inline constexpr uint32_t kTextRiskyCancel = 0x6A4E1F03;

// The host's real-name alert for a join that needs the corporate real-name check.
void ShowRealNameAlert(framework::UIViewModel* view_model, const base::variant::Variant& notice,
                       std::shared_ptr<framework::Context> context, std::function<void()> callback);
// Opens the host's risk-verification page for |payload|.
void OnAccountRiskVerify(const base::variant::Variant& payload,
                         std::shared_ptr<framework::Context> context, bool from_join);
// Host side: what was shown, oldest first.
const std::vector<base::variant::Variant>& ShownRealNameAlerts();
const std::vector<base::variant::Variant>& OpenedRiskVerifications();
void ClearAccountPageRecords();

// Whether the client is signed in as a guest (false until the host sets it).
bool IsGuest();
// Host side.
void SetGuest(bool guest);

}  // namespace orvane_common::utils::account
