#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

#include "host/host_app.h"

namespace orvane_host {
namespace {

// A nickname that the page tour's own log lines carry ("demo step 1: orvane://page/
// premeeting/join"): the demo sees it in the clear, prints the line and fails.
TEST(DemoSecretsTest, ANicknameInALogLineFailsTheDemo) {
  if (!QFileInfo::exists(DefaultModulePath())) GTEST_SKIP() << "module not built";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath("scenario.json"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"user": {"nickname": "premeeting/join"}})");
  file.close();
  HostOptions options;
  options.module_path = DefaultModulePath();
  options.scenario_path = file.fileName();
  options.demo = true;
  testing::internal::CaptureStderr();
  int exit_code = -1;
  {
    HostApp app(options);
    ASSERT_TRUE(app.Start());
    // Ends a walk that hangs; gone with the test, so it cannot end a later test's loop.
    QObject guard;
    QTimer::singleShot(30000, &guard, [] { QCoreApplication::exit(99); });
    exit_code = QApplication::exec();
  }
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(exit_code, kExitSecretLeaked);
  EXPECT_NE(printed.find("secrets: leaked nickname in log line demo_walk.cpp"), std::string::npos)
      << printed;
  EXPECT_NE(printed.find("demo step 1: orvane://page/premeeting/join"), std::string::npos);
}

}  // namespace
}  // namespace orvane_host
