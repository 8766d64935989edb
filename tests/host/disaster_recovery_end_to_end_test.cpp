/*
 * Tests the page that offers to rejoin an interrupted meeting, in a running sample host. Each test
 * opens it through Open, either with its own parameters and a long delay, so that the rejoin stays
 * out of the way, or with none, so that the rejoin happens. Results are read from the meeting
 * session model and from PageNavigator. That navigator is shared by the whole process, so it is
 * reset on both sides of a test.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator.h"
#include "host/demo_walk.h"
#include "host/host_app.h"
#include "support/scripted_host.h"

namespace orvane_host {
namespace {

namespace fm = framework::module;
using base::variant::Variant;

constexpr int kWaitMs = 8000;

QDialog* OpenAlert() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // The visibility check passes over an alert that was dismissed but still exists as a hidden
    // window, which matters when the alert is opened twice.
    if (window->objectName() == "alert" && window->isVisible()) return qobject_cast<QDialog*>(window);
  }
  return nullptr;
}

// Nests the page's fields two levels deep, under router_params and then disaster_recovery_dialog.
// Only the delay varies between callers.
Variant PageParams(int32_t delay_ms) {
  return Variant{{"router_params",
                  Variant{{"disaster_recovery_dialog",
                           Variant{{"title", "Rejoining"},
                                   {"meeting_subject", "Weekly sync"},
                                   {"meeting_start_time", int64_t{1767002400}},
                                   {"meeting_code", "100100100"},
                                   {"delay_join_time", delay_ms}}}}}};
}

// The sample host with the module, the disaster-recovery page opened as --open would.
class DisasterRecoveryEndToEndTest : public ::testing::Test {
 protected:
  // |params| null: the page holds the default scenario's interrupted meeting.
  void Open(Variant params) {
    if (!QFileInfo::exists(DefaultModulePath())) GTEST_SKIP() << "module not built";
    // Pages an earlier host left open do not count.
    fm::PageNavigator::Instance().Reset();
    HostOptions options;
    options.module_path = DefaultModulePath();
    options.scenario_path = DefaultScenarioPath();
    options.open_uri = DemoRoad::kDisasterRecoveryUri;
    options.params = std::move(params);
    // The navigator is reset before this point; doing it after Start could wipe the record of the
    // page being opened.
    app_ = std::make_unique<HostApp>(options);
    ASSERT_TRUE(app_->Start());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          // Keeps the window in page_ for the test body. The pointer does not own it and is not
          // cleared when the page goes away.
          return (page_ = FindWindowWithChild(QStringLiteral("disaster_bg_image"))) != nullptr;
        },
        kWaitMs));
  }
  void TearDown() override {
    // The host goes first, so that whatever it does to pages while shutting down is also covered
    // by the reset.
    app_.reset();
    fm::PageNavigator::Instance().Reset();
  }

  bool PageOpen() {
    return fm::PageNavigator::Instance().IsOpen(DemoRoad::kDisasterRecoveryUri);
  }
  Variant JoinParams() {
    Variant out;
    fm::GetAppModuleModel(fm::kMeetingSessionModelId)
        ->SyncCall(fm::meeting_session::Cmd::kQueryJoinParams, nullptr, &out);
    return out;
  }
  // The object name belongs to the text label, so the widget to click is the label's parent. Gives
  // null when there is no such label.
  QWidget* Button(const char* text_label) {
    QWidget* label = page_->findChild<QWidget*>(QString::fromLatin1(text_label));
    return label ? label->parentWidget() : nullptr;
  }

  testing_support::LogCapture log_;
  std::unique_ptr<HostApp> app_;
  QWidget* page_ = nullptr;
};

TEST_F(DisasterRecoveryEndToEndTest, TheDotsCountAndTheDeviceButtonsWork) {
  // 600000 ms is ten minutes, far beyond the 8 seconds of one wait, so the rejoin does not fire
  // while the buttons are tested.
  Open(PageParams(600000));
  auto* wording = page_->findChild<QLabel*>(QStringLiteral("ContentWaitingWording"));
  ASSERT_NE(wording, nullptr);
  // Waits for a trailing dot and not for an exact text, because the wording changes as the dots
  // count.
  EXPECT_TRUE(QTest::qWaitFor([&] { return wording->text().endsWith("."); }, kWaitMs));

  ASSERT_NE(Button("VideoBtnTextLabel"), nullptr);
  // The starting state is read and then compared with its opposite, so the test does not depend on
  // the device defaults. The second read follows the click directly, so the toggle must take
  // effect within it.
  const bool camera = JoinParams().GetBool("camera_on");
  QTest::mouseClick(Button("VideoBtnTextLabel"), Qt::LeftButton);
  EXPECT_EQ(JoinParams().GetBool("camera_on"), !camera);
  ASSERT_NE(Button("AudioBtnTextLabel"), nullptr);
  const bool disconnected = JoinParams().GetBool("not_connect_local_audio_device");
  QTest::mouseClick(Button("AudioBtnTextLabel"), Qt::LeftButton);
  EXPECT_EQ(JoinParams().GetBool("not_connect_local_audio_device"), !disconnected);
}

TEST_F(DisasterRecoveryEndToEndTest, LeaveAsksAndItsConfirmationClosesThePage) {
  Open(PageParams(600000));
  auto* leave = page_->findChild<QLabel*>(QStringLiteral("LeaveBtn"));
  ASSERT_NE(leave, nullptr);
  QTest::mouseClick(leave, Qt::LeftButton);
  QDialog* alert = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (alert = OpenAlert()) != nullptr; }, kWaitMs));
  QTest::mouseClick(alert->findChild<QPushButton*>("negative"), Qt::LeftButton);
  // Gives a wrongly triggered close time to happen. Checked straight after the click, the page
  // could still count as open and the test would pass too early.
  QTest::qWait(100);
  EXPECT_TRUE(PageOpen());

  QTest::mouseClick(leave, Qt::LeftButton);
  // The alert is looked up afresh, since the pointer from the first round may no longer be valid.
  ASSERT_TRUE(QTest::qWaitFor([&] { return (alert = OpenAlert()) != nullptr; }, kWaitMs));
  QTest::mouseClick(alert->findChild<QPushButton*>("positive"), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !PageOpen(); }, kWaitMs));
}

TEST_F(DisasterRecoveryEndToEndTest, AfterTheDelayTheRejoinReachesTheMeetingAndThePageCloses) {
  // No delay is passed here, so the one the page falls back on has to end within kWaitMs for the
  // next wait to succeed.
  Open(Variant());
  auto* wording = page_->findChild<QLabel*>(QStringLiteral("ContentWaitingWording"));
  ASSERT_NE(wording, nullptr);
  EXPECT_TRUE(wording->text().startsWith("The meeting was interrupted"));
  // The meeting page is awaited first and the closing of this page second, each with its own 8
  // seconds. That accepts either order of the two events.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return fm::PageNavigator::Instance().IsOpen(DemoRoad::kInMeetingUri); }, kWaitMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !PageOpen(); }, kWaitMs));
}

}  // namespace
}  // namespace orvane_host
