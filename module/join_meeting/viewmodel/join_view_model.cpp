#include "viewmodel/join_view_model.h"

#include <utility>

#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "model/config_switch.h"
#include "orvane_common/utils/account.h"
#include "orvane_common/utils/analytics.h"
#include "orvane_common/utils/context.h"
#include "orvane_common/utils/meeting_password.h"
#include "viewmodel/bool_config.h"
#include "viewmodel/join_view_model_constants.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;

using AppEventCmd = framework::module::app_event::Cmd;
using ApplicationCmd = framework::module::application::Cmd;
using ApplicationEvent = framework::module::application::Event;
using AuthCmd = framework::module::auth::Cmd;
using BeautyEvent = framework::module::beauty::Event;
using BeautyTemplateEvent = framework::module::beauty_template::Event;
using IdentityEvent = framework::module::identity::Event;
using Model513Event = framework::module::model_513::Event;
using PreMeetingEvent = framework::module::pre_meeting::Event;
using RealNameEvent = framework::module::real_name_verify::Event;
using RemoteConfigEvent = framework::module::remote_config::Event;
using SecurityEvent = framework::module::security_verify::Event;
using SessionCmd = framework::module::meeting_session::Cmd;
using SessionEvent = framework::module::meeting_session::Event;
using VideoCmd = framework::module::video::Cmd;
using VideoEvent = framework::module::video::Event;

namespace analytics = orvane_common::utils::analytics;
using base::variant::Variant;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

constexpr int32_t kAuthorizeScene = 13;

// Priorities of the page's priority subscriptions.
constexpr int32_t kPrioritySecondaryVerify = 101;
constexpr int32_t kPriorityRealNameVerify = 3;
constexpr int32_t kPriorityGuestIdentity = 2;

constexpr const char* kHistoricalLoadScene = "main_scene:historical_load.attached";

}  // namespace

JoinViewModel::JoinViewModel()
    : AuthorizeViewModelT(kAuthorizeScene),
      join_params_(std::make_unique<Variant>(Variant::MakeMap())),
      join_password_dialog_ui_(Variant::MakeMap()),
      button_states_(Variant::MakeMap()),
      join_limit_alert_manager_(std::make_shared<orvane::ShowJoinLimitAlertManager>()) {
  join_limit_alert_manager_->SetDelegate(this);
  join_limit_alert_manager_->SetViewModel(this);
  calyx_join_limit_alert_manager_.SetDelegate(this);
  calyx_join_limit_alert_manager_.SetViewModel(this);
  router_switch_enabled_ =
      GetConfigSwitchBool("qt_migration_router_ability", "join_meeting_router_switch", false);
}

JoinViewModel::~JoinViewModel() {
  // No alert may call back into a dying page; the shared manager can outlive it.
  join_limit_alert_manager_->SetDelegate(nullptr);
  join_limit_alert_manager_->SetViewModel(nullptr);
  calyx_join_limit_alert_manager_.SetDelegate(nullptr);
  calyx_join_limit_alert_manager_.SetViewModel(nullptr);
}

void JoinViewModel::OnNewParams(const Variant* params) {
  if (params && params->HasKey("join_from")) {
    join_from_ = params->GetUint32("join_from");
    BASE_LOG(base::log::kLevelDebug) << "join_from_ = " << join_from_;
  }
  calyx_sso_ = params && params->HasKey("is_calyx_sso");
  if (calyx_sso_) BASE_LOG(base::log::kLevelDebug) << "scheme from calyx";
  const char* from_cx = analytics::BoolText(calyx_sso_);
  analytics::LogEventWithProperty("join_null_null_null_null_null_explore", "from_cx", from_cx);
  analytics::LogEventWithProperty("e#join_meeting#all#exposure", "from_cx", from_cx);
}

bool JoinViewModel::IsMapPayload(const Variant* payload, const char* refusal) {
  if (payload && payload->IsMap()) return true;
  BASE_LOG(base::log::kLevelError) << refusal;
  return false;
}

template <class Handler>
framework::EventHandler JoinViewModel::Bind(Handler handler) {
  // Detach removes every subscription; the guard also covers a page that is destroyed
  // while still attached.
  return Guarded([handler](JoinViewModel& self, Variant* payload) { (self.*handler)(payload); });
}

template <class Handler>
framework::PriorityEventHandler JoinViewModel::BindPriority(Handler handler) {
  return Guarded([handler](JoinViewModel& self, Variant* payload, bool& handled) {
    (self.*handler)(payload, handled);
  });
}

