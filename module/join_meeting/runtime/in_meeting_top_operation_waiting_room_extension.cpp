/*
 * Ties two waiting-room extensions to the module's runtime and view model types, and shows or
 * hides the top bar's item. The item starts hidden; OnInit subscribes to three meeting-session
 * events and then queries the session, so a wait already under way is shown too. From then on the
 * events alone set the item.
 */
#include "base/location.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "runtime/in_meeting_extensions.h"
#include "runtime/join_meeting_module_runtime.h"
#include "viewmodel/join_meeting_pages.h"

namespace join_meeting {

namespace fm = framework::module;
namespace session = fm::meeting_session;
using base::variant::Variant;

namespace {
constexpr int32_t kRoomModeWaitingRoom = 1;
constexpr int32_t kRoomTypeWaitingRoom = 1;
}  // namespace

// ---- The waiting room ----

fm::IModuleRuntime* WaitingRoomExtension::GetModuleRuntime() { return GetJoinMeetingModuleRuntime(); }

int32_t WaitingRoomExtension::GetViewModelType() { return kWaitingRoomViewModelType; }

// ---- The top bar's waiting-room item ----

void InMeetingTopOperationWaitingRoomExtension::FillItemData(Variant* item) {
  if (item) item->Set("visible", false);
}

fm::IModuleRuntime* InMeetingTopOperationWaitingRoomExtension::GetModuleRuntime() {
  return GetJoinMeetingModuleRuntime();
}

int32_t InMeetingTopOperationWaitingRoomExtension::GetViewModelType() {
  return kInMeetingTopOperationWaitingRoomViewModelType;
}

void InMeetingTopOperationWaitingRoomExtension::OnInit() {
  if (!fm::HasAppRuntimeModelProvider()) return;
  // Clearing first keeps a repeated OnInit from handling each event twice.
  subscriptions_.Clear();
  if (auto model = fm::AppRuntimeModelOf(fm::kMeetingSessionModelId)) {
    subscriptions_.Subscribe(
        model, session::Event::kJoinMeetingComplete,
        [this](Variant* payload) { OnEventJoinMeetingComplete(payload); }, FROM_HERE);
    subscriptions_.Subscribe(
        model, session::Event::kSelfMoveToWaitingRoom,
        [this](Variant* payload) { OnEventEnterWaitingRoom(payload); }, FROM_HERE);
    subscriptions_.Subscribe(
        model, session::Event::kWaitingRoomJoined,
        [this](Variant* payload) { OnEventEnterWaitingRoom(payload); }, FROM_HERE);
  }
  // Queried after subscribing, so a change between the two steps isn't missed.
  UpdateItemStatusFromMeeting();
}

void InMeetingTopOperationWaitingRoomExtension::OnUninit() {
  // The handlers capture a plain |this|, so they must be gone before the extension is.
  subscriptions_.Clear();
  orvane::ModuleExtension::OnUninit();
}

void InMeetingTopOperationWaitingRoomExtension::UpdateItemStatusFromMeeting() {
  auto model = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  bool in_waiting_room = false;
  Variant mode;
  if (model && model->SyncCall(session::Cmd::kQueryRoomMode, nullptr, &mode) &&
      mode.ToInt32() == kRoomModeWaitingRoom) {
    // The answer is the call's return value, so no output is passed. Mode 1 outside a meeting
    // leaves the item hidden, as does a missing model or a failed mode query.
    in_waiting_room = model->SyncCall(session::Cmd::kIsInMeeting, nullptr, nullptr);
  }
  UpdateItemStatus(in_waiting_room);
}

void InMeetingTopOperationWaitingRoomExtension::OnEventJoinMeetingComplete(Variant* payload) {
  // Only an explicit 0 is a success: a payload without an integer "result" changes nothing.
  const Variant* result = payload ? payload->Find("result") : nullptr;
  if (!result || !result->IsInteger() || result->ToInt64() != 0) return;
  // Result 0 with room type 1 shows the item, and result 0 with another type hides it.
  UpdateItemStatus(payload->GetInt32("room_type") == kRoomTypeWaitingRoom);
}

void InMeetingTopOperationWaitingRoomExtension::OnEventEnterWaitingRoom(Variant*) {
  // The event itself is the signal; its payload isn't read.
  UpdateItemStatus(true);
}

}  // namespace join_meeting
