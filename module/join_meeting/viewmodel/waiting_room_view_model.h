#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/variant/variant.h"
#include "framework/model.h"
#include "framework/subscriptions.h"
#include "framework/view_model.h"
#include "orvane/view_model_bases.h"
#include "util/time.h"

namespace join_meeting {

// The waiting room shown inside the meeting window until the host admits the user: the
// meeting's information, the device checks, chat, host key, promotion and leaving, and
// the meeting's events until the user is admitted, removed or leaves.
class WaitingRoomViewModel
    : public orvane::AuthorizeViewModelT<
          orvane::ContributesViewModelT<framework::StatefulViewModel, 0>> {
 public:
  using Variant = base::variant::Variant;

  WaitingRoomViewModel();
  ~WaitingRoomViewModel() override;

  void OnViewAttached(const Variant* params) override;
  void OnViewDetached() override;
  void HandleAction(int32_t action, const Variant* param) override;
  void OnAuthorizeStateUpdate(const Variant* params) override;
  void OnReconnectSuccess() override;
  void OnReconnectFailed() override;
  void OnReconnecting() override;
  void OnNetworkBreakup() override;

  int64_t GetViewContext() override;
  void SortContributesDataSource() override;

  void ShowLoading(bool show, const std::string& text);
  void ShowWaitingRoom(bool show);
  // The current meeting's id as decimal text; "0" when it cannot be read.
  std::string GetMeetingId();

  static constexpr int32_t kAuthorizeScene = 13;
  static constexpr int32_t kHostKeyThresholdMs = 300;
  static constexpr uint64_t kHostKeyDebounceMs = 2000;
  static constexpr int32_t kToastDurationMs = 2000;

 protected:
  // Records (the builders publish a whole new record each time).
  void UpdateUiData();
  void UpdateHostStatus(const Variant* status);
  void UpdateAudioVideoStatus();
  void UpdateWaitingWording(const Variant* message);
  void UpdateMeetingContents(const Variant& info);
  void QueryHostKeyState();
  void UpdateHostKeyUi(bool enable);
  void SetPropNicknameInfo(bool from_setting_update);
  void UpdatePromotionTips();
  void HidePromotionTips();
  bool ReadUserSettingBool(const std::string& key, bool def_value);

  // Actions.
  void HandleActionWaitingNicknameModify(const Variant* param);
  void HandleActionPromotionClick(const Variant* param);
  void HandleActionLeaveMeeting(const Variant* param);
  void HandleActionCheckOpenMic(const Variant* param);
  void HandleHostKeyClick(const Variant* param);
  void HandleActionCheckSpeakerOn(const Variant* param);
  void HandleActionTestAudioAndMic(const Variant* param);
  void HandleActionDisconnectAudio(const Variant* param);
  void HandleActionCheckConnectAudio(const Variant* param);
  void HandleActionCheckOpenCamera(const Variant* param);
  void HandleActionChat(const Variant* param);
  void HandleActionShowAudioSubBtnMenu(const Variant* param);
  void HandleActionPermissionConfirm(const Variant* param);
  void HandleActionPermissionCancel(const Variant* param);
  void OnLeaveAlertAnswer(int64_t alert_id, int32_t code, const Variant* data);
  void OnJoinFailedAlertAnswer(bool closed, int32_t code, const std::string& url, bool in_app);
  void LeaveMeeting();
  void QuitMeeting();
  void ToggleLinkAudio();
  void InitAudioVideoStatusOfJoinParamsIfNeeded();
  void ReportWaitingRoomExposure();
  bool HasUserSetting(const std::string& key);
  static uint64_t GetElapsedMs(util::time::SteadyTimePoint since);

  // Meeting events.
  void OnEventWaitingRoomJoined(Variant* payload);
  void OnEventSelfMoveToWaitingRoom(Variant* payload);
  void OnEventSelfMoveToMeetingRoom(Variant* payload);
  void OnEventShowLoadingNotice(Variant* payload);
  void OnEventJoinMeetingComplete(Variant* payload);
  void OnEventJoinMeetingRoomFromWaitingRoomError(Variant* payload);
  void OnEventSelfMoveToMeetingRoomCancel(Variant* payload);
  void OnEventMeetingLimitInfoUpdate(Variant* payload);
  void OnEventIMWindowAction(Variant* payload);
  void OnPriorityEventJoinMeetingSecondaryVerify(Variant* payload, bool& handled);
  void OnPriorityEventJoinMeetingSecondaryVerifyComplete(Variant* payload, bool& handled);
  void OnEventSelfRemovedFromWaitingRoomByHost(Variant* payload);
  void OnEventHostStatusUpdate(Variant* payload);
  void OnEventSelfNicknameChanged(Variant* payload);
  void OnEventHostUpdateSelfNickName(Variant* payload);
  void OnMeetingSettingEventUpdate(Variant* payload);
  void OnPriorityEventChatNewMessage(Variant* payload, bool& handled);
  void OnUpdataUnreadMessage(Variant* payload, bool& handled);
  void OnEventIMUserStatus(Variant* payload);
  void OnEventPromotionConfigReady(Variant* payload);
  void OnEventWebViewClosed(Variant* payload);
  void OnEventIgnored(Variant* payload);

  // Operations of the events.
  void JoinFromWaitingRoom();
  void RejoinAfterSecondaryVerifyIfNeed();
  void QueryPromotionConfig();
  void ReportWaitingRoomVisibility(bool show);
  void ShowJoinErrorAlert(const std::string& message, const std::string& code_text);
  void OnMeetingLimitAlertAnswer(int64_t alert_id, int32_t code);

  // State, for tests of derived classes.
  int32_t host_status() const { return host_status_; }
  bool camera_on() const { return camera_on_; }
  bool audio_on() const { return audio_on_; }
  bool audio_changed_by_user() const { return audio_changed_by_user_; }
  int32_t audio_button_status() const { return audio_button_status_; }
  int64_t meeting_limit_alert_id() const { return meeting_limit_alert_id_; }
  const std::string& security_component_code() const { return security_component_code_; }
  size_t subscription_count() const { return subscriptions_.size(); }

 private:
  framework::SubscriberId subscriber() const { return this; }
  template <class Handler>
  framework::EventHandler Bind(Handler handler);
  template <class Handler>
  framework::PriorityEventHandler BindPriority(Handler handler);
  bool SubscribeHostEvents();
  void ClearHostSubscriptions();
  bool IsLoadingShown() const;
  std::string HostStatusText() const;

  int32_t host_status_ = 0;
  bool camera_on_ = false;
  bool audio_on_ = false;
  bool should_use_default_settings_when_joined_ = false;
  bool audio_changed_by_user_ = false;
  util::time::SteadyTimePoint last_host_key_click_;
  // When the waiting room was last shown, on the steady clock; unset = not being timed.
  bool exposure_timing_ = false;
  util::time::SteadyTimePoint exposure_start_;
  std::string nickname_;
  int64_t host_rename_alert_showing_ = 0;
  bool im_supported_ = true;
  Variant promotion_config_;
  int64_t meeting_limit_alert_id_ = 0;
  // The meeting-limit popup was answered with a rejoin that admission will confirm.
  bool meeting_limit_rejoin_pending_ = false;
  int32_t audio_button_status_ = 0;
  std::string security_component_code_;
  framework::Subscriptions subscriptions_{this};
};

// Writes one boolean user setting of the host's local settings; the answer is not read.
void WriteUserSettingBool(const char* key, bool value);

}  // namespace join_meeting
