/*
 * Runs the change-nickname dialog between the view and the host's models. Attaching subscribes to
 * setting and session events, then publishes the texts and the nickname history; the view's
 * actions arrive through HandleAction. A completed name is filtered, checked and sent to the user
 * model before the page closes. Cancelling, a session event or a ban on renaming also lead to
 * ClosePage, the last after a delay. Detaching drops the subscriptions and the pending close.
 */
#include "viewmodel/user_change_name_view_model.h"

#include <string>
#include <utility>

#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator.h"
#include "orvane_common/utils/account.h"
#include "orvane_common/utils/analytics.h"
#include "orvane_common/utils/meeting_settings.h"
#include "orvane_common/utils/string_utils.h"
#include "util/stringhelp.h"
#include "viewmodel/bool_config.h"
#include "viewmodel/join_meeting_pages.h"
#include "viewmodel/user_change_name_view_model_ids.h"
#include "viewmodel/waiting_user_ids.h"

namespace join_meeting {

namespace fm = framework::module;
namespace page = user_change_name_page;
namespace analytics = orvane_common::utils::analytics;
using base::variant::Variant;

UserChangeNameViewModel::UserChangeNameViewModel() {
  BASE_LOG(base::log::kLevelDebug) << "create new " << static_cast<const void*>(this);
}

UserChangeNameViewModel::~UserChangeNameViewModel() = default;

// Wraps a member function as an event handler that holds the view model weakly, so an event
// arriving after its destruction does nothing. The locked pointer also keeps the object alive
// until the handler returns, even if that handler closes the page.
framework::EventHandler UserChangeNameViewModel::Bind(Handler handler) {
  std::weak_ptr<UserChangeNameViewModel> weak = WeakSelf<UserChangeNameViewModel>();
  return [weak, handler](Variant* payload) {
    // shared_ptr has no ->* operator, hence the raw pointer from get().
    if (auto self = weak.lock()) (self.get()->*handler)(payload);
  };
}

void UserChangeNameViewModel::OnViewAttached(const Variant* params) {
  StatefulViewModel::OnViewAttached(params);
  // Without a model provider there is nothing to subscribe to, but the texts and history below are
  // still published.
  if (fm::HasAppRuntimeModelProvider()) {
    // Clearing first keeps a repeated attach from leaving two handlers on the same event.
    subscriptions_.Clear();
    subscriptions_.Subscribe(fm::AppRuntimeModelOf(fm::meeting_setting::kModelId),
                             fm::meeting_setting::Event::kMeetingSettingUpdate,
                             Bind(&UserChangeNameViewModel::OnMeetingSettingEventUpdate),
                             FROM_HERE);
    auto session = fm::AppRuntimeModelOf(fm::meeting_session::kModelId);
    subscriptions_.Subscribe(session, fm::meeting_session::Event::kJoinMeetingComplete,
                             Bind(&UserChangeNameViewModel::OnCloseEvent), FROM_HERE);
    subscriptions_.Subscribe(session, fm::meeting_session::Event::kMeetingEvent2,
                             Bind(&UserChangeNameViewModel::OnCloseEvent), FROM_HERE);
  }
  UpdateUiData();
}

void UserChangeNameViewModel::OnViewDetached() {
  StatefulViewModel::OnViewDetached();
  subscriptions_.Clear();
  // Cancels a delayed close still pending, so it cannot pop a page after this view has gone.
  close_page_timer_.reset();
}

void UserChangeNameViewModel::HandleAction(int32_t action, const Variant* param) {
  switch (action) {
    case page::kActionClickComplete:
      HandleActionClickComplete(param);
      break;
    case page::kActionClickCancel:
      ClosePage();
      break;
    case page::kActionSelectHistory:
      HandleActionSelectHistory(param);
      break;
    case page::kActionInputChanged:
      // Typing hides the history list; this class publishes no true value for the property.
      SetPropValue(page::kPropHistoryListVisible, false);
      break;
    // Both refresh ids do the same: query the host again and republish the list.
    case page::kActionRefreshHistory:
    case page::kActionRefreshHistoryAgain:
      RefreshHistoryNameList();
      break;
    case page::kActionClickClear:
      HandleActionClickClear();
      break;
    default:
      break;
  }
}

void UserChangeNameViewModel::UpdateUiData() {
  Variant ui{
      {page::kKeyCompleteBtn, GetAssetLocalizedString(page::kAssetCompleteBtn)},
      {page::kKeyInputHintText, GetAssetLocalizedString(page::kAssetInputHint)},
      {page::kKeyTitleText, GetAssetLocalizedString(page::kAssetTitle)},
      {page::kKeyHistoryText, GetAssetLocalizedString(page::kAssetHistoryTitle)},
      {page::kKeyCancelBtn, GetAssetLocalizedString(page::kAssetCancelBtn)},
      {page::kKeySureBtn, GetAssetLocalizedString(page::kAssetSureBtn)},
      {page::kKeyCustomNicknameSwitchTitle,
       GetLocalizedString(page::kStringCustomNicknameSwitchTitle)},
      {page::kKeyCustomNicknameSwitch, GetBoolConfig(kCustomNicknameSwitchConfig)},
      {page::kKeyCustomNicknameSwitchVisiable,
       orvane_common::utils::account::IsCustomNicknameLocallySavedEnable()},
  };
  SetPropValue(page::kPropUiData, std::move(ui));
  // Must run before the report below, which reads the history_name_num_ set here: with three
  // stored names, "name_num" is "3".
  RefreshHistoryNameList();
  analytics::LogEventWithProperties(page::kReportRecentNameExposure,
                                    {{"meeting_id", GetMeetingId()},
                                     {"app_uid", GetAppUid()},
                                     {"name_num", std::to_string(history_name_num_)}});
}

// Starts from an empty array, so a missing history model gives the page an empty list and a count
// of 0 instead of leaving old names in place.
void UserChangeNameViewModel::RefreshHistoryNameList() {
  Variant names = Variant::MakeArray();
  if (auto history = fm::GetAppModuleModel(fm::nickname_history::kModelId)) {
    history->SyncCall(fm::nickname_history::Cmd::kQueryNicknameHistory, nullptr, &names);
  }
  // Whatever the host wrote, the page gets an array.
  if (!names.IsArray()) names = Variant::MakeArray();
  history_name_num_ = static_cast<int64_t>(names.Size());
  SetHistoryNameList(names);
}

void UserChangeNameViewModel::SetHistoryNameList(const Variant& names) {
  if (names.Empty()) BASE_LOG(base::log::kLevelDebug) << "is empty";
  BASE_LOG(base::log::kLevelDebug) << "has_history = " << analytics::BoolText(!names.Empty());
  SetPropValue(page::kPropHistoryNames, names);
}

// Takes the typed name through filter, check, rename and close, in that order. A null parameter or
// an unusable name returns early and leaves the page open, so the user can try again.
void UserChangeNameViewModel::HandleActionClickComplete(const Variant* param) {
  if (!param) {
    BASE_LOG(base::log::kLevelError) << "no input params";
    return;
  }
  BASE_LOG(base::log::kLevelDebug) << "HandleActionClickComplete";
  std::string name = param->GetString(page::kKeyNickname);
  BASE_LOG(base::log::kLevelDebug) << "input_name = " << util::convert::ConvertSensitiveMask(name);
  // Filtered first: a name made only of filtered characters (or blanks) is no name.
  orvane_common::utils::string::StringFilterSpecialCharacters(name);
  if (name.empty() || orvane_common::utils::string::IsAllOfSpace(name)) {
    BASE_LOG(base::log::kLevelNotice) << "nickname is empty";
    // Removes the previous empty-name toast before showing another, so repeated clicks do not
    // stack them. An id of 0 means none has been shown yet.
    if (toast_id_ != 0) DisposeToast(toast_id_);
    toast_id_ = ShowToast(0, GetLocalizedString(page::kStringNicknameEmpty), page::kToastDurationMs,
                          0, std::string(), std::string());
    return;
  }
  // Comes after the emptiness check, so a rejected name never gets this far.
  orvane_common::utils::account::UpdateLocalCustomNicknameIfNeed(*param, true);

  std::string unique_id;
  // The query must come before the rename, because the rename needs the id it returns. Without a
  // user model both calls are skipped, and the page still closes.
  if (auto user = fm::GetAppModuleModel(fm::user::kModelId)) {
    Variant info = Variant::MakeMap();
    user->SyncCall(fm::user::Cmd::kQuerySelfUserInfo, nullptr, &info);
    unique_id = info.GetString("unique_id");
    BASE_LOG(base::log::kLevelDebug) << "unique_id = " << unique_id;
    Variant in{{"user_id", unique_id}, {"nickname", name}, {"is_waiting_user", true}};
    user->SyncCall(fm::user::Cmd::kModifyNickname, &in, nullptr);
  }
  ClosePage();

  // The switch counts only while local saving is enabled and the parameter is a map; the
  // short-circuit keeps GetBool from running on anything else.
  const bool saved = orvane_common::utils::account::IsCustomNicknameLocallySavedEnable() &&
                     param->IsMap() && param->GetBool(page::kKeyCustomNicknameSwitchParam);
  analytics::LogEventWithProperty(page::kReportEditNameYes, "is_save_name", saved ? "0" : "1");
}

void UserChangeNameViewModel::HandleActionSelectHistory(const Variant* param) {
  // Reported before the parameter check, so a click without a selected name is counted too.
  analytics::LogEventWith2Properties(page::kReportRecentNameClick, "meeting_id", GetMeetingId(),
                                     "app_uid", GetAppUid());
  if (!param) {
    BASE_LOG(base::log::kLevelError) << "not selected params";
    return;
  }
  // Selecting only fills the input field; the nickname changes when the user completes the dialog.
  SetInputHistoryName(param->GetString(page::kKeyHistoryName));
}

void UserChangeNameViewModel::HandleActionClickClear() {
  BASE_LOG(base::log::kLevelDebug) << "click clear";
  // An empty name goes the same way as a selected one and so empties the input field.
  SetInputHistoryName(std::string());
}

// The payload only tells that the renaming setting is part of this update. The value itself is
// read from the meeting settings, and nothing happens while renaming is allowed.
void UserChangeNameViewModel::OnMeetingSettingEventUpdate(Variant* payload) {
  if (!payload || !payload->HasKey("is_allow_renaming")) return;
  const bool allowed = orvane_common::utils::meetingsettings::IsAllowRenaming();
  BASE_LOG(base::log::kLevelDebug) << "is_allow_renaming = " << analytics::BoolText(allowed);
  if (allowed) return;
  ShowToast(0, GetAssetLocalizedString(page::kAssetRenamingForbidden), page::kToastDurationMs, 0,
            std::string(), std::string());
  std::weak_ptr<UserChangeNameViewModel> weak = WeakSelf<UserChangeNameViewModel>();
  // Replacing the timer cancels the earlier one: the page closes after the last event.
  close_page_timer_ = orvane_common::utils::timer::CreateTimer(
      [weak] {
        if (auto self = weak.lock()) self->ClosePage();
      },
      FROM_HERE);
  // The delay equals the toast's duration of 2000 ms, so the user can read why the page closes.
  // With events at 0 and 1500 ms, the second timer replaces the first and the page closes at about
  // 3500 ms.
  close_page_timer_->Start(page::kClosePageDelayMs, false);
}

// Serves both session events subscribed on attach; the payload does not matter, since either one
// ends the page at once.
void UserChangeNameViewModel::OnCloseEvent(Variant*) { ClosePage(); }

void UserChangeNameViewModel::SetInputHistoryName(const std::string& name) {
  SetPropValue(page::kPropInputData, Variant{{page::kKeyInputHistoryName, name}});
}

// The one exit of the page, shared by the complete and cancel actions, the session events and the
// delayed close.
void UserChangeNameViewModel::ClosePage() {
  fm::Navigator::Of(context(), framework::kPageStackOwn).Pop(Variant(kUserChangeNicknamePageUri));
}

}  // namespace join_meeting
