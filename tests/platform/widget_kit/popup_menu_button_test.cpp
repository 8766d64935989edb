/*
 * Checks a button that owns a popup menu: a click is only reported, and the menu opens when
 * ShowMenu() is called. Items are added through the button's menu controller, choosing one is
 * signalled with its id, and showing or hiding the menu reaches a callback. The placement test
 * asks for the computed position without opening anything.
 */
#include "widget_kit/popup_menu_button.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <vector>

namespace {

class PopupMenuButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.setFixedSize(400, 400);
    // The window is the parent and deletes the button.
    button_ = new PopupMenuButton(&window_);
    // The placement cases below rely on this 40 by 20 size.
    button_->setFixedSize(40, 20);
    button_->move(100, 200);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }
  // Closes a menu that a failed test may have left open, before the window is destroyed.
  void TearDown() override { button_->GetMenuController()->menu()->hide(); }

  QWidget window_;
  PopupMenuButton* button_ = nullptr;
};

TEST_F(PopupMenuButtonTest, AClickOnlyReportsTheClick) {
  int clicks = 0;
  button_->RegisterClickCallback([&] { ++clicks; });
  QTest::mouseClick(button_, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button_->IsMenuVisible());
  // Without items there is nothing to show.
  button_->ShowMenu();
  EXPECT_FALSE(button_->IsMenuVisible());
}

TEST_F(PopupMenuButtonTest, ItemsCarryTheirIdAndDataAndTheVisibilityIsTold) {
  CommonMenuController* menu = button_->GetMenuController();
  std::vector<bool> visibility;
  button_->SetMenuVisibleCallback([&](bool visible) { visibility.push_back(visible); });
  QSignalSpy chosen(button_, &PopupMenuButton::MenuItemClicked);
  menu->AddMenuItem(QStringLiteral("One"), QString(), 1, base::variant::Variant("first"));
  // Id 7 sits at index 1, so a mix-up of ids and positions would show in the checks below.
  menu->AddMenuItem(QStringLiteral("Seven"), QString(), 7, base::variant::Variant());
  ASSERT_EQ(menu->ItemCount(), 2);
  ASSERT_NE(menu->ItemData(1), nullptr);
  EXPECT_EQ(menu->ItemData(1)->ToString(), "first");
  // Looking up an unknown id gives null; an item added with an empty value is a different case.
  EXPECT_EQ(menu->ItemData(3), nullptr);

  button_->ShowMenu();
  EXPECT_TRUE(button_->IsMenuVisible());
  // Triggering the action reports the choice but does not close the popup, so it is hidden
  // explicitly afterwards.
  menu->menu()->actions().at(1)->trigger();
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.at(0).at(0).toInt(), 7);
  menu->menu()->hide();
  EXPECT_EQ(visibility, (std::vector<bool>{true, false}));

  menu->ClearMenu();
  EXPECT_EQ(menu->ItemCount(), 0);
  // Clearing the menu drops the data kept for the ids along with the items.
  EXPECT_EQ(menu->ItemData(1), nullptr);
}

TEST_F(PopupMenuButtonTest, TheMenuOpensAboveOrBelowAndLinesUpAsAsked) {
  CommonMenuController* menu = button_->GetMenuController();
  menu->AddMenuItem(QStringLiteral("Disconnect audio"), QString(), 1, base::variant::Variant());
  const QPoint top_left = button_->mapToGlobal(QPoint(0, 0));
  // The menu is never shown here, so its size comes from the hint.
  const QSize size = menu->menu()->sizeHint();
  struct Case {
    int mode;
    int alignment;
    QPoint expected;
  };
  // Below adds the button's height of 20 and above subtracts the menu's height. Right alignment
  // makes the right edges meet, and centring halves the difference: a menu 140 wide would start
  // (40 - 140) / 2 = -50 pixels from the button's left edge.
  const Case cases[] = {
      {CommonMenuController::kPopupBelow, CommonMenuController::kAlignLeft,
       QPoint(top_left.x(), top_left.y() + 20)},
      {CommonMenuController::kPopupAbove, CommonMenuController::kAlignLeft,
       QPoint(top_left.x(), top_left.y() - size.height())},
      {CommonMenuController::kPopupAbove, CommonMenuController::kAlignRight,
       QPoint(top_left.x() + 40 - size.width(), top_left.y() - size.height())},
      {CommonMenuController::kPopupBelow, CommonMenuController::kAlignCenter,
       QPoint(top_left.x() + (40 - size.width()) / 2, top_left.y() + 20)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode * 10 + c.alignment);
    menu->SetPopupMode(c.mode);
    menu->SetMenuAlignment(c.alignment);
    EXPECT_EQ(menu->MenuPosition(), c.expected);
  }
}

}  // namespace
