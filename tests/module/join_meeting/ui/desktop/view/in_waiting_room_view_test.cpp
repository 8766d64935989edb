/*
 * Exercises the waiting-room view through the scripted view model of the fixture. Most tests build
 * the view, show the host window and the view, publish a record and read the resulting widgets.
 * The host window has to be shown as well, because Qt reports a child as visible only when its
 * ancestors are. Contributed items take a second route: they are registered, pushed with
 * UpdateContributesDataSource, and then changed through HandleUpdateItemView.
 */
#include "module/join_meeting/ui/desktop/view/in_waiting_room_view_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMenu>
#include <QSpacerItem>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace in_waiting_room_view_test {
namespace {

// A second Build must leave the existing frame alone; counting the children by name catches a
// duplicate that the unchanged pointer would not reveal.
TEST_F(InWaitingRoomViewTest, BuildsOnceWithTheInitialVisibility) {
  Build();
  QWidget* frame = view_->frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->objectName(), "WaittingRoomWnd");
  EXPECT_EQ(view_->window_frame(), frame);
  view_->Build(std::weak_ptr<AppBaseView>(), host_window_.get(), Variant(), false);
  EXPECT_EQ(view_->frame(), frame);
  EXPECT_EQ(host_window_->findChildren<QWidget*>("WaittingRoomWnd").size(), 1);

  host_window_->show();
  view_->Show();
  EXPECT_TRUE(view_->audio_button()->isVisible());
  EXPECT_TRUE(view_->video_button()->isVisible());
  EXPECT_TRUE(view_->test_button()->isVisible());
  EXPECT_TRUE(view_->chat_button()->isVisible());
  EXPECT_TRUE(view_->leave_label()->isVisible());
  EXPECT_TRUE(view_->theme_row()->isVisible());
  EXPECT_TRUE(view_->start_time_row()->isVisible());
  EXPECT_TRUE(view_->nickname_row()->isVisible());
  // These parts start hidden and wait for a record that shows them.
  EXPECT_FALSE(view_->host_key_button()->isVisible());
  EXPECT_FALSE(view_->promotion_button()->isVisible());
  EXPECT_FALSE(view_->audio_menu_button()->isVisible());
  EXPECT_FALSE(view_->ad_frame()->isVisible());
  EXPECT_EQ(view_->audio_button()->size(), QSize(64, 71));
  EXPECT_EQ(view_->bg_left_label()->size(), QSize(569, 303));
  EXPECT_FALSE(view_->bg_left_label()->pixmap().isNull());
}

// The left background stays at the origin while the right one follows the right and bottom edges:
// at 900 by 600 it belongs at (618, 272).
TEST_F(InWaitingRoomViewTest, AResizeKeepsTheBackgroundsInPlace) {
  Build();
  host_window_->show();
  view_->Show();
  view_->frame()->resize(900, 600);
  EXPECT_EQ(view_->main_content()->size(), QSize(900, 600));
  EXPECT_EQ(view_->bg_left_label()->pos(), QPoint(0, 0));
  EXPECT_EQ(view_->bg_right_label()->pos(), QPoint(900 - 282, 600 - 229 - 99));
}

