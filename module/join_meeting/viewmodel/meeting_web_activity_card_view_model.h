#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/variant/variant.h"
#include "framework/subscriptions.h"
#include "framework/view_model.h"

namespace join_meeting {

// The web activity card: a meeting's web activity was opened with an account that is not
// the one signed in here. The card shows that account and lets the user log in, switch
// account or identity, go on with the current account, or close.
class MeetingWebActivityCardViewModel : public framework::StatefulViewModel {
 public:
  using Variant = base::variant::Variant;

  static constexpr const char* kSwitchAccountScene = "switch_account_scene_meeting_web_card";
  static constexpr const char* kProductName = "Quor Meeting";
  static constexpr int32_t kToastDurationMs = 2000;
  static constexpr int32_t kLeaveReasonCode = 23;

  MeetingWebActivityCardViewModel();
  ~MeetingWebActivityCardViewModel() override;

  void OnViewAttached(const Variant* params) override;
  void OnViewDetached() override;
  void OnNewParams(const Variant* params) override;
  void HandleAction(int32_t action, const Variant* param) override;

 private:
  framework::SubscriberId subscriber() const { return this; }
  template <class Handler>
  framework::EventHandler Bind(Handler handler);

  // The output of a synchronous call on a host model, or nothing when the model is
  // missing or the call fails.
  static std::unique_ptr<Variant> CallModelSync(int32_t model_id, int32_t cmd, const Variant* input);
  // Tells models 614 and 10021 whether the card is up.
  static void SetCardShowing(bool showing);

  bool IsGuest() const;
  std::string GetLoginChannel() const;
  void UpdateMeetingCardUI();
  void FillCardButtons(Variant& card, bool guest) const;
  void ReportClick(const char* button) const;

  void HandleActionLogin(const Variant* param);
  void HandleActionSwitchAccount();
  void HandleSwitchIdentity();
  void HandleActionUseCurrentAccount();
  void HandleActionCheck();
  void HandleActionJoin();
  void HandleActionClose();
  bool LeaveMeetingIfNeeded();
  void OnEventCloseWebActivityCard(const Variant* payload);

  // Logs and pops the card; the card is popped once, later calls only log.
  void Close();
  // The one pop of the card (page stack 1, null result); false when it was popped already.
  bool PopOnce();

  Variant meeting_item_;
  Variant account_token_;
  Variant pending_web_activity_;
  int32_t district_ = 0;
  bool popped_ = false;
  // Set once an action closed the card or replaced its pages: later actions are dropped.
  bool finished_ = false;
  framework::Subscriptions subscriptions_{this};
};

}  // namespace join_meeting
