/*
 * Builds the waiting dialog from real Qt widgets and checks both directions between it and its
 * view model. Records published as properties change its labels, images, widths and menu, and
 * mouse clicks come back as recorded action codes. The fixture binds the model before building and
 * showing the view, and disposes the view before releasing it. Expected widths are measured with
 * each widget's own font, so they hold for whatever font the platform supplies. The timer behind
 * the moving dots is fired by hand, so no test waits for it.
 */
#include "ui/desktop/view/disaster_recovery_qt_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/variant/variant.h"
#include "support/scripted_host.h"
#include "viewmodel/disaster_recovery_view_model_ids.h"
#include "widget_kit/base_dialog.h"
#include "widget_kit/popup_menu_button.h"
#include "widget_kit/qf_label.h"
#include "widget_kit/qf_tool_button.h"
#include "widget_kit/qf_widget.h"
#include "widget_kit/title_bar.h"

namespace {

namespace dr = join_meeting::disaster_recovery;
using base::variant::Variant;
using join_meeting::DisasterRecoveryQTView;
using testing_support::ScriptedHost;

// The resource paths the buttons report are compared literally, so the spelling of this prefix has
// to match them.
const QString kImages = QStringLiteral(":/images/join_meeting/waitting_room/");

// Records the actions the window sends.
class RecordingViewModel : public framework::StatefulViewModel {
 public:
  // Only the code is kept; the tests check which actions were sent and in what order, not their
  // parameters.
  void HandleAction(int32_t action, const Variant*) override { actions.push_back(action); }
  std::vector<int32_t> actions;
};

// Uses the font the widget has at the time of the call, so a text measured before a style change
// may give another width afterwards.
int Advance(const QWidget* widget, const QString& text) {
  return QFontMetrics(widget->font()).horizontalAdvance(text);
}

class DisasterRecoveryQTViewTest : public ::testing::Test {
 protected:
  // The view gets no parent and an empty parameter map, so everything it shows comes from its
  // defaults and from what a test publishes.
  void SetUp() override {
    vm_ = std::make_shared<RecordingViewModel>();
    view_ = std::make_shared<DisasterRecoveryQTView>();
    view_->BindViewModel(vm_);
    view_->Build(std::weak_ptr<AppBaseView>(), std::make_unique<Variant>(Variant::MakeMap()));
    view_->Show();
  }
  // Events are processed last so that deletions Qt has deferred to the event loop are carried out
  // while |host_| still exists. A test may already have disposed the view, so Dispose() has to
  // bear a second call.
  void TearDown() override {
    view_->Dispose();
    view_.reset();
    ScriptedHost::ProcessEvents();
  }

  // Goes through the bound property, the same way the view receives its data outside the tests.
  void Publish(int32_t prop, Variant record) { vm_->SetPropValue(prop, std::move(record)); }
  // The three keys travel in one record, so each call states the text, the visibility and the
  // language together.
  void Wording(const QString& text, bool zh_cn, bool visible = true) {
    Publish(dr::kPropWording, Variant{{dr::kKeyContentWaitingWording, text.toStdString()},
                                      {dr::kKeyVisibleOfWaitingWording, visible},
                                      {dr::kKeyIsZhCn, zh_cn}});
  }
  // Emits the timer's signal directly instead of waiting for its interval. A failed assertion here
  // leaves only this helper; the calling test goes on.
  void Tick() {
    ASSERT_NE(view_->wording_timer(), nullptr);
    QMetaObject::invokeMethod(view_->wording_timer(), "timeout");
  }
  // A text of 'x' whose advance in |widget|'s font comes nearest to |pixels|.
  static QString TextOfAdvance(QWidget* widget, int pixels) {
    // Applies the style sheet first; otherwise the text could be measured in a font the label will
    // not be drawn with.
    widget->ensurePolished();
    // Grows until one more 'x' would pass |pixels|, so the result is never wider than asked. With
    // an 'x' of 7 pixels, 300 gives 42 letters and an advance of 294.
    QString text;
    while (Advance(widget, text + 'x') <= pixels) text += 'x';
    return text;
  }

