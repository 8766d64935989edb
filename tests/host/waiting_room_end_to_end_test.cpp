#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include "host/host_app.h"
#include "widget_kit/popup_menu_button.h"
#include "support/scripted_host.h"

namespace orvane_host {
namespace {

// The meeting window of the scenario's waiting-room meeting: the module's window fills its
// contribution point, the chat bullet shows, the audio menu opens, and the admission takes
// the window away.
TEST(WaitingRoomEndToEndTest, TheMeetingWindowCarriesTheWaitingRoomUntilTheAdmission) {
  if (!QFileInfo::exists(DefaultModulePath())) GTEST_SKIP() << "module not built";
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  HostOptions options;
  options.module_path = DefaultModulePath();
  // The default scenario with the new audio button, whose drop-down opens the audio menu.
  QFile file(DefaultScenarioPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QJsonObject scenario = QJsonDocument::fromJson(file.readAll()).object();
  QJsonObject switches = scenario["switches"].toObject();
  switches["inmeeting/waiting_room_audio_btn_new_ui_switch"] = true;
  scenario["switches"] = switches;
  QFile copy(QDir(out.path()).filePath("scenario.json"));
  ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
  copy.write(QJsonDocument(scenario).toJson());
  copy.close();
  options.scenario_path = copy.fileName();
  options.open_uri = "orvane://page/inmeeting";
  options.params = base::variant::Variant{{"meeting_code", "400400400"}};
  options.screenshot = QDir(out.path()).filePath("waiting_room.png");
  options.quit_after_ms = 5500;
  testing_support::LogCapture log;
  bool window_shown = false;
  bool bullet_shown = false;
  bool gone_after_admission = false;
  bool menu_opened = false;
  int exit_code = -1;
  {
    HostApp app(options);
    ASSERT_TRUE(app.Start());
    // The timers end with the test: none may fire into a later test's event loop.
    QObject guard;
    QTimer::singleShot(2500, &guard, [&] {
      QWidget* meeting = app.FindWindow("orvane://page/inmeeting");
      QWidget* frame = meeting ? meeting->findChild<QWidget*>("WaittingRoomWnd") : nullptr;
      window_shown = frame && frame->isVisible();
      QWidget* bullet = frame ? frame->findChild<QWidget*>("WaitingRoomChatBulletWidget") : nullptr;
      bullet_shown = bullet && bullet->isVisible();
      // The audio drop-down opens its menu when clicked.
      auto* arrow = frame ? frame->findChild<PopupMenuButton*>() : nullptr;
      if (arrow && arrow->isVisible()) {
        arrow->click();
        menu_opened = arrow->IsMenuVisible();
        arrow->GetMenuController()->menu()->close();
      }
    });
    QTimer::singleShot(5000, &guard, [&] {
      QWidget* meeting = app.FindWindow("orvane://page/inmeeting");
      gone_after_admission = !meeting || !meeting->findChild<QWidget*>("WaittingRoomWnd");
    });
    QTimer::singleShot(30000, &guard, [] { QCoreApplication::exit(99); });
    exit_code = QApplication::exec();
  }
  EXPECT_EQ(exit_code, kExitOk);
  EXPECT_TRUE(window_shown);
  EXPECT_TRUE(bullet_shown);
  EXPECT_TRUE(menu_opened);
  EXPECT_TRUE(gone_after_admission);
  EXPECT_TRUE(QFileInfo::exists(QDir(out.path()).filePath("waiting_room.png")));
}

}  // namespace
}  // namespace orvane_host
