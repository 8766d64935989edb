/*
 * Checks the waiting room chat bullet from two sides: the static formatting of a single message,
 * and the path of chat events through the queue to the screen. In the event tests a batch shows
 * its first message at once and the rest wait for timer ticks 760 ms apart, which the tests
 * trigger by advancing looper_. Unread count, room mode, remote switch and recalls can each stop a
 * message on that path. The fixture has attached the view before a test body starts, so hide
 * counts are compared with a value taken just before the step under test.
 */
#include "module/join_meeting/viewmodel/waiting_room_chat_bullet_view_model_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace chat_bullet_test {
namespace {

TEST_F(ChatBulletTest, AttachSubscribesToTheChatAndHidesTheBullet) {
  // This one hide comes from the attach in SetUp.
  EXPECT_EQ(hides_, 1);
  EXPECT_EQ(host_.model(fm::kChatModelId).CallCount(0), 0u);
  vm_->DetachView();
  // After the detach no chat event reaches the view model.
  Chat().Fire(fm::chat::Event::kUpdateUnreadMessage, Batch({TextMessage("a", "Ann", "hi")}));
  EXPECT_TRUE(shown_.empty());
}

TEST_F(ChatBulletTest, FormatsSenderAndTextByTheSenderRule) {
  // The nickname wins over message_sender, which is used when the nickname is empty. With both
  // empty the sender is blank but the text is still formatted.
  struct Case {
    std::string nickname, sender, text, expected;
  } cases[] = {
      {"Ann", "ignored", "hello", "Ann"},
      {"", "Bob", "hello", "Bob"},
      {"", "", "hello", ""},
  };
  for (const Case& c : cases) {
    Variant r = WaitingRoomChatBulletViewModel::FormatBulletMsg(TextMessage("x", c.nickname, c.text, c.sender));
    EXPECT_EQ(r.GetString(cb::kKeyMsgSender), c.expected);
    EXPECT_EQ(r.GetString(cb::kKeyMsgContent), c.text);
    EXPECT_EQ(r.GetString(cb::kKeyLocalMsgId), "x");
  }
}

TEST_F(ChatBulletTest, TabsAndLineBreaksBecomeSpacesOneForOneAndLinksAreTrimmed) {
  Variant r = WaitingRoomChatBulletViewModel::FormatBulletMsg(TextMessage("x", "A", "a\tb\r\nc"));
  // CR and LF are replaced separately, so "\r\n" leaves two spaces between b and c.
  EXPECT_EQ(r.GetString(cb::kKeyMsgContent), "a b  c");
  r = WaitingRoomChatBulletViewModel::FormatBulletMsg(
      TextMessage("x", "A", "see <a href=\"https://x.example\">the page</a>"));
  // The anchor tags go and the link's inner text stays.
  EXPECT_EQ(r.GetString(cb::kKeyMsgContent), "see the page");
}

TEST_F(ChatBulletTest, ChatTypesWithFixedTextsAndOthers) {
  struct Case {
    int type;
    uint32_t text;
  } cases[] = {{4, 0x82DEE028}, {7, 0x92E1AD3C}, {8, 0xC1274636}};
  // For these types the content is a localized text chosen by the type. The message's own text,
  // "ignored", must not appear in it.
  for (const Case& c : cases) {
    Variant message = TextMessage("id", "Ann", "ignored");
    message.Set("chat_type", c.type);
    Variant r = WaitingRoomChatBulletViewModel::FormatBulletMsg(message);
    EXPECT_EQ(r.GetString(cb::kKeyMsgSender), "Ann");
    EXPECT_EQ(r.GetString(cb::kKeyMsgContent), RecordingPresenter::LocalizedText(c.text));
  }
  Variant other = TextMessage("id", "Ann", "x");
  other.Set("chat_type", 3);
  // A chat type without a format gives an empty result, not a record with blank fields.
  EXPECT_TRUE(WaitingRoomChatBulletViewModel::FormatBulletMsg(other).Empty());
  Variant not_array = TextMessage("id", "Ann", "x");
  // A message_elem_array that is not an array yields blank content.
  not_array.Set("message_elem_array", "text");
  EXPECT_EQ(WaitingRoomChatBulletViewModel::FormatBulletMsg(not_array).GetString(cb::kKeyMsgContent), "");
}

TEST_F(ChatBulletTest, ABatchIsPacedOnePerTickKeepingFiveAndTheTimerEndsWithTheQueue) {
  std::vector<Variant> messages;
  for (int i = 1; i <= 7; ++i) messages.push_back(TextMessage("m" + std::to_string(i), "A", "t"));
  Chat().Fire(fm::chat::Event::kUpdateUnreadMessage, Batch(messages));
  // The first at once; of the six that wait, the oldest is dropped.
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"m1"}));
  // m1 is shown and m2 to m7 would make six in the queue. The limit is five, so m2 is dropped and
  // m3 to m7 remain.
  EXPECT_EQ(vm_->queued_count(), 5u);
  EXPECT_TRUE(vm_->has_upcast_timer());
  // One millisecond short of the interval nothing more may show; the next millisecond completes
  // the 760.
  looper_.Advance(759);
  EXPECT_EQ(shown_.size(), 1u);
  looper_.Advance(1);
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"m1", "m3"}));
  // Three more ticks show m4, m5 and m6. m7 still waits, so the timer has to be running.
  looper_.Advance(760 * 3);
  EXPECT_TRUE(vm_->has_upcast_timer());
  // The fifth tick shows m7, empties the queue and stops the timer within the same tick.
  looper_.Advance(760);
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"m1", "m3", "m4", "m5", "m6", "m7"}));
  EXPECT_FALSE(vm_->has_upcast_timer());
  // No tick is left to show anything.
  looper_.Advance(760 * 2);
  EXPECT_EQ(shown_.size(), 6u);
}