  // Declared first and so destroyed last, after the view and the model.
  ScriptedHost host_;
  std::shared_ptr<RecordingViewModel> vm_;
  std::shared_ptr<DisasterRecoveryQTView> view_;
};

TEST_F(DisasterRecoveryQTViewTest, BuildsTheFixedDialogWithItsBackgroundAndHiddenDropUp) {
  BaseDialog* dialog = view_->dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->objectName(), "disaster_recovery");
  EXPECT_EQ(dialog->size(), QSize(960, 640));
  ASSERT_NE(dialog->GetTitleBar(), nullptr);
  // The background fills what the title bar leaves, so its height is derived from the real bar: a
  // bar of 40 would leave 600.
  const int bar = dialog->GetTitleBar()->height();
  ASSERT_NE(view_->background_label(), nullptr);
  EXPECT_EQ(view_->background_label()->size(), QSize(960, 640 - bar));
  EXPECT_FALSE(view_->background_label()->pixmap().isNull());
  // Top corners square, bottom corners cut round.
  const QRegion mask = view_->background_label()->mask();
  // The points are the outermost pixels, hence 959 for a width of 960. The middle of the bottom
  // row must remain inside the mask, which shows that just the corners are cut.
  EXPECT_TRUE(mask.contains(QPoint(0, 0)));
  EXPECT_TRUE(mask.contains(QPoint(959, 0)));
  EXPECT_FALSE(mask.contains(QPoint(0, 640 - bar - 1)));
  EXPECT_FALSE(mask.contains(QPoint(959, 640 - bar - 1)));
  EXPECT_TRUE(mask.contains(QPoint(480, 640 - bar - 1)));

  for (QFToolButton* button : {view_->audio_button(), view_->video_button(), view_->test_button()}) {
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->size(), QSize(64, 71));
    EXPECT_EQ(button->IconSize(), QSize(48, 48));
  }
  // This image is set by the build itself; no record has been published yet.
  EXPECT_EQ(view_->test_button()->ButtonStateRes(), kImages + "waiting_room_check_device");
  ASSERT_NE(view_->audio_sub_button(), nullptr);
  // isHidden() reports the widget's own state, whereas isVisible() would also be false because of
  // a hidden parent.
  EXPECT_TRUE(view_->audio_sub_button()->isHidden());
  EXPECT_EQ(view_->audio_sub_button()->pos(), QPoint(40, 32));
  EXPECT_EQ(view_->leave_label()->objectName(), "LeaveBtn");
  EXPECT_EQ(view_->leave_widget()->size(), QSize(100, 20));
}

TEST_F(DisasterRecoveryQTViewTest, TheLeaveLabelSitsCentredNearTheBottom) {
  QWidget* info = view_->leave_widget()->parentWidget();
  ASSERT_NE(info, nullptr);
  const QRect geometry = view_->leave_widget()->geometry();
  // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge. A widget
  // 20 high with its top at 500 has bottom() 519 and its edge at 520.
  EXPECT_EQ(geometry.bottom() + 1, info->height() - 50);
  // Whole-number division: a parent 960 wide puts the widget at 430.
  EXPECT_EQ(geometry.left(), (info->width() - 100) / 2);
}

