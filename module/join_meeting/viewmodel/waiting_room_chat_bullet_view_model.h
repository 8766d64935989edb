#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "base/variant/variant.h"
#include "framework/subscriptions.h"
#include "framework/view_model.h"
#include "orvane_common/utils/timer.h"

namespace join_meeting {

// Chat messages floating over the waiting room, one at a time: messages become bullet
// records, wait in a short queue and are published one per pacing tick.
class WaitingRoomChatBulletViewModel : public framework::StatefulViewModel {
 public:
  using Variant = base::variant::Variant;

  static constexpr size_t kMaxQueuedBullets = 5;
  static constexpr int kUpcastIntervalMs = 760;
  static constexpr int32_t kPriorityChatNewMessage = 101;
  static constexpr int32_t kPriorityUnreadMessage = 1;

  WaitingRoomChatBulletViewModel();
  ~WaitingRoomChatBulletViewModel() override;

  void OnViewAttached(const Variant* params) override;
  void OnViewDetached() override;
  void HandleAction(int32_t action, const Variant* param) override;

  // One chat message as a bullet record; an empty map for chat types without a bullet.
  static Variant FormatBulletMsg(const Variant& message);

  size_t queued_count() const { return bullet_msg_queue_.size(); }
  bool has_upcast_timer() const { return upcast_timer_ != nullptr; }
  const std::string& current_msg_id() const { return current_msg_id_; }

 protected:
  void OnEventChatMessageRecalled(Variant* payload);
  void OnPriorityEventChatNewMessage(Variant* payload, bool& handled);
  void OnUpdataUnreadMessage(Variant* payload, bool& handled);
  void HandleActionClickBullet();

  void EnqueueBulletMsg(Variant record);
  void ShowNextBulletMsg();
  void CreateUpcastTimer();
  void DestroyUpcastTimer();
  void HideBullet();

 private:
  static void FillBulletSender(const Variant& message, Variant* record);
  static void FillBulletTextContent(const Variant& message, Variant* record);

  std::deque<Variant> bullet_msg_queue_;
  std::unique_ptr<orvane_common::utils::timer::Timer> upcast_timer_;
  std::string current_msg_id_;
  framework::Subscriptions subscriptions_{this};
};

}  // namespace join_meeting
