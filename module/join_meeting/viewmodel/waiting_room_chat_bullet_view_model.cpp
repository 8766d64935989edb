/*
 * Shows waiting-room chat messages one at a time as bullets. Events of the chat model bring the
 * messages, which are formatted into records and put in a bounded queue. When no timer runs, a
 * record is shown on arrival; a repeating timer then shows the later ones and ends once the queue
 * is empty. A click, a recall of the current message or an unread count of zero hides the bullet.
 * Detaching stops the timer and unsubscribes.
 */
#include "viewmodel/waiting_room_chat_bullet_view_model.h"

#include <utility>

#include "base/location.h"
#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/string_provider.h"
#include "orvane/chat_message_tools.h"
#include "orvane/chat_utils.h"
#include "orvane_common/utils/analytics.h"
#include "orvane_common/utils/sidebar.h"
#include "model/config_switch.h"
#include "viewmodel/waiting_room_chat_bullet_view_model_ids.h"
#include "viewmodel/waiting_room_view_model_internal.h"

namespace join_meeting {

using namespace chat_bullet;  // NOLINT(google-build-using-namespace)
using base::variant::Variant;
namespace fm = framework::module;

namespace {

// Fixed texts of the chat types that carry no text of their own.
constexpr uint32_t kTextChatType4 = 0x82DEE028;
constexpr uint32_t kTextChatType7 = 0x92E1AD3C;
constexpr uint32_t kTextChatType8 = 0xC1274636;

constexpr const char kChatSidebarTab[] = "extension:chat.sidebar_tab_in_meeting";
constexpr const char kEventClickBullet[] = "e#waitingroom#chat#click";

// Asked again for each record shown, not remembered from the attach.
bool IsBulletSwitchOn() {
  return GetConfigSwitchBool("meeting", "waiting_room_chat_bullet_switch", false);
}

}  // namespace

WaitingRoomChatBulletViewModel::WaitingRoomChatBulletViewModel() {
  BASE_LOG(base::log::kLevelDebug) << "";
}

WaitingRoomChatBulletViewModel::~WaitingRoomChatBulletViewModel() {
  current_msg_id_.clear();
  DestroyUpcastTimer();
  bullet_msg_queue_.clear();
}

void WaitingRoomChatBulletViewModel::OnViewAttached(const Variant* params) {
  StatefulViewModel::OnViewAttached(params);
  // Keeps a second attach from handling each event twice.
  subscriptions_.Clear();
  if (auto model = fm::AppRuntimeModelOf(fm::kChatModelId)) {
    RecordSubscribe(model, this);
    // The handlers hold a plain this, so the subscriptions must not outlive the object; detaching
    // clears them.
    subscriptions_.Subscribe(
        model, fm::chat::Event::kChatMessageRecalled,
        [this](Variant* payload) { OnEventChatMessageRecalled(payload); }, FROM_HERE);
    // New messages and unread updates come only through priority subscriptions. A model without
    // them still reports recalls, but brings no bullets.
    if (std::dynamic_pointer_cast<framework::PriorityModel>(model)) {
      RecordPrioritySubscribe(model, this);
      subscriptions_.PrioritySubscribe(model, fm::chat::Event::kChatNewMessage,
                                       kPriorityChatNewMessage,
                                       [this](Variant* payload, bool& handled) {
                                         OnPriorityEventChatNewMessage(payload, handled);
                                       });
      subscriptions_.PrioritySubscribe(
          model, fm::chat::Event::kUpdateUnreadMessage, kPriorityUnreadMessage,
          [this](Variant* payload, bool& handled) { OnUpdataUnreadMessage(payload, handled); });
    }
  }
  // No empty strip before the first message.
  HideBullet();
}

void WaitingRoomChatBulletViewModel::OnViewDetached() {
  // Stopped before unsubscribing, so no further tick publishes a bullet while the view goes away.
  DestroyUpcastTimer();
  if (auto model = fm::GetAppModuleModel(fm::kChatModelId)) {
    RecordClearSubscribe(model, this);
    if (std::dynamic_pointer_cast<framework::PriorityModel>(model)) {
      RecordClearPrioritySubscribe(model, this);
    }
  }
  subscriptions_.Clear();
  framework::ViewModel::OnViewDetached();
}

void WaitingRoomChatBulletViewModel::HandleAction(int32_t action, const Variant*) {
  if (action == kActionClickBullet) HandleActionClickBullet();
}

// ---- Formatting ----

void WaitingRoomChatBulletViewModel::FillBulletSender(const Variant& message, Variant* record) {
  std::string sender = message.GetString("nickname");
  // The nickname is preferred; the sender field is used only when the nickname is empty.
  if (sender.empty()) sender = message.GetString("message_sender");
  record->Set(kKeyMsgSender, sender);
  record->Set(kKeyLocalMsgId, message.GetString(kKeyLocalMsgId));
}

void WaitingRoomChatBulletViewModel::FillBulletTextContent(const Variant& message,
                                                           Variant* record) {
  std::string text;
  const Variant& elements = message.Get("message_elem_array");
  if (elements.IsArray() && elements.Size() > 0) {
    // Only the first element supplies text; a message without elements gets empty content.
    text = elements.At(0).GetString("text_elem_content");
  }
  // Keeps the bullet on one line. Each character is replaced on its own, so "a\nb" becomes "a b"
  // and "a\r\nb" gets two spaces.
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  record->Set(kKeyMsgContent, orvane::ChatMessageTools::TrimUrlTag(std::move(text)));
}

// Builds the record the view shows. Text messages carry their own content, three other types get a
// fixed text, and the rest return an empty map without sender, id or content.
Variant WaitingRoomChatBulletViewModel::FormatBulletMsg(const Variant& message) {
  const int32_t chat_type = message.GetInt32("chat_type");
  BASE_LOG(base::log::kLevelDebug) << "format bullet msg: " << chat_type;
  Variant record = Variant::MakeMap();
  uint32_t fixed_text = 0;
  switch (static_cast<ChatType>(chat_type)) {
    case ChatType::kText:
      FillBulletSender(message, &record);
      FillBulletTextContent(message, &record);
      return record;
    case ChatType::kType4:
      fixed_text = kTextChatType4;
      break;
    case ChatType::kType7:
      fixed_text = kTextChatType7;
      break;
    case ChatType::kType8:
      fixed_text = kTextChatType8;
      break;
    default:
      return record;
  }
  FillBulletSender(message, &record);
  record.Set(kKeyMsgContent, framework::StringProvider::GetInstance()->GetString(fixed_text));
  return record;
}

// ---- Chat events ----

void WaitingRoomChatBulletViewModel::OnUpdataUnreadMessage(Variant* payload, bool&) {
  // Senders' nicknames reach the log masked.
  BASE_LOG(base::log::kLevelDebug) << "params:" << waiting_room::internal::ChatPayloadLogText(payload);
  // Checked before the payload, so a null payload can still clear the bullets once everything is
  // read. A running timer is left alone: its next tick finds the queue empty and ends it.
  if (orvane::ChatUtils::GetUnReadMsgCount() == 0) {
    if (!bullet_msg_queue_.empty()) bullet_msg_queue_.clear();
    HideBullet();
    return;
  }
  if (!payload) return;
  const Variant& list = payload->Get("new_msg_list");
  if (!list.IsArray()) return;
  for (const Variant& message : list.AsArray()) EnqueueBulletMsg(FormatBulletMsg(message));
}

void WaitingRoomChatBulletViewModel::OnPriorityEventChatNewMessage(Variant* payload,
                                                                   bool& handled) {
  // Outside waiting-room mode new messages are ignored here. Neither handler writes the handled
  // flag, so it stays as it came.
  if (waiting_room::internal::IsRoomModeWaitingRoom()) OnUpdataUnreadMessage(payload, handled);
}

void WaitingRoomChatBulletViewModel::OnEventChatMessageRecalled(Variant* payload) {
  if (!payload || !payload->IsMap() || !payload->HasKey(kKeyLocalMsgId)) return;
  const std::string id = payload->GetString(kKeyLocalMsgId);
  // The id is empty until a record with an id has been shown; without the first test, a recall
  // with an empty id would match it.
  if (!current_msg_id_.empty() && current_msg_id_ == id) {
    HideBullet();
    return;
  }
  for (auto it = bullet_msg_queue_.begin(); it != bullet_msg_queue_.end(); ++it) {
    if (it->GetString(kKeyLocalMsgId) != id) continue;
    // A copy is needed because std::erase takes the value by reference and shifts elements while
    // it runs, which would change a value still inside the queue.
    const Variant recalled = *it;
    std::erase(bullet_msg_queue_, recalled);
    return;
  }
}

// ---- Queue and pacing ----

void WaitingRoomChatBulletViewModel::EnqueueBulletMsg(Variant record) {
  // A full queue gives up its oldest waiting record to make room for the newest.
  if (bullet_msg_queue_.size() >= kMaxQueuedBullets) bullet_msg_queue_.pop_front();
  bullet_msg_queue_.push_back(std::move(record));
  // Without a running pacing timer the record shows at once and the timer starts, so
  // records arriving meanwhile wait for its ticks.
  if (!upcast_timer_) {
    // Showing must come before creating the timer: ShowNextBulletMsg destroys the timer when it
    // empties the queue, so a timer created first would be lost and the next record would not
    // wait.
    ShowNextBulletMsg();
    CreateUpcastTimer();
  }
}

void WaitingRoomChatBulletViewModel::CreateUpcastTimer() {
  if (upcast_timer_) return;
  std::weak_ptr<WaitingRoomChatBulletViewModel> weak = WeakSelf<WaitingRoomChatBulletViewModel>();
  upcast_timer_ = orvane_common::utils::timer::CreateTimer(
      [weak] {
        if (auto self = weak.lock()) self->ShowNextBulletMsg();
      },
      FROM_HERE);
  // Repeats, because one timer serves the whole queue. If A, B and C arrive together, A shows at
  // once, B at the first tick and C at the second, which also ends the timer.
  upcast_timer_->Start(kUpcastIntervalMs, true);
}

void WaitingRoomChatBulletViewModel::DestroyUpcastTimer() { upcast_timer_.reset(); }

void WaitingRoomChatBulletViewModel::ShowNextBulletMsg() {
  if (!bullet_msg_queue_.empty()) {
    Variant record = std::move(bullet_msg_queue_.front());
    bullet_msg_queue_.pop_front();
    // Read before the record is moved into the property. It is set even with the switch off, when
    // the record leaves the queue unseen.
    current_msg_id_ = record.GetString(kKeyLocalMsgId);
    if (IsBulletSwitchOn()) SetPropValue(kPropShowBullet, std::move(record));
  }
  // The tick that shows the last queued record is the timer's last.
  if (bullet_msg_queue_.empty()) DestroyUpcastTimer();
}

// Changes only the view: queued records and the timer stay, so the next tick can bring up another
// bullet, also after a click.
void WaitingRoomChatBulletViewModel::HideBullet() { SetPropValue(kPropHideBullet, Variant()); }

void WaitingRoomChatBulletViewModel::HandleActionClickBullet() {
  HideBullet();
  orvane_common::utils::analytics::LogEvent(kEventClickBullet);
  orvane_common::utils::sidebar::QuickOpenOrCloseApp(kChatSidebarTab);
}

}  // namespace join_meeting