// The limit counts UTF-16 units, the units of QString, and applies to zh-CN alone. Other languages
// keep the whole text and wrap it instead.
TEST_F(DisasterRecoveryQTViewTest, ZhCnWordingIsCutToElevenUnitsWithoutSplittingAPair) {
  struct Case {
    const char* name;
    QString text;
    bool zh_cn;
    QString shown;
    bool wraps;
  };
  const QString fifteen = QStringLiteral("ABCDEFGHIJKLMNO");
  // Ten units, then a pair that would be split at 11.
  const QString pair = QStringLiteral("ABCDEFGHIJ") + QString::fromUcs4(U"\U0001F600") +
                       QStringLiteral("XYZ");
  // The emoji takes units 11 and 12. Cutting at 11 would keep half of it, so the cut moves back to
  // 10 and the emoji is dropped whole.
  const Case cases[] = {
      {"zh-cn", fifteen, true, fifteen.left(11), false},
      {"zh-cn with a pair at the cut", pair, true, pair.left(10), false},
      {"other languages", fifteen, false, fifteen, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Wording(c.text, c.zh_cn);
    // Publishing shows the bare text; dots are added only by a tick.
    EXPECT_EQ(view_->waiting_wording_label()->text(), c.shown);
    EXPECT_EQ(view_->waiting_wording_label()->wordWrap(), c.wraps);
    EXPECT_EQ(view_->is_zh_cn(), c.zh_cn);
  }
}

// Each tick adds a dot after a space, up to three, and the fourth tick starts the cycle again.
TEST_F(DisasterRecoveryQTViewTest, TheDotsCountUpAndStartAfresh) {
  Wording(QStringLiteral("Waiting"), true);
  ASSERT_NE(view_->wording_timer(), nullptr);
  EXPECT_TRUE(view_->wording_timer()->isActive());
  EXPECT_EQ(view_->wording_timer()->interval(), 450);
  EXPECT_EQ(view_->waiting_wording_label()->text(), "Waiting");
  // The last entry keeps its trailing space, unlike the text shown before the first tick.
  const char* expected[] = {"Waiting .", "Waiting ..", "Waiting ...", "Waiting "};
  for (const char* text : expected) {
    Tick();
    EXPECT_EQ(view_->waiting_wording_label()->text(), text);
  }

  // Hiding the wording also removes the timer, so nothing goes on rewriting a hidden label, and
  // the width stands at its lower bound.
  Wording(QStringLiteral("Waiting"), true, false);
  EXPECT_TRUE(view_->waiting_wording_label()->isHidden());
  EXPECT_EQ(view_->wording_timer(), nullptr);
  EXPECT_EQ(view_->wording_width(), 360);
  EXPECT_EQ(view_->waiting_wording_label()->width(), 360);

  // A visible wording brings a timer back, and its first tick shows one dot.
  Wording(QStringLiteral("Again"), true);
  Tick();
  EXPECT_EQ(view_->waiting_wording_label()->text(), "Again .");
}

TEST_F(DisasterRecoveryQTViewTest, TheWordingWidthStaysBetween360And400) {
  QFLabel* label = view_->waiting_wording_label();
  // One value below the range, one inside it and one above: 300 is raised to 360, 380 is kept as
  // measured, and 520 is lowered to 400.
  for (int advance : {300, 380, 520}) {
    SCOPED_TRACE(advance);
    const QString text = TextOfAdvance(label, advance);
    // Not zh-CN, because the cut to eleven units would shorten the text and spoil the measurement.
    Wording(text, false);
    // Measured again because the text may fall short of the requested advance by up to one 'x'.
    const int measured = Advance(label, text);
    const int expected = measured < 360 ? 360 : measured > 400 ? 400 : measured;
    EXPECT_EQ(view_->wording_width(), expected);
    EXPECT_EQ(label->width(), expected);
  }
}

// Both title labels get the width of the wider title, which keeps the contents beside them
// aligned.
TEST_F(DisasterRecoveryQTViewTest, TitlesFillTheLabelsAndShareTheWiderTitleWidth) {
  Publish(dr::kPropTitles, Variant{{dr::kKeyWndTitle, "Orvane"},
                                   {dr::kKeyTitleStartTime, "Start time"},
                                   {dr::kKeyTitleTheme, "Subject"},
                                   {dr::kKeyTitleConnectAudio, "Audio"},
                                   {dr::kKeyTitleOpenVideo, "Video"},
                                   {dr::kKeyTitleButtonTest, "Test"},
                                   {dr::kKeyTitleButtonLeaveMeeting, "Leave"}});
  EXPECT_EQ(view_->dialog()->windowTitle(), "Orvane");
  EXPECT_EQ(view_->dialog()->GetTitleBar()->Title(), "Orvane");
  EXPECT_EQ(view_->audio_button()->ButtonText(), "Audio");
  EXPECT_EQ(view_->video_button()->ButtonText(), "Video");
  EXPECT_EQ(view_->test_button()->ButtonText(), "Test");
  EXPECT_EQ(view_->leave_label()->text(), "Leave");
  const int wider = std::max(Advance(view_->theme_title_label(), "Subject"),
                             Advance(view_->start_time_title_label(), "Start time"));
  EXPECT_EQ(view_->theme_title_label()->width(), wider);
  EXPECT_EQ(view_->start_time_title_label()->width(), wider);

  // A hidden title is not measured but still gets the width.
  view_->start_time_title_label()->hide();
  // This record leaves out the other titles on purpose; the checks below show that a missing key
  // clears a text and does not keep the old one.
  Publish(dr::kPropTitles, Variant{{dr::kKeyTitleStartTime, "A much longer start time title"},
                                   {dr::kKeyTitleTheme, "Subject"}});
  // The long start time is ignored while its label is hidden, so the width comes from "Subject"
  // alone.
  const int subject = Advance(view_->theme_title_label(), "Subject");
  EXPECT_EQ(view_->theme_title_label()->width(), subject);
  EXPECT_EQ(view_->start_time_title_label()->width(), subject);

  // Missing keys give the empty text; a record that is not a map changes nothing.
  EXPECT_EQ(view_->audio_button()->ButtonText(), "");
  Publish(dr::kPropTitles, Variant("oops"));
  EXPECT_EQ(view_->theme_title_label()->text(), "Subject");
}

TEST_F(DisasterRecoveryQTViewTest, ASubjectTakesAtMostTwoLinesOfTheWordingsWidth) {
  // Published first because the room for the subject depends on the width of its title label.
  Publish(dr::kPropTitles, Variant{{dr::kKeyTitleTheme, "Subject"}});
  QFLabel* content = view_->theme_content_label();

  Publish(dr::kPropContents, Variant{{dr::kKeyContentStartTime, "2025-12-29 10:00"},
                                     {dr::kKeyContentTheme, "Weekly sync"}});
  EXPECT_EQ(view_->start_time_content_label()->text(), "2025-12-29 10:00");
  // The fractional advance is rounded up so the last letter is not cut: 71.2 becomes 72, and the
  // label is then 78 wide.
  const int advance = static_cast<int>(
      std::ceil(QFontMetricsF(content->font()).horizontalAdvance(QStringLiteral("Weekly sync"))));
  EXPECT_EQ(content->width(), advance + 6);
  EXPECT_TRUE(content->MultiLineToolTip().isEmpty());
  EXPECT_EQ(content->text(), "Weekly sync");

  // 207 characters, meant to exceed two lines so that the text is shortened.
  const QString longer = QString("Quarterly planning review ").repeated(8).trimmed();
  Publish(dr::kPropContents, Variant{{dr::kKeyContentTheme, longer.toStdString()}});
  // With a wording width of 360 and a title of 60, 360 - 60 - 34 leaves 266, and the label is 270
  // wide.
  const int available = view_->wording_width() - view_->theme_title_label()->width() - 34;
  EXPECT_EQ(content->width(), available + 4);
  EXPECT_EQ(content->MultiLineToolTip(), longer);
  // The line break is part of the label's text, so the lines can be counted and measured
  // separately.
  const QStringList lines = content->text().split('\n');
  EXPECT_EQ(lines.size(), 2);
  EXPECT_TRUE(content->text().endsWith(QChar(0x2026)));
  // contentsRect() leaves out the margins, so this is the width that is really free for drawing.
  for (const QString& line : lines) EXPECT_LE(Advance(content, line), content->contentsRect().width());
}

// Without the new-UI switch the audio image follows the connect flag, and the drop-up stays hidden
// even if the record asks for it. With the switch on, the status picks the image, and the drop-up
// follows its own flag.
TEST_F(DisasterRecoveryQTViewTest, TheCheckStateSetsImagesTextsAndTheDropUp) {
  struct Case {
    const char* name;
    Variant record;
    QString audio_image;
    QString video_image;
    bool drop_up_visible;
  };
  // "status 0" shows the join image as on although the connect flag is false, because the status
  // decides. The last two records have no camera key, which counts as camera off.
  const Case cases[] = {
      {"switch off", Variant{{dr::kKeyCheckStateOpenCamera, true},
                             {dr::kKeyCheckStateConnectAudio, false},
                             {dr::kKeyAudioSubBtnVisible, true}},
       kImages + "waiting_room_join_audio_off", kImages + "waiting_room_join_video_on", false},
      {"status 0", Variant{{dr::kKeyCheckStateOpenCamera, false},
                           {dr::kKeyCheckStateConnectAudio, false},
                           {dr::kKeyAudioBtnNewUiSwitch, true},
                           {dr::kKeyAudioButtonStatus, 0},
                           {dr::kKeyAudioSubBtnVisible, false},
                           {dr::kKeyTitleConnectAudio, "Join"},
                           {dr::kKeyTitleOpenVideo, "Start"}},
       kImages + "waiting_room_join_audio_on", kImages + "waiting_room_join_video_off", false},
      {"status 1", Variant{{dr::kKeyCheckStateConnectAudio, true},
                           {dr::kKeyAudioBtnNewUiSwitch, true},
                           {dr::kKeyAudioButtonStatus, 1},
                           {dr::kKeyAudioSubBtnVisible, true},
                           {dr::kKeyTitleConnectAudio, "Mute"}},
       kImages + "waiting_room_mic_icon_on", kImages + "waiting_room_join_video_off", true},
      {"status 5", Variant{{dr::kKeyAudioBtnNewUiSwitch, true},
                           {dr::kKeyAudioButtonStatus, 5},
                           {dr::kKeyAudioSubBtnVisible, true}},
       kImages + "waiting_room_mic_icon_off", kImages + "waiting_room_join_video_off", true},
  };
  // All records go to the same view, so each must also undo what the previous one set.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Publish(dr::kPropAudioVideo, c.record);
    EXPECT_EQ(view_->audio_button()->ButtonStateRes(), c.audio_image);
    EXPECT_EQ(view_->video_button()->ButtonStateRes(), c.video_image);
    EXPECT_EQ(!view_->audio_sub_button()->isHidden(), c.drop_up_visible);
  }
  EXPECT_EQ(view_->video_button()->ButtonText(), "");  // status 5 carried no title

  // A text wider than the button is elided and its tooltip holds it whole.
  const std::string wide = "Connect computer audio now";
  Publish(dr::kPropAudioVideo, Variant{{dr::kKeyAudioBtnNewUiSwitch, true},
                                       {dr::kKeyAudioButtonStatus, 1},
                                       {dr::kKeyTitleConnectAudio, wide}});
  EXPECT_EQ(view_->audio_button()->toolTip(), QString::fromStdString(wide));
  EXPECT_NE(view_->audio_button()->ShownText(), QString::fromStdString(wide));
  // A text that fits has to clear the tooltip left by the longer one.
  Publish(dr::kPropAudioVideo, Variant{{dr::kKeyAudioBtnNewUiSwitch, true},
                                       {dr::kKeyAudioButtonStatus, 1},
                                       {dr::kKeyTitleConnectAudio, "Mute"}});
  EXPECT_TRUE(view_->audio_button()->toolTip().isEmpty());
  EXPECT_EQ(view_->audio_button()->ShownText(), "Mute");

  // Emptied first, so the message found below can only come from the record published next.
  host_.log().Clear();
  vm_->SetPropValue(dr::kPropAudioVideo, Variant());
  EXPECT_TRUE(host_.log().Contains("error prop"));
}

