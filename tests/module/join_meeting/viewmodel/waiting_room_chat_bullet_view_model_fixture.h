/*
 * Gives the chat bullet tests a scripted host, a manually driven clock and an attached view model,
 * plus builders for the chat payloads fired at it. What the view model publishes through its show
 * and hide props lands in shown_ and hides_, so a test fires an event through Chat(), advances
 * looper_ and compares the records. SetUp scripts the host's answers before it builds the view
 * model.
 */
#pragma once

#include "viewmodel/waiting_room_chat_bullet_view_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/variant/variant.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "orvane/chat_utils.h"
#include "orvane_common/utils/sidebar.h"
#include "orvane_common/utils/timer.h"
#include "support/host_scripts.h"
#include "support/scripted_host.h"
#include "viewmodel/waiting_room_chat_bullet_view_model_ids.h"

namespace chat_bullet_test {

namespace fm = framework::module;
namespace cb = join_meeting::chat_bullet;
using base::variant::Variant;
using join_meeting::WaitingRoomChatBulletViewModel;
using testing_support::RecordingPresenter;

// Builds a message of chat type 0 with a single text element. The sender stays empty unless a test
// needs the fallback for a missing nickname.
inline Variant TextMessage(const std::string& id, const std::string& nickname, const std::string& text,
                    const std::string& sender = std::string()) {
  Variant element = Variant::MakeMap();
  element.Set("text_elem_content", text);
  Variant elements = Variant::MakeArray();
  elements.Append(element);
  Variant message = Variant::MakeMap();
  message.Set("chat_type", 0);
  message.Set("local_msg_id", id);
  message.Set("nickname", nickname);
  message.Set("message_sender", sender);
  message.Set("message_elem_array", elements);
  return message;
}

inline Variant Batch(const std::vector<Variant>& messages) {
  Variant list = Variant::MakeArray();
  for (const Variant& m : messages) list.Append(m);
  Variant payload = Variant::MakeMap();
  payload.Set("new_msg_list", list);
  return payload;
}

class ChatBulletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSwitch(true);
    RoomMode(1);
    orvane::ChatUtils::SetUnReadMsgCount(1);
    vm_ = std::make_shared<WaitingRoomChatBulletViewModel>();
    // Both props are bound before AttachView. Bound later, they would miss the hide published
    // during the attach, and hides_ would start at 0 instead of 1.
    vm_->BindProp(cb::kPropShowBullet, [this](const Variant* value, const Variant*) {
      shown_.push_back(value ? *value : Variant());
    });
    vm_->BindProp(cb::kPropHideBullet, [this](const Variant*, const Variant*) { ++hides_; });
    vm_->AttachView(nullptr);
  }
  void TearDown() override {
    // A test may already have detached the view itself.
    if (vm_ && vm_->IsViewAttached()) vm_->DetachView();
    vm_.reset();
    // ChatUtils and the sidebar keep their state outside the fixture, so it has to be reset here
    // or it would leak into the next test.
    orvane::ChatUtils::Reset();
    orvane_common::utils::sidebar::ResetSidebar();
  }

  fm::HostModelScript& Chat() { return host_.model(fm::kChatModelId); }
  void SetSwitch(bool on) {
    testing_support::ScriptConfigSwitches(host_.model(fm::kRemoteConfigModelId),
                                          {{"waiting_room_chat_bullet_switch", on}});
  }
  void RoomMode(int mode) {
    host_.model(fm::kMeetingSessionModelId)
        .SetAnswerValue(fm::meeting_session::Cmd::kQueryRoomMode, Variant(mode));
  }
  std::vector<std::string> ShownIds() const {
    std::vector<std::string> ids;
    for (const Variant& r : shown_) ids.push_back(r.GetString(cb::kKeyLocalMsgId));
    return ids;
  }

  orvane_common::utils::timer::testing::ManualTimers looper_;
  testing_support::ScriptedHost host_;
  std::shared_ptr<WaitingRoomChatBulletViewModel> vm_;
  std::vector<Variant> shown_;
  int hides_ = 0;
};

}  // namespace chat_bullet_test
