#include "host/host_waiting_room.h"

#include <QTimer>

#include <cstdio>
#include <utility>

#include "base/json/json.h"
#include "base/log/log.h"
#include "module/join_meeting/viewmodel/join_meeting_pages.h"
#include "module/join_meeting/viewmodel/waiting_room_view_model_ids.h"

namespace orvane_host {

using base::variant::Variant;
namespace wr = join_meeting::waiting_room;

namespace {

struct NamedProp {
  int32_t id;
  const char* name;
};

constexpr NamedProp kProps[] = {
    {wr::kPropTitles, "titles"},
    {wr::kPropAudioVideo, "audio_video"},
    {wr::kPropVisibility, "visibility"},
    {wr::kPropContents, "contents"},
    {wr::kPropUnreadMessageCount, "unread_message_count"},
    {wr::kPropChatEnabled, "chat_enabled"},
    {wr::kPropShow, "show"},
    {wr::kPropLoading, "loading"},
    {wr::kPropHostKey, "host_key"},
    {wr::kPropChatVisible, "chat_visible"},
    {wr::kPropAudioSubMenu, "audio_sub_menu"},
    {wr::kPropNicknameInfo, "nickname_info"},
    {wr::kPropPromotionTips, "promotion_tips"},
    {wr::kPropWaitingWording, "waiting_wording"},
};

}  // namespace

HostWaitingRoom::HostWaitingRoom(framework::module::IModuleRuntime* runtime,
                                 std::function<void()> on_hidden)
    : on_hidden_(std::move(on_hidden)) {
  auto* provider = runtime ? runtime->GetViewModelProvider() : nullptr;
  view_model_ = provider ? provider->BuildViewModel(join_meeting::kWaitingRoomViewModelType)
                         : nullptr;
  if (!view_model_) {
    BASE_LOG(base::log::kLevelWarning) << "meeting window: the module has no waiting room";
    return;
  }
  for (const NamedProp& prop : kProps) {
    view_model_->BindProp(prop.id, [this, id = prop.id](const Variant* value, const Variant*) {
      Print(id, value);
    });
  }
  view_model_->AttachView(nullptr);
}

HostWaitingRoom::~HostWaitingRoom() {
  if (!view_model_) return;
  view_model_->DetachView();
  view_model_->UnbindAllProps();
}

std::string HostWaitingRoom::LineOf(int32_t prop_id, const Variant* value) {
  std::string name = std::to_string(prop_id);
  for (const NamedProp& prop : kProps) {
    if (prop.id == prop_id) name = prop.name;
  }
  return name + " = " + (value ? base::json::VariantToJson(*value) : std::string("null"));
}

void HostWaitingRoom::Print(int32_t prop_id, const Variant* value) {
  std::string line = LineOf(prop_id, value);
  lines_.push_back(line);
  std::printf("waiting_room: %s\n", line.c_str());
  std::fflush(stdout);
  if (prop_id != wr::kPropShow || !value) return;
  const bool was_shown = std::exchange(shown_, value->GetBool(wr::kKeyShow));
  if (was_shown && !shown_ && on_hidden_) {
    // Posted: the owner may destroy this waiting room when it hears of the admission.
    QTimer::singleShot(0, timers_.get(), on_hidden_);
  }
}

}  // namespace orvane_host
