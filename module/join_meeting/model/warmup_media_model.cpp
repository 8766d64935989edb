/*
 * Keeps the warm-up showing flag, registers the model with the meeting service as warm-up delegate
 * and passes callers' inputs on as events. Callers come in through SyncCall, which picks a handler
 * by command number. The platform's time-out and configuration callbacks copy their C strings and
 * post the work to the main looper, where it reaches the model through a weak reference. Init
 * reads the configured address once and then listens for changes; UnInit withdraws the listener
 * and the delegates still on record.
 */
#include "model/warmup_media_model.h"

#include <functional>
#include <memory>
#include <utility>

#include "base/json/json.h"
#include "base/log/log.h"
#include "base/threading/looper.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/string_provider.h"
#include "orvanesdk/configure_service.h"
#include "orvanesdk/meeting_service.h"
#include "runtime/warmup_media_url_store.h"

namespace join_meeting {

namespace fm = framework::module;
using base::variant::Variant;
using warmup_media_model::Event;
using warmup_media_model::Invoke;

namespace {

constexpr char kWarmupMediaUrlMember[] = "warmup_media_url";
constexpr int kConfigureStateUpdated = 2;
constexpr int kConfigureStateReloaded = 4;

// Runs |task| on the UI thread with the model, unless the model is gone by then. Only a
// weak reference crosses threads, so the model is never released on a platform thread.
void PostToModel(std::weak_ptr<framework::Model> weak,
                 std::function<void(WarmupMediaModel&)> task) {
  base::threading::Looper* looper = base::threading::LooperThread::MainLooper();
  // Without a main looper the task is dropped, not run on the calling thread.
  if (!looper) return;
  looper->PostTask([weak = std::move(weak), task = std::move(task)] {
    // The locked pointer keeps the model alive until the task returns. The cast relies on callers
    // passing the weak reference of a WarmupMediaModel.
    if (auto model = weak.lock()) task(static_cast<WarmupMediaModel&>(*model));
  });
}

}  // namespace

WarmupMediaModel::WarmupMediaModel() = default;

WarmupMediaModel::~WarmupMediaModel() = default;

void WarmupMediaModel::Init() {
  framework::ModelImpl::Init();
  AddConfigureListener();
}

void WarmupMediaModel::UnInit() {
  RemoveConfigureListener();
  // No platform call may reach a model that is going away.
  if (auto* service = orvanesdk::utils::service::GetMeetingService()) {
    // Only meetings still in the set are withdrawn; those removed by command have already left it.
    for (uint64_t meeting_id : delegate_meetings_) service->RemoveWarmupMediaDelegate(meeting_id);
  }
  delegate_meetings_.clear();
  framework::ModelImpl::UnInit();
}

void WarmupMediaModel::AddConfigureListener() {
  orvanesdk::IConfigureService* service = nullptr;
  if (!orvanesdk::QueryConfigureService(&service) || !service) return;
  std::string value;
  // The value already present is taken at once, on the calling thread, because the listener is
  // added only afterwards. A return of 0 means the value was read.
  if (service->QueryConfigureValue(kWebUrlInfoKey, value) == 0) ParseWebUrlInfo(value);
  service->AddConfigureValueListener(kWebUrlInfoKey, this);
}

void WarmupMediaModel::RemoveConfigureListener() {
  orvanesdk::IConfigureService* service = nullptr;
  if (!orvanesdk::QueryConfigureService(&service) || !service) return;
  // The key and the pointer must be the same pair that was registered in AddConfigureListener.
  service->RemoveConfigureValueListener(kWebUrlInfoKey, this);
}

bool WarmupMediaModel::SyncCall(int32_t cmd, const Variant* in, Variant* out) {
  switch (cmd) {
    case Invoke::kInvokeSetWarmupShowing:
      return InvokeSetWarmupShowing(in);
    case Invoke::kInvokeRemoveWarmupMediaDelegate:
      return InvokeRemoveWarmupMediaDelegate(in);
    case Invoke::kInvokeGetWarmupShowing:
      return InvokeGetWarmupShowing(out);
    case Invoke::kInvokeNotifyFullShowState:
      return Relay(Event::kEventFullShowStateUpdate, in);
    case Invoke::kInvokeRelayWarmupBoolAction:
      return Relay(Event::kEventWarmupBoolActionRelayed, in);
    case Invoke::kInvokeRelayWarmupNotice:
      return Relay(Event::kEventWarmupNoticeRelayed, in);
    case Invoke::kInvokeSetWarmupMediaDelegate:
      return InvokeSetWarmupMediaDelegate(in);
    case Invoke::kInvokeRelayWarmupPlaylist:
      return Relay(Event::kEventWarmupPlaylistRelayed, in);
    case Invoke::kInvokeSetKickoutCheckMeetingId:
      return InvokeSetKickoutCheckMeetingId(in);
    default:
      return false;
  }
}

bool WarmupMediaModel::Relay(int32_t event, const Variant* in) {
  // A null input goes out as an empty Variant, so subscribers still get the event.
  FireEvent(event, in ? *in : Variant());
  return true;
}

bool WarmupMediaModel::InvokeSetWarmupShowing(const Variant* in) {
  // A missing input counts as false. The flag is stored before the host is told, so it holds even
  // when the host model is absent.
  warmup_showing_ = in && in->ToBool();
  if (auto host = fm::GetAppModuleModel(fm::kHostModel1000069Id)) {
    Variant showing(warmup_showing_);
    host->SyncCall(fm::model_1000069::Cmd::kSetWarmupShowing, &showing, nullptr);
  }
  return true;
}

bool WarmupMediaModel::InvokeGetWarmupShowing(Variant* out) {
  // The call succeeds even when the caller passes no place for the answer.
  if (out) *out = Variant(warmup_showing_);
  return true;
}

bool WarmupMediaModel::InvokeSetWarmupMediaDelegate(const Variant* in) {
  const uint64_t meeting_id = in ? in->GetUint64("meeting_id") : 0;
  if (auto* service = orvanesdk::utils::service::GetMeetingService()) {
    service->SetWarmupMediaDelegate(meeting_id, this);
    // Recorded only when a service took the registration, so that UnInit knows what to withdraw.
    // Setting the same meeting twice leaves one entry.
    delegate_meetings_.insert(meeting_id);
  }
  return true;
}

bool WarmupMediaModel::InvokeRemoveWarmupMediaDelegate(const Variant* in) {
  const uint64_t meeting_id = in ? in->GetUint64("meeting_id") : 0;
  if (auto* service = orvanesdk::utils::service::GetMeetingService()) {
    service->RemoveWarmupMediaDelegate(meeting_id);
  }
  // The record is dropped even without a service; an id that was never set is simply not found.
  delegate_meetings_.erase(meeting_id);
  return true;
}

// The input is a bool, not a meeting id, despite the name. Each missing link (valid input,
// service, controller) is logged and answers false, so true means that the controller was given
// the value.
bool WarmupMediaModel::InvokeSetKickoutCheckMeetingId(const Variant* in) {
  if (!in || !base::variant::IsValidBoolean(*in)) {
    BASE_LOG(base::log::kLevelError) << "params is invalid";
    return false;
  }
  auto* service = orvanesdk::utils::service::GetMeetingService();
  if (!service) {
    BASE_LOG(base::log::kLevelError) << "meeting service is null";
    return false;
  }
  auto* controller = service->GetUserController();
  if (!controller) {
    BASE_LOG(base::log::kLevelError) << "user controller is null";
    return false;
  }
  controller->SetKickoutCheck(in->ToBool());
  return true;
}

void WarmupMediaModel::OnWarmupMediaTimeout(int result, const char* error_msg) {
  // The platform may call from its own thread: subscribers show alerts, so the event
  // goes out on the UI thread.
  std::string message = error_msg ? error_msg : "";
  // The text was copied above because the platform's pointer need not outlive this call. The
  // lambda is mutable so that the copy can be moved out of it.
  PostToModel(weak_from_this(),
              [result, message = std::move(message)](WarmupMediaModel& model) mutable {
                model.FireWarmupMediaTimeout(result, std::move(message));
              });
}

void WarmupMediaModel::FireWarmupMediaTimeout(int result, std::string message) {
  // Only 5002 and the range 5024 to 5026 get the module's own text. A result of 5023 or 5027, for
  // example, keeps the platform's message.
  if (result == 5002) {
    message = framework::StringProvider::GetInstance()->GetString(kTextRoomTimeout5002);
  } else if (result >= 5024 && result <= 5026) {
    message = framework::StringProvider::GetInstance()->GetString(kTextRoomTimeout5024To5026);
  }
  BASE_LOG(base::log::kLevelInfo) << "leave result[" << result << "] err_msg[" << message
                                  << "] reason"
                                  << "room timeout and dissolved by server"
                                  << "]";
  // The leave reason is the same for every result; subscribers tell the cases apart by "result".
  FireEvent(Event::kEventWarmupMediaTimeout, Variant{{"result", result},
                                                     {"error_msg", message},
                                                     {"leave_reason", kLeaveReasonRoomTimeout}});
  BASE_LOG(base::log::kLevelDebug) << "leave warmupmedia";
}

void WarmupMediaModel::OnConfigureChange(const char* key, const char* value, int, int& state) {
  BASE_LOG(base::log::kLevelDebug)
      << "id:" << (key ? key : "nullptr") << ",configure:" << (value ? value : "nullptr")
      << ",state:" << state;
  // Changes in other states are only logged and leave the stored address alone.
  if (state != kConfigureStateUpdated && state != kConfigureStateReloaded) return;
  // The null test has to come first, since a std::string must not be built from a null pointer.
  if (!key || std::string(key) != kWebUrlInfoKey) return;
  // The store is read on the UI thread; the new address is taken there too.
  std::string text = value ? value : "";
  PostToModel(weak_from_this(),
              [text = std::move(text)](WarmupMediaModel& model) { model.ParseWebUrlInfo(text); });
}

void WarmupMediaModel::ParseWebUrlInfo(const std::string& text) {
  base::json::JsonValue json;
  // Text that doesn't parse, or a member that isn't a string, ends here with a warning and the
  // store keeps its earlier address.
  if (json.ParseFromJson(text.c_str(), text.size(), 2, true) != 0) {
    BASE_LOG(base::log::kLevelWarning) << "parse json failed: " << text;
    return;
  }
  base::json::JsonValue url = json[kWarmupMediaUrlMember];
  if (!url.IsString()) {
    BASE_LOG(base::log::kLevelWarning) << "warmup_media_url is invalid";
    return;
  }
  SetWarmupMediaUrl(url.AsString());
}

}  // namespace join_meeting
