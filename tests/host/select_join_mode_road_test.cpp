/*
 * Walks the join page with real key and mouse events to see when a page asking how to join
 * appears, and what the host is then told. The fixture writes a scenario to a temporary file,
 * starts the host on it and records join results; its helpers fill in the form, answer the
 * password dialog and click a card. Outcomes are read from the scripted models' recorded calls,
 * the captured analytics and the visible windows. Table tests restart the host for each case, so
 * state kept by the fixture has to be reset between cases.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/module/app_model_ids.h"
#include "framework/module/host_model.h"
#include "framework/module/host_models/meeting_session_model.h"
#include "framework/module/host_models/pre_meeting_model.h"
#include "framework/module/module_service.h"
#include "host/demo_walk.h"
#include "host/host_app.h"
#include "support/scripted_host.h"

namespace orvane_host {
namespace {

namespace fm = framework::module;
using base::variant::Variant;

constexpr int kWaitMs = 8000;
constexpr const char kExposure[] = "e#multiclient_join_choose_page#all#exposure";

// Meetings whose account is, or is not, in them on another device.
constexpr const char kScenario[] = R"({
  "user": {"nickname": "Road Tester", "app_uid": "u-1", "authenticated": true},
  "meetings": [
    {"meeting_code": "810810810", "meeting_id": 8101, "kind": "plain",
     "multi_join_info": {"support_multi_join": true, "joined_instances": 1,
                         "enable_select_multi": true}},
    {"meeting_code": "820820820", "meeting_id": 8202, "kind": "plain",
     "multi_join_info": {"support_multi_join": true, "joined_instances": 0}},
    {"meeting_code": "830830830", "meeting_id": 8303, "kind": "plain",
     "multi_join_info": {"support_multi_join": false, "joined_instances": 2}},
    {"meeting_code": "840840840", "meeting_id": 8404, "kind": "password", "password": "2468",
     "multi_join_info": {"support_multi_join": true, "joined_instances": 1,
                         "enable_select_multi": true}},
    {"meeting_code": "850850850", "meeting_id": 8505, "kind": "plain",
     "multi_join_info": {"support_multi_join": true, "joined_instances": 1,
                         "enable_select_multi": false,
                         "disable_reason": "Your other device is presenting."}}
  ]
})";

// The object name may belong to the line edit itself or to a widget wrapping one, so both are
// tried. Null means the window, the field or the inner edit was not found.
QLineEdit* LineOf(QWidget* window, const char* name) {
  QWidget* field = window ? window->findChild<QWidget*>(name) : nullptr;
  if (!field) return nullptr;
  if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit;
  return field->findChild<QLineEdit*>();
}

// Replaces the text through key events, as typing would. A failed ASSERT returns from this helper
// only; the caller carries on.
void Retype(QLineEdit* edit, const QString& text) {
  ASSERT_NE(edit, nullptr);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

// The sample host with the module and the join page, on the scenario above.
class SelectJoinModeRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QFileInfo::exists(DefaultModulePath())) GTEST_SKIP() << "module not built";
    ASSERT_TRUE(dir_.isValid());
    QFile file(dir_.filePath("scenario.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kScenario);
    // Closing flushes the text to disk before the host opens the file by name.
    file.close();
    HostOptions options;
    options.module_path = DefaultModulePath();
    options.scenario_path = file.fileName();
    options.open_uri = DemoRoad::kJoinUri;
    app_ = std::make_unique<HostApp>(options);
    ASSERT_TRUE(app_->Start());
    auto session = fm::GetAppModuleModel(fm::meeting_session::kModelId);
    ASSERT_NE(session, nullptr);
    session->Subscribe(fm::meeting_session::Event::kJoinMeetingComplete, this,
                       [this](Variant* payload) {
                         // A null payload or an absent result is stored as -1, so it cannot be
                         // mistaken for a code such as 13402.
                         join_results_.push_back(payload ? payload->GetInt32("result", -1) : -1);
                       });
  }
  void TearDown() override {
    // The callback captures this fixture, so it is removed while the model can still be reached.
    // The model may be null here, for instance when setup was skipped before a host was started.
    if (auto session = fm::GetAppModuleModel(fm::meeting_session::kModelId)) {
      session->Unsubscribe(this);
    }
    app_.reset();
    // Needed because table tests call TearDown and SetUp on the same object; results of one case
    // would otherwise be seen by the next.
    join_results_.clear();
  }
  // Looks only at the newest result. If that one already matches, it returns at once, without
  // waiting for another.
  bool WaitForResult(int32_t result) {
    return QTest::qWaitFor(
        [&] { return !join_results_.empty() && join_results_.back() == result; }, kWaitMs);
  }

  // Gives null when the model is absent or is not a scripted one. The pointer owns nothing, so use
  // it only while the host is running.
  fm::HostModelScript* Script(int32_t model_id) {
    return dynamic_cast<fm::HostModelScript*>(fm::GetAppModuleModel(model_id).get());
  }
  // Copies the inputs of the join calls recorded so far, in call order. The list is empty before
  // the first call, so wait with WaitForJoins before indexing it.
  std::vector<Variant> Joins() {
    std::vector<Variant> inputs;
    if (auto* session = Script(fm::meeting_session::kModelId)) {
      for (const auto& call : session->CallsOf(fm::meeting_session::Cmd::kJoinMeeting)) {
        inputs.push_back(call.input);
      }
    }
    return inputs;
  }

  // The wait's own result is dropped because the window variable carries it: null after a timeout,
  // otherwise the window found by the last poll.
  QWidget* WaitForWindowWith(const char* child) {
    QWidget* window = nullptr;
    (void)QTest::qWaitFor(
        [&] { return (window = FindWindowWithChild(QString::fromLatin1(child))) != nullptr; },
        kWaitMs);
    return window;
  }
  void TypeAndJoin(const std::string& code) {
    QWidget* page = WaitForWindowWith("join_button");
    ASSERT_NE(page, nullptr);
    Retype(LineOf(page, "meeting_code_edit"), QString::fromStdString(code));
    Retype(LineOf(page, "nickname_edit"), QStringLiteral("Road Tester"));
    auto* join = page->findChild<QAbstractButton*>("join_button");
    ASSERT_TRUE(join && join->isEnabled());
    QTest::mouseClick(join, Qt::LeftButton);
  }
  void AnswerPassword(const char* password) {
    QWidget* dialog = WaitForWindowWith("password_edit");
    ASSERT_NE(dialog, nullptr);
    Retype(LineOf(dialog, "password_edit"), QString::fromLatin1(password));
    auto* confirm = dialog->findChild<QAbstractButton*>("confirm_button");
    ASSERT_NE(confirm, nullptr);
    // The confirm button may become enabled a little after the typing, and a click on a disabled
    // button would do nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirm->isEnabled(); }, kWaitMs));
    QTest::mouseClick(confirm, Qt::LeftButton);
  }
  // Looks once, without waiting, which suits checks that the page is absent; WaitForModePage polls
  // until it appears.
  QWidget* ModePage() { return FindWindowWithChild("multiple_device_joining_center_title"); }
  QWidget* WaitForModePage() { return WaitForWindowWith("multiple_device_joining_center_title"); }
  // Clicks card |index| on its description, as a user would.
  void ClickCard(QWidget* page, int index) {
    // Both cards share one object name, so the index is their order among the page's children.
    const auto cards = page->findChildren<QWidget*>("multiple_device_join");
    ASSERT_EQ(cards.size(), 2);
    auto* desc = cards.at(index)->findChild<QLabel*>("middleWidgetBottomLabel");
    ASSERT_NE(desc, nullptr);
    // Four pixels from the left edge at half height keeps the click near the start of the text; a
    // label 20 pixels high is hit at (4, 10).
    QTest::mouseClick(desc, Qt::LeftButton, {}, QPoint(4, desc->height() / 2));
  }
  bool WaitForJoins(size_t count) {
    return QTest::qWaitFor([&] { return Joins().size() >= count; }, kWaitMs);
  }
  // A missing window, a hidden one or one whose object name is not host_page counts as not open.
  bool InMeetingPageOpen() {
    QWidget* window = app_->FindWindow(DemoRoad::kInMeetingUri);
    return window && window->objectName() == "host_page" && window->isVisible();
  }

  QTemporaryDir dir_;
  testing_support::AnalyticsCapture analytics_;
  std::unique_ptr<HostApp> app_;
  std::vector<int32_t> join_results_;
};

struct NeedCase {
  const char* code;
  bool page;
};

TEST_F(SelectJoinModeRoadTest, ThePageOpensOnlyForAnAccountInTheMeetingElsewhere) {
  const NeedCase cases[] = {
      {"810810810", true},   // supported, one other instance
      {"820820820", false},  // supported, no other instance
      {"830830830", false},  // other instances, not supported
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // The framework has already run SetUp once, so that host is taken down first and each case
    // starts with a fresh join page.
    TearDown();
    SetUp();
    // The capture outlives the restart. Without this, the exposure counted for 810810810 would
    // still be there when 820820820 expects none.
    analytics_.Clear();
    TypeAndJoin(c.code);
    if (c.page) {
      ASSERT_NE(WaitForModePage(), nullptr);
      // Nothing is joined before the user has chosen.
      QTest::qWait(100);
      EXPECT_TRUE(Joins().empty());
      EXPECT_EQ(analytics_.Count(kExposure), 1u);
    } else {
      // Waiting for the join first gives the absence checks meaning: the host has been called, so
      // the point at which the user would be asked has passed.
      ASSERT_TRUE(WaitForJoins(1));
      // With no choice made, the key must be left out altogether, not sent with a default.
      EXPECT_FALSE(Joins()[0].HasKey("join_meeting_type"));
      EXPECT_EQ(ModePage(), nullptr);
      EXPECT_EQ(analytics_.Count(kExposure), 0u);
      EXPECT_TRUE(QTest::qWaitFor([&] { return InMeetingPageOpen(); }, kWaitMs));
    }
  }
}

struct ChoiceCase {
  const char* name;
  const char* code;
  int card;
  std::optional<int32_t> join_meeting_type;  // none: the click is refused
};

TEST_F(SelectJoinModeRoadTest, EachChoiceReachesTheHostsJoinWithItsType) {
  // The type is not the card index: card 0 sends 2 and card 1 sends 1. In 850850850
  // enable_select_multi is false, which refuses card 0 but leaves card 1 working.
  const ChoiceCase cases[] = {
      {"Beside", "810810810", 0, 2},
      {"Move", "810810810", 1, 1},
      {"BesideDisabled", "850850850", 0, std::nullopt},
      {"MoveBesideADisabledOne", "850850850", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    TypeAndJoin(c.code);
    QWidget* page = WaitForModePage();
    ASSERT_NE(page, nullptr);
    ClickCard(page, c.card);
    if (!c.join_meeting_type) {
      // That nothing happens cannot be polled for, so a fixed pause gives a wrong join time to
      // show up. Comparing pointers then proves the same page is still open.
      QTest::qWait(200);
      EXPECT_EQ(ModePage(), page);
      EXPECT_TRUE(Joins().empty());
      continue;
    }
    ASSERT_TRUE(WaitForJoins(1));
    EXPECT_EQ(Joins()[0].GetInt32("join_meeting_type"), *c.join_meeting_type);
    EXPECT_TRUE(QTest::qWaitFor([&] { return InMeetingPageOpen(); }, kWaitMs));
    EXPECT_EQ(ModePage(), nullptr);
  }
}

TEST_F(SelectJoinModeRoadTest, CancellingTheChoiceReturnsTheJoinPageToIdle) {
  TypeAndJoin("810810810");
  QWidget* page = WaitForModePage();
  ASSERT_NE(page, nullptr);
  auto* cancel = page->findChild<QAbstractButton*>("leave_button");
  ASSERT_NE(cancel, nullptr);
  QTest::mouseClick(cancel, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ModePage() == nullptr; }, kWaitMs));
  QWidget* join_page = WaitForWindowWith("join_button");
  ASSERT_NE(join_page, nullptr);
  auto* join = join_page->findChild<QAbstractButton*>("join_button");
  // State 6: the join page is idle again, ready for another try.
  EXPECT_TRUE(QTest::qWaitFor([&] { return join->isEnabled(); }, kWaitMs));
  // Cancelling must not reach the host as a join, while the pre-meeting model must be told exactly
  // once that the page was left.
  EXPECT_TRUE(Joins().empty());
  auto* pre_meeting = Script(fm::pre_meeting::kModelId);
  ASSERT_NE(pre_meeting, nullptr);
  EXPECT_EQ(pre_meeting->CallCount(fm::pre_meeting::Cmd::kPreMeetingPageLeft), 1u);

  // Asked again (past the join action's repeat threshold), the page opens again.
  QTest::qWait(350);
  // Clicks without retyping, so the join page must have kept the code and nickname through the
  // cancelled attempt.
  QTest::mouseClick(join, Qt::LeftButton);
  EXPECT_NE(WaitForModePage(), nullptr);
}

TEST_F(SelectJoinModeRoadTest, AfterAChoiceARetryOfTheSameJoinDoesNotAskAgain) {
  // This meeting's password is 2468, and it is asked for before the choice. The first answer,
  // 1357, is therefore wrong, yet the page still opens and the host first sees the attempt once a
  // card is clicked.
  TypeAndJoin("840840840");
  AnswerPassword("1357");
  QWidget* page = WaitForModePage();
  ASSERT_NE(page, nullptr);
  ClickCard(page, 1);
  ASSERT_TRUE(WaitForJoins(1));
  EXPECT_EQ(Joins()[0].GetInt32("join_meeting_type"), 1);

  // A wrong password keeps the choice: the second try goes straight to the host.
  ASSERT_TRUE(WaitForResult(13402));
  AnswerPassword("2468");
  // Recorded calls add up: entry 0 is the refused try and entry 1 the retry, which must carry type
  // 1 without another click on a card.
  ASSERT_TRUE(WaitForJoins(2));
  EXPECT_EQ(Joins()[1].GetInt32("join_meeting_type"), 1);
  // Still one exposure after two joins, which shows that the page was not opened again for the
  // retry.
  EXPECT_EQ(analytics_.Count(kExposure), 1u);
  EXPECT_TRUE(QTest::qWaitFor([&] { return InMeetingPageOpen(); }, kWaitMs));
}

}  // namespace
}  // namespace orvane_host
