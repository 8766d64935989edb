#pragma once

#include <functional>
#include <string>

#include "base/variant/variant.h"
#include "framework/view_model.h"

namespace orvane_common::utils::join {

// Checks the limits of a found meeting (members, edition) before the page joins it. True
// when a limit alert took the join over: the page stops there. |callback| runs when that
// alert lets the join go on (may be empty).
bool PreCheckMeetingItemLimitBeforeJoin(const base::variant::Variant& meeting_item,
                                        framework::ViewModel* view_model,
                                        std::function<void()> callback);

// Host side: whether the pre-check's limit alert takes the next joins over (false until set).
void SetMeetingItemLimitClaimsJoin(bool claims);
// Host side: how many times the pre-check was asked.
int PreCheckMeetingItemLimitCount();

// The answer of the data-oversea alert: (agreed, result, url, sync_done). Result 2 agrees and
// goes on, 4 asks to open |url| (the policy), 3 declines; |sync_done| says whether the
// answer reached the server.
using PrivacyDataOverseaCallback = std::function<void(bool, int, std::string, bool)>;
inline constexpr int kPrivacyResultAgree = 2;
inline constexpr int kPrivacyResultDecline = 3;
inline constexpr int kPrivacyResultOpenPolicy = 4;

// Asks, with an alert of |view_model|, whether the meeting's data may cross borders; the
// positive button agrees, the neutral one opens the policy, any other answer declines.
// |callback| runs once, with the button's answer. |verify_answer| is the host's answer to
// the security-verification query (its "meeting_item" names the meeting).
void ShowPrivacyDataOverseaAlert(const base::variant::Variant& verify_answer,
                                 framework::UIViewModel* view_model,
                                 PrivacyDataOverseaCallback callback);

// Host side: whether answers reach the server (true until set) and the policy's address.
void SetPrivacyAnswerSyncDone(bool done);
void SetPrivacyPolicyUrl(const std::string& url);

// Texts of the library's own table shown by the alert.
inline constexpr uint32_t kTextPrivacyTitle = 0x6A4E1D01;
inline constexpr uint32_t kTextPrivacyContent = 0x6A4E1D02;
inline constexpr uint32_t kTextPrivacyAgree = 0x6A4E1D03;
inline constexpr uint32_t kTextPrivacyDecline = 0x6A4E1D04;
inline constexpr uint32_t kTextPrivacyPolicy = 0x6A4E1D05;

}  // namespace orvane_common::utils::join
