#include "viewmodel/join_view_model.h"

#include <utility>

#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "orvane_common/utils/account.h"
#include "orvane_common/utils/analytics.h"
#include "orvane_common/utils/context.h"
#include "orvane_common/utils/meeting_password.h"
#include "runtime/config_switch.h"
#include "viewmodel/bool_config.h"
#include "viewmodel/join_view_model_ids.h"
#include "viewmodel/unsubscribe_priority_events.h"
#include "viewmodel/join_view_model_constants.h"

namespace join_meeting {

namespace fm = framework::module;
namespace analytics = orvane_common::utils::analytics;
using base::variant::Variant;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

constexpr int32_t kAuthorizeScene = 13;

// Host model numbers.
constexpr int32_t kEventJoinMeetingComplete = 1;
constexpr int32_t kEventMeetingLeft = 26;
constexpr int32_t kEventRouterToInMeeting = 17;
constexpr int32_t kEventDissolveComplete = 3;
constexpr int32_t kEventSelfMoveToWarmupMedia = 35;
constexpr int32_t kEventShowSelectJoinMode = 42;
constexpr int32_t kEventJoinMeetingSecondaryVerify = 56;
constexpr int32_t kEventJoinMeetingSecondaryVerifyComplete = 57;
constexpr int32_t kEventCorpRealNameVerifyNotify = 1;
constexpr int32_t kEventIgnoreRealNameVerify = 2;
constexpr int32_t kEventQueryMeetingItemByCodeComplete = 4;
constexpr int32_t kEventQueryBriefMeetingItemByCodeComplete = 18;
constexpr int32_t kEventCheckMeetingEnterpriseOnly = 35;
constexpr int32_t kEventCheckMeetingInvitedMemberOnly = 89;
constexpr int32_t kEventCheckGuestIdentityResult = 21;
constexpr int32_t kEventApplicationMeetingCodeLengthChanged = 11;
constexpr int32_t kEventRemoteConfigUpdate = 1;
constexpr int32_t kEventVideoBeautyStateUpdate = 0;
constexpr int32_t kEventBeautyStateChanged = 418908577;
constexpr int32_t kEventBeautyTemplateChanged = 0;
constexpr int32_t kEventOpenBeautySettings = 5;
constexpr int32_t kEventQuerySecurityVerifyAlertResComplete = 1000000;

constexpr int32_t kPrioritySecondaryVerify = 101;
constexpr int32_t kPriorityRealNameVerify = 3;
constexpr int32_t kPriorityGuestIdentity = 2;

constexpr int32_t kCallFuncIsAuthenticated = 9;
constexpr int32_t kCallFuncPostAppEvent = 1;
constexpr int32_t kMeetingSessionCall34 = 34;
constexpr int32_t kApplicationCall19 = 19;
constexpr int32_t kVideoCallBeautySupported = 3;
constexpr int32_t kAppEventJoinPageDetached = 111;

constexpr int32_t kAuthStateAuthorized = 2;

// Texts of the host.
constexpr uint32_t kTextNotAuthenticated = 0xDF5B367F;
constexpr uint32_t kTextShared = 0xCCF7AAD3;
constexpr uint32_t kTextNotConnectAudio = 0x80B4EEAD;
constexpr uint32_t kAssetText377819495 = 0xFDB4F9F7;
constexpr uint32_t kAssetTextMicCheck = 0x980315C8;
constexpr uint32_t kAssetText117562231 = 0x17DFB1A2;
constexpr uint32_t kTextCustomNicknameTitle = 0xB6E9582B;

constexpr const char* kHistoricalLoadScene = "main_scene:historical_load.attached";

constexpr const char* kBeautyDefaultAppliedKey = "video.ai.beauty.filter.did.SET.default";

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

template <class Handler>
framework::EventHandler JoinViewModel::Bind(Handler handler) {
  // Detach removes every subscription; the weak reference also covers a page that is
  // destroyed while still attached.
  std::weak_ptr<JoinViewModel> weak = WeakSelf<JoinViewModel>();
  return [weak, handler](Variant* payload) {
    if (auto self = weak.lock()) (self.get()->*handler)(payload);
  };
}

template <class Handler>
framework::PriorityEventHandler JoinViewModel::BindPriority(Handler handler) {
  std::weak_ptr<JoinViewModel> weak = WeakSelf<JoinViewModel>();
  return [weak, handler](Variant* payload, bool& handled) {
    if (auto self = weak.lock()) (self.get()->*handler)(payload, handled);
  };
}

void JoinViewModel::OnViewAttached(const Variant* params) {
  BASE_LOG(base::log::kLevelDebug) << "attach: " << static_cast<const void*>(this);
  // A second attach without a detach starts from a clean slate, not from doubled handlers.
  UnsubscribeHostEvents();

  AuthorizeViewModelT::OnViewAttached(params);
  join_limit_alert_manager_->SetViewAttached();
  calyx_join_limit_alert_manager_.SetViewAttached();
  if (auto* service = fm::GetModuleService()) service->MarkScene(kHistoricalLoadScene);

  framework::ModelProviderBaseImpl* provider = AppRuntimeModelProvider();
  if (!provider) return;

  auto plain = [this](const std::shared_ptr<framework::Model>& model, int32_t event,
                      framework::EventHandler handler, const base::Location& location) {
    RecordSubscribe(model, subscriber());
    model->SubscribeWithLocation(event, subscriber(), std::move(handler), location);
  };
  auto priority = [this](const std::shared_ptr<framework::PriorityModel>& model, int32_t event,
                         int32_t level, framework::PriorityEventHandler handler) {
    RecordPrioritySubscribe(model, subscriber());
    model->PrioritySubscribe(event, level, subscriber(), std::move(handler));
  };

  if (auto session = provider->ModelOf(fm::kMeetingSessionModelId)) {
    plain(session, kEventJoinMeetingComplete, Bind(&JoinViewModel::OnEventJoinMeetingComplete),
          FROM_HERE);
    plain(session, kEventMeetingLeft, Bind(&JoinViewModel::OnEventMeetingLeft), FROM_HERE);
    plain(session, kEventRouterToInMeeting, Bind(&JoinViewModel::OnEventRouterToInMeeting),
          FROM_HERE);
    plain(session, kEventDissolveComplete, Bind(&JoinViewModel::OnEventDissolveComplete),
          FROM_HERE);
    plain(session, kEventSelfMoveToWarmupMedia, Bind(&JoinViewModel::OnEventSelfMoveToWarmupMedia),
          FROM_HERE);
    plain(session, kEventShowSelectJoinMode, Bind(&JoinViewModel::OnEventShowSelectJoinMode),
          FROM_HERE);
    if (auto session_priority = std::dynamic_pointer_cast<framework::PriorityModel>(session)) {
      priority(session_priority, kEventJoinMeetingSecondaryVerify, kPrioritySecondaryVerify,
               BindPriority(&JoinViewModel::OnPriorityEventJoinMeetingSecondaryVerify));
      priority(session_priority, kEventJoinMeetingSecondaryVerifyComplete, kPrioritySecondaryVerify,
               BindPriority(&JoinViewModel::OnPriorityEventJoinMeetingSecondaryVerifyComplete));
    }
  }
  if (auto real_name = std::dynamic_pointer_cast<framework::PriorityModel>(
          provider->ModelOf(fm::kRealNameVerifyModelId))) {
    priority(real_name, kEventCorpRealNameVerifyNotify, kPriorityRealNameVerify,
             BindPriority(&JoinViewModel::OnPriorityEventCorpRealNameVerifyNotify));
    plain(real_name, kEventIgnoreRealNameVerify, Bind(&JoinViewModel::OnEventIgnoreRealNameVerify),
          FROM_HERE);
  }
  if (auto pre_meeting = provider->ModelOf(fm::kPreMeetingModelId)) {
    plain(pre_meeting, kEventQueryMeetingItemByCodeComplete,
          Bind(&JoinViewModel::OnEventQueryMeetingItemByCodeComplete), FROM_HERE);
    plain(pre_meeting, kEventQueryBriefMeetingItemByCodeComplete,
          Bind(&JoinViewModel::OnEventQueryBriefMeetingItemByCodeComplete), FROM_HERE);
  }
  if (auto identity = provider->ModelOf(fm::kIdentityModelId)) {
    plain(identity, kEventCheckMeetingEnterpriseOnly,
          Bind(&JoinViewModel::OnEventCheckMeetingEnterpriseOnly), FROM_HERE);
    plain(identity, kEventCheckMeetingInvitedMemberOnly,
          Bind(&JoinViewModel::OnEventCheckMeetingInvitedMemberOnly), FROM_HERE);
    if (auto identity_priority = std::dynamic_pointer_cast<framework::PriorityModel>(identity)) {
      priority(identity_priority, kEventCheckGuestIdentityResult, kPriorityGuestIdentity,
               BindPriority(&JoinViewModel::OnEventCheckGuestIdentityResult));
    }
  }
  if (auto application = provider->ModelOf(fm::kApplicationModelId)) {
    plain(application, kEventApplicationMeetingCodeLengthChanged,
          Bind(&JoinViewModel::OnEventApplicationMeetingCodeLengthChanged), FROM_HERE);
  }
  if (auto remote_config = provider->ModelOf(fm::kRemoteConfigModelId)) {
    plain(remote_config, kEventRemoteConfigUpdate, Bind(&JoinViewModel::OnEventRemoteConfigUpdate),
          FROM_HERE);
  }
  if (auto video = provider->ModelOf(fm::kVideoModelId)) {
    plain(video, kEventVideoBeautyStateUpdate, Bind(&JoinViewModel::OnEventVideoBeautyStateUpdate),
          FROM_HERE);
  }
  if (auto beauty = provider->ModelOf(fm::kBeautyModelId)) {
    plain(beauty, kEventBeautyStateChanged, Bind(&JoinViewModel::OnEventBeautyTemplateUpdate),
          FROM_HERE);
  }
  if (auto beauty_template = provider->ModelOf(fm::kBeautyTemplateModelId)) {
    plain(beauty_template, kEventBeautyTemplateChanged,
          Bind(&JoinViewModel::OnEventBeautyTemplateUpdate), FROM_HERE);
  }
  if (auto host513 = provider->ModelOf(fm::kHostModel513Id)) {
    plain(host513, kEventOpenBeautySettings, Bind(&JoinViewModel::HandleOpenBeautySettings),
          FROM_HERE);
  }
  if (auto security = provider->ModelOf(fm::kSecurityVerifyModelId)) {
    plain(security, kEventQuerySecurityVerifyAlertResComplete,
          Bind(&JoinViewModel::OnEventOnQuerySecurityVerifyAlertResComplete), FROM_HERE);
  }

  PublishInitialData();
}

void JoinViewModel::PublishInitialData() {
  SetPropValue(kPropSharedText, GetLocalizedString(kTextShared));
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
  SetStatefulData(kStateInitialData, &initial);

  SetPropValue(kPropTitle, orvane_common::utils::context::GetAppName());
  SetPropValue(kPropPrivateSdkIcon, orvane_common::utils::context::GetPrivateSdkIcon());

  beauty_default_applied_ = GetBoolConfig({kBeautyDefaultAppliedKey, beauty_default_applied_});

  UpdateBeautySupported();
  OnEventVideoBeautyStateUpdate(nullptr);
  if (auto application = fm::GetAppModuleModel(fm::kApplicationModelId)) {
    application->SyncCall(kApplicationCall19, nullptr, nullptr);
  }
  UpdateCustomNicknameSwitchData();
}

void JoinViewModel::UnsubscribeHostEvents() {
  auto plain = [this](const std::shared_ptr<framework::Model>& model) {
    if (!model) return;
    model->Unsubscribe(subscriber());
    RecordClearSubscribe(model, subscriber());
  };
  plain(fm::GetAppModuleModel(fm::kRemoteConfigModelId));
  plain(fm::GetAppModuleModel(fm::kMeetingSessionModelId));
  plain(fm::GetAppModuleModel(fm::kPreMeetingModelId));
  if (auto identity = std::dynamic_pointer_cast<framework::PriorityModel>(
          fm::GetAppModuleModel(fm::kIdentityModelId))) {
    identity->PriorityUnsubscribe(subscriber());
    RecordClearPrioritySubscribe(identity, subscriber());
  }
  plain(fm::GetAppModuleModel(fm::kHostModel513Id));
  for (int32_t model_id : {fm::kRealNameVerifyModelId, fm::kMeetingSessionModelId}) {
    if (auto model = UnsubscribePriorityEvents(model_id, subscriber())) {
      RecordClearPrioritySubscribe(model, subscriber());
    }
  }
  for (int32_t model_id :
       {fm::kRealNameVerifyModelId, fm::kApplicationModelId, fm::kVideoModelId, fm::kBeautyModelId,
        fm::kBeautyTemplateModelId, fm::kIdentityModelId, fm::kSecurityVerifyModelId}) {
    plain(AppRuntimeModelOf(model_id));
  }
}

void JoinViewModel::OnViewDetached() {
  BASE_LOG(base::log::kLevelDebug) << "detach: " << static_cast<const void*>(this);
  UnsubscribeHostEvents();

  if (auto app_event = fm::GetAppModuleModel(fm::kAppEventModelId)) {
    Variant event{{"event_id", kAppEventJoinPageDetached}, {"from", "JoinViewModel"}};
    app_event->SyncCall(kCallFuncPostAppEvent, &event, nullptr);
  }

  int32_t state = GetCurrentState();
  join_begin_by_click_ = false;
  if (state == kStateJoining) HandleCancelJoinMeeting(nullptr);
  join_from_ = kDefaultJoinFrom;

  AuthorizeViewModelT::OnViewDetached();
  join_limit_alert_manager_->SetViewDetached();
  calyx_join_limit_alert_manager_.SetViewDetached();

  use_button_states_from_virtual_preview_ = false;
  camera_on_default_ = false;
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
        session->SyncCall(kMeetingSessionCall34, nullptr, nullptr);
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
      if (IsHitActionThreshold(kActionJoinWithPassword, param, kJoinWithPasswordThresholdMs)) break;
      RecordLastAction4Threshold(kActionJoinWithPassword);
      auto auth = AppRuntimeModelOf(fm::kAuthModelId);
      if (auth && auth->SyncCall(kCallFuncIsAuthenticated, nullptr, nullptr)) {
        ShowSelectJoinModeIfNeed(param);
      } else {
        ShowToast(0, GetLocalizedString(kTextNotAuthenticated), kToastDurationMs, 0, "", "");
      }
      break;
    }
    case kActionClearHistoryRecordMeeting: HandleClearHistoryRecordMeeting(param); break;
    case kActionCancelJoinMeeting: HandleCancelJoinMeeting(param); break;
    default: break;
  }
}

