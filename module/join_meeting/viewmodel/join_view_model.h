#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/threading/future.h"
#include "base/variant/variant.h"
#include "framework/model.h"
#include "framework/subscriptions.h"
#include "framework/view_model.h"
#include "orvane/join_limit_alert_manager.h"
#include "orvane/view_model_bases.h"
#include "viewmodel/join_meeting_pages.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

// The join page: meeting code, nickname, password, device defaults, the lookup of the
// meeting by its code, the meeting-code history and the join itself.
class JoinViewModel : public orvane::AuthorizeViewModelT<framework::StatefulViewModel>,
                      public orvane::IShowJoinLimitAlertManangerDelegate,
                      public orvane::IShowCalyxMeetingJoinLimitAlertManagerDelegate {
 public:
  using Variant = base::variant::Variant;

  JoinViewModel();
  ~JoinViewModel() override;

  void OnViewAttached(const Variant* params) override;
  void OnViewDetached() override;
  void OnNewParams(const Variant* params) override;
  void HandleAction(int32_t action, const Variant* param) override;
  void OnAuthorizeStateUpdate(const Variant* params) override;

  // Every state change of the page goes through here: states 2 and 4 also toast their
  // "error_msg" unless "no_show_toast" is set.
  void SetStatefulData(int32_t state, const Variant* data);
  void SetStatefulData(join_page::PageState state, const Variant* data) {
    SetStatefulData(join_page::StateNumber(state), data);
  }
  // The page back at idle, with an empty state map.
  void BackToIdle();
  // Disposes |alert_id|; the page forgets its switch-account alert when it is that one.
  void DisposeAlert(int64_t alert_id);

  // Join-limit alert manager's way back into the page.
  bool RunPendingJoinCallback() override;
  void OnJoinLimitAlertDismissed() override;
  bool DissolveCurrentMeetingAndRejoin(uint64_t meeting_id) override;
  void CancelDissolveCurrentMeetingAndQuit() override;
  void RouterToGuideView() override;
  void ShowJoinLimitToast(const std::string& text) override;
  std::string GetJoinPageUri() override;
  std::shared_ptr<framework::Context> GetViewContext() override;

  static constexpr int32_t kJoinWithPasswordThresholdMs = 300;
  static constexpr int32_t kToastDurationMs = 2000;
  static constexpr int32_t kNicknameMaxLength = 35;

 protected:
  // One join step for the join-limit alert manager to run later; replaces an earlier one.
  void StorePendingJoinCallback(std::function<bool()> callback);

  // What the page recorded of the last lookup, for derived pages and tests.
  const Variant& join_params() const { return *join_params_; }
  // For the steps that add their own keys to the join parameters (the join-mode choice).
  Variant& mutable_join_params() { return *join_params_; }
  const Variant* cached_query_meeting_response() const {
    return cached_query_meeting_response_.get();
  }
  const std::string& querying_code() const { return querying_code_; }
  const std::string& response_meeting_code() const { return response_meeting_code_; }
  const std::shared_ptr<orvane::ShowJoinLimitAlertManager>& join_limit_alert_manager() const {
    return join_limit_alert_manager_;
  }
  orvane::ShowCalyxMeetingJoinLimitAlertManager& calyx_join_limit_alert_manager() {
    return calyx_join_limit_alert_manager_;
  }
  const Variant& button_states() const { return button_states_; }
  const Variant& join_param_for_secondary_verify() const {
    return join_param_for_secondary_verify_;
  }
  const Variant& join_password_dialog_ui() const { return join_password_dialog_ui_; }
  bool is_join_request() const { return is_join_request_; }
  // A join of this page is under way: sent to the host and not answered, or the page is
  // joining. A press or a join-with-password is refused meanwhile.
  bool IsJoinOutstanding() const;

  // Steps of the join road that later result handling calls.
  // The re-join once the user answered the certified-nickname alert.
  void JoinMeetingAfterConfirmCertifyNickname(bool confirmed);
  // Marks page parameters about to be pushed with the router-switch flag ("from_native").
  void UpdateFromNativeParam(Variant& params) const;
  // The page's meaning of "not_connect_local_audio_device" for a payload of |join_from|.
  static bool UpdateNotConnectLocalAudioDeviceParam(bool value, int32_t join_from);
  // Stores the nickname of a join (and the switch, when saving is enabled) for the next visit.
  void UpdateCustomNicknameData(const Variant* params);
  // The stored custom nickname, else the signed-in account's nickname.
  std::string DoGetCustomNickname();

 private:
  // Life cycle.
  framework::SubscriberId subscriber() const { return this; }
  // Subscribes and records it; the undo of both goes into subscriptions_. A null model
  // is skipped; PrioritySubscribe is false when |model| takes no priorities.
  void Subscribe(const std::shared_ptr<framework::Model>& model, int32_t event,
                 framework::EventHandler handler, const base::Location& location);
  bool PrioritySubscribe(const std::shared_ptr<framework::Model>& model, int32_t event,
                         int32_t priority, framework::PriorityEventHandler handler);
  void PublishInitialData();
  // True for a map payload; otherwise logs |refusal| at level 1. A handler that reads keys
  // must not act on the defaults that a payload of another kind reads as.
  static bool IsMapPayload(const Variant* payload, const char* refusal);
  template <class Handler>
  framework::EventHandler Bind(Handler handler);
  template <class Handler>
  framework::PriorityEventHandler BindPriority(Handler handler);
  // A toast of |text| for kToastDurationMs, without icon or button.
  void ShowPlainToast(const std::string& text);
  // |body|(page, args...) when it runs while the page is still alive; nothing otherwise.
  template <class Body>
  auto Guarded(Body body) {
    return [weak = WeakSelf<JoinViewModel>(), body = std::move(body)](auto&&... args) {
      if (auto self = weak.lock()) body(*self, std::forward<decltype(args)>(args)...);
    };
  }
  void UpdateBeautySupported();
  void UpdateCustomNicknameSwitchData();
  bool IsAuthenticated() const;

  // Meeting lookup by code.
  void HandleQueryMeetingItemByCode(const Variant* code);
  void OnEventQueryMeetingItemByCodeComplete(const Variant* params);
  void HandleQueryMeetingItemResult(const Variant* response);
  void SaveForRequeryIfNeeded(const Variant* response);
  void RequeryIfNeeded();
  void InitHistoryMeetingCode();
  void HandleQueryBriefMeetingItemByCode(const Variant* code);
  void OnEventQueryBriefMeetingItemByCodeComplete(const Variant* params);

  // Meeting-code history, clipboard and code length.
  void GenerateHistoryMeetingUiData();
  void HandleShowHistoryRecordMeeting(const Variant* param);
  void HandleSelectHistoryMeetingCode(const Variant* param);
  void HandleHistoryEmptyAreaClick(const Variant* param);
  void HandleClearHistoryRecordMeeting(const Variant* param);
  void HandleClearCurrentMeetingCode(const Variant* param);
  void HandleClipBoardContent(const Variant* param);
  void OnEventApplicationMeetingCodeLengthChanged(const Variant* params);
  void SetHistoryListHidden(bool hidden);

  // The join road.
  void HandleJoinMeeting(const Variant* param);
  void JoinMeetingWithLogin(const Variant* param);
  bool PreCheckJoinWithLogin(const Variant* param);
  void ClearPerAttemptJoinParams();
  void SetJoinMeetingBeginByClick();
  void HandleCancelJoinMeeting(const Variant* param);
  void ShowSelectJoinModeIfNeed(const Variant* param);
  // Opens the select-join-mode page; its future completes with the page's pop result.
  base::threading::Future<Variant> ShowSelectJoinMode(const Variant* info);
  void ContinueJoin(const Variant* param);
  void ReportJoinParams(const Variant* param);
  void InternalJoin(Variant& join_params);
  bool CheckNicknameForJoin(const std::string& nickname);
  bool CheckInMeetingStateAndJoinMeeting(const Variant& params);
  bool CheckInMeetingStateAndShowPasswordDialog(const Variant& meeting_item);
  void JoinMeeting(Variant params);
  // The host took a join of this page: it may route and re-join once for it.
  void MarkJoinIssued();

  // Join parameters.
  void PrepareJoinParams(const Variant& payload);
  void UpdateButtonStates(const Variant* source);
  bool PropBool(int32_t prop_id) const;

  // The meeting-password dialog.
  void ShowPasswordDialog(bool is_password_error, bool loading, bool enable_confirm);
  void DismissPasswordDialog();
  // Closes the dialog and resets its flags; the texts stay as they are.
  void HidePasswordDialog();
  void SetPasswordDialogTexts();
  void PublishPasswordDialog();
  void RestorePasswordDialogAfterStop();
  void HandleOnPasswordTextChanged(const Variant* param);
  void HandleOnPwdDialogNegativeClick(const Variant* param);
  void HandleOnAutoRememberPasswordChanged(const Variant* param);
  void OnJoinCompleteShowPasswordErrorDialog(Variant& result);
  bool IsSignedInUser() const;

  // Checks before joining.
  void DoHandlePrerequisiteChecked(const Variant* response);
  void OnShowSecurityVerifyAlertResultComplete(Variant payload, int32_t result,
                                               const std::string& url, bool sync_done);
  void ShowVirtualBgPreview(const Variant* response);

  // Join results.
  // The payload's "result": 0 when missing, kResultMalformed when not an int32.
  static int32_t ResultOf(const Variant& payload);
  void OnJoinCompleteWhenFail(Variant& payload, int32_t result, bool issued);
  void OnJoinCompleteWhenCommonFail(Variant& payload, bool reset);
  void OnJoinCompleteWithReset();
  void OnJoinCompleteWithSelectJoinMode(const Variant& payload);
  void DoShowSelectJoinMode(const Variant& choice);

  // Join failure alerts.
  void OnJoinCompleteShowAlert();
  void OnJoinCompleteWithMeetingLocked(bool issued);
  void OnJoinCompleteWithNotEnrolled(const Variant& payload);
  void OnJoinCompleteWithMeetingViolation(const Variant& payload);
  void OnJoinCompleteWithRiskyAccount(const Variant& payload);
  void OnJoinCompleteWithExperienceEnd(int32_t result);
  void OnJoinCompleteWithFailCommonTips(const Variant& payload);
  void OnJoinCompleteWithNeedPurchaseTips(const Variant& payload);
  void OnJoinCompleteWithConfirmCertifyNickname();
  Variant CreatorData() const;

  // Waiting-room, invited-only and switch-account alerts.
  void ShowInvitedMemberOnlyJoinWaitingRoomAndSwitchAccountAlert(const Variant* data);
  void ShowJoinWaitingRoomAndSwitchAccountAlert(const Variant& payload);
  void ShowSwitchAccountAlert(const Variant& payload);
  void SwitchAccountBtnClick(const Variant& payload);
  void ContinueWithCachedQueryResponse();
  bool IsSwitchAccountAlertOpen();

  // Routing after a join.
  void OpenWarmupMediaPage(Variant page);
  void NotifyWarmupPageShown();

  // Join results, alerts, routing and preferences.
  std::string HandleErrorCode(int32_t code);
  void HandleGoInMeeting(const Variant* param);
  void HandleOpenBeautySettings(const Variant* param);
  void HandleBeautyCheckChanged(const Variant* param);
  void HandleDeviceStateChanged(const Variant* param);
  void HandleReportSchemeFromWhere(const Variant* param);
  void HandleQueryCustomNickname(const Variant* param);
  void HandleOpenAudioDetect(const Variant* param);
  bool IsBeautyModeZero();
  void RejoinAfterSecondaryVerifyIfNeed();
  void OnEventJoinMeetingComplete(const Variant* params);
  void OnEventMeetingLeft(const Variant* params);
  void OnEventRouterToInMeeting(const Variant* params);
  void OnEventDissolveComplete(const Variant* params);
  void OnEventSelfMoveToWarmupMedia(const Variant* params);
  void OnEventShowSelectJoinMode(const Variant* params);
  void OnPriorityEventJoinMeetingSecondaryVerify(Variant* params, bool& handled);
  void OnPriorityEventJoinMeetingSecondaryVerifyComplete(Variant* params, bool& handled);
  void OnPriorityEventCorpRealNameVerifyNotify(Variant* params, bool& handled);
  void OnEventIgnoreRealNameVerify(const Variant* params);
  void OnEventCheckMeetingEnterpriseOnly(const Variant* params);
  void OnEventCheckMeetingInvitedMemberOnly(const Variant* params);
  void OnEventCheckGuestIdentityResult(Variant* params, bool& handled);
  void GuestPreJoin(Variant* params);
  void GuestJoinMeeting(Variant* params);
  bool ShouldHandlePriorityEventCorpRealNameVerifyNotify(const Variant* params) const;
  void OnEventRemoteConfigUpdate(const Variant* params);
  void OnEventVideoBeautyStateUpdate(const Variant* params);
  void OnEventBeautyTemplateUpdate(const Variant* params);
  void OnEventOnQuerySecurityVerifyAlertResComplete(const Variant* params);

  std::unique_ptr<Variant> join_params_;
  Variant join_password_dialog_ui_;
  bool history_list_hidden_ = true;
  bool brief_query_from_history_ = false;
  bool is_join_request_ = false;
  // The issued join has routed to its meeting already.
  bool join_routed_ = false;
  // The issued join went on in the warm-up page, which owns it from then on.
  bool join_handed_to_warmup_ = false;
  // The parameters the join under way was sent with, for the leave-reason re-join; empty
  // when that join may not be re-joined (another road issued it, or it re-joined already).
  std::optional<Variant> rejoin_params_;
  bool rejoin_used_ = false;
  // The lookup under way has been answered; a second delivery is not taken again.
  bool query_answered_ = false;
  bool need_requery_ = false;
  bool join_begin_by_click_ = false;
  bool use_button_states_from_virtual_preview_ = false;
  bool router_switch_enabled_ = false;
  std::string brief_query_code_;
  std::string querying_code_;
  std::string response_meeting_code_;
  std::string requery_code_;
  std::string creator_uid_;
  std::string creator_appid_;
  uint64_t dissolve_meeting_id_ = 0;
  bool beauty_default_applied_ = false;
  uint32_t join_from_ = kDefaultJoinFrom;
  Variant button_states_;
  static constexpr int64_t kNoSwitchAccountAlert = -1;
  int64_t switch_account_alert_id_ = kNoSwitchAccountAlert;
  std::function<bool()> pending_join_callback_;
  std::shared_ptr<orvane::ShowJoinLimitAlertManager> join_limit_alert_manager_;
  bool camera_on_default_ = false;
  bool had_selected_join_mode_ = false;
  bool calyx_sso_ = false;
  int32_t media_set_type_ = 0;
  orvane::ShowCalyxMeetingJoinLimitAlertManager calyx_join_limit_alert_manager_;
  uint64_t query_call_id_ = 0;
  Variant join_param_for_secondary_verify_;
  std::unique_ptr<Variant> cached_query_meeting_response_;

  // Declared last, so destroyed first: no host event reaches a page being torn down.
  framework::Subscriptions subscriptions_{subscriber()};

  static constexpr uint32_t kDefaultJoinFrom = 4;
};

}  // namespace join_meeting