// Each click yields exactly one action, and comparing the whole vector checks the order as well.
TEST_F(DisasterRecoveryQTViewTest, ClicksBecomeTheViewModelsActions) {
  QTest::mouseClick(view_->video_button(), Qt::LeftButton);
  QTest::mouseClick(view_->audio_button(), Qt::LeftButton);
  QTest::mouseClick(view_->test_button(), Qt::LeftButton);
  QTest::mouseClick(view_->leave_label(), Qt::LeftButton);
  // The drop-up is hidden after the build, so it is shown here to take the click.
  view_->audio_sub_button()->show();
  QTest::mouseClick(view_->audio_sub_button(), Qt::LeftButton);
  EXPECT_EQ(vm_->actions, (std::vector<int32_t>{dr::kActionCheckOpenCamera,
                                                dr::kActionCheckConnectAudio,
                                                dr::kActionTestAudioAndMic,
                                                dr::kActionLeaveMeeting,
                                                dr::kActionShowAudioSubBtnMenu}));
}

// Publishing the menu record is enough to fill the menu and open it; no click on the button is
// needed.
TEST_F(DisasterRecoveryQTViewTest, TheAudioSubMenuShowsOneItemThatDisconnects) {
  view_->audio_sub_button()->show();
  Publish(dr::kPropAudioSubMenu, Variant{{dr::kKeyItemTitle, "Disconnect audio"}});
  CommonMenuController* menu = view_->audio_sub_button()->GetMenuController();
  // Asserted, because front() below needs an item to exist.
  ASSERT_EQ(menu->ItemCount(), 1);
  EXPECT_EQ(menu->menu()->actions().front()->text(), "Disconnect audio");
  EXPECT_TRUE(view_->audio_sub_button()->IsMenuVisible());
  menu->menu()->actions().front()->trigger();
  EXPECT_EQ(vm_->actions, (std::vector<int32_t>{dr::kActionDisconnectAudio}));
  // Shown again, the menu still holds one item.
  Publish(dr::kPropAudioSubMenu, Variant{{dr::kKeyItemTitle, "Disconnect audio"}});
  // The item is replaced, not appended, when the record is published again.
  EXPECT_EQ(menu->ItemCount(), 1);
  // Closes the popup so that it is not still open when TearDown() disposes the view.
  menu->menu()->hide();
}

