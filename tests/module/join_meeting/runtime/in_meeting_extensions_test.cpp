/*
 * Tests two extensions of the in-meeting view. The top operation item takes its first visibility
 * from the session model's room mode during Init, then follows three session events until Uninit;
 * the waiting room extension is simply visible and subscribes to nothing. Session state is
 * scripted before Init and events are fired on the same scripted model afterwards.
 */
#include "runtime/in_meeting_extensions.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/variant/variant.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "runtime/join_meeting_module_runtime.h"
#include "viewmodel/join_meeting_pages.h"
#include "support/scripted_host.h"

namespace {

namespace fm = framework::module;
namespace session = fm::meeting_session;
using base::variant::Variant;
using join_meeting::InMeetingTopOperationWaitingRoomExtension;
using join_meeting::WaitingRoomExtension;

class TopOperationExtensionTest : public ::testing::Test {
 protected:
  fm::HostModelScript& Session() { return host_.model(fm::kMeetingSessionModelId); }
  void Meeting(int room_mode, bool in_meeting) {
    Session().SetAnswerValue(session::Cmd::kQueryRoomMode, Variant(room_mode));
    // The value for this command is null; the flag is passed as the separate third argument
    // instead.
    Session().SetAnswerValue(session::Cmd::kIsInMeeting, Variant(), in_meeting);
  }
  std::shared_ptr<InMeetingTopOperationWaitingRoomExtension> Init() {
    auto extension = std::make_shared<InMeetingTopOperationWaitingRoomExtension>();
    extension->Init();
    return extension;
  }
  bool Visible(const std::shared_ptr<InMeetingTopOperationWaitingRoomExtension>& e) {
    // The default is true, so a false result means the extension really wrote visible as false.
    return e->item().GetBool("visible", true);
  }

  testing_support::ScriptedHost host_;
};

TEST_F(TopOperationExtensionTest, TheFirstVisibilityFollowsTheRoomMode) {
  struct Case {
    int room_mode;
    bool in_meeting;
    bool visible;
    // Room mode 0 settles the answer by itself, so the in-meeting query must not be sent; mode 1
    // needs exactly one.
    size_t in_meeting_asked;
  } cases[] = {{1, true, true, 1}, {1, false, false, 1}, {0, true, false, 0}};
  for (const Case& c : cases) {
    Session().ClearCalls();
    Meeting(c.room_mode, c.in_meeting);
    auto extension = Init();
    EXPECT_EQ(Visible(extension), c.visible) << c.room_mode << c.in_meeting;
    EXPECT_EQ(Session().CallCount(session::Cmd::kIsInMeeting), c.in_meeting_asked);
    // Ends this extension's subscriptions before the next case creates another on the same host.
    extension->Uninit();
  }
}

TEST_F(TopOperationExtensionTest, MeetingEventsShowAndHideTheItem) {
  Meeting(0, false);
  auto extension = Init();
  int notified = 0;
  extension->SetItemObserver([&](const Variant&) { ++notified; });
  // Room type 1 shows the item and type 2 hides it, but only when result is 0: the next event has
  // type 2 with result 5 and must change nothing.
  Session().Fire(session::Event::kJoinMeetingComplete, Variant{{"result", 0}, {"room_type", 1}});
  EXPECT_TRUE(Visible(extension));
  Session().Fire(session::Event::kJoinMeetingComplete, Variant{{"result", 5}, {"room_type", 2}});
  EXPECT_TRUE(Visible(extension));
  Session().Fire(session::Event::kJoinMeetingComplete, Variant{{"result", 0}, {"room_type", 2}});
  EXPECT_FALSE(Visible(extension));
  // The payload isn't a map, and the item must be shown regardless of it.
  Session().Fire(session::Event::kWaitingRoomJoined, Variant("anything"));
  EXPECT_TRUE(Visible(extension));
  Session().Fire(session::Event::kJoinMeetingComplete, Variant{{"result", 0}, {"room_type", 0}});
  Session().Fire(session::Event::kSelfMoveToWaitingRoom);
  EXPECT_TRUE(Visible(extension));
  // Six events were fired and the failed join didn't notify, which leaves five. The count also
  // covers the join with room type 0, whose effect isn't checked on its own.
  EXPECT_EQ(notified, 5);

  // Uninit ends all three subscriptions.
  auto model = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  EXPECT_EQ(model->SubscriptionCount(extension.get()), 3u);
  extension->Uninit();
  EXPECT_EQ(model->SubscriptionCount(extension.get()), 0u);
  // This event would hide the item if it were still heard, so staying visible confirms the end of
  // the subscriptions.
  Session().Fire(session::Event::kJoinMeetingComplete, Variant{{"result", 0}, {"room_type", 2}});
  EXPECT_TRUE(Visible(extension));
}

TEST_F(TopOperationExtensionTest, WithoutTheAppRuntimeNothingHappens) {
  // These answers would make the item visible, so the hidden result below can come only from the
  // missing runtime.
  Meeting(1, true);
  fm::SetAppRuntimeAvailable(false);
  auto extension = Init();
  EXPECT_FALSE(Visible(extension));
  EXPECT_EQ(Session().CallCount(session::Cmd::kQueryRoomMode), 0u);
  // Turned back on by hand, because the fixture doesn't do it.
  fm::SetAppRuntimeAvailable(true);
}

TEST(WaitingRoomExtensionTest, FillsAndSubscribesNothing) {
  testing_support::ScriptedHost host;
  // Created first so that the comparison below has a runtime to find.
  join_meeting::CreateJoinMeetingModuleRuntime();
  auto extension = std::make_shared<WaitingRoomExtension>();
  extension->Init();
  // The default is false here, so true must have been written by Init.
  EXPECT_TRUE(extension->item().GetBool("visible", false));
  EXPECT_EQ(extension->GetViewModelType(), join_meeting::kWaitingRoomViewModelType);
  EXPECT_EQ(extension->GetModuleRuntime(), join_meeting::GetJoinMeetingModuleRuntime());
  EXPECT_EQ(fm::GetAppModuleModel(fm::kMeetingSessionModelId)->SubscriptionCount(extension.get()), 0u);
  auto top = std::make_shared<InMeetingTopOperationWaitingRoomExtension>();
  // The type is available without Init having been called.
  EXPECT_EQ(top->GetViewModelType(), join_meeting::kInMeetingTopOperationWaitingRoomViewModelType);
}

}  // namespace
