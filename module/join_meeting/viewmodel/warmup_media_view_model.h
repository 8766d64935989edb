#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/variant/variant.h"
#include "framework/model.h"
#include "framework/subscriptions.h"
#include "framework/view_model.h"
#include "orvane/package_upgrade_window_interrupt_helper.h"
#include "orvane/view_model_bases.h"
#include "orvane_common/utils/timer.h"
#include "util/networkinfo.h"

namespace join_meeting {

// The webinar warm-up page: the warm-up of one meeting with the host's webinar warm-up
// model, the page's records (meeting information, media, the player page's address and
// playlist), the dissolve countdown, and entering the meeting when it starts.
class WarmupMediaViewModel : public orvane::AuthorizeViewModelT<
                                 orvane::ContributesViewModelT<framework::StatefulViewModel, 0>>,
                             public util::networkinfo::INetworkListener {
 public:
  using Variant = base::variant::Variant;

  static constexpr int32_t kAuthorizeScene = 13;
  static constexpr int32_t kCountdownSeconds = 5;
  static constexpr int32_t kCountdownIntervalMs = 1000;
  static constexpr int32_t kJoinFromWarmup = 30;

  WarmupMediaViewModel();
  ~WarmupMediaViewModel() override;

  void OnViewAttached(const Variant* params) override;
  void OnViewDetached() override;
  void OnNewParams(const Variant* params) override;
  void HandleAction(int32_t action, const Variant* param) override;
  void OnAuthorizeStateUpdate(const Variant* params) override;
  void OnReconnectSuccess() override;
  void OnReconnectFailed() override;
  int64_t GetViewContext() override;
  void OnConnectivityChanged(const util::networkinfo::NetworkInfo& info) override;

  // Ends the warm-up and disposes the window; goes to the home page when asked.
  void Leave(bool is_back_home_view);
  // Enters the meeting from the warm-up page (the warm-up reports that it started).
  void EnterMeeting();
  // The fixed texts of the page.
  void InitUIData();

  // Media-information records.
  static Variant BuildMediaInfo(const std::string& stream_url, const std::string& web_url,
                                const std::string& image_url, const std::string& music_url,
                                int32_t music_type, int32_t material_type);
  static bool IsMediaInfoValid(const Variant* info);
  static bool IsSameMediaInfo(const Variant& a, const Variant& b);

  // For tests and the window: what the page holds now.
  const Variant& join_params() const { return join_params_; }
  const Variant& meeting_item() const { return meeting_item_; }
  uint64_t meeting_id() const { return meeting_id_; }
  const std::string& warmup_page_url() const { return warmup_page_url_; }
  const std::string& warmup_video_mp4_url() const { return warmup_video_mp4_url_; }
  const std::string& warmup_video_m3u8_url() const { return warmup_video_m3u8_url_; }
  const std::vector<std::string>& downloaded_files() const { return downloaded_files_; }
  bool countdown_running() const { return countdown_timer_ != nullptr; }
  int32_t countdown_ticks() const { return countdown_ticks_; }
  int32_t auth_state() const { return auth_state_; }

 protected:
  // Derives the play type and the addresses from the materials; see the .cpp.
  void UpdateBaseInfo(uint32_t& materials_type, std::string& video_url, std::string& stream_url,
                      std::string& image_url, std::string& music_url, bool& music_mode,
                      bool& unchanged, Variant& record, const Variant& materials);
  void UpdateMeetingInfoUIData(const Variant* params);
  void UpdateWebviewUrl();
  void ApplyWarmupMaterials(const Variant& materials);
  void UpdatePlaylist(const std::string& stream_url, const std::string& music_url, bool music_mode,
                      const Variant& materials);
  // The player page's address with the media address (and the role) in its query.
  std::string PlayerUrlWithMedia(const std::string& media_url, const std::string* role) const;

 private:
  framework::SubscriberId subscriber() const { return this; }
  template <class Handler>
  framework::EventHandler Bind(Handler handler);
  void Subscribe(const std::shared_ptr<framework::Model>& model, int32_t event,
                 framework::EventHandler handler, const base::Location& location);
  std::shared_ptr<framework::Model> WarmupModel() const;
  bool InvokeWarmupModel(int32_t invoke, const Variant* input, Variant* output = nullptr);
  void SetWarmupMediaDelegate(uint64_t meeting_id);
  void RemoveWarmupMediaDelegate(uint64_t meeting_id);

  // Actions.
  void HandleLoadError();
  void HandleRelayBoolAction(const Variant* param);
  void HandleCopyMeetingCode(const Variant* param);
  void HandleReportImageExpose(const Variant* param);
  void HandleImageSizeAdjust(const Variant* param);
  void HandleEnterFullScreen();
  void HandleRelayPlaylist();
  void HandleInvite();
  void HandleLeaveWarmupMediaModel(const Variant* param);

  // Host calls.
  void EnterWarmup();
  void ReleaseWarmup();
  void LeaveWarmup(bool is_back_home_view);
  void NotifyWarmupShowing(bool showing);
  void SetKickoutCheck(bool enable);
  void ShowNetworkUnavailableToast();
  void SetInviteButtonsVisible(bool visible);
  std::string JoinMeetingCode() const;

  // Events.
  void OnEventFullShowStateUpdate(const Variant* params);
  void OnEventWarmupMediaTimeout(const Variant* params);
  void OnEventDownloadResult(const Variant* params);
  void OnEventUnAuthorized(const Variant* params);
  void OnEventWarmupMediaInfoChanged(const Variant* params);
  void OnEventWarmupMediaStateChanged(const Variant* params);
  void OnEventEnterWarmupComplete(const Variant* params);
  void OnEventWillEnterWarmupPage(const Variant* params);
  void OnEventLeaveWarmupComplete(const Variant* params);
  void OnEventCloseJoinPage(const Variant* params);
  void OnEventRoomJoinComplete(const Variant* params);
  void OnEventSelfMoveToWarmupMedia(const Variant* params);
  void OnEventSdkUninit(const Variant* params);
  void OnEventInmeetingWindowActiveStateChanged(const Variant* params);
  void OnEventVideoLoadSuccess(const Variant* params);
  // The state table shared by 681's state (event 2) and enter-warm-up code (event 3):
  // true when |value| has an entry there.
  bool ApplyWarmupState(int64_t value);

  // Alerts.
  void ShowEnterWarmupFailAlert(const std::string& title, const std::string& content);
  void ShowKickOutReasonDissolveWarmupAlert(const std::string& title, const std::string& content);
  void OnCountdownTick(int64_t alert_id);
  void StopCountdown();

  // Reports.
  bool FillWarmupReportProperties(std::map<std::string, std::string>& properties) const;
  void ReportWarmupPlayStatus(bool success);
  void ReportWarmupDuration();
  void ReportWarmupEvent(const std::string& event);

  Variant playlist_;
  Variant share_params_;
  Variant join_params_;
  Variant meeting_item_;
  Variant warmup_materials_ = Variant::MakeMap();
  std::string warmup_page_url_;
  std::string warmup_video_mp4_url_;
  std::string warmup_video_m3u8_url_;
  bool net_work_connected_ = true;
  std::unique_ptr<orvane_common::utils::timer::Timer> countdown_timer_;
  int32_t countdown_ticks_ = 0;
  uint64_t meeting_id_ = 0;
  uint64_t attached_time_ms_ = 0;
  std::vector<std::string> downloaded_files_;
  // The local path requested for each picture address; only these are taken from a
  // download report and deleted on detach.
  std::map<std::string, std::string> requested_downloads_;
  bool prefer_mp4_url_ = true;
  int32_t auth_state_ = 1;
  orvane::PackageUpgradeWindowInterruptHelper upgrade_interrupt_{"WarmupMediaViewModel"};
  framework::Subscriptions subscriptions_{this};
};

}  // namespace join_meeting
