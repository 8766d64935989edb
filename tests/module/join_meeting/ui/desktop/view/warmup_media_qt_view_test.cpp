/*
 * Tests the warm-up window through the shared fixture: its texts and layout, the switch between
 * picture and player, the messages exchanged with the web page, and full screen. Full screen has
 * two stages that the tests walk through by hand. A request turns the media widget into a window
 * of its own and hides the dialog, and a window state change then starts a delayed shot after
 * which the view counts as full. Until that shot has run, the state is "entering", and leaving
 * must work from either stage. The last part tests the click injector alone with plain widgets.
 */
#include "module/join_meeting/ui/desktop/view/warmup_media_qt_view_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <QWindowStateChangeEvent>

#include <memory>
#include <string>
#include <vector>

namespace warmup_view_test {
namespace {

// ---- Window ----

TEST_F(WarmupViewTest, BuildsTheWindowAtItsSizes) {
  EXPECT_EQ(view_->dialog()->size(), QSize(960, 640));
  EXPECT_EQ(view_->image_label()->geometry(), QRect(40, 179, 500, 282));
  // A picture is there before any media record has arrived, so the slot is not blank at first.
  EXPECT_FALSE(view_->image_label()->pixmap().isNull());
  EXPECT_EQ(view_->full_screen_btn()->geometry(), QRect(462, 247, 20, 20));
  EXPECT_EQ(view_->media_widget(), nullptr);
}

TEST_F(WarmupViewTest, ARecordWithoutSomeKeysEmptiesTheirTexts) {
  Publish(ids::kPropUiData, UiData());
  EXPECT_EQ(view_->code_label()->text(), "300 300 300");
  EXPECT_EQ(view_->leave_btn()->text(), "Leave");
  // Records replace each other and are not merged: a key left out empties its text instead of
  // keeping the previous one.
  Publish(ids::kPropUiData, Map({{ids::kUiWarmupTitle, "Only a title"}}));
  EXPECT_EQ(view_->title_label()->text(), "Only a title");
  const std::vector<QLabel*> emptied = {view_->code_label(),       view_->time_label(),
                                        view_->theme_label(),      view_->theme_title_label(),
                                        view_->code_title_label(), view_->time_title_label()};
  for (QLabel* label : emptied) {
    EXPECT_TRUE(label->text().isEmpty()) << label->text().toStdString();
  }
  EXPECT_TRUE(view_->leave_btn()->text().isEmpty());
  EXPECT_TRUE(view_->invite_btn()->text().isEmpty());
  EXPECT_TRUE(view_->dialog()->windowTitle().isEmpty());
}

TEST_F(WarmupViewTest, TooltipsFollowOverflowAndAreClearedByAShortText) {
  // 60 wide letters overflow the title, and the 320 characters built below overflow the subject.
  const std::string long_title(60, 'W');
  std::string long_theme;
  for (int i = 0; i < 40; ++i) long_theme += "subject ";
  Publish(ids::kPropUiData, UiData(long_title, long_theme));
  // The label shows the shortened text while the tooltip holds the full one. The subject keeps its
  // tooltip in a separate multi-line property, so both kinds are checked.
  EXPECT_EQ(view_->title_label()->toolTip().toStdString(), long_title);
  EXPECT_TRUE(view_->title_label()->text().endsWith(QChar(0x2026)));
  EXPECT_EQ(view_->theme_label()->MultiLineToolTip().toStdString(), long_theme);

  // Short again, the subject with a line break of its own: no tooltip left behind.
  Publish(ids::kPropUiData, UiData("Warm-up", "Launch\nday"));
  EXPECT_TRUE(view_->title_label()->toolTip().isEmpty());
  EXPECT_EQ(view_->title_label()->text(), "Warm-up");
  EXPECT_TRUE(view_->theme_label()->toolTip().isEmpty());
  EXPECT_TRUE(view_->theme_label()->MultiLineToolTip().isEmpty());
}

TEST_F(WarmupViewTest, TheTitleLabelsShareTheWidestWidthUpTo124) {
  Publish(ids::kPropUiData, UiData());
  // One font's metrics serve for the three titles. The expected width is measured and not written
  // down, since it depends on the fonts of the machine.
  const QFontMetrics metrics(view_->theme_title_label()->font());
  const int widest =
      std::max({metrics.horizontalAdvance("Subject"), metrics.horizontalAdvance("Code"),
                metrics.horizontalAdvance("Start")});
  const std::vector<QLabel*> titles = {view_->theme_title_label(), view_->code_title_label(),
                                       view_->time_title_label()};
  for (QLabel* title : titles) {
    EXPECT_EQ(title->width(), widest);
  }
  // The value takes what the title column leaves over from 340 after a further 15. With the column
  // at its limit of 124 that is 201 pixels.
  EXPECT_EQ(view_->theme_label()->width(), 340 - 15 - widest);
  EXPECT_EQ(view_->time_label()->width(), 340 - 15 - widest);
  // Unlike the subject and the time, the code is only as wide as its text.
  EXPECT_EQ(view_->code_label()->width(), metrics.horizontalAdvance("300 300 300"));

  Variant wide = UiData();
  // One title that is too long widens the whole column, but no further than 124, so the code title
  // gets 124 too although "Code" is short.
  wide.Set(ids::kUiMeetingThemeTitle, std::string(40, 'T'));
  Publish(ids::kPropUiData, wide);
  EXPECT_EQ(view_->theme_title_label()->width(), 124);
  EXPECT_EQ(view_->code_title_label()->width(), 124);
  EXPECT_EQ(view_->theme_label()->width(), 340 - 15 - 124);
}

TEST_F(WarmupViewTest, ButtonsSendTheirActions) {
  Publish(ids::kPropUiData, UiData());
  view_->leave_btn()->click();
  view_->invite_btn()->click();
  view_->copy_btn()->click();
  ASSERT_EQ(vm_->Ids(), (std::vector<int32_t>{ids::kActionLeave, ids::kActionInvite,
                                              ids::kActionCopyMeetingCode}));
  // Leaving carries no parameter, while copying carries the code from the record published above.
  EXPECT_FALSE(vm_->actions[0].has_param);
  EXPECT_EQ(vm_->actions[2].param.ToString(), "300 300 300");
}

TEST_F(WarmupViewTest, ButtonVisibilityFollowsItsProperties) {
  Publish(ids::kPropInviteButtonVisible, Variant(false));
  Publish(ids::kPropCopyButtonVisible, Variant(false));
  EXPECT_TRUE(view_->invite_btn()->isHidden());
  EXPECT_TRUE(view_->copy_btn()->isHidden());
  // Only the invite button is brought back, which shows that visibility works in both directions.
  Publish(ids::kPropInviteButtonVisible, Variant(true));
  EXPECT_FALSE(view_->invite_btn()->isHidden());
}

TEST_F(WarmupViewTest, OnlyAStringReachesTheClipboard) {
  Publish(ids::kPropClipboardText, Variant("300300300"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "300300300");
  // A number and a map follow the string. Neither may be converted to text or clear the clipboard,
  // so the earlier string has to survive both.
  Publish(ids::kPropClipboardText, Variant(int32_t{5}));
  Publish(ids::kPropClipboardText, Map({{"text", "x"}}));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "300300300");
}

TEST_F(WarmupViewTest, ClosingTheJoinPageCallsItsControllerWhenThereIsOne) {
  using Ioc = framework::IocContainer<framework::Controller>;
  // The registry is shared by the process, so an entry left by other code would spoil the step
  // that needs no controller.
  Ioc::IocUnregister(kJoinPageUri);
  Publish(ids::kPropCloseJoinPage, Variant());  // no controller: nothing happens
  auto controller = std::make_shared<CloseRecorder>();
  // The creator captures the recorder and returns that same object, so the call made by the view
  // can be read here afterwards.
  ASSERT_TRUE(Ioc::RegisterCreator(
      kJoinPageUri, [controller] { return std::shared_ptr<framework::Controller>(controller); }));
  Publish(ids::kPropCloseJoinPage, Variant(true));
  // Removed before the check, so a failing expectation cannot leave the entry behind for later
  // tests. The single recorded call also shows that the first publish was not kept and delivered
  // late.
  Ioc::IocUnregister(kJoinPageUri);
  EXPECT_EQ(controller->calls, std::vector<std::string>{"close"});
}

TEST_F(WarmupViewTest, DisposePropertyAndTitleBarCloseDisposeOnce) {
  for (bool by_property : {true, false}) {
    SCOPED_TRACE(by_property ? "property 884902" : "title-bar close");
    // Ends the view of the fixture or of the previous round, so each way of closing starts from a
    // newly built one.
    TearDown();
    // The detach count lives in the model, so a new one is needed for the count to start at zero.
    vm_ = std::make_shared<ScriptedViewModel>();
    SetUp();
    QPointer<BaseDialog> dialog = view_->dialog();
    if (by_property) {
      Publish(ids::kPropDisposeView, Variant());
    } else {
      dialog->close();
    }
    // The view is disposed and its model detached before events are processed. The dialog object
    // itself may need the flush below to go away.
    EXPECT_TRUE(view_->IsDisposed());
    EXPECT_EQ(vm_->detached, 1);
    testing_support::FlushUi();
    EXPECT_TRUE(dialog.isNull());
    // Later updates reach nothing.
    Publish(ids::kPropUiData, UiData());
    // This record would create a player in a live view, so the missing engine proves that it was
    // not handled.
    Publish(ids::kPropMediaInfo, MediaInfo(1));
    EXPECT_EQ(engines_.last(), nullptr);
    // Disposing again must not detach the model a second time.
    view_->Dispose();
    EXPECT_EQ(vm_->detached, 1);
  }
}

// ---- Player ----

TEST_F(WarmupViewTest, PictureToPlayerMakesThePlayerOnce) {
  // The codes are the messages expected on the page when the player is made, in order, and the
  // loads are the number of addresses opened.
  struct Case {
    bool playlist_held;
    std::string url;
    std::vector<int> codes;
    size_t loads;
  };
  // A held playlist is sent as 443 ahead of the 444 message, and without one only 444 goes out. An
  // empty address still makes the player and sends its messages but loads nothing.
  const Case cases[] = {{true, "https://p.orvane.example/warmup", {443, 444}, 1},
                        {false, "https://p.orvane.example/warmup", {444}, 1},
                        {true, "", {443, 444}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url + (c.playlist_held ? " with playlist" : " without playlist"));
    // Rebuilds the view so that a playlist or address stored by the previous case cannot count in
    // this one.
    TearDown();
    SetUp();
    if (c.playlist_held) Publish(ids::kPropPlaylist, Playlist());
    Publish(ids::kPropWebviewInfo, Map({{ids::kKeyWebviewUrl, c.url}}));
    EXPECT_EQ(engines_.last(), nullptr);  // an address alone loads nothing
    Publish(ids::kPropMediaInfo, MediaInfo(1));
    ASSERT_NE(view_->media_widget(), nullptr);
    ASSERT_NE(Engine(), nullptr);
    EXPECT_EQ(Engine()->plugins, std::vector<std::string>{kPlugin});
    EXPECT_EQ(Engine()->Codes(), c.codes);
    EXPECT_EQ(Engine()->loads.size(), c.loads);
    // The last message is the 444 one, and its false says that the player is not in full screen.
    EXPECT_EQ(Engine()->messages.back().json, "false");
    EXPECT_TRUE(view_->image_label()->isHidden());
    EXPECT_TRUE(view_->full_screen_btn()->isHidden());
    EXPECT_EQ(view_->media_widget()->geometry(), QRect(40, 179, 500, 282));

    // Another player record keeps the player and tells the page again.
    const size_t made = engines_.made.size();
    // Type 2 keeps the player just as type 1 made it. The address is opened once more, so the
    // total doubles: 1 becomes 2, and 0 stays 0 for the empty address.
    Publish(ids::kPropMediaInfo, MediaInfo(2));
    EXPECT_EQ(engines_.made.size(), made);
    EXPECT_EQ(Engine()->loads.size(), 2 * c.loads);
  }
  // The checks below take the first message without testing that one exists, so they are skipped
  // after a failure. The engine is then that of the last case, which held a playlist.
  if (!HasFailure()) {
    EXPECT_EQ(Sent().front().substr(0, 4), "443 ");
    EXPECT_EQ(base::json::ParseToVariant(Sent().front().substr(4))->At(0).GetString("video"),
              "https://media.orvane.example/a.mp4");
  }
}

TEST_F(WarmupViewTest, AnUpdatedAddressLoadsAtOnceOnlyInPlayerMode) {
  // Published in picture mode, the address is merely stored. It is opened when the next record
  // creates the player.
  Publish(ids::kPropUpdateWebviewUrl, Map({{ids::kKeyUpdateWebviewUrl, "https://p.example/a"}}));
  Publish(ids::kPropMediaInfo, MediaInfo(1));
  ASSERT_NE(Engine(), nullptr);
  EXPECT_EQ(Engine()->loads, std::vector<std::string>{"https://p.example/a"});
  Publish(ids::kPropUpdateWebviewUrl, Map({{ids::kKeyUpdateWebviewUrl, "https://p.example/b"}}));
  // An empty address in player mode is ignored, so the page at the second address stays loaded.
  Publish(ids::kPropUpdateWebviewUrl, Map({{ids::kKeyUpdateWebviewUrl, ""}}));
  EXPECT_EQ(Engine()->loads,
            (std::vector<std::string>{"https://p.example/a", "https://p.example/b"}));
}

TEST_F(WarmupViewTest, PlayerToPictureRemovesThePlayerAndShowsThePicture) {
  // The empty name stands for the built-in picture, the other for a picture given by the record.
  // The second round also shows that the player can be made again after it was removed.
  for (const std::string& image : {std::string(), std::string(":/images/warmup/warmup_bg")}) {
    SCOPED_TRACE(image);
    Publish(ids::kPropMediaInfo, MediaInfo(1));
    QPointer<QWidget> container = view_->media_widget();
    // Expiry right after the switch, before events run, shows that the view held the last
    // reference to the player.
    std::weak_ptr<WebWarmupMediaView> player = view_->web_media_view();
    ASSERT_TRUE(container);
    Publish(ids::kPropMediaInfo, MediaInfo(0, image));
    EXPECT_EQ(view_->media_widget(), nullptr);
    EXPECT_EQ(view_->web_media_view(), nullptr);
    EXPECT_TRUE(player.expired());
    // Hidden at once, gone on the next turn: it no longer covers the picture.
    EXPECT_TRUE(container.isNull() || container->isHidden());
    testing_support::FlushUi();
    EXPECT_TRUE(container.isNull());
    EXPECT_FALSE(view_->image_label()->isHidden());
    EXPECT_FALSE(view_->full_screen_btn()->isHidden());
    const QPixmap shown = view_->image_label()->pixmap();
    const QPixmap expected(image.empty() ? ":/images/warmup/warmup_pic" : image.c_str());
    // Compares the sizes of the pixmaps and not their pixels.
    EXPECT_EQ(shown.size(), expected.size());
  }
  // After two rounds no container may be left among the dialog's children, hidden or not.
  EXPECT_EQ(view_->dialog()->findChildren<QWidget*>("warmup_media_widget").size(), 0);
}

TEST_F(WarmupViewTest, PageCallbacks) {
  Publish(ids::kPropMediaInfo, MediaInfo(1));
  ASSERT_NE(Engine(), nullptr);
  struct Case {
    int code;
    std::string json;
    std::vector<int32_t> actions;
  };
  // Code 526 reports an error only when its flag is present and true. Code 602 reports whenever
  // its text parses, and a missing play flag then counts as false. An unknown code such as 777 is
  // ignored even with a valid text.
  const Case cases[] = {
      {526, R"({"load_error": true})", {ids::kActionLoadError}},
      {526, R"({"load_error": false})", {}},
      {526, R"({})", {}},
      {601, "false", {}},  // equal to the current state
      {602, R"({"play": false})", {ids::kActionVideoLoadSuccess}},
      {602, R"({})", {ids::kActionVideoLoadSuccess}},
      {777, R"({"play": true})", {}},
      {602, R"({"play": tru)", {}},  // does not parse: dropped
      {602, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.json);
    vm_->actions.clear();
    Engine()->PageCalls(kPlugin, c.code, c.json);
    EXPECT_EQ(vm_->Ids(), c.actions);
    if (c.code == 602 && !c.actions.empty()) {
      // The default passed is true, so the check also fails when the key is missing from the
      // action.
      EXPECT_FALSE(vm_->actions[0].param.GetBool(ids::kKeyIsVideoLoadSuccess, true));
    }
  }
  // No 602 message in the table asked to play, so no click may have been injected, and the
  // repeated 601 must not have started full screen.
  EXPECT_TRUE(clicks_.clicks.empty());
  EXPECT_FALSE(view_->is_entering_full_screen());
}

TEST_F(WarmupViewTest, PlayClicksTheMiddleOfThePlayerInTheWindowAndInFullScreen) {
  Publish(ids::kPropPlaylist, Playlist());
  Publish(ids::kPropMediaInfo, MediaInfo(1));
  ASSERT_NE(Engine(), nullptr);
  // Drops the messages sent when the player was made, so the codes checked below come from the
  // play callback alone.
  Engine()->messages.clear();
  Engine()->PageCalls(kPlugin, 602, R"({"play": true})");
  ASSERT_EQ(clicks_.clicks.size(), 1u);
  EXPECT_EQ(clicks_.clicks[0].widget, view_->media_widget());
  // Half of the 500 by 282 player, in the container's own coordinates and not the dialog's.
  EXPECT_EQ(clicks_.clicks[0].pos, QPoint(250, 141));
  // A successful play makes the view send the media information again.
  EXPECT_EQ(Engine()->Codes(), std::vector<int>{443});
  ASSERT_EQ(vm_->actions.size(), 1u);
  EXPECT_EQ(vm_->actions[0].id, ids::kActionVideoLoadSuccess);
  EXPECT_TRUE(vm_->actions[0].param.GetBool(ids::kKeyIsVideoLoadSuccess));

  // Full screen: the centre of the full-screen container, in its own coordinates.
  Engine()->PageCalls(kPlugin, 601, "true");
  QWidget* container = view_->media_widget();
  // The event is sent by hand, so the test does not depend on whether the platform reports a state
  // change.
  QWindowStateChangeEvent change(Qt::WindowNoState);
  QCoreApplication::sendEvent(container, &change);
  WaitForShot();
  ASSERT_TRUE(view_->is_full_screen());
  Engine()->PageCalls(kPlugin, 602, R"({"play": true})");
  ASSERT_EQ(clicks_.clicks.size(), 2u);
  EXPECT_EQ(clicks_.clicks[1].widget, container);
  // The container may have another size now. The point has to be worked out from its current size,
  // and a stored (250, 141) would miss the centre.
  EXPECT_EQ(clicks_.clicks[1].pos, QPoint(container->width() / 2, container->height() / 2));
}

TEST_F(WarmupViewTest, PlayInPictureModeSendsNoMediaInformation) {
  Publish(ids::kPropPlaylist, Playlist());
  Publish(ids::kPropMediaInfo, MediaInfo(1));
  Publish(ids::kPropMediaInfo, MediaInfo(0));
  // The player is gone; its page can no longer be heard, and nothing is sent.
  view_->HandleWebviewExternalCallback(602, nullptr);
  // The action is reported even with a null payload and no player, so the model still hears of the
  // callback.
  EXPECT_EQ(vm_->Ids(), std::vector<int32_t>{ids::kActionVideoLoadSuccess});
}

TEST_F(WarmupViewTest, TheChannelEventResendsTheMediaInformation) {
  Publish(ids::kPropMediaInfo, MediaInfo(1));
  ASSERT_NE(Engine(), nullptr);
  Engine()->messages.clear();
  // Without a playlist there is nothing to send, so the ready event passes silently.
  Engine()->PageReady(kPlugin);  // no playlist yet
  EXPECT_TRUE(Engine()->messages.empty());
  Publish(ids::kPropPlaylist, Playlist());
  EXPECT_TRUE(Engine()->messages.empty());  // stored only
  // The page is told when it reports ready again, not when the playlist arrives.
  Engine()->PageReady(kPlugin);
  EXPECT_EQ(Engine()->Codes(), std::vector<int>{443});

  // Without a delegate the event is logged and dropped.
  testing_support::LogCapture log;
  view_->web_media_view()->SetEventDelegate(nullptr);
  // Two kinds of event are tried without a delegate: the channel event and a page callback.
  // Neither may send a message or reach the model.
  Engine()->PageReady(kPlugin);
  Engine()->PageCalls(kPlugin, 526, R"({"load_error": true})");
  EXPECT_TRUE(log.Contains(base::log::kLevelError, "delegate is nullptr."));
  EXPECT_EQ(Engine()->Codes(), std::vector<int>{443});
  EXPECT_TRUE(vm_->actions.empty());
}

// ---- Full screen ----

TEST_F(WarmupViewTest, PictureEntersAndLeavesFullScreen) {
  // The same label serves in the dialog and in full screen, so this pointer stays valid
  // throughout.
  QFPlainLabel* label = view_->image_label();
  view_->full_screen_btn()->click();
  EXPECT_TRUE(view_->is_entering_full_screen());
  EXPECT_FALSE(view_->is_full_screen());
  EXPECT_TRUE(label->isWindow());
  // Qt's values are 0x1 for a window, 0x800 for no frame and 0x40000 for staying on top, which add
  // up to 0x40801. The mask drops further flags the label may carry.
  EXPECT_EQ(static_cast<int>(label->windowFlags() &
                             (Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)),
            0x40801);
  EXPECT_TRUE(view_->dialog()->isHidden());
  EXPECT_EQ(vm_->Ids(), std::vector<int32_t>{ids::kActionEnterFullScreen});

  // Esc before the full state does nothing.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(label, &esc);
  EXPECT_TRUE(view_->is_entering_full_screen());

  // The platform's own state change may have come already; this one is the same.
  QWindowStateChangeEvent change(Qt::WindowNoState);
  QCoreApplication::sendEvent(label, &change);
  // The state change merely starts the timer. The view counts as full after the shot, not when the
  // window state changes.
  EXPECT_TRUE(view_->full_screen_shot_pending());
  EXPECT_FALSE(view_->is_full_screen());
  WaitForShot();
  EXPECT_TRUE(view_->is_full_screen());

  // A second request while full only logs.
  view_->MediaEnterFullScreen();
  // Still one entry, so the repeated request did not tell the model again.
  EXPECT_EQ(vm_->Ids(), std::vector<int32_t>{ids::kActionEnterFullScreen});

  QKeyEvent esc_when_full(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(label, &esc_when_full);
  // Leaving is complete when the key event returns, with no wait and no second state change.
  EXPECT_FALSE(view_->is_full_screen());
  EXPECT_FALSE(view_->is_entering_full_screen());
  ExpectInDialog(label);
  EXPECT_FALSE(view_->dialog()->isHidden());
  EXPECT_EQ(view_->full_screen_btn()->pos(), QPoint(462, 247));
}

TEST_F(WarmupViewTest, LeavingFromTheRequestedStateBringsTheWidgetBackAndNoLateShotRuns) {
  QFPlainLabel* label = view_->image_label();
  view_->full_screen_btn()->click();
  QWindowStateChangeEvent change(Qt::WindowNoState);
  QCoreApplication::sendEvent(label, &change);
  ASSERT_TRUE(view_->full_screen_shot_pending());
  // Leaves while the shot is still waiting, so the pending shot has to be cancelled together with
  // the request.
  view_->MediaExitFullScreen();
  EXPECT_FALSE(view_->full_screen_shot_pending());
  // Longer than the 150 ms of the shot. One that had not been cancelled would run within this wait
  // and mark the view as full after it had left.
  QTest::qWait(200);
  EXPECT_FALSE(view_->is_full_screen());
  EXPECT_FALSE(view_->is_entering_full_screen());
  ExpectInDialog(label);
  EXPECT_FALSE(view_->dialog()->isHidden());
  EXPECT_FALSE(label->isFullScreen());
}

TEST_F(WarmupViewTest, PlayerFullScreenFollowsThePageAndTheProperty) {
  Publish(ids::kPropMediaInfo, MediaInfo(1));
  ASSERT_NE(Engine(), nullptr);
  QWidget* container = view_->media_widget();
  Publish(ids::kPropFullShowState, Variant(false));  // equal: nothing
  EXPECT_FALSE(view_->is_entering_full_screen());
  // From here on the list covers one whole trip into full screen and back.
  Engine()->messages.clear();
  Publish(ids::kPropFullShowState, Variant(true));
  EXPECT_TRUE(container->isWindow());
  EXPECT_TRUE(view_->dialog()->isHidden());
  QWindowStateChangeEvent change(Qt::WindowNoState);
  QCoreApplication::sendEvent(container, &change);
  WaitForShot();
  ASSERT_TRUE(view_->is_full_screen());
  Engine()->PageCalls(kPlugin, 601, "true");  // equal: nothing
  // The property started full screen and the page ends it, so both work on one shared state.
  Engine()->PageCalls(kPlugin, 601, "false");
  EXPECT_FALSE(view_->is_full_screen());
  ExpectInDialog(container);
  // A single 444 for the whole trip: going in sends nothing to the page, and coming back sends
  // false.
  EXPECT_EQ(Engine()->Codes(), std::vector<int>{444});
  EXPECT_EQ(Engine()->messages.back().json, "false");
}

TEST_F(WarmupViewTest, MediaInformationWhileFullLeavesFullScreenFirst) {
  QFPlainLabel* label = view_->image_label();
  view_->full_screen_btn()->click();
  QWindowStateChangeEvent change(Qt::WindowNoState);
  QCoreApplication::sendEvent(label, &change);
  WaitForShot();
  ASSERT_TRUE(view_->is_full_screen());
  // Media arriving in full screen first brings the picture back into the dialog and then switches
  // to the player. In the other order the label would remain a separate window.
  Publish(ids::kPropMediaInfo, MediaInfo(1));
  EXPECT_FALSE(view_->is_full_screen());
  EXPECT_FALSE(label->isWindow());
  EXPECT_EQ(label->parentWidget(), view_->dialog());
  EXPECT_TRUE(label->isHidden());  // player mode now
  ASSERT_NE(Engine(), nullptr);
  EXPECT_EQ(Engine()->messages.back().json, "false");
  EXPECT_FALSE(view_->dialog()->isHidden());
}

TEST_F(WarmupViewTest, MediaInformationWhileFullScreenIsRequestedBringsThePictureBack) {
  QFPlainLabel* label = view_->image_label();
  view_->full_screen_btn()->click();
  ASSERT_TRUE(view_->is_entering_full_screen());
  ASSERT_TRUE(label->isWindow());
  // The shot has not completed here, so the request has to be undone even though the view does not
  // yet count as full.
  Publish(ids::kPropMediaInfo, MediaInfo(1));
  EXPECT_FALSE(view_->is_entering_full_screen());
  EXPECT_FALSE(label->isWindow());
  EXPECT_EQ(label->parentWidget(), view_->dialog());
  EXPECT_FALSE(view_->dialog()->isHidden());
  // Back in picture mode the picture shows in the dialog, not as a window of its own.
  Publish(ids::kPropMediaInfo, MediaInfo(0));
  ExpectInDialog(label);
}

TEST_F(WarmupViewTest, ClosingTheFullScreenMediaWindowDisposesTheView) {
  view_->full_screen_btn()->click();
  // The dialog is hidden at this point and the picture is the window on screen. Closing it ends
  // the whole view instead of returning to the dialog.
  view_->image_label()->close();
  EXPECT_TRUE(view_->IsDisposed());
}

TEST_F(WarmupViewTest, WindowStateNames) {
  EXPECT_EQ(WarmupMediaQTView::WindowStateName(nullptr), "");
  QWidget widget;
  EXPECT_EQ(WarmupMediaQTView::WindowStateName(&widget), "Normal");
  // The active flag is combined in and must not affect the name.
  widget.setWindowState(Qt::WindowFullScreen | Qt::WindowActive);
  EXPECT_EQ(WarmupMediaQTView::WindowStateName(&widget), "FullScreen");
  // With both flags set, minimized takes precedence over full screen.
  widget.setWindowState(Qt::WindowMinimized | Qt::WindowFullScreen);
  EXPECT_EQ(WarmupMediaQTView::WindowStateName(&widget), "Minimized");
}

}  // namespace

namespace {

// Records the mouse events a widget gets.
class MouseRecorder : public QWidget {
 public:
  using QWidget::QWidget;
  // The type and the position in the widget's own whole pixels, in order of arrival.
  std::vector<std::pair<QEvent::Type, QPoint>> events;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    events.push_back({event->type(), event->position().toPoint()});
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    events.push_back({event->type(), event->position().toPoint()});
  }
};

TEST(ClickInjectorTest, PostsAPressAndReleaseToTheFocusProxyUnderThePoint) {
  QWidget window;
  window.resize(600, 400);
  // Children are declared after their parents on the stack, so they are destroyed first and no
  // parent tries to delete them.
  QWidget container(&window);
  container.setGeometry(40, 179, 500, 282);
  QWidget web_view(&container);
  web_view.setGeometry(0, 0, 500, 282);
  MouseRecorder proxy(&web_view);
  // The offset of 10 tells the proxy's coordinates apart from the container's: (250, 141) in the
  // container has to arrive as (240, 131).
  proxy.setGeometry(10, 10, 480, 262);
  web_view.setFocusProxy(&proxy);
  window.show();
  ClickInjector::Get().PostLeftClick(&container, QPoint(250, 141));
  EXPECT_TRUE(proxy.events.empty());  // posted, not sent
  // Delivers the two posted events. The press must come before the release, which the ordered
  // comparison below checks.
  QCoreApplication::processEvents();
  using Event = std::pair<QEvent::Type, QPoint>;
  EXPECT_EQ(proxy.events, (std::vector<Event>{{QEvent::MouseButtonPress, QPoint(240, 131)},
                                              {QEvent::MouseButtonRelease, QPoint(240, 131)}}));
}

}  // namespace
}  // namespace warmup_view_test
