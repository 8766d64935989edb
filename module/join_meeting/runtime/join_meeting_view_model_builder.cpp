/*
 * Turns a view-model type id into a new view model of the matching class. Build asks the
 * file-local Create for the object and then stamps the id on it. Nothing is cached: two calls with
 * the same id give two separate objects.
 */
#include "runtime/join_meeting_view_model_builder.h"

#include "base/log/log.h"
#include "viewmodel/disaster_recovery_view_model.h"
#include "viewmodel/in_meeting_top_operation_waiting_room_view_model.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/meeting_web_activity_card_view_model.h"
#include "viewmodel/select_account_join_view_model.h"
#include "viewmodel/select_join_mode_view_model.h"
#include "viewmodel/user_change_name_view_model.h"
#include "viewmodel/waiting_room_chat_bullet_view_model.h"
#include "viewmodel/waiting_room_view_model.h"
#include "viewmodel/warmup_media_view_model.h"

namespace join_meeting {

namespace {

// Links each type id to its class. A view model added to the module needs a case here, or Build
// logs an error and returns empty for its id.
std::shared_ptr<framework::StatefulViewModel> Create(int32_t type_id) {
  switch (type_id) {
    case kJoinViewModelType: return std::make_shared<JoinViewModel>();
    case kSelectAccountJoinViewModelType: return std::make_shared<SelectAccountJoinViewModel>();
    case kWaitingRoomChatBulletViewModelType:
      return std::make_shared<WaitingRoomChatBulletViewModel>();
    case kInMeetingTopOperationWaitingRoomViewModelType:
      return std::make_shared<InMeetingTopOperationWaitingRoomViewModel>();
    case kUserChangeNameViewModelType: return std::make_shared<UserChangeNameViewModel>();
    case kWarmupMediaViewModelType: return std::make_shared<WarmupMediaViewModel>();
    case kDisasterRecoveryViewModelType: return std::make_shared<DisasterRecoveryViewModel>();
    case kWaitingRoomViewModelType: return std::make_shared<WaitingRoomViewModel>();
    case kSelectJoinModeViewModelType: return std::make_shared<SelectJoinModeViewModel>();
    case kMeetingWebActivityCardViewModelType:
      return std::make_shared<MeetingWebActivityCardViewModel>();
    default: return nullptr;
  }
}

}  // namespace

std::shared_ptr<framework::StatefulViewModel> JoinMeetingViewModelBuilder::Build(int32_t type_id) {
  auto view_model = Create(type_id);
  if (!view_model) {
    BASE_LOG(base::log::kLevelError) << "vm can not be null!";
    return nullptr;
  }
  // Set after construction, so a view model's constructor can't yet rely on the type given here.
  view_model->SetType(type_id);
  return view_model;
}

}  // namespace join_meeting