// The expected list is in click order, so a button wired to another button's action fails even
// though both actions occur.
TEST_F(InWaitingRoomViewTest, ButtonsSendTheirActions) {
  Build();
  host_window_->show();
  view_->Show();
  for (QFToolButton* b : {view_->video_button(), view_->audio_button(), view_->test_button(),
                          view_->chat_button()}) {
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // The host key, promotion and audio menu buttons are still hidden here. click() works on a
  // hidden button as long as it is enabled, so no record is needed to show them first.
  view_->host_key_button()->click();
  view_->promotion_button()->click();
  QTest::mouseClick(view_->leave_label(), Qt::LeftButton);
  view_->modify_nickname_button()->click();
  view_->audio_menu_button()->click();
  // Emits the menu's signal directly, so no menu has to be opened; item 7 is expected to send the
  // disconnect action.
  emit view_->audio_menu_button()->MenuItemClicked(7);
  EXPECT_EQ(vm_->actions,
            (std::vector<int32_t>{wr::kActionCheckOpenCamera, wr::kActionCheckConnectAudio,
                                  wr::kActionTestAudioAndMic, wr::kActionChat,
                                  wr::kActionHostKeyClick, wr::kActionPromotionClick,
                                  wr::kActionLeaveMeeting, wr::kActionWaitingNicknameModify,
                                  wr::kActionShowAudioSubBtnMenu, wr::kActionDisconnectAudio}));
}

// Covers both times without a frame: before Build, and after Deactivate has given the frame up.
// Build() then replaces the first view with a new one.
TEST_F(InWaitingRoomViewTest, ShowAndHideWithoutAFrameDoNothing) {
  view_ = std::make_shared<InWaitingRoomView>();
  view_->Show();
  view_->Hide();
  Build();
  view_->Deactivate();
  EXPECT_EQ(view_->window_frame(), nullptr);
  view_->Show();
  view_->Hide();
  // The bindings ended with the deactivation.
  Set(wr::kPropShow, Variant{{wr::kKeyShow, true}});
  // Zero bindings shows that the record above had no listener left, and not merely that its effect
  // went unseen.
  EXPECT_EQ(vm_->BindingCount(), 0u);
}

TEST_F(InWaitingRoomViewTest, TheShowRecordShowsAndHides) {
  Build();
  host_window_->show();
  Set(wr::kPropShow, Variant{{wr::kKeyShow, true}});
  EXPECT_TRUE(view_->frame()->isVisible());
  Set(wr::kPropShow, Variant{{wr::kKeyShow, false}});
  EXPECT_FALSE(view_->frame()->isVisible());
  // The bare true comes while the frame is hidden, so treating it as a request to show would be
  // noticed.
  Set(wr::kPropShow, Variant(true));  // not a record: ignored
  EXPECT_FALSE(view_->frame()->isVisible());
}

// An item with another id is logged and left out of the window. The log text has to match letter
// for letter, spelling included.
TEST_F(InWaitingRoomViewTest, OnlyTheAdvertisementIsPlaced) {
  Contribute({{"extension:other", false}});
  Build();
  vm_->UpdateContributesDataSource();
  EXPECT_TRUE(host_.log().Contains("unexcepted add extension_id"));
  EXPECT_TRUE(host_window_->findChildren<QWidget*>("item_frame").isEmpty());
}

// Follows one advertisement from placement through a repeated update to hiding. The layout count
// is taken after the first placement and includes the stretch, so a second stretch would show up
// as well as a second frame.
TEST_F(InWaitingRoomViewTest, TheAdvertisementIsPlacedOnceAndFollowsVisible) {
  Contribute({{wr::kAdvertisementsExtensionId, false}});
  Build();
  host_window_->show();
  view_->Show();
  vm_->UpdateContributesDataSource();
  QWidget* item = host_window_->findChild<QWidget*>("item_frame");
  ASSERT_NE(item, nullptr);
  QLayout* layout = view_->ad_frame()->layout();
  const int items_after_first = layout->count();
  EXPECT_GE(layout->indexOf(item), 0);
  EXPECT_TRUE(view_->ad_frame()->isVisible());
  EXPECT_EQ(view_->ad_spacer()->sizeHint().width(), InWaitingRoomView::kAdSpacerWidth);
  EXPECT_TRUE(view_->has_ad());

  // The same data source again: no second frame, no second stretch.
  vm_->UpdateContributesDataSource();
  EXPECT_EQ(layout->count(), items_after_first);

  // An item update hides the advertisement and its parent, and the spacer closes.
  Variant hide{{"extension_id", wr::kAdvertisementsExtensionId}, {"visible", false}};
  view_->HandleUpdateItemView(&hide);
  // The default is true, so the check passes only if false was really written to the stored item.
  EXPECT_FALSE(view_->contributes_data_source().At(0).GetBool("visible", true));
  EXPECT_FALSE(item->isVisible());
  EXPECT_FALSE(view_->ad_frame()->isVisible());
  EXPECT_EQ(view_->ad_spacer()->sizeHint().width(), 0);
  EXPECT_FALSE(view_->has_ad());
}

// The item must be added to the layout even though it starts hidden, so that a later update can
// show it in place.
TEST_F(InWaitingRoomViewTest, AnAdvertisementThatStartsHiddenKeepsTheSpacerClosed) {
  framework::extension::RegisterContribution(
      kContributes, wr::kAdvertisementsExtensionId, [](const Variant*) {
        auto view = std::make_shared<ItemView>(false);
        view->Build(std::weak_ptr<AppBaseView>(), nullptr, Variant(), false);
        return view;
      });
  // Uses the sorting hook to mark the first item hidden before the view receives the data source.
  // The size check covers an empty source.
  struct HiddenFirst : ScriptedWaitingRoom {
    void SortContributesDataSource() override {
      if (data_source_.Size() > 0) data_source_.AtMutable(0)->Set("visible", false);
    }
  };
  // Replaced before Build, which binds the current vm_. The extensions are activated on the new
  // model because the one from SetUp is discarded.
  vm_ = std::make_shared<HiddenFirst>();
  vm_->ActivateExtensions(nullptr);
  Build();
  host_window_->show();
  view_->Show();
  vm_->UpdateContributesDataSource();
  QWidget* item = host_window_->findChild<QWidget*>("item_frame");
  ASSERT_NE(item, nullptr);
  EXPECT_GE(view_->ad_frame()->layout()->indexOf(item), 0);
  EXPECT_FALSE(item->isVisible());
  EXPECT_EQ(view_->ad_spacer()->sizeHint().width(), 0);
}

// The stored value changes as for a plain widget, but there is no frame to hide, so the view logs
// an error instead.
TEST_F(InWaitingRoomViewTest, AnItemUpdateOfANativeViewOnlyStoresTheValue) {
  Contribute({{wr::kAdvertisementsExtensionId, true}});
  Build();
  vm_->UpdateContributesDataSource();
  Variant hide{{"extension_id", wr::kAdvertisementsExtensionId}, {"visible", false}};
  view_->HandleUpdateItemView(&hide);
  EXPECT_FALSE(view_->contributes_data_source().At(0).GetBool("visible", true));
  EXPECT_TRUE(host_.log().Contains(base::log::kLevelError, "InfoBar ExtensionView is Native View"));
}

TEST_F(InWaitingRoomViewTest, TheUnreadBadgeCountsUpTo99) {
  Build();
  host_window_->show();
  view_->Show();
  struct Case {
    uint32_t count;
    bool shown;
    const char* text;
  } cases[] = {{1, true, "1"}, {99, true, "99"}, {100, true, "99+"}, {250, true, "99+"}, {0, false, ""}};
  for (const Case& c : cases) {
    Set(wr::kPropUnreadMessageCount, Variant(c.count));
    ASSERT_NE(view_->chat_red_dot(), nullptr);
    EXPECT_EQ(view_->chat_red_dot()->isVisible(), c.shown) << c.count;
    if (c.shown) {
      EXPECT_EQ(view_->chat_red_dot()->Content(), c.text);
    }
  }
}

// The column is 360 wide at least. Other languages wrap at 400, while Chinese text stays on one
// line and widens the column to fit.
TEST_F(InWaitingRoomViewTest, TheWordingIsSetOnceAndSizesTheColumn) {
  Build();
  host_window_->show();
  view_->Show();
  const QFont font = view_->wording_label()->font();
  auto wording = [&](const QString& text, bool zh_cn, bool visible = true) {
    Set(wr::kPropWaitingWording, Variant{{wr::kKeyContentWaitingWording, text.toStdString()},
                                         {wr::kKeyVisibleOfWaitingWording, visible},
                                         {wr::kKeyIsZhCn, zh_cn}});
  };
  // At least 500 pixels, beyond the limit of 400, so the two language modes must give different
  // widths.
  const QString wide = TextOfWidth(font, 500);
  const int wide_width = QFontMetrics(font).horizontalAdvance(wide);
  wording(wide, false);
  EXPECT_EQ(view_->center_width(), 400);
  EXPECT_TRUE(view_->wording_label()->wordWrap());
  // Cleared so that the message found below can only come from the repeated record.
  host_.log().Clear();
  wording(wide, false);
  EXPECT_TRUE(host_.log().Contains("same content"));
  // The text is the same and only the language flag differs, so the repeat check must take the
  // flag into account.
  wording(wide, true);
  EXPECT_EQ(view_->center_width(), wide_width);
  EXPECT_FALSE(view_->wording_label()->wordWrap());
  // One letter less than the first text to reach 300, so it is narrower than 300 and the column
  // falls back to its minimum of 360.
  wording(TextOfWidth(font, 300).left(TextOfWidth(font, 300).size() - 1), false);
  EXPECT_EQ(view_->center_width(), 360);
  // A hidden wording must not widen the column, however long its text is.
  wording(wide, true, false);
  EXPECT_EQ(view_->center_width(), 360);
  EXPECT_FALSE(view_->wording_label()->isVisible());
}

// The title is published first because its width is part of the sum. With a title 40 wide the
// nickname gets 360 - 40 - 53 = 267 pixels. The text is at least 400 wide, so it is cut whatever
// the title takes, and the tool tip keeps the whole name.
TEST_F(InWaitingRoomViewTest, TheNicknameIsElidedToTheRowsWidth) {
  Build();
  host_window_->show();
  view_->Show();
  Set(wr::kPropTitles, Variant{{wr::kKeyTitleNickname, "Name"}});
  const QString nickname = TextOfWidth(view_->nickname_content()->font(), 400);
  Set(wr::kPropNicknameInfo, Variant{{wr::kKeyNicknameVisible, true},
                                     {wr::kKeyNicknameModifyButtonVisible, true},
                                     {wr::kKeyNickname, nickname.toStdString()}});
  const int avail = 360 - view_->nickname_title()->width() - 53;
  EXPECT_EQ(view_->nickname_content()->maximumWidth(), avail);
  EXPECT_TRUE(view_->nickname_content()->text().endsWith(QChar(0x2026)));
  EXPECT_LE(QFontMetrics(view_->nickname_content()->font()).horizontalAdvance(view_->nickname_content()->text()), avail);
  EXPECT_EQ(view_->nickname_content()->toolTip(), nickname);
  EXPECT_TRUE(view_->modify_nickname_button()->isVisible());
}

// With a title 40 wide, 360 - 40 - 34 leaves 286 and the label becomes 290. Two such lines cannot
// hold 600 pixels, so the tool tip carries the full subject. A short subject shrinks the label to
// its text plus 6 and clears the tool tip.
TEST_F(InWaitingRoomViewTest, TheSubjectTakesAtMostTwoLinesOfTheRow) {
  Build();
  host_window_->show();
  view_->Show();
  Set(wr::kPropTitles, Variant{{wr::kKeyTitleTheme, "Subject"}});
  const QFont font = view_->theme_content()->font();
  const QString long_subject = TextOfWidth(font, 600);
  Set(wr::kPropContents, Variant{{wr::kKeyContentTheme, long_subject.toStdString()}});
  const int avail = 360 - view_->theme_title()->width() - 34;
  EXPECT_EQ(view_->theme_content()->width(), avail + 4);
  EXPECT_EQ(view_->theme_content()->MultiLineToolTip(), long_subject);
  const QString short_subject = TextOfWidth(font, 100);
  Set(wr::kPropContents, Variant{{wr::kKeyContentTheme, short_subject.toStdString()}});
  EXPECT_EQ(view_->theme_content()->width(), QFontMetrics(font).horizontalAdvance(short_subject) + 6);
  EXPECT_TRUE(view_->theme_content()->MultiLineToolTip().isEmpty());
}

// The bullet view is made when it is first asked for, not during Build. Later records show or hide
// the same view, so the pointer and the child count must not change.
TEST_F(InWaitingRoomViewTest, TheChatBulletViewIsMadeOnce) {
  Build();
  Visibility(false);
  EXPECT_EQ(view_->chat_bullet_view(), nullptr);
  Visibility(true);
  auto* first = view_->chat_bullet_view();
  ASSERT_NE(first, nullptr);
  Visibility(true);
  Visibility(false);
  EXPECT_EQ(view_->chat_bullet_view(), first);
  EXPECT_EQ(view_->app_message_panel()->findChildren<QWidget*>("WaitingRoomChatBulletWidget").size(), 1);
}

// The bubble appears only after a delay and only when no advertisement is shown. The promotion
// button itself is not affected by the advertisement.
TEST_F(InWaitingRoomViewTest, AnAdvertisementBlocksThePromotionBubble) {
  Build();
  host_window_->show();
  view_->Show();
  Variant tips{{wr::kKeyPromotionIsShow, true},
               {wr::kKeyPromotionText, "Events"},
               {wr::kKeyPromotionGuideText, "See what is on"}};
  Contribute({{wr::kAdvertisementsExtensionId, false}});
  vm_->UpdateContributesDataSource();
  ASSERT_TRUE(view_->has_ad());
  Set(wr::kPropPromotionTips, tips);
  // Waits past the delay, since a check made at once would pass even if the bubble were merely
  // late.
  QTest::qWait(InWaitingRoomView::kPromotionTipsDelayMs + 100);
  EXPECT_TRUE(view_->promotion_button()->isVisible());
  EXPECT_EQ(view_->tips(), nullptr);

  Variant hide{{"extension_id", wr::kAdvertisementsExtensionId}, {"visible", false}};
  view_->HandleUpdateItemView(&hide);
  // The record is published again because the first one was used up while the advertisement was
  // visible. The bubble must still be missing right after it, which shows that the delay applies
  // here too.
  Set(wr::kPropPromotionTips, tips);
  EXPECT_EQ(view_->tips(), nullptr);
  QTest::qWait(InWaitingRoomView::kPromotionTipsDelayMs + 100);
  ASSERT_NE(view_->tips(), nullptr);
  EXPECT_EQ(view_->tips()->text(), "See what is on");
}

TEST_F(InWaitingRoomViewTest, TheNewAudioUiPicksTheMicrophoneImageAndTheArrow) {
  Build();
  host_window_->show();
  view_->Show();
  Set(wr::kPropAudioVideo, Variant{{wr::kKeyCheckStateOpenCamera, true}});
  EXPECT_TRUE(view_->video_button()->ButtonStateRes().endsWith("waiting_room_join_video_on"));
  // With the new UI switch on, the status number picks the image, and 2 gives the microphone-off
  // one. The sub-button flag shows the arrow beside it.
  Set(wr::kPropAudioVideo, Variant{{wr::kKeyAudioBtnNewUiSwitch, true},
                                   {wr::kKeyAudioButtonStatus, 2},
                                   {wr::kKeyTitleConnectAudio, "Unmute"},
                                   {wr::kKeyAudioSubBtnVisible, true}});
  EXPECT_EQ(view_->audio_button()->ButtonStateRes(),
            ":/images/join_meeting/waitting_room/waiting_room_mic_icon_off");
  EXPECT_TRUE(view_->audio_menu_button()->isVisible());
  // A record with one title must produce one menu item.
  Set(wr::kPropAudioSubMenu, Variant{{wr::kKeyItemTitle, "Disconnect audio"}});
  EXPECT_EQ(view_->audio_menu_button()->GetMenuController()->ItemCount(), 1);
  // Leaves no popup menu open when TearDown takes the window apart.
  view_->audio_menu_button()->GetMenuController()->menu()->close();
}

}  // namespace
}  // namespace in_waiting_room_view_test
