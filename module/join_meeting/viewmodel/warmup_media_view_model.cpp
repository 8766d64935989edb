/*
 * Runs the page shown before a webinar starts, from opening to leaving or joining. OnNewParams
 * stores the meeting and enters the warm-up, OnViewAttached subscribes to the models and fills the
 * page, HandleAction serves the page's buttons, and EnterMeeting or Leave ends it. Requests go to
 * the module's own model through InvokeWarmupModel and to host models through GetAppModuleModel;
 * answers come back as events bound to member functions. join_params_ and meeting_id_ carry the
 * meeting across these steps, so they must be set before the warm-up is entered. OnViewDetached
 * takes back what attach set up.
 */
#include "viewmodel/warmup_media_view_model.h"

#include <string>
#include <utility>

#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator.h"
#include "framework/variant_helpers.h"
#include "model/warmup_media_model.h"
#include "orvane_common/utils/account.h"
#include "orvane_common/utils/analytics.h"
#include "orvane_common/utils/common_utils.h"
#include "orvane_common/utils/context.h"
#include "orvane_common/utils/inmeeting.h"
#include "orvane_common/utils/meeting_code.h"
#include "orvanesdk/version_util.h"
#include "runtime/join_meeting_module_runtime.h"
#include "util/file.h"
#include "util/time.h"
#include "viewmodel/warmup_media_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;
namespace analytics = orvane_common::utils::analytics;
namespace warmup = fm::webinar_warmup;
using base::variant::Variant;
using warmup_media_model::Event;
using warmup_media_model::Invoke;
using namespace warmup_page;  // NOLINT(google-build-using-namespace)

namespace {

constexpr char kInvitePageUri[] = "orvane://page/premeeting/invite";
constexpr char kHomePageUri[] = "orvane://page/home";

constexpr uint32_t kTextCopied = 0xC15535D6;
constexpr uint32_t kAssetTextFullScreen = 0xFED2D6DA;
constexpr uint32_t kTextNavHeaderTitle = 1146941811;
constexpr uint32_t kAssetTextWarmupTitle = 760399683;
constexpr uint32_t kAssetTextMeetingCodeTitle = 0x9EB1E00C;
constexpr uint32_t kAssetTextMeetingThemeTitle = 0x84769517;
constexpr uint32_t kAssetTextMeetingTimeTitle = 532972383;
constexpr uint32_t kAssetTextLeaveTitle = 282128553;
constexpr uint32_t kAssetTextInviteBtnText = 513894636;

// The four states are compared with "auth_state" in OnAuthorizeStateUpdate, the type below them
// with "auth_type".
constexpr int32_t kAuthStateAuthorized = 2;
constexpr int32_t kAuthStateReconnecting = 7;
constexpr int32_t kAuthStateOffline = 5;
constexpr int32_t kAuthStateFailed = 6;
constexpr int32_t kAuthTypeAccount = 1;

}  // namespace

WarmupMediaViewModel::WarmupMediaViewModel() : AuthorizeViewModelT(kAuthorizeScene) {}

// After a normal detach this removes the listener a second time; it matters when no detach came
// first.
WarmupMediaViewModel::~WarmupMediaViewModel() {
  // A page destroyed while attached still owes the platform its listener.
  util::networkinfo::RemoveNetworkListener(this, FROM_HERE);
}

template <class Handler>
framework::EventHandler WarmupMediaViewModel::Bind(Handler handler) {
  // Detach removes every subscription; the weak reference also covers a page destroyed
  // while still attached.
  std::weak_ptr<WarmupMediaViewModel> weak = WeakSelf<WarmupMediaViewModel>();
  // lock() yields an owning pointer, so the page cannot be destroyed while its handler runs. Once
  // the page is gone, the event is dropped without a call.
  return [weak, handler](Variant* payload) {
    if (auto self = weak.lock()) (self.get()->*handler)(payload);
  };
}

void WarmupMediaViewModel::Subscribe(const std::shared_ptr<framework::Model>& model, int32_t event,
                                     framework::EventHandler handler,
                                     const base::Location& location) {
  subscriptions_.Subscribe(model, event, std::move(handler), location);
}

