#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>
#include <memory>

#include "base/variant/variant.h"
#include "orvane/view_model_bases.h"
#include "runtime/join_meeting_module_runtime.h"
#include "support/scripted_host.h"
#include "ui/desktop/view/in_meeting_waiting_room_qt_view.h"
#include "ui/desktop/view/in_waiting_room_view.h"
#include "viewmodel/waiting_room_view_model_ids.h"

namespace {

namespace wr = join_meeting::waiting_room;
using base::variant::Variant;

// The module runtime lives for the whole process once made, so these run in a fresh
// process of their own, before anything made it.
class WaitingRoomWithoutRuntimeDeathTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

void BuildWithoutRuntime() {
  if (join_meeting::GetJoinMeetingModuleRuntime()) std::_Exit(2);
  testing_support::ScriptedHost host;
  int failures = 0;
  {
    // The declarative path's view makes no window and tells so with a null frame.
    QWidget parent;
    new QVBoxLayout(&parent);
    auto view = std::make_shared<join_meeting::InMeetingWaitingRoomQTView>(&parent);
    view->Build(std::weak_ptr<AppBaseView>(), nullptr, Variant(), true);
    if (view->frame() || view->waiting_room_view()) ++failures;
    view->Dispose();
  }
  {
    // The window makes no chat-bullet view.
    auto vm = std::make_shared<orvane::ContributesViewModelT<framework::StatefulViewModel, 0>>();
    auto window = std::make_shared<join_meeting::InWaitingRoomView>();
    window->BindViewModel(vm);
    window->Build(std::weak_ptr<AppBaseView>(), nullptr, Variant(), true);
    vm->SetPropValue(wr::kPropVisibility, Variant{{wr::kKeyVisibleOfChatBullet, true}});
    if (window->chat_bullet_view()) ++failures;
    window->Dispose();
  }
  std::_Exit(failures == 0 ? 0 : 1);
}

TEST_F(WaitingRoomWithoutRuntimeDeathTest, NothingIsMadeAndNothingCrashes) {
  EXPECT_EXIT(BuildWithoutRuntime(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