TEST_F(ChatBulletTest, AMessageDuringThePacingWaitsForTheNextTick) {
  Chat().Fire(fm::chat::Event::kUpdateUnreadMessage, Batch({TextMessage("a", "A", "1")}));
  // The queue is empty when b arrives, yet b must wait: the timer started for a is still running,
  // and that, not the queue length, decides.
  Chat().Fire(fm::chat::Event::kUpdateUnreadMessage, Batch({TextMessage("b", "A", "2")}));
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"a"}));
  looper_.Advance(760);
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"a", "b"}));
  looper_.Advance(760 * 2);
  EXPECT_FALSE(vm_->has_upcast_timer());
  // Once the pacing ended, the next one shows at once again.
  Chat().Fire(fm::chat::Event::kUpdateUnreadMessage, Batch({TextMessage("c", "A", "3")}));
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ChatBulletTest, TheSwitchOffConsumesRecordsSilently) {
  SetSwitch(false);
  Chat().Fire(fm::chat::Event::kUpdateUnreadMessage,
              Batch({TextMessage("a", "A", "1"), TextMessage("b", "A", "2")}));
  looper_.Advance(760 * 3);
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(vm_->queued_count(), 0u);
  // With the switch off records still move through the queue at the normal pace and become the
  // current message; just the showing is skipped. That is why the id is b although shown_ is
  // empty.
  EXPECT_EQ(vm_->current_msg_id(), "b");
}

TEST_F(ChatBulletTest, NoUnreadMessagesEmptiesTheQueueAndHides) {
  Chat().Fire(fm::chat::Event::kUpdateUnreadMessage,
              Batch({TextMessage("a", "A", "1"), TextMessage("b", "A", "2")}));
  // The count is read when the next event arrives. At 0 the waiting b is discarded, and c, carried
  // by that very event, is not shown either.
  orvane::ChatUtils::SetUnReadMsgCount(0);
  const int hides = hides_;
  Chat().Fire(fm::chat::Event::kUpdateUnreadMessage, Batch({TextMessage("c", "A", "3")}));
  EXPECT_EQ(hides_, hides + 1);
  EXPECT_EQ(vm_->queued_count(), 0u);
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"a"}));
}

TEST_F(ChatBulletTest, NewMessagesPassOnlyInTheWaitingRoomMode) {
  RoomMode(0);
  Chat().Fire(fm::chat::Event::kChatNewMessage, Batch({TextMessage("a", "A", "1")}));
  EXPECT_TRUE(shown_.empty());
  RoomMode(1);
  // The same id is sent again and shows, so the batch refused in mode 0 left nothing behind.
  Chat().Fire(fm::chat::Event::kChatNewMessage, Batch({TextMessage("a", "A", "1")}));
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"a"}));
}

TEST_F(ChatBulletTest, RecallsHideTheCurrentBulletOrDropTheQueuedOne) {
  Chat().Fire(fm::chat::Event::kUpdateUnreadMessage,
              Batch({TextMessage("a", "A", "1"), TextMessage("b", "A", "2"),
                     TextMessage("c", "A", "3")}));
  const int hides = hides_;
  Variant recall_a = Variant::MakeMap();
  recall_a.Set("local_msg_id", "a");
  Chat().Fire(fm::chat::Event::kChatMessageRecalled, recall_a);
  // Recalling the current message keeps its id as the current one, so a repeated recall hides
  // again. Hence two hides for two events.
  Chat().Fire(fm::chat::Event::kChatMessageRecalled, recall_a);
  EXPECT_EQ(hides_, hides + 2);
  EXPECT_EQ(vm_->current_msg_id(), "a");

  Variant recall_b = Variant::MakeMap();
  recall_b.Set("local_msg_id", "b");
  Chat().Fire(fm::chat::Event::kChatMessageRecalled, recall_b);
  // b was still waiting, so it leaves the queue without a hide, and c is the one left.
  EXPECT_EQ(vm_->queued_count(), 1u);
  EXPECT_EQ(hides_, hides + 2);
  // Not a map, or no id: ignored.
  Chat().Fire(fm::chat::Event::kChatMessageRecalled, Variant("b"));
  Chat().Fire(fm::chat::Event::kChatMessageRecalled, Variant::MakeMap());
  // The next tick goes straight to c, which proves that b is gone and that the two malformed
  // recalls changed nothing.
  looper_.Advance(760);
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(ChatBulletTest, TheClickHidesReportsAndTogglesTheChatTab) {
  const int hides = hides_;
  vm_->Handle(cb::kActionClickBullet, nullptr);
  EXPECT_EQ(hides_, hides + 1);
  EXPECT_EQ(host_.analytics().Count("e#waitingroom#chat#click"), 1u);
  EXPECT_EQ(orvane_common::utils::sidebar::SidebarCalls(),
            (std::vector<std::string>{"open:extension:chat.sidebar_tab_in_meeting"}));
}

TEST_F(ChatBulletTest, TheLogMasksSendersNicknames) {
  Chat().Fire(fm::chat::Event::kUpdateUnreadMessage, Batch({TextMessage("a", "Annabelle", "1")}));
  // The first check proves that the payload was logged at all. Without it the missing nickname
  // would prove nothing.
  EXPECT_TRUE(host_.log().Contains("params:"));
  EXPECT_FALSE(host_.log().Contains("Annabelle"));
}

}  // namespace
}  // namespace chat_bullet_test