// Looked up anew on each call instead of being cached, and null when the runtime or its provider
// is missing, so callers have to test the result.
std::shared_ptr<framework::Model> WarmupMediaViewModel::WarmupModel() const {
  JoinMeetingModuleRuntime* runtime = GetJoinMeetingModuleRuntime();
  if (!runtime) return nullptr;
  framework::ModelProviderBaseImpl* provider = runtime->GetModelProvider();
  return provider ? provider->ModelOf(kWarmupMediaModelId) : nullptr;
}

// False means either that the model is missing or that the call itself failed. With no model, the
// output keeps the value the caller gave it, which EnterMeeting relies on for its default.
bool WarmupMediaViewModel::InvokeWarmupModel(int32_t invoke, const Variant* input,
                                             Variant* output) {
  auto model = WarmupModel();
  return model && model->SyncCall(invoke, input, output);
}

void WarmupMediaViewModel::SetWarmupMediaDelegate(uint64_t meeting_id) {
  Variant input{{"meeting_id", meeting_id}};
  InvokeWarmupModel(Invoke::kInvokeSetWarmupMediaDelegate, &input);
}

void WarmupMediaViewModel::RemoveWarmupMediaDelegate(uint64_t meeting_id) {
  Variant input{{"meeting_id", meeting_id}};
  InvokeWarmupModel(Invoke::kInvokeRemoveWarmupMediaDelegate, &input);
}

int64_t WarmupMediaViewModel::GetViewContext() { return view_context(); }

// A map without "meeting_id" still replaces join_params_, but leaves meeting_id_ and meeting_item_
// as they were and starts no warm-up.
void WarmupMediaViewModel::OnNewParams(const Variant* params) {
  // Parameters that are not a map name no meeting: taken as none.
  if (!params || !params->IsMap()) {
    BASE_LOG(base::log::kLevelError) << "[webinar warmup] handle router_params failed!";
    return;
  }
  join_params_ = *params;
  BASE_LOG(base::log::kLevelDebug)
      << "[webinar warmup] join_params_: "
      << framework::VariantToStringMaskingNicknames(join_params_);
  if (!join_params_.HasKey("meeting_id")) return;
  meeting_id_ = join_params_.GetUint64("meeting_id");
  meeting_item_ = join_params_;
  // EnterWarmup takes no arguments, so whatever it needs of the meeting must already be in the
  // members. OnReconnectSuccess repeats this pair of calls in the same order.
  EnterWarmup();
  SetWarmupMediaDelegate(meeting_id_);
  BASE_LOG(base::log::kLevelDebug) << "[webinar warmup] scheme meeting_id:" << meeting_id_;
}