void JoinViewModel::Subscribe(const std::shared_ptr<framework::Model>& model, int32_t event,
                              framework::EventHandler handler, const base::Location& location) {
  if (!model) return;
  subscriptions_.Subscribe(model, event, std::move(handler), location);
  RecordSubscribe(model, subscriber());
  subscriptions_.AddUndo([this, weak = std::weak_ptr<framework::Model>(model)] {
    if (auto alive = weak.lock()) RecordClearSubscribe(alive, subscriber());
  });
}

bool JoinViewModel::PrioritySubscribe(const std::shared_ptr<framework::Model>& model, int32_t event,
                                      int32_t priority, framework::PriorityEventHandler handler) {
  if (!subscriptions_.PrioritySubscribe(model, event, priority, std::move(handler))) return false;
  RecordPrioritySubscribe(model, subscriber());
  subscriptions_.AddUndo([this, weak = std::weak_ptr<framework::Model>(model)] {
    if (auto alive = weak.lock()) RecordClearPrioritySubscribe(alive, subscriber());
  });
  return true;
}

void JoinViewModel::OnViewAttached(const Variant* params) {
  BASE_LOG(base::log::kLevelDebug) << "attach: " << static_cast<const void*>(this);
  // A second attach without a detach starts from a clean slate, not from doubled handlers.
  subscriptions_.Clear();

  AuthorizeViewModelT::OnViewAttached(params);
  join_limit_alert_manager_->SetViewAttached();
  calyx_join_limit_alert_manager_.SetViewAttached();
  if (auto* service = fm::GetModuleService()) service->MarkScene(kHistoricalLoadScene);
  // The models come through the application runtime; without its provider the page
  // neither subscribes nor publishes its initial data.
  if (!fm::HasAppRuntimeModelProvider()) return;

  if (auto model = fm::AppRuntimeModelOf(fm::kMeetingSessionModelId)) {
    Subscribe(model, SessionEvent::kJoinMeetingComplete,
              Bind(&JoinViewModel::OnEventJoinMeetingComplete), FROM_HERE);
    Subscribe(model, SessionEvent::kMeetingLeft, Bind(&JoinViewModel::OnEventMeetingLeft),
              FROM_HERE);
    Subscribe(model, SessionEvent::kRouterToInMeeting,
              Bind(&JoinViewModel::OnEventRouterToInMeeting), FROM_HERE);
    Subscribe(model, SessionEvent::kDissolveComplete, Bind(&JoinViewModel::OnEventDissolveComplete),
              FROM_HERE);
    Subscribe(model, SessionEvent::kSelfMoveToWarmupMedia,
              Bind(&JoinViewModel::OnEventSelfMoveToWarmupMedia), FROM_HERE);
    Subscribe(model, SessionEvent::kShowSelectJoinMode,
              Bind(&JoinViewModel::OnEventShowSelectJoinMode), FROM_HERE);
    if (PrioritySubscribe(
            model, SessionEvent::kJoinMeetingSecondaryVerify, kPrioritySecondaryVerify,
            BindPriority(&JoinViewModel::OnPriorityEventJoinMeetingSecondaryVerify))) {
      PrioritySubscribe(
          model, SessionEvent::kJoinMeetingSecondaryVerifyComplete, kPrioritySecondaryVerify,
          BindPriority(&JoinViewModel::OnPriorityEventJoinMeetingSecondaryVerifyComplete));
    }
  }
  auto real_name_model = fm::AppRuntimeModelOf(fm::kRealNameVerifyModelId);
  if (PrioritySubscribe(real_name_model, RealNameEvent::kCorpRealNameVerifyNotify,
                        kPriorityRealNameVerify,
                        BindPriority(&JoinViewModel::OnPriorityEventCorpRealNameVerifyNotify))) {
    Subscribe(real_name_model, RealNameEvent::kIgnoreRealNameVerify,
              Bind(&JoinViewModel::OnEventIgnoreRealNameVerify), FROM_HERE);
  }
  auto pre_meeting = fm::AppRuntimeModelOf(fm::kPreMeetingModelId);
  Subscribe(pre_meeting, PreMeetingEvent::kQueryMeetingItemByCodeComplete,
            Bind(&JoinViewModel::OnEventQueryMeetingItemByCodeComplete), FROM_HERE);
  Subscribe(pre_meeting, PreMeetingEvent::kQueryBriefMeetingItemByCodeComplete,
            Bind(&JoinViewModel::OnEventQueryBriefMeetingItemByCodeComplete), FROM_HERE);
  auto identity = fm::AppRuntimeModelOf(fm::kIdentityModelId);
  Subscribe(identity, IdentityEvent::kCheckMeetingEnterpriseOnly,
            Bind(&JoinViewModel::OnEventCheckMeetingEnterpriseOnly), FROM_HERE);
  Subscribe(identity, IdentityEvent::kCheckMeetingInvitedMemberOnly,
            Bind(&JoinViewModel::OnEventCheckMeetingInvitedMemberOnly), FROM_HERE);
  PrioritySubscribe(identity, IdentityEvent::kCheckGuestIdentityResult, kPriorityGuestIdentity,
                    BindPriority(&JoinViewModel::OnEventCheckGuestIdentityResult));
  Subscribe(fm::AppRuntimeModelOf(fm::kApplicationModelId),
            ApplicationEvent::kApplicationMeetingCodeLengthChanged,
            Bind(&JoinViewModel::OnEventApplicationMeetingCodeLengthChanged), FROM_HERE);
  Subscribe(fm::AppRuntimeModelOf(fm::kRemoteConfigModelId), RemoteConfigEvent::kRemoteConfigUpdate,
            Bind(&JoinViewModel::OnEventRemoteConfigUpdate), FROM_HERE);
  Subscribe(fm::AppRuntimeModelOf(fm::kVideoModelId), VideoEvent::kVideoBeautyStateUpdate,
            Bind(&JoinViewModel::OnEventVideoBeautyStateUpdate), FROM_HERE);
  Subscribe(fm::AppRuntimeModelOf(fm::kBeautyModelId), BeautyEvent::kBeautyStateChanged,
            Bind(&JoinViewModel::OnEventBeautyTemplateUpdate), FROM_HERE);
  Subscribe(fm::AppRuntimeModelOf(fm::kBeautyTemplateModelId),
            BeautyTemplateEvent::kBeautyTemplateChanged,
            Bind(&JoinViewModel::OnEventBeautyTemplateUpdate), FROM_HERE);
  Subscribe(fm::AppRuntimeModelOf(fm::kHostModel513Id), Model513Event::kOpenBeautySettings,
            Bind(&JoinViewModel::HandleOpenBeautySettings), FROM_HERE);
  Subscribe(fm::AppRuntimeModelOf(fm::kSecurityVerifyModelId),
            SecurityEvent::kQuerySecurityVerifyAlertResComplete,
            Bind(&JoinViewModel::OnEventOnQuerySecurityVerifyAlertResComplete), FROM_HERE);

  PublishInitialData();
}

