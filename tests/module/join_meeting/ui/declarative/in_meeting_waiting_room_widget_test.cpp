/*
 * Checks that the waiting room window can be hosted inside the declarative UI, once through the
 * registered widget in a host window and once by calling the native view creator directly. The
 * path runs from the widget item to a NativeExtension node, then to the native view and finally to
 * the Qt window inside it. Both tests create the module runtime first and verify that rendering or
 * creating again reuses the existing window.
 */
#include "ui/declarative/in_meeting_waiting_room_widget.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "base/variant/variant.h"
#include "runtime/join_meeting_module_runtime.h"
#include "runtime/zy_join_meeting_module_runtime.h"
#include "support/scripted_host.h"
#include "ui/desktop/view/in_meeting_waiting_room_qt_view.h"
#include "ui/desktop/view/in_waiting_room_view.h"
#include "zyui/ext/zy_host_window.h"
#include "zyui/zy_view.h"

namespace {

using base::variant::Variant;

TEST(InMeetingWaitingRoomTest, TheDeclarativeWidgetCarriesTheWaitingRoomWindow) {
  testing_support::ScriptedHost host;
  join_meeting::CreateJoinMeetingModuleRuntime();
  const zyui::WidgetItem* item = join_meeting::ZYJoinMeetingZYModuleRuntime::GetInstance()
                                     ->GetWidgetManager()
                                     ->Find(join_meeting::kTopOperationWaitingRoomWidgetId);
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(zyui::ZYQtViewCustomizableFactory::Instance().HasCreator(
      join_meeting::kWaitingRoomNativeExtensionId));
  {
    // Lives in its own block so that it is destroyed before ProcessEvents runs, while the host
    // still exists to handle events left over from the teardown.
    zyui::ext::DeclarativeHostWindow window(*item, Variant::MakeMap());
    ASSERT_TRUE(window.ok());
    EXPECT_EQ(window.root()->FindAllByKind("NativeExtension").size(), 1u);
    window.Render();
    auto frames = window.widget()->findChildren<QWidget*>("WaittingRoomWnd");
    // Guards the front() call below, which needs a non-empty list.
    ASSERT_EQ(frames.size(), 1);
    // A redraw keeps the same window.
    window.Render();
    EXPECT_EQ(window.widget()->findChildren<QWidget*>("WaittingRoomWnd"), frames);
    EXPECT_NE(frames.front()->parentWidget()->parentWidget(), nullptr);
  }
  host.ProcessEvents();
}

TEST(InMeetingWaitingRoomTest, TheCreatorAttachesToAnAbstractParentAndBuildsOnce) {
  testing_support::ScriptedHost host;
  join_meeting::CreateJoinMeetingModuleRuntime();
  // As a Qt parent it deletes its child widgets, so the view attached to it is kept as a plain
  // pointer and not deleted by the test.
  zyui::ZYQtAbstractView parent;
  zyui::NativeView* native = join_meeting::CreateInMeetingWaitingRoomNativeView(&parent, 0);
  auto* view = dynamic_cast<join_meeting::InMeetingWaitingRoomExtensionQTView*>(native);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->parentWidget(), &parent);
  zyui::ext::ViewModelDescriptor descriptor;
  view->CreateNativeView(descriptor);
  auto content = std::dynamic_pointer_cast<join_meeting::InMeetingWaitingRoomQTView>(view->content_view());
  ASSERT_NE(content, nullptr);
  join_meeting::InWaitingRoomView* window = content->waiting_room_view();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->frame()->parentWidget(), view);
  // A second creation builds nothing more.
  view->CreateNativeView(descriptor);
  EXPECT_EQ(content->waiting_room_view(), window);
  // findChildren searches the whole subtree, so a second window nested at any depth would be
  // counted too.
  EXPECT_EQ(view->findChildren<QWidget*>("WaittingRoomWnd").size(), 1);

  // A parent that is no abstract view leaves the new view unattached.
  std::unique_ptr<zyui::NativeView> loose(join_meeting::CreateInMeetingWaitingRoomNativeView(nullptr, 0));
  // Parentage belongs to QWidget, so the NativeView pointer is cast to reach it. With no parent to
  // delete the view, the unique_ptr owns it.
  EXPECT_EQ(dynamic_cast<QWidget*>(loose.get())->parentWidget(), nullptr);
}

}  // namespace