// The base class is attached first. Without a module runtime nothing else happens, and on a first
// attach attached_time_ms_ stays 0, which ReportWarmupDuration takes as nothing to report.
void WarmupMediaViewModel::OnViewAttached(const Variant* params) {
  AuthorizeViewModelT::OnViewAttached(params);
  if (!GetJoinMeetingModuleRuntime()) return;
  // A second attach without a detach starts from a clean slate, not from doubled handlers.
  subscriptions_.Clear();

  if (auto model = WarmupModel()) {
    Subscribe(model, Event::kEventFullShowStateUpdate,
              Bind(&WarmupMediaViewModel::OnEventFullShowStateUpdate), FROM_HERE);
    Subscribe(model, Event::kEventWarmupMediaTimeout,
              Bind(&WarmupMediaViewModel::OnEventWarmupMediaTimeout), FROM_HERE);
  }
  // Without the app runtime, attach ends here: the two subscriptions above stay, but the texts,
  // the network listener and the showing flag are not set up.
  if (!orvane_common::utils::GetAppModuleRuntime()) return;
  Subscribe(fm::GetAppModuleModel(fm::kDownloadModelId), fm::download::Event::kDownloadFinish,
            Bind(&WarmupMediaViewModel::OnEventDownloadResult), FROM_HERE);
  Subscribe(fm::GetAppModuleModel(fm::kAuthModelId), fm::auth::Event::kNotifyLogoutOrSwitchAccount,
            Bind(&WarmupMediaViewModel::OnEventUnAuthorized), FROM_HERE);
  auto webinar = fm::GetAppModuleModel(fm::kWebinarWarmupModelId);
  Subscribe(webinar, warmup::Event::kWarmupMediaInfoChanged,
            Bind(&WarmupMediaViewModel::OnEventWarmupMediaInfoChanged), FROM_HERE);
  Subscribe(webinar, warmup::Event::kWarmupMediaStateChanged,
            Bind(&WarmupMediaViewModel::OnEventWarmupMediaStateChanged), FROM_HERE);
  Subscribe(webinar, warmup::Event::kEnterWarmupComplete,
            Bind(&WarmupMediaViewModel::OnEventEnterWarmupComplete), FROM_HERE);
  Subscribe(webinar, warmup::Event::kWillEnterWarmupPage,
            Bind(&WarmupMediaViewModel::OnEventWillEnterWarmupPage), FROM_HERE);
  Subscribe(webinar, warmup::Event::kLeaveWarmupComplete,
            Bind(&WarmupMediaViewModel::OnEventLeaveWarmupComplete), FROM_HERE);
  Subscribe(webinar, warmup::Event::kCloseJoinPage,
            Bind(&WarmupMediaViewModel::OnEventCloseJoinPage), FROM_HERE);
  Subscribe(webinar, warmup::Event::kRoomJoinComplete,
            Bind(&WarmupMediaViewModel::OnEventRoomJoinComplete), FROM_HERE);
  // Joining can be reported by the webinar model or by the meeting session, either as joined or as
  // placed in the waiting room. All three events share one handler, so the page reacts alike
  // whichever comes.
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  Subscribe(session, fm::meeting_session::Event::kJoinMeetingComplete,
            Bind(&WarmupMediaViewModel::OnEventRoomJoinComplete), FROM_HERE);
  Subscribe(session, fm::meeting_session::Event::kWaitingRoomJoined,
            Bind(&WarmupMediaViewModel::OnEventRoomJoinComplete), FROM_HERE);
  Subscribe(session, fm::meeting_session::Event::kSelfMoveToWarmupMedia,
            Bind(&WarmupMediaViewModel::OnEventSelfMoveToWarmupMedia), FROM_HERE);
  Subscribe(fm::GetAppModuleModel(fm::kSdkLifecycleModelId), fm::sdk_lifecycle::Event::kSdkUninit,
            Bind(&WarmupMediaViewModel::OnEventSdkUninit), FROM_HERE);
  Subscribe(fm::GetAppModuleModel(fm::kInMeetingWindowModelId),
            fm::in_meeting_window::Event::kInmeetingWindowActiveStateChanged,
            Bind(&WarmupMediaViewModel::OnEventInmeetingWindowActiveStateChanged), FROM_HERE);

  InitUIData();
  SetInviteButtonsVisible(false);
  UpdateWebviewUrl();

  BASE_LOG(base::log::kLevelDebug)
      << "[webinar warmup] add network listener: " << static_cast<const void*>(this);
  util::networkinfo::AddNetworkListener(this, FROM_HERE);
  const bool connected = util::networkinfo::GetActiveNetworkInfo().connected;
  BASE_LOG(base::log::kLevelDebug)
      << "[webinar warmup] network connected:" << (connected ? "1" : "0");
  // The member starts out true, so the real state has to be read once at attach. Later changes
  // arrive through OnConnectivityChanged, and OnReconnectSuccess depends on the value.
  net_work_connected_ = connected;
  if (!connected) ShowNetworkUnavailableToast();

  SetPropValue(kPropCloseJoinPage, Variant());
  // Start of the stay that ReportWarmupDuration measures on detach.
  attached_time_ms_ = util::time::GetTimestampMsec();

  // From here on the page counts as showing. The flag lives in the warm-up model, where
  // EnterMeeting reads it back, and the settings after it are reversed in OnViewDetached.
  Variant showing(true);
  InvokeWarmupModel(Invoke::kInvokeSetWarmupShowing, &showing);
  upgrade_interrupt_.SetInterrupt(true, true);
  SetKickoutCheck(false);
  NotifyWarmupShowing(true);
}

