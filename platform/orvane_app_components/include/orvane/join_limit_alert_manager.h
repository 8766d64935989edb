#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "base/variant/variant.h"
#include "framework/context.h"
#include "framework/view_model.h"

namespace orvane {

// What a page gives the join-limit alert manager to reach back into it. The spelling of
// the name is the library's.
class IShowJoinLimitAlertManangerDelegate {
 public:
  virtual ~IShowJoinLimitAlertManangerDelegate() = default;
  // Runs the join step the page stored before asking; false when nothing was stored.
  virtual bool RunPendingJoinCallback() = 0;
  // The limit alert closed without a join.
  virtual void OnJoinLimitAlertDismissed() = 0;
  // Ends the meeting the account is in so the new one can be joined; false for id 0.
  virtual bool DissolveCurrentMeetingAndRejoin(uint64_t meeting_id) = 0;
  virtual void CancelDissolveCurrentMeetingAndQuit() = 0;
  // The limit alert came up.
  virtual void OnJoinLimitAlertShown() {}
  virtual void RouterToGuideView() = 0;
  virtual void CancelEnrollAlert() {}
  virtual void ShowJoinLimitToast(const std::string& text) = 0;
  virtual std::string GetJoinPageUri() = 0;
  virtual std::shared_ptr<framework::Context> GetViewContext() = 0;
};

// The join-limit alert manager: whether a join may go on is decided by the host script
// (SetHostDecision), and the answer comes back through the delegate, as the user's
// choice in a limit alert does.
class ShowJoinLimitAlertManager
    : public std::enable_shared_from_this<ShowJoinLimitAlertManager> {
 public:
  // What the limit check does with a join it is asked about.
  enum class Decision {
    kLetJoin,  // no limit: the delegate runs the stored join step at once
    kRefuse,   // the limit alert is closed without joining: OnJoinLimitAlertDismissed
    kHold,     // the limit alert stays up until AnswerHeldJoin
  };

  // Host side, for every manager of the process; kLetJoin until set.
  static void SetHostDecision(Decision decision);
  static Decision host_decision();

  ShowJoinLimitAlertManager();
  ~ShowJoinLimitAlertManager();
  ShowJoinLimitAlertManager(const ShowJoinLimitAlertManager&) = delete;
  ShowJoinLimitAlertManager& operator=(const ShowJoinLimitAlertManager&) = delete;

  // Null detaches: nothing is called back any more.
  void SetDelegate(IShowJoinLimitAlertManangerDelegate* delegate);
  void SetViewModel(framework::ViewModel* view_model);
  IShowJoinLimitAlertManangerDelegate* delegate() const { return delegate_; }
  framework::ViewModel* view_model() const { return view_model_; }

  void SetViewAttached();
  // The page went away: a held join goes with it, unanswered.
  void SetViewDetached();
  bool view_attached() const { return view_attached_; }

  // Whether the page asks from outside a meeting (the join page does).
  void SetIsOutMeeting(bool out_meeting);
  bool is_out_meeting() const { return out_meeting_; }

  // The meeting item of the join under way, as the last lookup found it.
  void UpdateJoiningMeetingInfo(const base::variant::Variant& meeting_item);
  const base::variant::Variant& joining_meeting_info() const { return joining_meeting_info_; }

  // Asks whether the meeting may be joined now; the answer comes through the delegate.
  void CheckAndJoinNewMeeting(uint64_t meeting_id, const std::string& subject,
                              const base::variant::Variant& params);
  // True while a join waits on the limit alert: the manager answers that join itself,
  // so the page must not cancel the host's join meanwhile.
  bool IsJoinHeldByLimitAlert() const { return held_join_; }
  // Host side: the user's answer to the held alert; true goes on, false gives up.
  void AnswerHeldJoin(bool go_on);
  uint64_t checked_meeting_id() const { return checked_meeting_id_; }

  // The text of the enrolment alert for a meeting that needs enrolment first.
  std::string GetNotEnrolledErrorMessage(const base::variant::Variant& meeting_item) const;
  // Shows the enrolment alert on the page's view model; it only closes.
  void ShowNotEnrolledAlert(const std::string& text);
  // Whether the manager answers a failed join itself (its own alert); true ends the
  // page's handling of |result|. The host script names the codes it claims.
  bool DoHandleJoinMultiMeetingRoomError(int32_t result, const base::variant::Variant* payload);
  static void SetClaimedErrorCodes(std::set<int32_t> codes);
  // The room-full alert; once answered the page goes back to idle (OnJoinLimitAlertDismissed).
  void ShowMeetingRoomIsFullAlert();
  // The no-permission error alert; |on_closed| (may be empty) runs when it closes.
  int64_t ShowPrivateNoPermissionError(std::function<void()> on_closed, bool top_most);

  // Texts of the library's own table.
  static constexpr uint32_t kTextRoomFullTitle = 0x6A4E1E04;
  static constexpr uint32_t kTextRoomFull = 0x6A4E1E05;
  static constexpr uint32_t kTextNoPermission = 0x6A4E1E06;
  static constexpr uint32_t kTextAlertOk = 0x6A4E1E07;
  static constexpr uint32_t kTextNotEnrolled = 0x6A4E1E01;
  static constexpr uint32_t kTextNotEnrolledTitle = 0x6A4E1E02;
  static constexpr uint32_t kTextNotEnrolledButton = 0x6A4E1E03;

 private:
  void Decide(bool go_on);

  IShowJoinLimitAlertManangerDelegate* delegate_ = nullptr;
  framework::ViewModel* view_model_ = nullptr;
  bool view_attached_ = false;
  bool out_meeting_ = false;
  bool held_join_ = false;
  uint64_t checked_meeting_id_ = 0;
  base::variant::Variant joining_meeting_info_;
};

// What a page gives the enterprise-messaging meeting join-limit manager.
class IShowCalyxMeetingJoinLimitAlertManagerDelegate {
 public:
  virtual ~IShowCalyxMeetingJoinLimitAlertManagerDelegate() = default;
  virtual void CalyxMeetingJoinLimitRejoinMeeting();
  virtual void CalyxMeetingJoinLimitGotoCalyxMeeting();
  // The purchase alert came up.
  virtual void OnCalyxMeetingJoinLimitAlertShown() {}
  virtual std::shared_ptr<framework::Context> GetViewContext() = 0;
};

// Stand-in for the enterprise-messaging edition's join-limit alerts; it only keeps what
// the page tells it.
class ShowCalyxMeetingJoinLimitAlertManager {
 public:
  ShowCalyxMeetingJoinLimitAlertManager() = default;
  ShowCalyxMeetingJoinLimitAlertManager(const ShowCalyxMeetingJoinLimitAlertManager&) = delete;
  ShowCalyxMeetingJoinLimitAlertManager& operator=(const ShowCalyxMeetingJoinLimitAlertManager&) =
      delete;

