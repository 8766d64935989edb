// How the waiting room follows the meeting until the participant is admitted or leaves.
#include <string>
#include <utility>

#include "base/log/log.h"
#include "framework/variant_helpers.h"
#include "model/join_meeting_model.h"
#include "orvane/chat_utils.h"
#include "orvane_common/utils/account.h"
#include "orvane_common/utils/analytics.h"
#include "orvane_common/utils/inmeeting.h"
#include "orvane_common/utils/join.h"
#include "orvanesdk/utils/auth_service.h"
#include "runtime/join_meeting_module_runtime.h"
#include "util/stringhelp.h"
#include "viewmodel/waiting_room_view_model.h"
#include "viewmodel/waiting_room_view_model_ids.h"
#include "viewmodel/waiting_room_view_model_internal.h"

namespace join_meeting {

using namespace waiting_room;            // NOLINT(google-build-using-namespace)
using namespace waiting_room::internal;  // NOLINT(google-build-using-namespace)
using base::variant::Variant;
namespace analytics = orvane_common::utils::analytics;

namespace {

// Texts of the host.
constexpr uint32_t kAssetJoiningMeetingRoom = 0xD52B3AD9;
constexpr uint32_t kTextLoadingNotice = 0x22AAC8F4;
constexpr uint32_t kTextJoinError = 0x7B89A449;
constexpr uint32_t kAssetJoinErrorFormat = 0x875E8BBA;
constexpr uint32_t kTextJoinErrorOk = 0x35108C28;
constexpr uint32_t kAssetMeetingLimitUpdate = 0xC3A1CDC9;
constexpr uint32_t kAssetCancel = 0x3B77CBB1;
constexpr uint32_t kAssetMeetingLimitTitle = 0x524C5F68;
constexpr uint32_t kAssetHostRenamedTitle = 0x80D01E72;
constexpr uint32_t kAssetHostRenamedOk = 0x5CB94C51;
constexpr uint32_t kTextReconnecting = 0xFA53CBAF;

// OnEventJoinMeetingRoomFromWaitingRoomError hands this result to the shared join-failed alert,
// whose answer goes to OnJoinFailedAlertAnswer rather than straight to QuitMeeting.
constexpr int32_t kResultCommonJoinFailed = 13426;
constexpr int32_t kResultRiskyAccount = 13421;
// With this result the payload's own code takes its place in the error text, provided that code is
// not 0.
constexpr int32_t kResultWithCode = 5034;
constexpr int32_t kRoomModeWaitingRoom = 1;
// Compared both with auth_state in OnAuthorizeStateUpdate and with the state read from the auth
// service, so the two must share one numbering.
constexpr int32_t kAuthStateAuthorized = 2;
constexpr int32_t kMeetingLimitAlertType = 1;
constexpr int32_t kIMActionSceneWaitingRoom = 1;
constexpr int32_t kIMActionTypeOpen = 1;

// Written into the verification request and compared again in OnEventWebViewClosed, which is how
// the closing of that page is told apart from the closing of other web pages.
constexpr const char kSecondaryVerifySceneTag[] = "join_meeting_secondary_verify_tag";

// The meeting's room mode; false when it cannot be read.
bool QueryRoomMode(Variant* mode) {
  return CallHost(fm::kMeetingSessionModelId, session::Cmd::kQueryRoomMode, nullptr, mode);
}

}  // namespace

namespace waiting_room::internal {

bool IsRoomModeWaitingRoom() {
  Variant mode;
  // A failed query, a value that is not an integer and a different mode all give the same false. A
  // caller that must tell them apart has to use QueryRoomMode itself, as
  // OnEventMeetingLimitInfoUpdate does.
  return QueryRoomMode(&mode) && mode.IsInteger() && mode.ToInt64() == kRoomModeWaitingRoom;
}

std::string ChatPayloadLogText(const Variant* payload) {
  // Masking applies to a map that holds new_msg_list; a null pointer, another type or a map
  // without that key goes to VariantToString as it came.
  if (!payload || !payload->IsMap() || !payload->HasKey("new_msg_list")) {
    return framework::VariantToString(payload);
  }
  // The masking is done on a copy, because the payload is still the event's own data and its
  // readers need the real nicknames.
  Variant masked = *payload;
  Variant* list = masked.FindMutable("new_msg_list");
  // If the list cannot be found the loop ends at once, and an entry that is not a map or has no
  // string nickname is left as it is.
  for (size_t i = 0; list && i < list->Size(); ++i) {
    Variant* message = list->AtMutable(i);
    if (message && message->IsMap() && message->Get("nickname").IsString()) {
      message->Set("nickname",
                   util::convert::ConvertSensitiveMask(message->GetString("nickname")));
    }
  }
  return framework::VariantToString(masked);
}

}  // namespace waiting_room::internal

// ---- Joining from the waiting room ----

void WaitingRoomViewModel::JoinFromWaitingRoom() {
  // Builds the request from the join parameters the host already holds, adding flags to the local
  // copy. The meeting-limit popup and the secondary verification both end here, so a change to
  // these flags affects both. Success raises the loading, which OnEventJoinMeetingComplete takes
  // down when the result is 0; a failed call shows a toast instead.
  Variant join_params;
  if (!CallHost(fm::kMeetingSessionModelId, session::Cmd::kQueryJoinParams, nullptr,
                &join_params)) {
    BASE_LOG(base::log::kLevelError) << "cannot get join_param";
    return;
  }
  // Without a meeting code there is nothing to join, so a call that comes after the meeting was
  // left ends here without a toast.
  if (join_params.GetString("meeting_code").empty()) {
    BASE_LOG(base::log::kLevelNotice) << "cannot get meeting_code, probably joined after leave";
    return;
  }
  // The member is filled by the secondary verification. When it is empty the key is not touched,
  // so a plain rejoin does not send an empty code.
  if (!security_component_code_.empty()) {
    join_params.Set("security_component_code", security_component_code_);
  }
  join_params.Set("camera_adapt", false);
  join_params.Set("ignore_real_name_verify", true);
  join_params.Set("support_secondary_verify", true);
  join_params.Set("certify_name_type", 0);
  // Starts as a map so that error_msg can be looked up after a failure even if the host has no
  // session model and nothing was filled in; the toast then uses the localized text.
  Variant out = Variant::MakeMap();
  if (CallHost(fm::kMeetingSessionModelId, session::Cmd::kJoinMeeting, &join_params, &out)) {
    ShowLoading(true, GetAssetLocalizedString(kAssetJoiningMeetingRoom));
    return;
  }
  BASE_LOG(base::log::kLevelWarning) << "join error";
  std::string error = out.GetString("error_msg");
  ShowToast(0, error.empty() ? GetLocalizedString(kTextJoinError) : error, kToastDurationMs);
}

// ---- Entering, returning to and leaving the waiting room ----

void WaitingRoomViewModel::OnEventWaitingRoomJoined(Variant* payload) {
  BASE_LOG(base::log::kLevelDebug) << "waiting_room params:" << framework::VariantToString(payload);
  const Variant& event = payload ? *payload : Variant::Null();
  // A missing payload or a missing is_rejoin counts as a first join. This comes before
  // UpdateMeetingContents because that method goes on to UpdateAudioVideoStatus, which reads the
  // join parameters.
  if (!event.GetBool("is_rejoin", false)) InitAudioVideoStatusOfJoinParamsIfNeeded();
  UpdateWaitingWording(payload);
  UpdateMeetingContents(event);
  UpdateHostStatus(event.Find("host_status"));
  ReportWaitingRoomExposure();
  ShowWaitingRoom(true);
  if (IsLoadingShown()) ShowLoading(false, std::string());
  // Passing false makes SetPropNicknameInfo take the nickname from the user model again instead of
  // publishing the cached one.
  SetPropNicknameInfo(false);
  // Kept for later calls of UpdateHostStatus, which uses this value when the user is not in the
  // meeting or when the status carries self_move.
  im_supported_ = orvane::ChatUtils::IsMeetingSupportIM(false);
}

void WaitingRoomViewModel::OnEventSelfMoveToWaitingRoom(Variant* payload) {
  BASE_LOG(base::log::kLevelDebug) << "params:" << framework::VariantToString(payload);
  UpdateWaitingWording(payload);
  Variant info;
  // The wording comes from the payload, but theme and start time need a fresh query. If it fails,
  // the contents property keeps its last value and the rest of the return to the waiting room
  // still runs.
  if (CallHost(fm::kMeetingSessionModelId, session::Cmd::kQueryWaitingRoomInfo, nullptr, &info)) {
    UpdateMeetingContents(info);
  }
  BASE_LOG(base::log::kLevelDebug) << "back to waiting room: " << framework::VariantToString(info);
  // The payload is every subscriber's: the mark goes into this view model's own copy.
  if (payload && payload->IsMap()) {
    Variant status = *payload;
    // The mark makes UpdateHostStatus use the cached im_supported_ instead of asking ChatUtils
    // again, even if IsInMeeting still answers true at this moment.
    status.Set("self_move", true);
    UpdateHostStatus(&status);
  } else {
    UpdateHostStatus(payload);
  }
  ReportWaitingRoomExposure();
  ShowWaitingRoom(true);
  ShowLoading(false, std::string());
}

void WaitingRoomViewModel::OnEventSelfMoveToMeetingRoom(Variant*) {
  // The loading raised here is taken down by OnEventJoinMeetingComplete on result 0, or by
  // OnEventSelfMoveToMeetingRoomCancel if the move does not go through.
  ShowLoading(true, GetAssetLocalizedString(kAssetJoiningMeetingRoom));
}

void WaitingRoomViewModel::OnEventShowLoadingNotice(Variant*) {
  ShowLoading(true, GetLocalizedString(kTextLoadingNotice));
}

void WaitingRoomViewModel::OnEventSelfMoveToMeetingRoomCancel(Variant*) {
  BASE_LOG(base::log::kLevelDebug) << "";
  ShowLoading(false, std::string());
}

void WaitingRoomViewModel::OnEventJoinMeetingComplete(Variant* payload) {
  // A missing result reads as -1 and a missing payload skips the block as well, so nothing but an
  // explicit 0 counts as admission.
  if (payload && payload->GetInt32("result", -1) == 0) {
    if (IsLoadingShown()) ShowLoading(false, std::string());
    // Set when the user accepted the meeting-limit popup. Clearing it here keeps a later,
    // unrelated admission from being logged as a success of that popup.
    if (meeting_limit_rejoin_pending_) {
      analytics::LogEvent("e#waitingroom#update_popup_success#exposure");
      meeting_limit_rejoin_pending_ = false;
    }
    // A popup still open is of no use in the meeting; an answered one is gone already.
    if (meeting_limit_alert_id_ != 0) {
      DisposeAlert(meeting_limit_alert_id_);
      meeting_limit_alert_id_ = 0;
    }
  }
  ShowWaitingRoom(false);
  im_supported_ = orvane::ChatUtils::IsMeetingSupportIM(false);
}

void WaitingRoomViewModel::OnEventSelfRemovedFromWaitingRoomByHost(Variant*) {
  BASE_LOG(base::log::kLevelDebug) << "self removed by host";
  QuitMeeting();
}

void WaitingRoomViewModel::OnEventIgnored(Variant*) {}

// ---- Join errors raised from the waiting room ----

void WaitingRoomViewModel::OnEventJoinMeetingRoomFromWaitingRoomError(Variant* payload) {
  BASE_LOG(base::log::kLevelDebug) << framework::VariantToString(payload);
  const Variant& event = payload ? *payload : Variant::Null();
  const int32_t result = event.GetInt32("result");
  const int32_t code = event.GetInt32("code");
  const std::string message = event.GetString("error_msg");
  const Variant options{{"show_close_button", false}};
  // The alerts can outlive this view model, so their callbacks hold a weak pointer and do nothing
  // once it is gone.
  std::weak_ptr<WaitingRoomViewModel> weak = WeakSelf<WaitingRoomViewModel>();

  std::string code_text;
  if (result == kResultCommonJoinFailed) {
    orvane_common::utils::join::ShowCommonJoinFailedAlert(
        message.c_str(), message.size(), Variant(), this,
        [weak](bool closed, int button, std::string url, bool in_app) {
          if (auto self = weak.lock()) self->OnJoinFailedAlertAnswer(closed, button, url, in_app);
        },
        options);
    return;
  }
  // Without a message there is nothing to put in the risky-account alert, so that case falls to
  // the last branch and is shown as a plain join error with code 13421.
  if (result == kResultRiskyAccount && !message.empty()) {
    bool shown = orvane_common::utils::account::ShowRiskyAccountAlert(
        message.c_str(), message.size(), this, [weak](int, std::string) {
          if (auto self = weak.lock()) self->QuitMeeting();
        });
    if (shown) return;
  } else if (result == kResultWithCode && code != 0) {
    // The more specific code replaces the result: result 5034 with code 17 shows "17", while
    // result 5034 with code 0 falls to the next branch and shows "5034".
    code_text = std::to_string(code);
  } else {
    code_text = std::to_string(result);
  }
  ShowJoinErrorAlert(message, code_text);
}

void WaitingRoomViewModel::ShowJoinErrorAlert(const std::string& message,
                                              const std::string& code_text) {
  const std::string formatted =
      FormatAssetString(kAssetJoinErrorFormat).Arg("code", code_text).Str();
  std::weak_ptr<WaitingRoomViewModel> weak = WeakSelf<WaitingRoomViewModel>();
  AlertBuilder alert(this);
  // The title is never left blank: with a message the formatted code becomes the content below it,
  // and without one the code line moves up to be the title.
  if (message.empty()) {
    alert.SetTitle(formatted);
  } else {
    alert.SetTitle(message).SetContent(formatted);
  }
  // The callback does not look at which button was used, so any answer to this alert quits the
  // meeting.
  alert.SetPositiveText(GetLocalizedString(kTextJoinErrorOk))
      .SetInteractiveFunc([weak](int64_t, int32_t, const Variant*) {
        if (auto self = weak.lock()) self->QuitMeeting();
      })
      .Show();
}

// ---- The meeting-limit popup ----

void WaitingRoomViewModel::OnEventMeetingLimitInfoUpdate(Variant* payload) {
  if (!payload || payload->IsNull()) {
    BASE_LOG(base::log::kLevelError) << "param is null!";
    return;
  }
  // QueryRoomMode is used here rather than IsRoomModeWaitingRoom so that an unreadable mode and a
  // different mode are logged apart. A mode that was read but is not an integer does not stop the
  // popup.
  Variant mode;
  if (!QueryRoomMode(&mode)) {
    BASE_LOG(base::log::kLevelDebug) << "no room_mode exist, return.";
    return;
  }
  if (mode.IsInteger() && mode.ToInt64() != kRoomModeWaitingRoom) {
    BASE_LOG(base::log::kLevelDebug) << "not in waiting room anymore, room_mode:" << mode.ToInt64();
    return;
  }
  // One popup at a time: a newer notice replaces the open one.
  if (meeting_limit_alert_id_ != 0) {
    DisposeAlert(meeting_limit_alert_id_);
    meeting_limit_alert_id_ = 0;
  }
  const Variant& content = payload->Get("content");
  std::weak_ptr<WaitingRoomViewModel> weak = WeakSelf<WaitingRoomViewModel>();
  AlertBuilder alert(this);
  alert.SetAutoDismiss(true)
      .SetType(kMeetingLimitAlertType)
      .SetTopMost(true)
      .SetPositiveText(GetAssetLocalizedString(kAssetMeetingLimitUpdate))
      .SetNegativeText(GetAssetLocalizedString(kAssetCancel))
      .SetTitle(content.IsString() ? content.StringRef()
                                   : GetAssetLocalizedString(kAssetMeetingLimitTitle))
      .SetInteractiveFunc([weak](int64_t alert_id, int32_t code, const Variant*) {
        if (auto self = weak.lock()) self->OnMeetingLimitAlertAnswer(alert_id, code);
      });
  // The id is stored before Show, so an answer that arrives as soon as the popup is visible
  // already finds the id it is compared with.
  meeting_limit_alert_id_ = alert.Create();
  alert.Show();
  analytics::LogEvent("e#waitingroom#update_popup#exposure");
}

void WaitingRoomViewModel::OnMeetingLimitAlertAnswer(int64_t alert_id, int32_t code) {
  // Any answer closes the popup: it is not disposed again at admission.
  if (alert_id == meeting_limit_alert_id_) meeting_limit_alert_id_ = 0;
  if (code != framework::kAlertButtonPositive) return;
  // Raised before the join is requested, so that a completion event arriving during the call
  // already finds the flag and logs the popup's success.
  meeting_limit_rejoin_pending_ = true;
  JoinFromWaitingRoom();
  analytics::LogEvent("e#waitingroom#update_popup#click");
}

// ---- Secondary verification ----

void WaitingRoomViewModel::OnPriorityEventJoinMeetingSecondaryVerify(Variant* payload,
                                                                     bool& handled) {
  BASE_LOG(base::log::kLevelDebug) << "join meeting secondary verify";
  // Leaving the event unhandled lets it travel on to the other subscribers; this handler adds its
  // own step and does not claim the event.
  handled = false;
  // The payload goes on to the other subscribers as published: tag a copy.
  Variant request = payload ? *payload : Variant();
  // A null payload is passed on as an empty request, without the tag, scheme and modal flag, since
  // there is no record to add them to.
  if (payload && !payload->IsNull()) {
    request.Set("web_page_scene_tag", kSecondaryVerifySceneTag);
    request.Set("target_scheme", orvane_common::utils::inmeeting::GetInMeetingScheme());
    request.Set("application_modal", true);
  }
  orvane_common::utils::account::OnAccountRiskVerify(request, context(), true);
}

void WaitingRoomViewModel::OnEventWebViewClosed(Variant* payload) {
  std::string tag = payload ? payload->GetString("web_page_scene_tag") : std::string();
  BASE_LOG(base::log::kLevelDebug) << "web page scene tag: " << tag;
  // Closing the verification page, whether finished or given up, removes the loading that the join
  // had raised. Other pages carry a different tag or none and leave the loading alone.
  if (tag == kSecondaryVerifySceneTag) ShowLoading(false, std::string());
}

void WaitingRoomViewModel::OnPriorityEventJoinMeetingSecondaryVerifyComplete(Variant* payload,
                                                                             bool& handled) {
  BASE_LOG(base::log::kLevelDebug) << "secondary verify complete";
  handled = false;
  // The code is stored before the rejoin is tried because the authorization may come later. A
  // missing payload empties the member, and the rejoin below then stops at its first check.
  security_component_code_ = payload ? payload->GetString("verifyCode") : std::string();
  RejoinAfterSecondaryVerifyIfNeed();
}

void WaitingRoomViewModel::OnAuthorizeStateUpdate(const Variant* params) {
  if (!params || params->IsNull()) {
    BASE_LOG(base::log::kLevelWarning) << "params error";
    return;
  }
  // This is the second way into the rejoin. If the code arrived while the user was not yet
  // authorized, it is still stored, and the change to state 2 picks it up here.
  if (params->GetInt32("auth_state") == kAuthStateAuthorized) {
    BASE_LOG(base::log::kLevelDebug) << "user authed";
    RejoinAfterSecondaryVerifyIfNeed();
  }
}

void WaitingRoomViewModel::RejoinAfterSecondaryVerifyIfNeed() {
  // A rejoin needs two things that may arrive in either order, the verification code and the
  // authorized state. Both handlers call this method, and whichever comes last gets through. The
  // empty code also makes ordinary authorization changes harmless, since they find nothing to
  // continue.
  if (security_component_code_.empty()) {
    BASE_LOG(base::log::kLevelDebug) << "security_component_code_ empty";
    return;
  }
  auto auth = orvanesdk::utils::service::GetAuthService();
  if (auth && auth->GetAuthorizationState() == kAuthStateAuthorized) {
    BASE_LOG(base::log::kLevelDebug) << "continue join meeting";
    // The join must run before the clear, because JoinFromWaitingRoom reads the code from the
    // member. Clearing it afterwards, even if the join failed, keeps the next authorization change
    // from joining again with the same code.
    JoinFromWaitingRoom();
    security_component_code_.clear();
    return;
  }
  BASE_LOG(base::log::kLevelDebug) << "is not authed";
}

// ---- Host and nickname ----

void WaitingRoomViewModel::OnEventHostStatusUpdate(Variant* payload) {
  BASE_LOG(base::log::kLevelDebug) << "";
  UpdateHostStatus(payload);
  ReportWaitingRoomExposure();
}

void WaitingRoomViewModel::OnEventHostUpdateSelfNickName(Variant*) {
  // While the notice is open, further renames by the host are dropped rather than stacked as more
  // alerts; the answer callback resets the flag.
  if (host_rename_alert_showing_ != 0) return;
  host_rename_alert_showing_ = 1;
  std::weak_ptr<WaitingRoomViewModel> weak = WeakSelf<WaitingRoomViewModel>();
  AlertBuilder(this)
      .SetTitle(GetAssetLocalizedString(kAssetHostRenamedTitle))
      .SetContent(std::string())
      .SetPositiveText(GetAssetLocalizedString(kAssetHostRenamedOk))
      .SetAlignment(0)
      .SetInteractiveFunc([weak](int64_t, int32_t, const Variant*) {
        if (auto self = weak.lock()) self->host_rename_alert_showing_ = 0;
      })
      .Show();
}

void WaitingRoomViewModel::OnEventSelfNicknameChanged(Variant* payload) {
  // The new name is written to the meeting session only when locally saved custom nicknames are
  // enabled and the payload is a plain string. The property is refreshed in either case, with the
  // nickname the user model gives.
  if (orvane_common::utils::account::IsCustomNicknameLocallySavedEnable() && payload &&
      payload->IsString()) {
    Variant in{{"nickname", payload->StringRef()}};
    CallHost(fm::kMeetingSessionModelId, session::Cmd::kUpdateNickname, &in, nullptr);
  }
  SetPropNicknameInfo(false);
}

// ---- Chat ----

void WaitingRoomViewModel::OnEventIMUserStatus(Variant* payload) {
  BASE_LOG(base::log::kLevelDebug) << "params:" << ChatPayloadLogText(payload);
  // Chat support is asked anew and cached first, so that both properties and the next
  // UpdateHostStatus work from the same answer.
  im_supported_ = orvane::ChatUtils::IsMeetingSupportIM(true);
  SetPropValue(kPropChatVisible, im_supported_);
  SetPropValue(kPropChatEnabled, im_supported_);
}

void WaitingRoomViewModel::OnUpdataUnreadMessage(Variant* payload, bool&) {
  // Senders' nicknames stay out of the log.
  BASE_LOG(base::log::kLevelDebug) << "params:" << ChatPayloadLogText(payload);
  // The count is taken from ChatUtils rather than worked out from the payload, so a repeated or
  // missed event cannot make it drift.
  SetPropValue(kPropUnreadMessageCount, orvane::ChatUtils::GetUnReadMsgCount());
}

void WaitingRoomViewModel::OnPriorityEventChatNewMessage(Variant* payload, bool& handled) {
  // New messages also arrive during the meeting itself; the mode check keeps them from touching
  // the waiting room's counter.
  if (IsRoomModeWaitingRoom()) OnUpdataUnreadMessage(payload, handled);
}

void WaitingRoomViewModel::OnEventIMWindowAction(Variant* payload) {
  if (!payload || !payload->IsMap()) {
    BASE_LOG(base::log::kLevelError) << "param invalid";
    return;
  }
  // The action must name the waiting-room scene and the user must really be there, otherwise a
  // request meant for another chat window would open the tab here.
  if (payload->GetInt32("action_scene") == kIMActionSceneWaitingRoom &&
      orvane_common::utils::inmeeting::IsInWaitingRoom() &&
      payload->GetInt32("action_type", 0) == kIMActionTypeOpen) {
    // An explicit open is sent because a null parameter toggles the tab and would close a chat
    // that is already open.
    const Variant open{{"open", true}};
    HandleActionChat(&open);
  }
}

// ---- Meeting settings and the promotion ----

void WaitingRoomViewModel::OnMeetingSettingEventUpdate(Variant* payload) {
  if (!payload || payload->IsNull()) return;
  // The two keys are independent and may come in one payload. Passing true keeps the cached
  // nickname and allows the edit-name exposure to be logged.
  if (payload->HasKey("is_allow_renaming")) SetPropNicknameInfo(true);
  if (payload->HasKey("host_key_enable")) {
    const bool enable = payload->GetBool("host_key_enable");
    BASE_LOG(base::log::kLevelDebug) << "host_key_enable = " << Flag(enable);
    UpdateHostKeyUi(enable);
    // Host key entry and promotion tips exclude each other: enabling the key hides the tips, and
    // disabling it asks for the promotion configuration again.
    if (enable) {
      HidePromotionTips();
    } else {
      QueryPromotionConfig();
    }
  }
}

void WaitingRoomViewModel::QueryPromotionConfig() {
  // Runtime, provider and model are checked in turn, and a missing one ends the query quietly,
  // leaving the tips as they are.
  JoinMeetingModuleRuntime* runtime = GetJoinMeetingModuleRuntime();
  framework::ModelProviderBaseImpl* provider = runtime ? runtime->GetModelProvider() : nullptr;
  auto model = provider ? provider->ModelOf(kJoinMeetingModelId) : nullptr;
  if (!model) return;
  Variant in = Variant::MakeMap();
  Variant out = Variant::MakeMap();
  // The output is not read here; the configuration that gets shown is the one delivered to
  // OnEventPromotionConfigReady.
  model->SyncCall(JoinMeetingModel::kInvokeCallQueryPromotionConfig, &in, &out);
}

void WaitingRoomViewModel::OnEventPromotionConfigReady(Variant* payload) {
  // A null payload replaces the stored configuration with a null value, which UpdatePromotionTips
  // then rejects for lack of success, so nothing new is published.
  promotion_config_ = payload ? *payload : Variant();
  UpdatePromotionTips();
}

// ---- Reconnection ----

void WaitingRoomViewModel::OnReconnectFailed() {
  ShowLoading(true, GetLocalizedString(kTextReconnecting));
}
void WaitingRoomViewModel::OnReconnecting() { OnReconnectFailed(); }
void WaitingRoomViewModel::OnNetworkBreakup() { OnReconnectFailed(); }

void WaitingRoomViewModel::OnReconnectSuccess() {
  // Outside the waiting room the loading is left up, since another step, such as the move into the
  // meeting, may still own it.
  if (IsRoomModeWaitingRoom()) ShowLoading(false, std::string());
}

// ---- Exposure ----

void WaitingRoomViewModel::ReportWaitingRoomVisibility(bool show) {
  if (show) {
    analytics::LogEvent("e#waitingroom#all#exposure");
    // Showing again without hiding first restarts the measurement, so the reported duration runs
    // from the last show.
    exposure_start_ = util::time::SteadyNow();
    exposure_timing_ = true;
    return;
  }
  // A hide without an earlier show, or a second hide in a row, reports nothing.
  // OnEventJoinMeetingComplete, for one, hides the window without checking whether it was visible.
  if (!exposure_timing_) return;
  // The steady clock: a wall clock stepped back cannot make the stay look endless.
  analytics::LogEventWithProperty("e#waitingroom_duration", "duration",
                                  std::to_string(GetElapsedMs(exposure_start_)));
  exposure_timing_ = false;
}

}  // namespace join_meeting