// The duration report comes early, while the materials and the attach time are still at hand.
// There is no runtime check as in attach, because InvokeWarmupModel does nothing when the model is
// missing.
void WarmupMediaViewModel::OnViewDetached() {
  BASE_LOG(base::log::kLevelDebug) << "[webinar warmup] OnViewDetached.";
  SetKickoutCheck(true);
  ReportWarmupDuration();
  ReleaseWarmup();
  RemoveWarmupMediaDelegate(meeting_id_);
  Variant showing(false);
  InvokeWarmupModel(Invoke::kInvokeSetWarmupShowing, &showing);

  subscriptions_.Clear();
  util::networkinfo::RemoveNetworkListener(this, FROM_HERE);
  // Destroying the timer ends the countdown; countdown_running() is false from here on, since it
  // only tests this pointer.
  countdown_timer_.reset();

  // Only files this page asked to be downloaded are removed, whatever a report said.
  for (const std::string& path : downloaded_files_) {
    // The list keeps its entries after the removal, so on a later detach the existence check skips
    // files that are already gone.
    if (util::file::IsFileExist(path)) util::file::RemoveFile(path, true, FROM_HERE);
  }

  AuthorizeViewModelT::OnViewDetached();
  upgrade_interrupt_.SetInterrupt(false, true);
  NotifyWarmupShowing(false);
}

// Parameters are passed on unchecked and may be null, so handlers that read them test them first.
// Unknown actions are ignored.
void WarmupMediaViewModel::HandleAction(int32_t action, const Variant* param) {
  switch (action) {
    case kActionLoadError:
      HandleLoadError();
      break;
    case kActionRelayBool:
      HandleRelayBoolAction(param);
      break;
    case kActionCopyMeetingCode:
      HandleCopyMeetingCode(param);
      break;
    case kActionReportImageExpose:
      HandleReportImageExpose(param);
      break;
    case kActionImageSizeAdjust:
      HandleImageSizeAdjust(param);
      break;
    case kActionEnterFullScreen:
      HandleEnterFullScreen();
      break;
    case kActionRelayPlaylist:
      HandleRelayPlaylist();
      break;
    case kActionInvite:
      // A repeated tap within kInviteThresholdMs is dropped. The time is recorded only for taps
      // that get through, so rejected ones do not extend the wait.
      if (IsHitActionThreshold(kActionInvite, param, kInviteThresholdMs)) return;
      RecordLastAction4Threshold(kActionInvite);
      HandleInvite();
      break;
    case kActionVideoLoadSuccess:
      OnEventVideoLoadSuccess(param);
      break;
    case kActionLeave:
      HandleLeaveWarmupMediaModel(param);
      break;
    default:
      break;
  }
}

// Logged without properties, so unlike the reports built by FillWarmupReportProperties it goes out
// even before any materials have arrived.
void WarmupMediaViewModel::HandleLoadError() {
  analytics::LogEvent("app_webinar_warmingpage_failtoast_null_null_explore");
}

// Anything but a boolean is dropped here, so the model never receives another type through this
// relay.
void WarmupMediaViewModel::HandleRelayBoolAction(const Variant* param) {
  if (!param || !param->IsBool()) return;
  InvokeWarmupModel(Invoke::kInvokeRelayWarmupBoolAction, param);
}

void WarmupMediaViewModel::HandleCopyMeetingCode(const Variant* param) {
  if (!param || !param->IsString()) {
    BASE_LOG(base::log::kLevelError) << "params is error.";
    return;
  }
  // The page property receives the formatted code, not the raw string passed with the action.
  SetPropValue(kPropClipboardText, orvane_common::utils::FormatMeetingCodeForSorelSimplifiedChinese(
                                       param->StringRef()));
  ShowToast(0, GetLocalizedString(kTextCopied));
  ReportWarmupEvent("app_webinar_warmingpage_copy_null_null_click");
}

void WarmupMediaViewModel::HandleReportImageExpose(const Variant* param) {
  if (!param || !param->IsBool()) {
    BASE_LOG(base::log::kLevelError) << "";
    return;
  }
  ReportWarmupPlayStatus(param->ToBool());
}

void WarmupMediaViewModel::HandleImageSizeAdjust(const Variant* param) {
  if (!param) {
    BASE_LOG(base::log::kLevelError) << "[webinar warmup] params is null";
    return;
  }
  BASE_LOG(base::log::kLevelDebug)
      << "[webinar warmup] params: " << framework::VariantToString(param);
}

void WarmupMediaViewModel::HandleEnterFullScreen() {
  ShowToast(0, GetAssetLocalizedString(kAssetTextFullScreen));
}

