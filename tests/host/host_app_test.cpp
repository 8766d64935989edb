#include "host/host_app.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace orvane_host {
namespace {

std::optional<HostOptions> Parse(QStringList arguments, QString* error = nullptr) {
  arguments.prepend("orvane_host");
  return ParseHostOptions(arguments, error);
}

TEST(HostOptionsTest, DefaultsFindTheModuleAndScenario) {
  auto options = Parse({});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->module_path, DefaultModulePath());
  EXPECT_TRUE(options->module_path.endsWith("/lib/libjoin_meeting.so"))
      << qPrintable(options->module_path);
  EXPECT_EQ(options->scenario_path, DefaultScenarioPath());
  EXPECT_TRUE(options->open_uri.isEmpty());
  EXPECT_TRUE(options->params.IsNull());
  EXPECT_LT(options->quit_after_ms, 0);
  EXPECT_FALSE(options->demo);
}

TEST(HostOptionsTest, ReadsEveryOption) {
  auto options = Parse({"--module", "/m.so", "--scenario", "/s.json", "--open",
                        "orvane://page/inmeeting", "--params", R"({"meeting_id": 7})",
                        "--screenshot", "/tmp/x.png", "--quit-after", "250", "--demo"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->module_path, "/m.so");
  EXPECT_EQ(options->scenario_path, "/s.json");
  EXPECT_EQ(options->open_uri, "orvane://page/inmeeting");
  EXPECT_EQ(options->params.GetInt64("meeting_id"), 7);
  EXPECT_EQ(options->screenshot, "/tmp/x.png");
  EXPECT_EQ(options->quit_after_ms, 250);
  EXPECT_TRUE(options->demo);
}

TEST(HostOptionsTest, RejectsMalformedCommandLines) {
  const QStringList cases[] = {
      {"--params", "[1, 2]"},
      {"--params", "{"},
      {"--quit-after", "soon"},
      {"--quit-after", "-5"},
      {"--no-such-option"},
      {"stray"},
      {"--open"},
      {"--open="},
  };
  for (const QStringList& arguments : cases) {
    QString error;
    EXPECT_FALSE(Parse(arguments, &error)) << qPrintable(arguments.join(' '));
    EXPECT_FALSE(error.isEmpty()) << qPrintable(arguments.join(' '));
  }
}

// Mend: a --module path that is not the module is refused at once, before anything starts.
TEST(HostAppTest, AModulePathThatIsNotTheModuleIsRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString empty = dir.filePath("empty.so");
  QFile file(empty);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString other = QFileInfo(DefaultModulePath()).dir().filePath("liborvane_base.so");
  for (const QString& path : {dir.filePath("missing.so"), empty, dir.path(), other}) {
    SCOPED_TRACE(path.toStdString());
    HostOptions options;
    options.module_path = path;
    options.scenario_path = DefaultScenarioPath();
    HostApp app(options);
    EXPECT_FALSE(app.Start());
    EXPECT_EQ(app.exit_code(), kExitUsage);
  }
}

}  // namespace
}  // namespace orvane_host
