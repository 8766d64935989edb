#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/variant/variant.h"
#include "framework/context.h"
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

// The answer of the common join-failure alert: (closed by a button, button code, link,
// open the link inside the client).
using CommonJoinFailedCallback = std::function<void(bool, int, std::string, bool)>;
// The alert for a join the server refused with its own text. Its positive button hands
// back the alert's link (host side: SetCommonJoinFailedLink). |extra| names the meeting's
// creator; |options| may set "show_close_button".
void ShowCommonJoinFailedAlert(const char* text, size_t length,
                               const base::variant::Variant& extra,
                               framework::UIViewModel* view_model,
                               CommonJoinFailedCallback callback,
                               const base::variant::Variant& options);
void SetCommonJoinFailedLink(const std::string& url, bool open_inside);

// Asks whether to join with the certified nickname; |callback| gets the choice once.
void JoinMeetingFailConfirmCertifyNickname(framework::UIViewModel* view_model,
                                           std::function<void(bool)> callback);

// The properties of a join alert's exposure report for {"creator_uid", "creator_appid"}.
std::map<std::string, std::string> GetJoinAlertReportParam(const base::variant::Variant& creator);

// The dialog for a meeting only invited members may join, drawn and answered by the
// library; |on_confirm| and |on_cancel| may be empty.
bool OnEventShowInvitedMemberOnlyDialog(const base::variant::Variant& data,
                                        framework::UIViewModel* view_model,
                                        std::shared_ptr<framework::Context> context,
                                        std::function<void()> on_confirm,
                                        std::function<void()> on_cancel);
// Switches to the invited account and joins the meeting with it.
bool HandleSwitchAccountWhenShowInvitedMemberOnlyDialog(const std::string& meeting_code,
                                                        const std::string& corp_id,
                                                        const std::string& account_corp_id,
                                                        const std::string& app_uid);
// Host side: the switches asked for, each {"meeting_code", "corp_id", "account_corp_id",
// "app_uid"}.
const std::vector<base::variant::Variant>& InvitedAccountSwitches();
void ClearInvitedAccountSwitches();
// Hands the host the join to make once the account switch under way has completed:
// {"meeting_code", "meeting_id", "join_from", "account_corp_id"}.
void RegisterSwitchAccountAfterCallback(base::variant::Variant* params);
// Host side: every join registered so, oldest first, and who is told of each as it comes.
const std::vector<base::variant::Variant>& SwitchAccountAfterCallbacks();
void ClearSwitchAccountAfterCallbacks();
void SetSwitchAccountAfterCallbackObserver(std::function<void(const base::variant::Variant&)> observer);

inline constexpr uint32_t kTextInvitedOnly = 0x6A4E1D30;
inline constexpr uint32_t kTextInvitedOnlyOk = 0x6A4E1D31;

// Joins the meeting of |meeting_item| again, the way the client rejoins after it was put
// out of a meeting; |context| is the page that asks.
void JoinMeetingFromKickOutAlert(const base::variant::Variant& meeting_item,
                                 std::shared_ptr<framework::Context> context);
// Host side: what carries the join out (none: the join is only recorded), and the
// meeting items asked for, oldest first.
void SetKickOutJoinHandler(std::function<void(const base::variant::Variant&)> handler);
const std::vector<base::variant::Variant>& KickOutJoins();
void ClearKickOutJoins();

inline constexpr uint32_t kTextJoinFailedTitle = 0x6A4E1D10;
inline constexpr uint32_t kTextJoinFailedMore = 0x6A4E1D11;
inline constexpr uint32_t kTextJoinFailedClose = 0x6A4E1D12;
inline constexpr uint32_t kTextCertifyTitle = 0x6A4E1D20;
inline constexpr uint32_t kTextCertifyContent = 0x6A4E1D21;
inline constexpr uint32_t kTextCertifyYes = 0x6A4E1D22;
inline constexpr uint32_t kTextCertifyNo = 0x6A4E1D23;

// Whether an interrupted meeting is held on the disaster-recovery page (then the page's
// own kick-out check is switched around it). Off until the host sets it.
bool IsDisasterRecoveryDialogEnabled();
// Host side.
void SetDisasterRecoveryDialogEnabled(bool enabled);

}  // namespace orvane_common::utils::join