TEST_F(DisasterRecoveryQTViewTest, TheCloseButtonAsksTheViewModelAndTheDialogStays) {
  QTest::mouseClick(view_->dialog()->GetTitleBar()->GetCloseButton(), Qt::LeftButton);
  // Gives a close waiting in the event queue the chance to take effect before the dialog is
  // checked.
  ScriptedHost::ProcessEvents();
  EXPECT_EQ(vm_->actions, (std::vector<int32_t>{dr::kActionClose}));
  ASSERT_NE(view_->dialog(), nullptr);
  EXPECT_TRUE(view_->dialog()->isVisible());
}

// The view drops its pointers at once, while the objects themselves are checked only after events
// have run.
TEST_F(DisasterRecoveryQTViewTest, DisposeStopsTheDotsAndForgetsTheDialog) {
  Wording(QStringLiteral("Waiting"), true);
  // A QPointer turns null when its object is deleted, so it proves the deletion itself and not
  // just that the view has forgotten the object.
  QPointer<QTimer> timer = view_->wording_timer();
  QPointer<BaseDialog> dialog = view_->dialog();
  view_->Dispose();
  EXPECT_EQ(view_->dialog(), nullptr);
  EXPECT_EQ(view_->wording_timer(), nullptr);
  ScriptedHost::ProcessEvents();
  EXPECT_TRUE(timer.isNull());
  EXPECT_TRUE(dialog.isNull());
  // Records published after the dispose reach nothing.
  Wording(QStringLiteral("Late"), true);
  // The model still accepts the record, but the disposed view does not react and so creates no
  // timer.
  EXPECT_EQ(view_->wording_timer(), nullptr);
}

