/*
 * Declares a view model that turns view actions and host events into published properties, a
 * rename call or the closing of its page; its timer and subscriptions are given up on detach.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "base/variant/variant.h"
#include "framework/subscriptions.h"
#include "framework/view_model.h"
#include "orvane_common/utils/timer.h"

namespace join_meeting {

// The change-nickname page of a waiting participant: the dialog's texts, the nickname
// history, the rename through the host's user model, and closing when renaming ends.
class UserChangeNameViewModel : public framework::StatefulViewModel {
 public:
  UserChangeNameViewModel();
  ~UserChangeNameViewModel() override;

  void OnViewAttached(const base::variant::Variant* params) override;
  void OnViewDetached() override;
  void HandleAction(int32_t action, const base::variant::Variant* param) override;

 private:
  using Handler = void (UserChangeNameViewModel::*)(base::variant::Variant*);
  framework::EventHandler Bind(Handler handler);

  void UpdateUiData();
  void RefreshHistoryNameList();
  void SetHistoryNameList(const base::variant::Variant& names);
  void HandleActionClickComplete(const base::variant::Variant* param);
  void HandleActionSelectHistory(const base::variant::Variant* param);
  void HandleActionClickClear();
  void OnMeetingSettingEventUpdate(base::variant::Variant* payload);
  void OnCloseEvent(base::variant::Variant* payload);
  void SetInputHistoryName(const std::string& name);
  void ClosePage();

  // The last empty-nickname toast, 0 while there has been none.
  int64_t toast_id_ = 0;
  // The delayed close, null until renaming is forbidden; resetting it cancels the close.
  std::unique_ptr<orvane_common::utils::timer::Timer> close_page_timer_;
  // Size of the last published history list, kept for the exposure report.
  int64_t history_name_num_ = 0;
  // Declared last, so it is destroyed first, while the other members still exist.
  framework::Subscriptions subscriptions_{this};
};

}  // namespace join_meeting
