/*
 * Drives the sample host through a rename as a user would: opens the page, picks an earlier name
 * from the popup list, presses OK, then checks the user model, the page and the log. The fixture
 * starts a new host for the test and drops it afterwards. Steps that depend on a window appearing
 * or closing poll with the event loop running, up to kWaitMs.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "host/demo_walk.h"
#include "host/host_app.h"
#include "support/scripted_host.h"

namespace orvane_host {
namespace {

namespace fm = framework::module;
using base::variant::Variant;

constexpr int kWaitMs = 8000;
constexpr char kChangeNicknameUri[] = "orvane://page/user_change_nickname";

// The sample host with the module and the change-nickname page opened as --open would.
class ChangeNicknameEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so the body may rely on a started
    // host.
    if (!QFileInfo::exists(DefaultModulePath())) GTEST_SKIP() << "module not built";
    HostOptions options;
    options.module_path = DefaultModulePath();
    options.scenario_path = DefaultScenarioPath();
    options.open_uri = kChangeNicknameUri;
    app_ = std::make_unique<HostApp>(options);
    ASSERT_TRUE(app_->Start());
  }
  void TearDown() override { app_.reset(); }

  QWidget* Page() {
    QWidget* page = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return (page = FindWindowWithChild(QStringLiteral("input_edit_"))) != nullptr; },
        kWaitMs));
    return page;
  }
  // Asks the model and not the page, so the check covers what was stored and not just what is
  // displayed.
  std::string Nickname() {
    Variant info;
    fm::GetAppModuleModel(fm::user::kModelId)->SyncCall(fm::user::Cmd::kQuerySelfUserInfo, nullptr,
                                                         &info);
    return info.GetString("nickname");
  }

  // Declared before app_, so it exists before the host starts and is destroyed after it.
  testing_support::LogCapture log_;
  std::unique_ptr<HostApp> app_;
};

TEST_F(ChangeNicknameEndToEndTest, AnEarlierNameIsPickedAndTheRenameReachesTheUserModel) {
  // The page may be deleted once the rename is done. QPointer then turns null, which makes the
  // closing check at the end valid in either case.
  QPointer<QWidget> page = Page();
  ASSERT_NE(page, nullptr);
  auto* arrow = page->findChild<QAbstractButton*>("arrow_down_button");
  ASSERT_NE(arrow, nullptr);
  ASSERT_TRUE(arrow->isVisible());
  QTest::mouseClick(arrow, Qt::LeftButton);

  QListWidget* list = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    QWidget* popup = FindWindowWithChild(QStringLiteral("username_history_list"));
    list = popup ? popup->findChild<QListWidget*>("username_history_list") : nullptr;
    // Finding the list is not enough: the row's position is read next, so the popup has to be on
    // screen first.
    return list && popup->isVisible();
  }, kWaitMs));
  ASSERT_EQ(list->count(), 4);
  // Row 1 is the second of the four names. visualItemRect works in viewport coordinates, so the
  // click goes to the viewport and not the list, while the cursor needs the same point in global
  // coordinates.
  const QRect row = list->visualItemRect(list->item(1));
  QCursor::setPos(list->viewport()->mapToGlobal(row.center()));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());

  auto* line = page->findChild<QLineEdit*>("line_edit");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), QStringLiteral("Alex Morgan (Design)"));
  QAbstractButton* ok = nullptr;
  // The button is found by its visible text, so this step depends on the English label.
  for (auto* button : page->findChildren<QAbstractButton*>()) {
    if (button->text() == QStringLiteral("OK")) ok = button;
  }
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);

  // Read without waiting, so the rename has to reach the model before the click returns. Only the
  // closing of the page is given time.
  EXPECT_EQ(Nickname(), "Alex Morgan (Design)");
  EXPECT_TRUE(QTest::qWaitFor([&] { return page.isNull() || !page->isVisible(); }, kWaitMs));
  // The log shows the rename, never the name itself.
  EXPECT_TRUE(log_.Contains("renamed to "));
  for (const auto& record : log_.records()) {
    EXPECT_EQ(record.text.find("Alex Morgan (Design)"), std::string::npos) << record.text;
  }
}

}  // namespace
}  // namespace orvane_host
