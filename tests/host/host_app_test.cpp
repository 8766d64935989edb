/*
 * Checks how the host reads its command line and how it refuses bad input. The option tests call
 * the parser directly, the HostApp tests start the host inside this process, and the last test
 * runs the built program to see its exit code and error output. The refusal tests also check that
 * nothing was started: no model, no presenter, no module activation in the output.
 */
#include "host/host_app.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/presenter.h"

namespace orvane_host {
namespace {

namespace fm = framework::module;

std::optional<HostOptions> Parse(QStringList arguments, QString* error = nullptr) {
  // The parser takes the full argument list, in which the first item is the program's name.
  // Without this the first option of a test would be taken for that name.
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
  // A negative time stands for no limit given. That is why a "-5" from the user must be rejected:
  // it would look the same as leaving the option out.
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
  // The JSON text has already been parsed into a Variant, so the field can be read with its
  // integer type.
  EXPECT_EQ(options->params.GetInt64("meeting_id"), 7);
  EXPECT_EQ(options->screenshot, "/tmp/x.png");
  EXPECT_EQ(options->quit_after_ms, 250);
  EXPECT_TRUE(options->demo);
}

TEST(HostOptionsTest, RejectsMalformedCommandLines) {
  // "[1, 2]" is valid JSON but not an object, and "{" is not valid JSON. The last two give --open
  // no value and an empty one; both count as errors and not as a missing option.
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
    // A refusal has to come with a reason, so the message is checked as well as the result.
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
  // Opening for writing and closing at once leaves a file of zero bytes, which exists but cannot
  // be loaded as a library.
  file.close();
  // A library from the module's own directory, so that a real library which is not the module is
  // tried as well.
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

// The return type has to be void because ASSERT_TRUE leaves the function with a plain return. It
// ends only this helper, not the calling test. The file is flushed and closed when QFile goes out
// of scope, so it is complete for the reader.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Mend: a scenario with a wrong field was read with defaults (a join result of 2^40
// joined); the host now refuses it before anything starts.
TEST(HostAppTest, ABadScenarioIsRefusedBeforeAnythingStarts) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString bad = dir.filePath("bad.json");
  // The low 32 bits of 2^40 are all zero, so narrowing this value to 32 bits would turn it into 0.
  // The range has to be checked before any such conversion.
  WriteFile(bad, R"({"meetings": [{"meeting_code": "1", "join_result": 1099511627776}]})");
  // The second path is the directory itself, which exists but cannot be read as a scenario.
  for (const QString& path : {bad, dir.path()}) {
    SCOPED_TRACE(path.toStdString());
    HostOptions options;
    options.module_path = DefaultModulePath();
    options.scenario_path = path;
    HostApp app(options);
    EXPECT_FALSE(app.Start());
    EXPECT_EQ(app.exit_code(), kExitUsage);
    // Both lookups are global, so a null result shows that the refused host left nothing
    // registered.
    EXPECT_EQ(fm::GetAppModuleModel(fm::kMeetingSessionModelId), nullptr);
    EXPECT_EQ(framework::GetPresenter(), nullptr);
  }
}

struct HostRun {
  // Stays at -1 when the program did not end by itself, so such a run cannot be mistaken for one
  // with the expected exit code.
  int exit_code = -1;
  QString err;
};

// Runs the built host the way a user would, for at most ten seconds.
HostRun RunHost(const QStringList& arguments) {
  QProcess host;
  host.setProgram(QCoreApplication::applicationDirPath() + "/orvane_host");
  host.setArguments(arguments);
  auto environment = QProcessEnvironment::systemEnvironment();
  // Lets the program run without a display.
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  host.setProcessEnvironment(environment);
  host.start();
  HostRun run;
  // Also false when the program could not be started. After a kill the second wait collects the
  // process, and the result keeps -1 and an empty error text.
  if (!host.waitForFinished(10000)) {
    host.kill();
    host.waitForFinished();
    return run;
  }
  // After a crash exitCode() has no useful meaning, so the crash is reported as -1.
  run.exit_code = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
  run.err = QString::fromUtf8(host.readAllStandardError());
  return run;
}

// Mends: what the host echoes of a bad argument or file has its control characters
// escaped; a directory given as the scenario is said to be one.
TEST(HostProcessTest, RefusesBadInputWithAMessageAndANonZeroExit) {
  const QString program = QCoreApplication::applicationDirPath() + "/orvane_host";
  if (!QFileInfo::exists(program) || !QFileInfo::exists(DefaultModulePath())) {
    GTEST_SKIP() << "host not built";
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString bad = dir.filePath("bad.json");
  // The meeting id is a string of digits here, not a number. The expected message names the field
  // by its path and quotes the value as written.
  WriteFile(bad, R"({"meetings": [{"meeting_code": "1", "meeting_id": "1001"}]})");
  struct Case {
    QStringList arguments;
    QString message;
  };
  // Expected messages hold escapes as visible text: the single byte 0x1b comes out as the four
  // characters \x1b, the bell as \x07 and a tab as \t. Raw, these bytes could clear or retitle the
  // terminal that shows the message.
  const Case cases[] = {
      {{"--scenario", bad},
       "orvane_host: bad scenario: " + bad +
           R"(: meetings[0].meeting_id: expected an integer in 1..2^63-1, got "1001")"},
      {{"--scenario", dir.path()},
       "orvane_host: bad scenario: " + dir.path() + " is a directory, not a scenario file"},
      {{"--scenario", dir.filePath("no\x1b[2Jsuch.json")},
       "orvane_host: bad scenario: cannot read " + dir.path() + "/no\\x1b[2Jsuch.json"},
      {{"stray\x1b]0;title\a"}, "orvane_host: unexpected argument: stray\\x1b]0;title\\x07"},
      {{"--op\ten"}, "orvane_host: Unknown option 'op\\ten'."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // If bad input were accepted, the host would end itself after 5 seconds, inside RunHost's
    // limit of ten, and its error output would still be there for the failure message.
    const HostRun run = RunHost(c.arguments + QStringList{"--quit-after", "5000"});
    EXPECT_EQ(run.exit_code, kExitUsage);
    // The message, and nothing started before it (no module activated).
    EXPECT_TRUE(run.err.startsWith(c.message + "\n")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("module: activating")) << run.err.toStdString();
  }
}

}  // namespace
}  // namespace orvane_host
