/*
 * Drives the sample host through the select-account page from start to finish. The host opens that
 * page with a meeting's parameters, the test clicks the button of the signed-in identity, and the
 * in-meeting page must then open showing the expected values while the first page closes. Pages
 * appear and vanish through the event loop, so those steps are polled with a time limit.
 */
#include <QApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

#include "framework/module/navigator.h"
#include "host/host_app.h"
#include "support/scripted_host.h"
#include "zyui/ext/zy_host_window.h"
#include "zyui/zy_view.h"

namespace orvane_host {
namespace {

using base::variant::Variant;

constexpr int kWaitMs = 8000;
constexpr char kSelectAccountUri[] = "orvane://page/premeeting/select_join_account";
constexpr char kInMeetingUri[] = "orvane://page/inmeeting";

// Finds a button by its accessible name and skips hidden ones. A null window gives null, so it can
// be polled before the page exists.
QPushButton* ButtonTagged(QWidget* window, const QString& tag) {
  if (!window) return nullptr;
  for (auto* button : window->findChildren<QPushButton*>()) {
    if (button->accessibleName() == tag && button->isVisible()) return button;
  }
  return nullptr;
}

// The sample host opening the select-account page as --open and --params would.
TEST(SelectAccountEndToEndTest, TheSignedInIdentityReachesTheInMeetingPage) {
  if (!QFileInfo::exists(DefaultModulePath())) GTEST_SKIP() << "module not built";
  // Created before the host so that lines logged during startup are captured too.
  testing_support::LogCapture log;
  HostOptions options;
  options.module_path = DefaultModulePath();
  options.scenario_path = DefaultScenarioPath();
  options.open_uri = kSelectAccountUri;
  options.params = Variant{{"meeting_code", "100100100"}, {"meeting_id", "1001"}, {"pstn_join_type", 1}};
  auto app = std::make_unique<HostApp>(options);
  ASSERT_TRUE(app->Start());

  QPushButton* join = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // The page is looked up afresh on each poll, since it may not be there when Start returns.
        auto* page = zyui::ext::FindEntryPage(kSelectAccountUri);
        join = ButtonTagged(page ? page->widget() : nullptr, "current_join_account");
        return join != nullptr;
      },
      kWaitMs));
  // Three identities: one signed in, two others.
  auto* page = zyui::ext::FindEntryPage(kSelectAccountUri);
  EXPECT_EQ(page->root()->FindAllByTag("other_join_account").size(), 2u);
  EXPECT_EQ(page->root()->FindAllByTag("expired_identity_label").size(), 1u);

  QTest::mouseClick(join, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return framework::module::PageNavigator::Instance().IsOpen(kInMeetingUri); }, kWaitMs));
  QWidget* meeting = app->FindWindow(kInMeetingUri);
  ASSERT_NE(meeting, nullptr);
  auto* params = meeting->findChild<QPlainTextEdit*>("params");
  ASSERT_NE(params, nullptr);
  // The meeting code passed in through the options must come out in the text of the in-meeting
  // page's parameters.
  EXPECT_TRUE(params->toPlainText().contains("100100100"));
  EXPECT_TRUE(params->toPlainText().contains("1023"));
  // Closing the first page is waited for separately, because the in-meeting page being open does
  // not prove the other has gone.
  EXPECT_TRUE(QTest::qWaitFor([&] { return zyui::ext::FindEntryPage(kSelectAccountUri) == nullptr; },
                              kWaitMs));
  EXPECT_TRUE(log.Contains("telephone participant moves into 100100100"));
  app.reset();
}

}  // namespace
}  // namespace orvane_host
