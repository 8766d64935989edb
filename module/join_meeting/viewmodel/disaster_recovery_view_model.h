#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/variant/variant.h"
#include "framework/subscriptions.h"
#include "framework/view_model.h"
#include "orvane/view_model_bases.h"
#include "orvane_common/utils/timer.h"

namespace join_meeting {

// Holds a meeting the service interrupted: shows it with device toggles, rejoins it
// after the announced delay (looked up again by its code), or leaves it; closes itself
// on any join, a logout or an account switch.
class DisasterRecoveryViewModel : public orvane::AuthorizeViewModelT<framework::StatefulViewModel> {
 public:
  using Variant = base::variant::Variant;

  // How long the page stays after the meeting query's answer, and its toasts.
  static constexpr int kCloseAfterQueryMs = 2000;
  static constexpr int kToastDurationMs = 2000;

  DisasterRecoveryViewModel();
  ~DisasterRecoveryViewModel() override;

  void OnViewAttached(const Variant* params) override;
  void OnViewDetached() override;
  void HandleAction(int32_t action, const Variant* param) override;

 private:
  framework::SubscriberId subscriber() const { return this; }
  template <class Handler>
  framework::EventHandler Bind(Handler handler);

  bool ParseRouterParams(const Variant& router_params);
  void SubscribeEvents();
  void InitAudioVideoStatusOfJoinParamsIfNeeded();
  void UpdateContentWordingInfo(const std::string& wording);
  void UpdateMeetingInfo();
  void UpdateUiData();
  void UpdateAudioVideoStatus();
  bool ShouldShowConnectAudio();
  bool ShouldShowMicAndSpeaker();

  // The delayed rejoin.
  void StartDelayJoinTimer();
  void JoinMeetingAfterDelay();
  void QueryMeetingItemBeforeJoin();
  void OnEventQueryMeetingComplete(const Variant* payload);

  // Closing.
  void OnEventNotifyLogoutOrSwitchAccount(const Variant* payload);
  void OnEventJoinMeetingComplete(const Variant* payload);
  void OnEventPreJoinMeeting(const Variant* payload);
  void RealClose(int delay_ms);
  void ShowDismissAlert(const std::string& reason);

  // Devices.
  void OnEventCheckConnectAudio();
  void HandleActionCheckOpenCamera(const Variant* param);
  void HandleActionCheckOpenMic(const Variant* param);
  void HandleActionCheckSpeakerOn(const Variant* param);
  void HandleActionCheckConnectAudio(const Variant* param);
  void HandleActionDisconnectAudio(const Variant* param);
  void HandleActionShowAudioSubBtnMenu(const Variant* param);
  void HandleActionTestAudioAndMic(const Variant* param);
  void HandleActionClose(const Variant* param);
  void HandleActionLeaveMeeting(const Variant* param);

  // The current join parameters (514); false when the host cannot tell them.
  bool QueryJoinParams(Variant* join_params) const;
  void UpdateJoinParams(const Variant& updates) const;

  bool camera_on_ = false;
  bool audio_on_ = false;
  bool should_use_default_settings_when_joined_ = false;
  bool real_close_in_progress_ = false;
  bool audio_changed_by_user_ = false;
  int32_t audio_button_status_ = 0;
  std::string meeting_code_;
  int32_t delay_join_time_ = 0;
  std::string title_;
  std::string meeting_subject_;
  int64_t meeting_start_time_ = 0;
  std::unique_ptr<orvane_common::utils::timer::Timer> delay_join_timer_;
  // This page's meeting query is out and unanswered: only its answer may rejoin.
  bool query_pending_ = false;
  framework::Subscriptions subscriptions_{this};
};

}  // namespace join_meeting