void JoinViewModel::PublishInitialData() {
  SetPropValue(kPropSharedText, GetLocalizedString(kTextErrorCodeNetwork));
  InitHistoryMeetingCode();
  join_limit_alert_manager_->SetIsOutMeeting(true);

  bool mic = GetBoolConfig(kMicOnDefaultConfig);
  bool camera = GetBoolConfig(kCameraOnDefaultConfig);
  bool speaker = GetBoolConfig(kSpeakerOnDefaultConfig);
  camera_on_default_ = camera;

  namespace password = orvane_common::utils::meetingpassword;
  SetPropValue(kPropPasswordFilterParams,
               password::GetMeetingPasswordFilterParam(password::MeetingPasswordEnLetterSwitch()));
  SetPropValue(kPropSpeakerOnDefault, speaker);
  SetPropValue(kPropAssetText377819495, GetAssetLocalizedString(kAssetText377819495));
  SetPropValue(kPropMicCheckText, GetAssetLocalizedString(kAssetTextMicCheck));
  SetPropValue(kPropAssetText117562231, GetAssetLocalizedString(kAssetText117562231));
  SetPropValue(kPropCameraOnDefault, camera);
  SetPropValue(kPropMicOnDefault, mic);
  SetPropValue(kPropAlwaysTrue, true);
  SetPropValue(kPropNotConnectAudioText, GetLocalizedString(kTextNotConnectAudio));
  SetPropValue(kPropNicknameMaxLength, kNicknameMaxLength);
  SetPropValue(kPropAudioDetectVisible, false);

  Variant initial = Variant::MakeMap();
  initial.Set("not_auto_connect_local_device", true);
  initial.Set("not_auto_connect_local_device_text", GetLocalizedString(kTextNotConnectAudio));
  const Variant* button_hidden = GetPropValue(kPropHistoryButtonHidden);
  initial.Set("history_meeting_button_hidden",
              button_hidden && button_hidden->IsBool() ? button_hidden->ToBool() : true);
  initial.Set("camera_on_default", camera);
  SetStatefulData(PageState::kInitialData, &initial);

  SetPropValue(kPropTitle, orvane_common::utils::context::GetAppName());
  SetPropValue(kPropPrivateSdkIcon, orvane_common::utils::context::GetPrivateSdkIcon());

  beauty_default_applied_ = GetBoolConfig({kBeautyDefaultAppliedKey, beauty_default_applied_});

  UpdateBeautySupported();
  OnEventVideoBeautyStateUpdate(nullptr);
  if (auto application = fm::GetAppModuleModel(fm::kApplicationModelId)) {
    application->SyncCall(ApplicationCmd::kJoinPageInitialized, nullptr, nullptr);
  }
  UpdateCustomNicknameSwitchData();
}