  void SetDelegate(IShowCalyxMeetingJoinLimitAlertManagerDelegate* delegate) {
    delegate_ = delegate;
  }
  void SetViewModel(framework::ViewModel* view_model) { view_model_ = view_model; }
  IShowCalyxMeetingJoinLimitAlertManagerDelegate* delegate() const { return delegate_; }
  framework::ViewModel* view_model() const { return view_model_; }
  void SetViewAttached() { view_attached_ = true; }
  void SetViewDetached() { view_attached_ = false; }
  bool view_attached() const { return view_attached_; }

  void SetDataReportScene(int scene) { data_report_scene_ = scene; }
  int data_report_scene() const { return data_report_scene_; }
  // The purchase alert of the edition: closes only. Records what it was given.
  void ShowCalyxMeetingJoinLimitAlert(const base::variant::Variant& data, int source_type,
                                      bool in_meeting, bool from_schedule);
  const base::variant::Variant& last_alert_data() const { return last_alert_data_; }
  int shown_alert_count() const { return shown_alert_count_; }
  static constexpr uint32_t kTextPurchaseTitle = 0x6A4E1E10;
  static constexpr uint32_t kTextPurchaseButton = 0x6A4E1E11;

 private:
  int data_report_scene_ = 0;
  int shown_alert_count_ = 0;
  base::variant::Variant last_alert_data_;
  IShowCalyxMeetingJoinLimitAlertManagerDelegate* delegate_ = nullptr;
  framework::ViewModel* view_model_ = nullptr;
  bool view_attached_ = false;
};

}  // namespace orvane