// Uses a view of its own, because the release message can be seen only once the view is destroyed,
// and the fixture's view lives until TearDown().
TEST_F(DisasterRecoveryQTViewTest, LogLinesStartWithTheAddressAndTheTag) {
  auto view = std::make_shared<DisasterRecoveryQTView>();
  view->BindViewModel(vm_);
  view->Build(std::weak_ptr<AppBaseView>(), std::make_unique<Variant>(Variant::MakeMap()));
  view->Dispose();
  // Taken before the view goes away; afterwards it is only printed, never dereferenced.
  const void* address = view.get();
  view.reset();
  char prefix[64];
  std::snprintf(prefix, sizeof(prefix), "%p [disaster_recovery_view]", address);
  // The message follows the tag without a space, as in "[disaster_recovery_view]alloc".
  for (const char* message : {"alloc", "OnActivate", "OnDeactivate", "release"}) {
    EXPECT_TRUE(host_.log().Contains(std::string(prefix) + message)) << message;
  }
  char build[64];
  // The build line carries the address but not the tag, so it needs a text of its own.
  std::snprintf(build, sizeof(build), "%p BuildFrame", address);
  EXPECT_TRUE(host_.log().Contains(build));
  // Disposed first, so the window was let go before the view.
  EXPECT_FALSE(host_.log().Contains(std::string(prefix) + "main_dialog_ is not nullptr."));
}

}  // namespace
