#include "viewmodel/waiting_room_view_model.h"

#include <string>

#include "base/location.h"
#include "base/log/log.h"
#include "framework/variant_helpers.h"
#include "model/join_meeting_model.h"
#include "runtime/join_meeting_module_runtime.h"
#include "viewmodel/waiting_room_view_model_ids.h"
#include "viewmodel/waiting_room_view_model_internal.h"
#include "viewmodel/waiting_user_ids.h"

namespace join_meeting {

using namespace waiting_room;            // NOLINT(google-build-using-namespace)
using namespace waiting_room::internal;  // NOLINT(google-build-using-namespace)
using base::variant::Variant;

namespace {

constexpr int32_t kPrioritySecondaryVerify = 101;
constexpr int32_t kPriorityChatNewMessage = 102;
constexpr int32_t kPriorityUnreadMessage = 1;

// The own promotion-banner model, or null when the module runtime is not there.
std::shared_ptr<framework::Model> OwnJoinMeetingModel(bool* runtime_missing) {
  JoinMeetingModuleRuntime* runtime = GetJoinMeetingModuleRuntime();
  *runtime_missing = runtime == nullptr;
  framework::ModelProviderBaseImpl* provider = runtime ? runtime->GetModelProvider() : nullptr;
  return provider ? provider->ModelOf(kJoinMeetingModelId) : nullptr;
}

}  // namespace

WaitingRoomViewModel::WaitingRoomViewModel()
    : AuthorizeViewModelT(kAuthorizeScene), last_host_key_click_(util::time::SteadyNow()) {
  set_contributes_id(kContributesId);
}

// Every subscription goes with the detach, or at the latest with |subscriptions_|.
WaitingRoomViewModel::~WaitingRoomViewModel() = default;

template <class Handler>
framework::EventHandler WaitingRoomViewModel::Bind(Handler handler) {
  // Bound to the object itself: the detach (or the destructor) removes the subscription.
  return [this, handler](Variant* payload) { (this->*handler)(payload); };
}

template <class Handler>
framework::PriorityEventHandler WaitingRoomViewModel::BindPriority(Handler handler) {
  return [this, handler](Variant* payload, bool& handled) { (this->*handler)(payload, handled); };
}

bool WaitingRoomViewModel::SubscribeHostEvents() {
  using VM = WaitingRoomViewModel;
  using user = fm::user::Event;
  using meeting = session::Event;
  auto host_model = [](int32_t model_id, bool* provider_missing) {
    *provider_missing = !fm::HasAppRuntimeModelProvider();
    return fm::AppRuntimeModelOf(model_id);
  };
  bool missing = false;
  auto plain = [this](const std::shared_ptr<framework::Model>& model, int32_t event,
                      framework::EventHandler handler, const base::Location& location) {
    subscriptions_.Subscribe(model, event, std::move(handler), location);
  };

  if (auto model = host_model(fm::kUserModelId, &missing)) {
    RecordSubscribe(model, subscriber());
    plain(model, user::kSelfRemovedFromWaitingRoomByHost,
          Bind(&VM::OnEventSelfRemovedFromWaitingRoomByHost), FROM_HERE);
    plain(model, user::kHostStatusUpdate, Bind(&VM::OnEventHostStatusUpdate), FROM_HERE);
    plain(model, user::kSelfNicknameChanged, Bind(&VM::OnEventSelfNicknameChanged), FROM_HERE);
    plain(model, user::kHostUpdateSelfNickName, Bind(&VM::OnEventHostUpdateSelfNickName),
          FROM_HERE);
  }
  if (missing) return false;

  if (auto model = host_model(fm::kMeetingSessionModelId, &missing)) {
    RecordSubscribe(model, subscriber());
    plain(model, meeting::kWaitingRoomJoined, Bind(&VM::OnEventWaitingRoomJoined), FROM_HERE);
    plain(model, meeting::kSelfMoveToWaitingRoom, Bind(&VM::OnEventSelfMoveToWaitingRoom),
          FROM_HERE);
    plain(model, meeting::kMeetingEvent2, Bind(&VM::OnEventIgnored), FROM_HERE);
    plain(model, meeting::kShowLoadingNotice, Bind(&VM::OnEventShowLoadingNotice), FROM_HERE);
    plain(model, meeting::kJoinMeetingComplete, Bind(&VM::OnEventJoinMeetingComplete), FROM_HERE);
    plain(model, meeting::kJoinMeetingRoomFromWaitingRoomError,
          Bind(&VM::OnEventJoinMeetingRoomFromWaitingRoomError), FROM_HERE);
    plain(model, meeting::kSelfMoveToMeetingRoom, Bind(&VM::OnEventSelfMoveToMeetingRoom),
          FROM_HERE);
    plain(model, meeting::kSelfMoveToMeetingRoomCancel,
          Bind(&VM::OnEventSelfMoveToMeetingRoomCancel), FROM_HERE);
    plain(model, meeting::kMeetingLimitInfoUpdate, Bind(&VM::OnEventMeetingLimitInfoUpdate),
          FROM_HERE);
    plain(model, meeting::kIMWindowAction, Bind(&VM::OnEventIMWindowAction), FROM_HERE);
  }
  if (missing) return false;

  if (auto model = host_model(fm::kMeetingSessionModelId, &missing)) {
    RecordPrioritySubscribe(model, subscriber());
    subscriptions_.PrioritySubscribe(model, meeting::kJoinMeetingSecondaryVerify,
                                     kPrioritySecondaryVerify,
                                     BindPriority(&VM::OnPriorityEventJoinMeetingSecondaryVerify));
    subscriptions_.PrioritySubscribe(
        model, meeting::kJoinMeetingSecondaryVerifyComplete, kPrioritySecondaryVerify,
        BindPriority(&VM::OnPriorityEventJoinMeetingSecondaryVerifyComplete));
  }
  if (missing) return false;

  if (auto model = host_model(fm::kMeetingSettingModelId, &missing)) {
    RecordSubscribe(model, subscriber());
    plain(model, fm::meeting_setting::Event::kMeetingSettingUpdate,
          Bind(&VM::OnMeetingSettingEventUpdate), FROM_HERE);
  }
  if (missing) return false;

  if (auto model = host_model(fm::kChatModelId, &missing)) {
    RecordPrioritySubscribe(model, subscriber());
    subscriptions_.PrioritySubscribe(model, fm::chat::Event::kChatNewMessage,
                                     kPriorityChatNewMessage,
                                     BindPriority(&VM::OnPriorityEventChatNewMessage));
    subscriptions_.PrioritySubscribe(model, fm::chat::Event::kUpdateUnreadMessage,
                                     kPriorityUnreadMessage,
                                     BindPriority(&VM::OnUpdataUnreadMessage));
  }
  if (missing) return false;

  bool runtime_missing = false;
  if (auto model = OwnJoinMeetingModel(&runtime_missing)) {
    RecordSubscribe(model, subscriber());
    plain(model, JoinMeetingModel::kEventPromotionConfigReady,
          Bind(&VM::OnEventPromotionConfigReady), FROM_HERE);
  }
  if (runtime_missing) return false;

  if (auto model = host_model(fm::kChatModelId, &missing)) {
    RecordSubscribe(model, subscriber());
    plain(model, fm::chat::Event::kIMUserStatus, Bind(&VM::OnEventIMUserStatus), FROM_HERE);
  }
  if (missing) return false;

  if (auto model = host_model(fm::kWebViewModelId, &missing)) {
    RecordSubscribe(model, subscriber());
    plain(model, fm::web_view::Event::kWebViewClosed, Bind(&VM::OnEventWebViewClosed), FROM_HERE);
  }
  return !missing;
}

void WaitingRoomViewModel::OnViewAttached(const Variant* params) {
  // A second attach without a detach starts again rather than doubling every handler.
  ClearHostSubscriptions();
  AuthorizeViewModelT::OnViewAttached(params);
  if (!SubscribeHostEvents()) return;

  UpdateWaitingWording(nullptr);
  Variant info;
  if (CallHost(fm::kMeetingSessionModelId, session::Cmd::kQueryWaitingRoomInfo, nullptr, &info)) {
    InitAudioVideoStatusOfJoinParamsIfNeeded();
    UpdateMeetingContents(info);
  }
  UpdateUiData();
  ShowLoading(false, std::string());
  QueryHostKeyState();
  SetPropNicknameInfo(false);
  ActivateExtensions(params);
  UpdateContributesDataSource();
}

void WaitingRoomViewModel::ClearHostSubscriptions() {
  subscriptions_.Clear();
  // The framework's bookkeeping, in the order the host expects the clearing.
  auto host_model = [](int32_t model_id) { return fm::AppRuntimeModelOf(model_id); };
  for (int32_t model_id : {fm::kMeetingSettingModelId, fm::kMeetingSessionModelId,
                           fm::kUserModelId}) {
    if (auto model = host_model(model_id)) RecordClearSubscribe(model, subscriber());
  }
  for (int32_t model_id : {fm::kChatModelId, fm::kMeetingSessionModelId}) {
    if (auto model = std::dynamic_pointer_cast<framework::PriorityModel>(host_model(model_id))) {
      model->PriorityUnsubscribe(subscriber());
      RecordClearPrioritySubscribe(model, subscriber());
    }
  }
  bool runtime_missing = false;
  if (auto model = OwnJoinMeetingModel(&runtime_missing)) {
    RecordClearSubscribe(model, subscriber());
  }
  for (int32_t model_id : {fm::kChatModelId, fm::kWebViewModelId}) {
    if (auto model = host_model(model_id)) RecordClearSubscribe(model, subscriber());
  }
}

void WaitingRoomViewModel::OnViewDetached() {
  ClearHostSubscriptions();
  UnActivateExtensions();
  AuthorizeViewModelT::OnViewDetached();
}

int64_t WaitingRoomViewModel::GetViewContext() { return view_context(); }

void WaitingRoomViewModel::SortContributesDataSource() {
  SortByExtensionsId({kAdvertisementsExtensionId});
}

bool WaitingRoomViewModel::IsLoadingShown() const {
  const Variant* loading = GetPropValue(kPropLoading);
  return loading && loading->GetBool(kKeyShow);
}

void WaitingRoomViewModel::ShowLoading(bool show, const std::string& text) {
  SetPropValue(kPropLoading, Variant{{kKeyShow, show}, {kKeyText, text}});
  BASE_LOG(base::log::kLevelDebug) << "waiting_room_vm: loading = " << Flag(show)
                                   << ", text = " << text;
}

void WaitingRoomViewModel::ShowWaitingRoom(bool show) {
  BASE_LOG(base::log::kLevelDebug) << "waiting_room_vm: the waiting room visibility is "
                                   << Flag(show);
  SetPropValue(kPropShow, Variant{{kKeyShow, show}});
  ReportWaitingRoomVisibility(show);
}

std::string WaitingRoomViewModel::GetMeetingId() { return join_meeting::GetMeetingId(); }

void WaitingRoomViewModel::HandleAction(int32_t action, const Variant* param) {
  switch (action) {
    case kActionWaitingNicknameModify: HandleActionWaitingNicknameModify(param); break;
    case kActionPromotionClick: HandleActionPromotionClick(param); break;
    case kActionLeaveMeeting: HandleActionLeaveMeeting(param); break;
    case kActionCheckOpenMic: HandleActionCheckOpenMic(param); break;
    case kActionHostKeyClick:
      if (IsHitActionThreshold(action, param, kHostKeyThresholdMs)) return;
      RecordLastAction4Threshold(action);
      HandleHostKeyClick(param);
      break;
    case kActionCheckSpeakerOn: HandleActionCheckSpeakerOn(param); break;
    case kActionTestAudioAndMic: HandleActionTestAudioAndMic(param); break;
    case kActionDisconnectAudio: HandleActionDisconnectAudio(param); break;
    case kActionCheckConnectAudio: HandleActionCheckConnectAudio(param); break;
    case kActionCheckOpenCamera: HandleActionCheckOpenCamera(param); break;
    case kActionChat: HandleActionChat(param); break;
    case kActionShowAudioSubBtnMenu: HandleActionShowAudioSubBtnMenu(param); break;
    case kActionPermissionConfirm: HandleActionPermissionConfirm(param); break;
    case kActionPermissionCancel: HandleActionPermissionCancel(param); break;
    default: break;
  }
}

}  // namespace join_meeting
