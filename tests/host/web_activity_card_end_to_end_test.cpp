/*
 * Runs the web activity card in a real host with the built module, presses its buttons and checks
 * which page opens and that the card goes away. Each test calls Start with an account token and a
 * web activity; Start writes them into a copy of the default scenario, launches the host on the
 * card's address and waits until the card shows. Button and Press look the card up afresh on each
 * call, so they work only while it is up. HostPageOpen and CardGone then poll for the outcome. The
 * page navigator is shared by the whole process, so it is reset around every test.
 */
#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/json/json.h"
#include "framework/module/navigator.h"
#include "host/host_app.h"
#include "host/host_pages.h"
#include "orvane_common/utils/web.h"
#include "support/scripted_host.h"
#include "util/stringhelp.h"

namespace orvane_host {
namespace {

namespace fm = framework::module;
using base::variant::Variant;

// Upper limit for each single wait, not for a whole test; a wait ends as soon as its condition
// holds.
constexpr int kWaitMs = 8000;
constexpr const char* kCardUri = "orvane://page/meeting_web_activity_card";
constexpr const char* kMeetingUrl = "https://meet.quor.example/w/2002";

// Both flags are numbers, not booleans: the tests pass 0 or 1 for is_login, and 0 or 2 for
// is_same_user.
Variant Token(int is_login, int is_same_user) {
  return Variant{{"account_name", "Jordan Lee"},
                 {"identity_type", "id_email"},
                 {"is_login", is_login},
                 {"is_same_user", is_same_user}};
}

// The sample host with the module and the card opened as --open would, on a scenario
// whose web activity the test chooses.
class WebActivityCardEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here keeps the test body from running, but TearDown still runs, with app_ null.
    if (!QFileInfo::exists(DefaultModulePath())) GTEST_SKIP() << "module not built";
    fm::PageNavigator::Instance().Reset();
  }
  void TearDown() override {
    // The host goes first, so that whatever its shutdown leaves in the navigator is cleared by the
    // reset after it.
    app_.reset();
    // Pages the host closed without telling the navigator must not reach the next test.
    fm::PageNavigator::Instance().Reset();
  }

  void Start(const Variant& token, const std::string& scheme_url, bool collected,
             bool can_change_identity = true) {
    QFile file(DefaultScenarioPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto scenario = base::json::ParseToVariant(file.readAll().toStdString());
    ASSERT_TRUE(scenario);
    // Only this entry is set; the rest of the default scenario stays as it was read.
    scenario->Set("web_activity", Variant{{"scheme_url", scheme_url},
                                          {"meeting_collected", collected},
                                          {"can_change_identity", can_change_identity}});
    ASSERT_TRUE(dir_.isValid());
    QString path = dir_.filePath("scenario.json");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(base::json::VariantToJson(*scenario)));
    // Closing flushes the buffered text to disk before the host is given the path.
    out.close();

    HostOptions options;
    options.module_path = DefaultModulePath();
    options.scenario_path = path;
    options.open_uri = kCardUri;
    options.params = Variant{{"account_token", token},
                             {"meeting_item", Variant{{"meeting_url", kMeetingUrl}}}};
    app_ = std::make_unique<HostApp>(options);
    ASSERT_TRUE(app_->Start());
    // The tests use Card() right after Start, so the window has to be up before this returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Card() != nullptr; }, kWaitMs));
  }

