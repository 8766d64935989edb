/*
 * Declares the view model that shows a list of identities and joins a telephone meeting with the
 * chosen one. Page parameters fill the meeting fields, attaching subscribes to host events and
 * loads the list, and detaching clears the subscriptions.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/variant/variant.h"
#include "framework/subscriptions.h"
#include "framework/view_model.h"

namespace join_meeting {

// The select-account page: which identity joins a meeting reached by telephone.
class SelectAccountJoinViewModel : public framework::StatefulViewModel {
 public:
  SelectAccountJoinViewModel() = default;
  ~SelectAccountJoinViewModel() override = default;

  void OnViewAttached(const base::variant::Variant* params) override;
  void OnViewDetached() override;
  void OnNewParams(const base::variant::Variant* params) override;
  void HandleAction(int32_t action, const base::variant::Variant* param) override;
  void InitState() override;

 private:
  using Handler = void (SelectAccountJoinViewModel::*)(base::variant::Variant*);
  framework::EventHandler Bind(Handler handler);
  framework::SubscriberId subscriber() const { return this; }

  void LoadIdentityList();
  void SetPropIdentityList();
  // Takes its own list, since rows are modified before the list is published as a property.
  void UpdateIdentityData(base::variant::Variant list, bool is_loading);
  static void UpdateItemDivider(base::variant::Variant* list);
  static void OutputIdentityList(const base::variant::Variant& list);
  void OnEventRequestIdentityListFinished(base::variant::Variant* payload);
  void ClosePageOnIdentityEvent(base::variant::Variant* payload);
  void OnQueryPstnToMeetingComplete(base::variant::Variant* payload);
  void HandleClickItem(const base::variant::Variant* item);
  void HandleClose(const base::variant::Variant* param);
  void SetPageShowing(bool showing);
  void PopThisPage(const base::variant::Variant& result);
  std::map<std::string, std::string> ReportBase() const;

  bool independent_account_list_ = false;
  // When empty, a row click closes the pages but starts no join.
  std::string meeting_code_;
  std::string meeting_id_;
  // Used for usage reports, which only tell 1 from other values.
  int32_t pstn_join_type_ = 0;
  // Declared last, so it is destroyed before the fields that the handlers use.
  framework::Subscriptions subscriptions_{this};
};

}  // namespace join_meeting
