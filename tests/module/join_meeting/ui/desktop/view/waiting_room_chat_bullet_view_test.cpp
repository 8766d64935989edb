/*
 * Checks the chat strip of the waiting room first as a bare widget and then through its view. The
 * widget tests feed records straight in and look at the elided text and the click signal. The view
 * tests publish properties on a recording view model and follow them to the widget, and then
 * follow a press on the strip back to the model as an action. The view makes its widget in Build,
 * so records published earlier have nothing to act on.
 */
#include "ui/desktop/view/waiting_room_chat_bullet_view.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include <memory>
#include <vector>

#include "base/variant/variant.h"
#include "support/scripted_host.h"
#include "ui/desktop/view/waiting_room_chat_bullet_widget.h"
#include "viewmodel/waiting_room_chat_bullet_view_model_ids.h"

namespace {

namespace cb = join_meeting::chat_bullet;
using base::variant::Variant;
using join_meeting::WaitingRoomChatBulletView;
using join_meeting::WaitingRoomChatBulletWidget;

class RecordingBulletModel : public framework::StatefulViewModel {
 public:
  // Keeps the action's id in arrival order and drops its parameter.
  void HandleAction(int32_t action, const Variant*) override { actions.push_back(action); }
  std::vector<int32_t> actions;
};

Variant Record(const std::string& sender, const std::string& content) {
  return Variant{{cb::kKeyMsgSender, sender}, {cb::kKeyMsgContent, content}, {cb::kKeyLocalMsgId, "1"}};
}

TEST(ChatBulletWidgetTest, ShowsTheSenderAndTextElidedToTheLabel) {
  WaitingRoomChatBulletWidget widget;
  EXPECT_EQ(widget.size(), QSize(397, 36));
  EXPECT_EQ(widget.info_label()->width(), 349);
  widget.SetData(Record("Ann", "hello"));
  EXPECT_EQ(widget.info_label()->text(), "Ann : hello");
  // An empty sender also drops the " : " separator, so the text does not begin with a stray colon.
  widget.SetData(Record("", "hello"));
  EXPECT_EQ(widget.info_label()->text(), "hello");
  // 200 letters are far wider than the label's 349 pixels. The shown text must end in an ellipsis,
  // and its measured width, ellipsis included, must still fit.
  widget.SetData(Record("Ann", std::string(200, 'w')));
  const QString shown = widget.info_label()->text();
  EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
  EXPECT_LE(QFontMetrics(widget.info_label()->font()).horizontalAdvance(shown), 349);
}

TEST(ChatBulletWidgetTest, APressOnTheStripIsAClickOnlyWhileShown) {
  WaitingRoomChatBulletWidget widget;
  int clicks = 0;
  QObject::connect(&widget, &WaitingRoomChatBulletWidget::widgetClicked, [&] { ++clicks; });
  // QTest delivers the press even though the widget is hidden, so the widget itself has to refuse
  // it.
  QTest::mousePress(widget.info_widget(), Qt::LeftButton);
  EXPECT_EQ(clicks, 0);
  widget.show();
  QTest::mousePress(widget.info_widget(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

class ChatBulletViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This is a static switch shared by the whole process, so TearDown has to set it back. With it
    // on, the visibility and position checks need not wait for an animation.
    AppBaseQTView::SetAnimationsImmediate(true);
    panel_ = std::make_unique<QWidget>();
    // The panel takes ownership of the layout. The view inserts its widget there, which the test
    // later finds at index 0.
    new QHBoxLayout(panel_.get());
    vm_ = std::make_shared<RecordingBulletModel>();
    view_ = std::make_shared<WaitingRoomChatBulletView>();
    view_->BindViewModel(vm_);
  }
  void TearDown() override {
    // The view is disposed and released before the panel, since the panel holds the widget the
    // view still refers to.
    view_->Dispose();
    view_.reset();
    panel_.reset();
    AppBaseQTView::SetAnimationsImmediate(false);
  }

  testing_support::ScriptedHost host_;
  std::unique_ptr<QWidget> panel_;
  std::shared_ptr<RecordingBulletModel> vm_;
  std::shared_ptr<WaitingRoomChatBulletView> view_;
};

TEST_F(ChatBulletViewTest, RecordsBeforeTheWidgetExistsChangeNothing) {
  // Hiding is published before showing so that both handlers run without a widget.
  vm_->SetPropValue(cb::kPropHideBullet, Variant());
  vm_->SetPropValue(cb::kPropShowBullet, Record("Ann", "hi"));
  EXPECT_EQ(view_->chat_bullet_widget(), nullptr);
}

TEST_F(ChatBulletViewTest, ShowsHidesAndForwardsTheClick) {
  view_->Build(std::weak_ptr<AppBaseView>(), panel_.get(), Variant(), true);
  WaitingRoomChatBulletWidget* widget = view_->chat_bullet_widget();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(panel_->layout()->indexOf(widget), 0);
  panel_->show();
  vm_->SetPropValue(cb::kPropHideBullet, Variant());
  EXPECT_FALSE(widget->isVisible());
  vm_->SetPropValue(cb::kPropShowBullet, Record("Ann", "hi"));
  EXPECT_TRUE(widget->isVisible());
  EXPECT_EQ(widget->info_label()->text(), "Ann : hi");
  // The label comes back to rest, centred in the strip.
  EXPECT_EQ(widget->info_label()->pos(), QPoint(widget->info_widget()->x() + 12, (36 - 24) / 2));
  QTest::mousePress(widget->info_widget(), Qt::LeftButton);
  EXPECT_EQ(vm_->actions, (std::vector<int32_t>{cb::kActionClickBullet}));
  // A second build makes no second widget.
  view_->Build(std::weak_ptr<AppBaseView>(), panel_.get(), Variant(), false);
  EXPECT_EQ(view_->chat_bullet_widget(), widget);
}

}  // namespace