void WarmupMediaViewModel::HandleRelayPlaylist() {
  // playlist_ is an empty value until a playlist has been built, and in that state there is
  // nothing to relay.
  if (!playlist_.IsArray()) return;
  InvokeWarmupModel(Invoke::kInvokeRelayWarmupPlaylist, &playlist_);
}

void WarmupMediaViewModel::HandleInvite() {
  BASE_LOG(base::log::kLevelDebug)
      << "invite_meeting_item" << framework::VariantToString(meeting_item_);
  // The invite page gets the whole meeting item taken from the opening parameters, and both origin
  // fields name this page.
  Variant params{{"meeting_item", meeting_item_},
                 {"from_where", kWarmupMediaUri},
                 {"show_invite", "copy_invite"},
                 {"from_scheme", kWarmupMediaUri}};
  auto navigator = fm::Navigator::Of(context(), framework::kPageStackOwn);
  navigator.PopOther(kInvitePageUri);
  navigator.Push(kInvitePageUri, params);
  ReportWarmupEvent("app_webinar_warmingpage_invite_null_null_click");
}

// The parameter is only logged. The click is reported before Leave, while the page is still in
// place, and incomplete materials suppress the report but not the leaving.
void WarmupMediaViewModel::HandleLeaveWarmupMediaModel(const Variant* param) {
  BASE_LOG(base::log::kLevelDebug)
      << "[webinar warmup] HandleLeaveWarmupMediaModel " << framework::VariantToString(param);
  std::map<std::string, std::string> properties;
  if (FillWarmupReportProperties(properties)) {
    analytics::LogEventWithProperties("app_webinar_warmingpage_leave_null_null_click", properties);
  }
  if (auto host = fm::GetAppModuleModel(fm::kHostModel513Id)) {
    host->SyncCall(fm::model_513::Cmd::kLeaveWarmupMedia, nullptr, nullptr);
  }
  // Both conditions must hold to skip the home page: a guest in that version gets Leave(false),
  // while a signed-in user there, or a guest in another version, gets Leave(true).
  const bool stay_away_from_home =
      orvanesdk::utils::version_util::IsQuorVersion() && orvane_common::utils::account::IsGuest();
  Leave(!stay_away_from_home);
  // The pre-meeting model is told only after Leave has ended the warm-up and asked for the
  // window's disposal.
  if (orvanesdk::utils::version_util::IsSaasSdk()) {
    if (auto pre_meeting = fm::GetAppModuleModel(fm::kPreMeetingModelId)) {
      pre_meeting->SyncCall(fm::pre_meeting::Cmd::kPreMeetingPageLeft, nullptr, nullptr);
    }
  }
}

// Alerts and the countdown go first, so that a running countdown cannot act on the page while the
// meeting is being entered.
void WarmupMediaViewModel::EnterMeeting() {
  DisposeAlertAll();
  countdown_timer_.reset();

  // These three overwrite whatever origin the page was opened with, so the join is attributed to
  // the warm-up page.
  join_params_.Set("join_from", kJoinFromWarmup);
  join_params_.Set("from_where", kWarmupMediaUri);
  join_params_.Set("join_from_join_view", false);
  if (auto webinar = fm::GetAppModuleModel(fm::kWebinarWarmupModelId)) {
    // Stays a non-map if the host fills nothing in, and then the password and token from the
    // opening parameters are kept. Each is replaced only by a string value, so one may be updated
    // without the other.
    Variant info;
    webinar->SyncCall(warmup::Cmd::kQueryWarmupJoinInfo, nullptr, &info);
    if (info.IsMap()) {
      if (const Variant* password = info.Find("password"); password && password->IsString()) {
        join_params_.Set("password", *password);
      }
      if (const Variant* token = info.Find("webinar_token"); token && token->IsString()) {
        join_params_.Set("webinar_token", *token);
      }
    }
  }
  // Done while meeting_id_ still names this meeting; OnViewDetached later repeats the removal with
  // the same member.
  RemoveWarmupMediaDelegate(meeting_id_);

  // A copy: Leave below and a later reconnect still read the meeting code from here.
  fm::Navigator::Of(context(), framework::kPageStackOwn)
      .Push(orvane_common::utils::inmeeting::GetInMeetingScheme(), join_params_);

  // Attach sets this flag and detach clears it, so a page no longer showing is not left a second
  // time. If the model is missing or gives no answer, the default false applies. Leave gets false
  // because the meeting page was just pushed and home is not wanted.
  Variant showing;
  InvokeWarmupModel(Invoke::kInvokeGetWarmupShowing, nullptr, &showing);
  if (showing.ToBool(false)) Leave(false);
}