void JoinViewModel::OnViewDetached() {
  BASE_LOG(base::log::kLevelDebug) << "detach: " << static_cast<const void*>(this);
  subscriptions_.Clear();

  if (auto app_event = fm::GetAppModuleModel(fm::kAppEventModelId)) {
    Variant event{{"event_id", int32_t{fm::app_event::AppEventId::kJoinPageDetached}},
                  {"from", "JoinViewModel"}};
    app_event->SyncCall(AppEventCmd::kPostAppEvent, &event, nullptr);
  }

  join_begin_by_click_ = false;
  // Any join of this page still under way is cancelled: the page's handlers are gone, so
  // nothing would take its outcome (the password road never enters the joining state).
  if (IsJoinOutstanding()) HandleCancelJoinMeeting(nullptr);
  // Its outcome can no longer reach this page: a later attach starts without it.
  is_join_request_ = false;
  join_from_ = kDefaultJoinFrom;

  AuthorizeViewModelT::OnViewDetached();
  join_limit_alert_manager_->SetViewDetached();
  calyx_join_limit_alert_manager_.SetViewDetached();

  use_button_states_from_virtual_preview_ = false;
  camera_on_default_ = false;
  // The page's alerts go with its view; an alert closed unanswered must not block the next.
  switch_account_alert_id_ = kNoSwitchAccountAlert;
}

void JoinViewModel::HandleAction(int32_t action, const Variant* param) {
  // The "statistics_report_id" of a map parameter has been reported by Handle already.
  switch (action) {
    case kActionOpenBeautySettings: HandleOpenBeautySettings(param); break;
    case kActionClipBoardContent: HandleClipBoardContent(param); break;
    case kActionBeautyCheckChanged: HandleBeautyCheckChanged(param); break;
    case kActionJoinMeeting: HandleJoinMeeting(param); break;
    case kActionHistoryEmptyAreaClick: HandleHistoryEmptyAreaClick(param); break;
    case kActionNotifyJoinPageShown:
      if (auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId)) {
        session->SyncCall(SessionCmd::kJoinPageNotice, nullptr, nullptr);
      }
      break;
    case kActionClearCurrentMeetingCode: HandleClearCurrentMeetingCode(param); break;
    case kActionPasswordDialogNegativeClick: HandleOnPwdDialogNegativeClick(param); break;
    case kActionDeviceStateChanged: HandleDeviceStateChanged(param); break;
    case kActionShowHistoryRecordMeeting: HandleShowHistoryRecordMeeting(param); break;
    case kActionReportSchemeFromWhere: HandleReportSchemeFromWhere(param); break;
    case kActionQueryCustomNickname: HandleQueryCustomNickname(param); break;
    case kActionGoInMeeting: HandleGoInMeeting(param); break;
    case kActionOpenAudioDetect: HandleOpenAudioDetect(param); break;
    case kActionPasswordTextChanged: HandleOnPasswordTextChanged(param); break;
    case kActionAutoRememberPasswordChanged: HandleOnAutoRememberPasswordChanged(param); break;
    case kActionSelectHistoryMeetingCode: HandleSelectHistoryMeetingCode(param); break;
    case kActionJoinWithPassword: {
      if (IsJoinOutstanding()) {
        BASE_LOG(base::log::kLevelWarning) << "join with password refused: a join is under way";
        break;
      }
      if (IsHitActionThreshold(kActionJoinWithPassword, param, kJoinWithPasswordThresholdMs)) break;
      RecordLastAction4Threshold(kActionJoinWithPassword);
      auto auth = fm::AppRuntimeModelOf(fm::kAuthModelId);
      if (auth && auth->SyncCall(AuthCmd::kIsAuthenticated, nullptr, nullptr)) {
        ShowSelectJoinModeIfNeed(param);
      } else {
        ShowPlainToast(GetLocalizedString(kTextNotAuthenticated));
      }
      break;
    }
    case kActionClearHistoryRecordMeeting: HandleClearHistoryRecordMeeting(param); break;
    case kActionCancelJoinMeeting: HandleCancelJoinMeeting(param); break;
    default: break;
  }
}