void JoinViewModel::SetStatefulData(int32_t state, const Variant* data) {
  if ((state == kStateQueryFailed || state == kStateJoinFailed) && data) {
    const std::string& error_msg = data->Get("error_msg").StringRef();
    if (!error_msg.empty() && !data->GetBool("no_show_toast", false)) {
      ShowToast(0, error_msg, kToastDurationMs, 0, "", "");
    }
  }
  StatefulViewModel::SetStatefulData(state, data);
}

void JoinViewModel::OnAuthorizeStateUpdate(const Variant* params) {
  SetPropValue(kPropAuthorizeState, params ? *params : Variant());
  if (params && params->GetInt32("auth_state") == kAuthStateAuthorized) {
    RequeryIfNeeded();
    RejoinAfterSecondaryVerifyIfNeed();
  }
}

bool JoinViewModel::IsAuthenticated() const {
  auto auth = fm::GetAppModuleModel(fm::kAuthModelId);
  return auth && auth->SyncCall(kCallFuncIsAuthenticated, nullptr, nullptr);
}

void JoinViewModel::UpdateBeautySupported() {
  if (!IsBeautyModeZero()) {
    SetPropValue(kPropBeautySupported, true);
    return;
  }
  Variant request = Variant::MakeMap();
  Variant answer;
  if (auto video = fm::GetAppModuleModel(fm::kVideoModelId)) {
    video->SyncCall(kVideoCallBeautySupported, &request, &answer);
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
  Variant idle = Variant::MakeMap();
  SetStatefulData(kStateIdle, &idle);
  if (join_password_dialog_ui_.GetBool("dialog_visible")) ShowPasswordDialog(false, false, true);
}

void JoinViewModel::RouterToGuideView() {
  AuthorizeViewModelT::RouterToGuideView(nullptr, true, false);
}

void JoinViewModel::ShowJoinLimitToast(const std::string& text) {
  ShowToast(0, text, kToastDurationMs, 0, "", "");
}

std::string JoinViewModel::GetJoinPageUri() { return kJoinPageUri; }

std::shared_ptr<framework::Context> JoinViewModel::GetViewContext() { return context(); }

}  // namespace join_meeting