// A code that is missing or not a string becomes an empty string, so LeaveWarmup can send the
// field without a check of its own.
std::string WarmupMediaViewModel::JoinMeetingCode() const {
  const Variant& code = join_params_.Get("meeting_code");
  return code.IsString() ? code.StringRef() : std::string();
}

// The order matters: the host ends the warm-up first, then home is pushed using this page's
// context, and only then is the view told to dispose itself.
void WarmupMediaViewModel::Leave(bool is_back_home_view) {
  LeaveWarmup(is_back_home_view);
  if (is_back_home_view) {
    BASE_LOG(base::log::kLevelDebug) << "show home";
    fm::Navigator::Of(context(), framework::kPageStackWarmupToHome).Push(kHomePageUri, Variant());
  }
  SetPropValue(kPropDisposeView, Variant());
}

void WarmupMediaViewModel::LeaveWarmup(bool is_back_home_view) {
  auto webinar = fm::GetAppModuleModel(fm::kWebinarWarmupModelId);
  // Without the webinar model only the host call is skipped; Leave still navigates and disposes
  // the view.
  if (!webinar) return;
  Variant input{{"meeting_id", meeting_id_},
                {"meeting_code", JoinMeetingCode()},
                {"is_back_home_view", is_back_home_view}};
  webinar->SyncCall(warmup::Cmd::kLeaveWarmup, &input, nullptr);
}

void WarmupMediaViewModel::NotifyWarmupShowing(bool showing) {
  auto video = fm::GetAppModuleModel(fm::kVideoModelId);
  if (!video) return;
  Variant input{{"warmup_showing", showing}};
  video->SyncCall(fm::video::Cmd::kNotifyWarmupShowing, &input, nullptr);
}

// The new state is judged against the previous one. Going from the initial 1 to 2 with account
// type 1 disposes the page, whereas going from 7 to 2 is a finished reconnect and keeps it open.
void WarmupMediaViewModel::OnAuthorizeStateUpdate(const Variant* params) {
  if (!params) {
    BASE_LOG(base::log::kLevelError) << "params is null";
    return;
  }
  const int32_t state = params->GetInt32("auth_state");
  BASE_LOG(base::log::kLevelDebug) << " state = " << state;
  if (state == kAuthStateAuthorized) {
    if (auth_state_ == kAuthStateReconnecting) {
      BASE_LOG(base::log::kLevelNotice) << "invoke from reconnect ...";
      // Returns before the assignment at the end, so auth_state_ remains 7 until a state other
      // than 2 is reported.
      return;
    }
    // Other kinds of authorization leave the page open and only update the stored state.
    if (params->GetInt32("auth_type") == kAuthTypeAccount)
      SetPropValue(kPropDisposeView, Variant());
  } else if (state == kAuthStateOffline) {
    BASE_LOG(base::log::kLevelDebug) << "auth as user offline";
  } else if (state == kAuthStateFailed) {
    BASE_LOG(base::log::kLevelDebug) << "auth as user failed";
  }
  // Stored last because the reconnect test above needs the previous value.
  auth_state_ = state;
}

void WarmupMediaViewModel::OnConnectivityChanged(const util::networkinfo::NetworkInfo& info) {
  BASE_LOG(base::log::kLevelDebug)
      << "[webinar warmup] network connected:" << (info.connected ? "1" : "0");
  net_work_connected_ = info.connected;
  // Each report of a lost connection shows the toast, even if the one before it said the same.
  if (!info.connected) ShowNetworkUnavailableToast();
}

void WarmupMediaViewModel::OnReconnectSuccess() {
  BASE_LOG(base::log::kLevelDebug) << "[webinar warmup] OnReconnectSuccess net_work_connected_:"
                                   << (net_work_connected_ ? "1" : "0");
  // Judged by the last connectivity report: while that says offline, the warm-up is not entered
  // again.
  if (!net_work_connected_) return;
  EnterWarmup();
  SetWarmupMediaDelegate(meeting_id_);
}