  // The card's window while it is up: the module's own, not a host page.
  QWidget* Card() {
    QWidget* window = app_->FindWindow(kCardUri);
    // A host page can stand under the same address; the close_button child tells the module's
    // window from it.
    bool own = window && window->findChild<QWidget*>("close_button") != nullptr;
    return own && window->isVisible() ? window : nullptr;
  }
  QAbstractButton* Button(const char* object_name) {
    // Null means either that the card is not up or that it has no such button.
    return Card() ? Card()->findChild<QAbstractButton*>(object_name) : nullptr;
  }
  void Press(const char* object_name) {
    QAbstractButton* button = Button(object_name);
    ASSERT_NE(button, nullptr) << object_name;
    ASSERT_TRUE(button->isVisible()) << object_name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  bool HostPageOpen(const std::string& uri) {
    // qWaitFor keeps processing events between checks, which lets the page open while the test
    // waits.
    return QTest::qWaitFor(
        [&] {
          QWidget* window = app_->FindWindow(uri);
          return window && window->objectName() == "host_page" && window->isVisible();
        },
        kWaitMs);
  }
  bool CardGone() {
    // Both must hold: the window is no longer showing and the navigator has dropped the page.
    return QTest::qWaitFor([&] { return Card() == nullptr && !fm::PageNavigator::Instance().IsOpen(kCardUri); },
                           kWaitMs);
  }

  // Declared before app_, so the scenario's directory and the log capture outlive the host.
  QTemporaryDir dir_;
  testing_support::LogCapture log_;
  std::unique_ptr<HostApp> app_;
};

TEST_F(WebActivityCardEndToEndTest, AGuestLogsInThroughTheGuide) {
  Start(Token(0, 0), "orvane://page/home", false);
  auto* title = Card()->findChild<QLabel*>("title_label");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Log in to enroll");
  // The title was found just above, so the card is up and null here means the button itself is
  // absent.
  EXPECT_EQ(Button("498098"), nullptr);
  Press("364334");
  EXPECT_TRUE(HostPageOpen("orvane://page/guide"));
  EXPECT_TRUE(CardGone());
}

TEST_F(WebActivityCardEndToEndTest, ASignedInUserLogsInWithAnotherAccount) {
  Start(Token(1, 0), "orvane://page/home", false);
  Press("364334");
  EXPECT_TRUE(HostPageOpen("orvane://page/guide"));
  EXPECT_TRUE(log_.Contains("simulated login with another account"));
  // The guide replaces the pages of its own stack; the card, on the host's stack, is then
  // closed by its close button and its buttons do nothing more meanwhile.
  ASSERT_NE(Card(), nullptr);
  // Drops the first press's message, so that the check below can only see one from the second
  // press.
  log_.Clear();
  Press("364334");
  EXPECT_FALSE(log_.Contains("simulated login with another account"));
  Press("close_button");
  EXPECT_TRUE(CardGone());
}

TEST_F(WebActivityCardEndToEndTest, SwitchAccountOpensTheSwitchPage) {
  Start(Token(1, 2), "orvane://page/home", false);
  Press("159994");
  EXPECT_TRUE(HostPageOpen("orvane://page/switch_account"));
  EXPECT_TRUE(CardGone());
}

TEST_F(WebActivityCardEndToEndTest, CurrentAccountWithACollectedMeetingGoesHome) {
  Start(Token(1, 2), "orvane://page/home", true);
  Press("498098");
  EXPECT_TRUE(HostPageOpen("orvane://page/home"));
  EXPECT_TRUE(CardGone());
}

TEST_F(WebActivityCardEndToEndTest, CurrentAccountInTheMeetingGoesOnIntoIt) {
  Start(Token(1, 0), "orvane://page/inmeeting", false);
  Press("498098");
  EXPECT_TRUE(HostPageOpen("orvane://page/inmeeting"));
  EXPECT_TRUE(CardGone());
}

TEST_F(WebActivityCardEndToEndTest, CurrentAccountOtherwisePrintsTheBrowserAddress) {
  Start(Token(1, 2), "orvane://launch", false);
  // Capturing starts before the press and is read only after the card has gone, so output printed
  // during that wait is included.
  testing::internal::CaptureStdout();
  Press("498098");
  EXPECT_TRUE(CardGone());
  const std::string printed = testing::internal::GetCapturedStdout();
  namespace web = orvane_common::utils::web;
  // The expected address is built with the shared web helpers, from the same meeting address that
  // Start passes in meeting_item.
  const std::string address = web::Generate2ExternalBrowserUrlByToken(
      web::GetUserCenterMiddleLoginUrl(util::crypto::RawUrlEncode(kMeetingUrl)));
  EXPECT_NE(printed.find("open: " + address + "\n"), std::string::npos) << printed;
  EXPECT_FALSE(fm::PageNavigator::Instance().IsOpen(HostPages::kWebViewUri));
}

TEST_F(WebActivityCardEndToEndTest, TheCloseButtonClosesTheCard) {
  Start(Token(1, 2), "orvane://page/home", false);
  Press("close_button");
  EXPECT_TRUE(CardGone());
}

}  // namespace
}  // namespace orvane_host