void JoinViewModel::SetStatefulData(int32_t state, const Variant* data) {
  const std::optional<PageState> known = PageStateOf(state);
  if ((known == PageState::kQueryFailed || known == PageState::kJoinFailed) && data) {
    const std::string& error_msg = data->Get("error_msg").StringRef();
    if (!error_msg.empty() && !data->GetBool("no_show_toast", false)) {
      ShowPlainToast(error_msg);
    }
  }
  StatefulViewModel::SetStatefulData(state, data);
}

void JoinViewModel::OnAuthorizeStateUpdate(const Variant* params) {
  SetPropValue(kPropAuthorizeState, params ? *params : Variant());
  if (params && params->GetInt32("auth_state") == fm::auth::AuthState::kAuthorized) {
    RequeryIfNeeded();
    RejoinAfterSecondaryVerifyIfNeed();
  }
}

bool JoinViewModel::IsJoinOutstanding() const {
  return (is_join_request_ && !join_handed_to_warmup_) ||
         GetCurrentState() == StateNumber(PageState::kJoining);
}

void JoinViewModel::MarkJoinIssued() {
  is_join_request_ = true;
  join_routed_ = false;
  join_handed_to_warmup_ = false;
  rejoin_params_.reset();
}

bool JoinViewModel::IsAuthenticated() const {
  auto auth = fm::GetAppModuleModel(fm::kAuthModelId);
  return auth && auth->SyncCall(AuthCmd::kIsAuthenticated, nullptr, nullptr);
}

void JoinViewModel::UpdateBeautySupported() {
  if (!IsBeautyModeZero()) {
    SetPropValue(kPropBeautySupported, true);
    return;
  }
  Variant request = Variant::MakeMap();
  Variant answer;
  if (auto video = fm::GetAppModuleModel(fm::kVideoModelId)) {
    video->SyncCall(VideoCmd::kQueryBeautySupported, &request, &answer);
  }
  SetPropValue(kPropBeautySupported, answer.IsBool() ? answer.ToBool() : false);
}

void JoinViewModel::UpdateCustomNicknameSwitchData() {
  Variant data = Variant::MakeMap();
  data.Set("custom_nickname_switch", GetBoolConfig(kCustomNicknameSwitchConfig));
  data.Set("custom_nickname_switch_visible",
           orvane_common::utils::account::IsCustomNicknameLocallySavedEnable());
  data.Set("custom_nickname_switch_title", GetLocalizedString(kTextCustomNicknameTitle));
  SetPropValue(kPropCustomNicknameSwitch, std::move(data));
}

// ---- Join-limit alert manager delegate ----

void JoinViewModel::StorePendingJoinCallback(std::function<bool()> callback) {
  pending_join_callback_ = std::move(callback);
}

bool JoinViewModel::RunPendingJoinCallback() {
  if (!pending_join_callback_) return false;
  // Taken out first: the step may store the next one, which must survive this call.
  std::function<bool()> callback = std::exchange(pending_join_callback_, nullptr);
  callback();
  return true;
}

void JoinViewModel::OnJoinLimitAlertDismissed() {
  BackToIdle();
  if (join_password_dialog_ui_.GetBool("dialog_visible")) ShowPasswordDialog(false, false, true);
}

void JoinViewModel::RouterToGuideView() {
  AuthorizeViewModelT::RouterToGuideView(nullptr, true, false);
}

void JoinViewModel::ShowJoinLimitToast(const std::string& text) { ShowPlainToast(text); }

void JoinViewModel::ShowPlainToast(const std::string& text) {
  ShowToast(0, text, kToastDurationMs, 0, "", "");
}

void JoinViewModel::BackToIdle() {
  Variant idle = Variant::MakeMap();
  SetStatefulData(PageState::kIdle, &idle);
}

std::string JoinViewModel::GetJoinPageUri() { return kJoinPageUri; }

std::shared_ptr<framework::Context> JoinViewModel::GetViewContext() { return context(); }

}  // namespace join_meeting
