#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/subscriptions.h"
#include "framework/view_model.h"

namespace join_meeting {

extern const std::vector<int32_t> kSelectJoinModeOptions;

// Whether this device joins beside or instead of another device already in the meeting.
// The page ends with one navigator pop whose result tells the join road how to go on.
class SelectJoinModeViewModel : public framework::StatefulViewModel {
 public:
  SelectJoinModeViewModel();
  ~SelectJoinModeViewModel() override;

  void OnViewAttached(const base::variant::Variant* params) override;
  void OnViewDetached() override;
  void OnNewParams(const base::variant::Variant* params) override;
  void HandleAction(int32_t action, const base::variant::Variant* param) override;

 private:
  // Reads the meeting's multi-device configuration; false when it could not be read.
  bool UpdateMultiConfigByMeetingId(uint64_t meeting_id);
  void UpdateUiData();
  void HandleSelectJoinMode(const base::variant::Variant* param);
  void HandleClose();
  void OnEventPreJoinMeeting(base::variant::Variant* payload);
  void OnEventJoinMeetingComplete(base::variant::Variant* payload);
  void ClearSubscriptions();
  void PopResult(bool pop_inmeeting, bool continue_join, int32_t join_meeting_type = 0);
  // Adds "ex_time", the time since the UI data was shown.
  void ReportEvent(const std::string& name, std::map<std::string, std::string> properties);

  bool enable_select_multi_ = false;
  std::string disable_reason_;
  uint64_t shown_time_ = 0;
  bool free_trial_ = false;
  uint64_t meeting_id_ = 0;
  bool selected_ = false;
  // The page ends once: a later host event must not pop the page below it.
  bool popped_ = false;
  framework::Subscriptions subscriptions_{this};
};

}  // namespace join_meeting
