/*
 * Runs the sample host with the real module and walks the way from the join page into a meeting,
 * as a user would with keys and clicks. The fixture starts HostApp on the join page and collects
 * the result of each completed join from the meeting session; the tests wait on those results and
 * on windows found by their child widgets. The DemoRoad tests start a host of their own and let
 * the scripted walk do the typing. Passwords used on the way are then searched for in the captured
 * output. Without a built module the tests are skipped.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "host/demo_typing.h"
#include "host/demo_walk.h"
#include "host/host_app.h"
#include "host/host_pages.h"
#include "support/scripted_host.h"

namespace orvane_host {
namespace {

namespace fm = framework::module;

using SessionEvent = framework::module::meeting_session::Event;

using base::variant::Variant;

// An upper limit for a single wait: qWaitFor returns as soon as its condition holds, so a passing
// run does not spend it.
constexpr int kWaitMs = 8000;
// Has to equal the password of the default scenario's password meeting. The log checks look for it
// as a substring, so it should be a text that does not turn up in the logs by chance.
constexpr const char* kSecret = "246813";
constexpr const char* kWrongSecret = "1357";

// The name may belong to the line edit itself or to a composite field around one; in the second
// case the inner edit is returned. Null comes back for a null window, an unknown name or a field
// without an edit.
QLineEdit* LineOf(QWidget* window, const char* name) {
  QWidget* field = window ? window->findChild<QWidget*>(name) : nullptr;
  if (!field) return nullptr;
  if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit;
  return field->findChild<QLineEdit*>();
}

// Selects everything, deletes it and types anew with key events, so the page reacts as it does to
// a user; setText would bypass the keyboard path. The edit must not be null.
void Retype(QLineEdit* edit, const QString& text) {
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

// Alerts are top-level windows, told apart by object name. Hidden ones do not count, so null means
// that no alert is on screen.
QDialog* OpenAlert() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "alert" && window->isVisible()) return qobject_cast<QDialog*>(window);
  }
  return nullptr;
}

// The sample host with the module, its join page opened as --open would.
class JoinRoadEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, but TearDown still follows.
    if (!QFileInfo::exists(DefaultModulePath())) GTEST_SKIP() << "module not built";
    HostOptions options;
    options.module_path = DefaultModulePath();
    options.scenario_path = DefaultScenarioPath();
    options.open_uri = DemoRoad::kJoinUri;
    app_ = std::make_unique<HostApp>(options);
    ASSERT_TRUE(app_->Start());
    auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
    ASSERT_NE(session, nullptr);
    // The fixture's address is the key by which TearDown unsubscribes. A missing payload, or one
    // without a result, is stored as -1, so it cannot pass for the 0 of a successful join.
    session->Subscribe(SessionEvent::kJoinMeetingComplete, this, [this](Variant* payload) {
      join_results_.push_back(payload ? payload->GetInt32("result", -1) : -1);
    });
  }
  // Runs after a skipped or failed SetUp too, so the session may be absent and app_ empty. The
  // subscription ends before the host is taken down, because the callback writes into this
  // fixture.
  void TearDown() override {
    if (auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId)) session->Unsubscribe(this);
    app_.reset();
  }

  // The condition assigns the window it finds, so the pointer is set when the wait succeeds. After
  // a timeout the failure is recorded and null returned; callers have to assert on it before they
  // use the page.
  QWidget* JoinPage() {
    QWidget* page = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return (page = FindWindowWithChild(QStringLiteral("join_button"))) != nullptr; },
        kWaitMs));
    return page;
  }
  // Expects the join button to be enabled as soon as both fields are filled, without waiting. A
  // failed ASSERT leaves this helper but not the test that called it.
  void TypeAndJoin(QWidget* page, const std::string& code) {
    Retype(LineOf(page, "meeting_code_edit"), QString::fromStdString(code));
    Retype(LineOf(page, "nickname_edit"), QStringLiteral("Road Tester"));
    auto* join = page->findChild<QAbstractButton*>("join_button");
    ASSERT_NE(join, nullptr);
    ASSERT_TRUE(join->isEnabled());
    QTest::mouseClick(join, Qt::LeftButton);
  }
  // Finds the dialog by its password field, with the same contract as JoinPage: null after a
  // timeout.
  QWidget* PasswordDialog() {
    QWidget* dialog = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return (dialog = FindWindowWithChild(QStringLiteral("password_edit"))) != nullptr; },
        kWaitMs));
    return dialog;
  }
  void AnswerPassword(QWidget* dialog, const char* password) {
    Retype(LineOf(dialog, "password_edit"), QString::fromLatin1(password));
    auto* confirm = dialog->findChild<QAbstractButton*>("confirm_button");
    ASSERT_NE(confirm, nullptr);
    // Unlike the join button, the confirm button is given time to become enabled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirm->isEnabled(); }, kWaitMs));
    QTest::mouseClick(confirm, Qt::LeftButton);
  }
  // Looks at the latest result. After a wrong password the last entry is the failure, so waiting
  // for 0 goes on until the second attempt completes. Waiting for the same value twice in a row
  // would return at once.
  bool WaitForResult(int32_t result) {
    return QTest::qWaitFor(
        [&] { return !join_results_.empty() && join_results_.back() == result; }, kWaitMs);
  }
  // A window for the URI is not enough: it has to be the host's own page window, on screen and
  // titled for the meeting.
  bool InMeetingPageOpen() {
    QWidget* window = app_->FindWindow(DemoRoad::kInMeetingUri);
    return window && window->objectName() == "host_page" && window->isVisible() &&
           window->windowTitle().contains("inmeeting");
  }

  // The captures are declared before app_ and so exist before SetUp starts the host; what it
  // writes while starting is covered as well.
  testing_support::LogCapture log_;
  testing_support::AnalyticsCapture analytics_;
  std::unique_ptr<HostApp> app_;
  std::vector<int32_t> join_results_;
};

TEST_F(JoinRoadEndToEndTest, ThePasswordRoadReachesTheMeetingAndAFailureShowsItsAlert) {
  QWidget* page = JoinPage();
  ASSERT_NE(page, nullptr);
  // The code is typed in groups with spaces here and without them further down; both forms have to
  // lead to a join.
  TypeAndJoin(page, "200 200 200");
  QWidget* dialog = PasswordDialog();
  ASSERT_NE(dialog, nullptr);

  // The wrong password goes first, to show that a refusal is reported and the same dialog can then
  // be used again.
  AnswerPassword(dialog, kWrongSecret);
  ASSERT_TRUE(WaitForResult(13402));
  // The dialog stays for a second try.
  ASSERT_EQ(FindWindowWithChild(QStringLiteral("password_edit")), dialog);
  AnswerPassword(dialog, kSecret);
  ASSERT_TRUE(WaitForResult(0));
  ASSERT_TRUE(QTest::qWaitFor([&] { return InMeetingPageOpen(); }, kWaitMs));

  // A meeting whose join the host refuses with a rules violation: its alert, the host's
  // text, and the page back to idle once answered.
  fm::Dispatcher::GetInstance()->Finish(DemoRoad::kInMeetingUri);
  auto future = fm::Navigator::Of(fm::Navigator::application_context, 1)
                    .Push(DemoRoad::kJoinUri, Variant());
  ASSERT_FALSE(future.HasError());
  page = JoinPage();
  ASSERT_NE(page, nullptr);
  TypeAndJoin(page, "600600600");
  ASSERT_TRUE(WaitForResult(13413));
  QDialog* alert = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (alert = OpenAlert()) != nullptr; }, kWaitMs));
  auto* content = alert->findChild<QLabel*>("content");
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->text().toStdString(), "This meeting was closed for breaking the rules.");
  auto* join = page->findChild<QAbstractButton*>("join_button");
  auto* positive = alert->findChild<QAbstractButton*>("positive");
  ASSERT_NE(positive, nullptr);
  QTest::mouseClick(positive, Qt::LeftButton);
  // Both have to hold at the same moment: the alert gone and the join button usable again.
  EXPECT_TRUE(QTest::qWaitFor([&] { return OpenAlert() == nullptr && join->isEnabled(); }, kWaitMs));

  // Checked at the end, so the records cover the refused password, the accepted one and the second
  // join.
  for (const auto& record : log_.records()) {
    EXPECT_EQ(record.text.find(kSecret), std::string::npos) << record.text;
    EXPECT_EQ(record.text.find(kWrongSecret), std::string::npos) << record.text;
  }
  for (const auto& event : analytics_.events()) {
    for (const auto& [key, value] : event.properties) {
      EXPECT_EQ(value.find(kSecret), std::string::npos) << event.name << " " << key;
      EXPECT_EQ(value.find(kWrongSecret), std::string::npos) << event.name << " " << key;
    }
  }
}

TEST_F(JoinRoadEndToEndTest, AnAccountInTheMeetingElsewhereIsAskedHowToJoin) {
  QWidget* page = JoinPage();
  ASSERT_NE(page, nullptr);
  TypeAndJoin(page, "800800800");
  // The choice page comes first; no join is sent before the user has chosen.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return app_->FindWindow("orvane://page/premeeting/select_join_mode") != nullptr; },
      kWaitMs));
  // The list holds completed joins, and none may have arrived by the time the choice page shows.
  EXPECT_TRUE(join_results_.empty());
}

// Mend: typing a character without a key aborted the demo; the join page's own field now
// gets every nickname as it was written, and the join goes through with it.
TEST_F(JoinRoadEndToEndTest, TheDemoTypesANicknameOfAnyScriptIntoTheJoinPage) {
  QWidget* page = JoinPage();
  ASSERT_NE(page, nullptr);
  QLineEdit* nickname = LineOf(page, "nickname_edit");
  ASSERT_NE(nickname, nullptr);
  // The first literal is split because a hex escape takes in as many hex digits as follow, and the
  // letter e is one. The last text contains a four-byte UTF-8 sequence, which QString stores as
  // two units, so typing unit by unit is put to the test as well.
  for (const QString& text : {QString::fromUtf8("Ren\xC3\xA9" "e"),
                              QString::fromUtf8("\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x99"),
                              QString::fromUtf8("Party \xF0\x9F\x8E\x89")}) {
    // The field is emptied by hand, since Retype would type with keyClicks and TypeText is what is
    // being tested.
    QTest::keyClick(nickname, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(nickname, Qt::Key_Backspace);
    TypeText(nickname, text);
    EXPECT_EQ(nickname->text(), text) << text.toStdString();
  }
  // The last nickname is still in its field, so the join goes out with it.
  Retype(LineOf(page, "meeting_code_edit"), QStringLiteral("100100100"));
  auto* join = page->findChild<QAbstractButton*>("join_button");
  ASSERT_NE(join, nullptr);
  ASSERT_TRUE(join->isEnabled());
  QTest::mouseClick(join, Qt::LeftButton);
  EXPECT_TRUE(WaitForResult(0));
}

TEST(DemoRoadTest, TheRoadTypesANicknameWithoutKeysAndReachesTheMeeting) {
  if (!QFileInfo::exists(DefaultModulePath())) GTEST_SKIP() << "module not built";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string nickname = "Ren\xC3\xA9" "e \xE6\x9D\x8E \xF0\x9F\x8E\x89";
  QFile file(dir.filePath("scenario.json"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Holds what this road needs and no more: a signed-in user with the nickname, and one meeting
  // that names no password.
  file.write(R"({"user": {"nickname": ")" + QByteArray::fromStdString(nickname) +
             R"(", "app_uid": "u-1", "authenticated": true}, "meetings": [{"meeting_code": "100100100", "meeting_id": 1001}]})");
  // Closing flushes the buffered text; the host opens the file by its name in Start.
  file.close();
  HostOptions options;
  options.module_path = DefaultModulePath();
  options.scenario_path = file.fileName();
  HostApp app(options);
  ASSERT_TRUE(app.Start());
  DemoRoad::Target target;
  target.meeting_code = "100100100";
  target.nickname = nickname;
  // Empty means that the road is still under way, which a plain bool could not tell from a road
  // that ended in failure.
  std::optional<bool> reached;
  DemoRoad road(
      target, QString(),
      [&app](const std::string& uri) -> QWidget* {
        QWidget* window = app.FindWindow(uri);
        // The window is handed over once the meeting page is really on screen; until then the road
        // gets null.
        const bool open = window && window->objectName() == "host_page" && window->isVisible() &&
                          window->windowTitle().contains("inmeeting");
        return open ? window : nullptr;
      },
      [&reached](bool ok) { reached = ok; });
  road.Start();
  // 16 s in total, because this one wait spans the whole road and not a single step.
  ASSERT_TRUE(QTest::qWaitFor([&] { return reached.has_value(); }, 2 * kWaitMs));
  EXPECT_TRUE(*reached);
  // The road keeps a line for what it typed, so the nickname must appear there byte for byte.
  EXPECT_NE(std::find(road.lines().begin(), road.lines().end(), "typed nickname " + nickname),
            road.lines().end());
}

TEST(DemoRoadTest, TheDemoWalksTheRoadToTheMeetingWithScreenshots) {
  if (!QFileInfo::exists(DefaultModulePath())) GTEST_SKIP() << "module not built";
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  HostOptions options;
  options.module_path = DefaultModulePath();
  options.scenario_path = DefaultScenarioPath();
  options.demo = true;
  options.screenshot = out.path();
  testing_support::LogCapture log;
  int exit_code = -1;
  {
    // The inner scope destroys the host before the checks, while log lives on outside it and also
    // holds what was written during shutdown.
    HostApp app(options);
    ASSERT_TRUE(app.Start());
    // Ends a walk that hangs instead of hanging the tests; gone with the test, so it
    // cannot end a later test's event loop.
    QObject guard;
    QTimer::singleShot(60000, &guard, [] { QCoreApplication::exit(99); });
    exit_code = QApplication::exec();
  }
  EXPECT_EQ(exit_code, kExitOk);
  // Then the waiting room, up to the admission (or the exit code would say otherwise), the
  // join-mode page, the webinars (into the meeting after the warm-up, and home after the
  // countdown), the rejoin of an interrupted meeting, the select-account page and the web
  // activity card.
  for (const char* name : {"road-01-join.png", "road-02-password.png", "road-03-in_meeting.png",
                           "waiting-road-01-join.png", "waiting-road-02-in_meeting.png",
                           "mode-road-01-join.png", "mode-road-02-select_join_mode.png",
                           "mode-road-03-in_meeting.png",
                           "warmup-02-in_meeting.png", "warmup_dissolve-02-home.png",
                           "rejoin-01-disaster_recovery.png", "rejoin-02-in_meeting.png",
                           // While waiting: the promotion banner; then another identity,
                           // and the current account on the web activity card.
                           "waiting_room_promotion.png",
                           "select-account-01-select_join_account.png",
                           "web-activity-01-meeting_web_activity_card.png"}) {
    // EXPECT instead of ASSERT, so one run names every missing screenshot.
    EXPECT_TRUE(QFileInfo::exists(QDir(out.path()).filePath(name))) << name;
  }
  for (const auto& record : log.records()) {
    EXPECT_EQ(record.text.find(kSecret), std::string::npos) << record.text;
  }
}

}  // namespace
}  // namespace orvane_host