void WarmupMediaViewModel::OnReconnectFailed() {
  BASE_LOG(base::log::kLevelDebug) << "[webinar warmup] OnReconnectFailed";
}

// The texts are gathered in one map and set as a single property, so the page gets them together.
// Only the header title is a template, filled with the app's name.
void WarmupMediaViewModel::InitUIData() {
  Variant ui = Variant::MakeMap();
  ui.Set(kUiNavHeaderTitle, FormatString(kTextNavHeaderTitle)
                                .Arg("app_name", orvane_common::utils::context::GetAppName())
                                .Str());
  ui.Set(kUiWarmupTitle, GetAssetLocalizedString(kAssetTextWarmupTitle));
  ui.Set(kUiMeetingCodeTitle, GetAssetLocalizedString(kAssetTextMeetingCodeTitle));
  ui.Set(kUiMeetingThemeTitle, GetAssetLocalizedString(kAssetTextMeetingThemeTitle));
  ui.Set(kUiMeetingTimeTitle, GetAssetLocalizedString(kAssetTextMeetingTimeTitle));
  ui.Set(kUiLeaveTitle, GetAssetLocalizedString(kAssetTextLeaveTitle));
  ui.Set(kUiInviteBtnText, GetAssetLocalizedString(kAssetTextInviteBtnText));
  SetPropValue(kPropUiData, std::move(ui));
}

// Returns false and leaves the map untouched until the materials hold all three keys. They start
// as an empty map, so reports that depend on this are silently dropped before materials arrive.
bool WarmupMediaViewModel::FillWarmupReportProperties(
    std::map<std::string, std::string>& properties) const {
  if (!warmup_materials_.IsMap() || !warmup_materials_.HasKey("warmup_materials_type") ||
      !warmup_materials_.HasKey("role_type") || !warmup_materials_.HasKey("play_music")) {
    return false;
  }
  int32_t type = warmup_materials_.GetInt32("warmup_materials_type");
  // Type 0 with music is reported as a type of its own: type 0 with play_music 1 gives "2", type 0
  // with play_music 0 gives "0", and type 1 with music stays "1".
  if (type == 0 && warmup_materials_.GetInt32("play_music") == 1) type = 2;
  // Role 7 is reported as "1", and any other role as "0".
  properties["role"] = warmup_materials_.GetInt32("role_type") == 7 ? "1" : "0";
  properties["warmingtype_view"] = std::to_string(type);
  return true;
}

void WarmupMediaViewModel::ReportWarmupPlayStatus(bool success) {
  // The status runs opposite to the flag: success sends "0", failure "1".
  // FillWarmupReportProperties then adds its own keys beside it.
  std::map<std::string, std::string> properties{{"warmup_play_status", success ? "0" : "1"}};
  if (FillWarmupReportProperties(properties)) {
    analytics::LogEventWithProperties("app_webinar_warmingpage_warming_null_null_explore",
                                      properties);
  }
}

void WarmupMediaViewModel::ReportWarmupDuration() {
  // Zero means that attach never got as far as taking the time.
  if (attached_time_ms_ == 0) return;
  std::map<std::string, std::string> properties;
  if (!FillWarmupReportProperties(properties)) return;
  const uint64_t now = util::time::GetTimestampMsec();
  // Milliseconds since attach: attached at 1000 and detached at 6500 gives "5500". If the clock
  // was set back meanwhile, 0 is sent, because the unsigned subtraction would wrap to a huge
  // number.
  properties["warmingtype_upload_duration"] =
      std::to_string(now >= attached_time_ms_ ? now - attached_time_ms_ : 0);
  analytics::LogEventWithProperties("app_webinar_warmingpage_null_null_null_duration", properties);
}

// Suits events that need nothing beyond the shared role and type; without complete materials the
// event is not sent at all.
void WarmupMediaViewModel::ReportWarmupEvent(const std::string& event) {
  std::map<std::string, std::string> properties;
  if (FillWarmupReportProperties(properties)) analytics::LogEventWithProperties(event, properties);
}

}  // namespace join_meeting
