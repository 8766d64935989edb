/*
 * Checks the theme colours and the helpers that bring style sheets to widgets. A token is looked
 * up as a colour, ResolveThemeTokens writes such colours into style sheet text, and SetupQss reads
 * a sheet from the Qt resources, resolves it and sets it on a widget. The last test runs that
 * whole path on a resource file it compiles itself. Widgets and screens need a running
 * QApplication.
 */
#include "widget_kit/qt_ui_util.h"
#include "widget_kit/theme.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "support/scripted_host.h"

namespace {

TEST(ThemeTest, TokensMapToTheirColours) {
  struct Case {
    const char* token;
    QColor expected;
  };
  // An unknown or empty token gives white, not an invalid colour.
  const Case cases[] = {
      {"ov_color_background_primary", QColor(0xFF, 0xFF, 0xFF)},
      {"ov_color_background_secondary", QColor(0xF5, 0xF6, 0xF7)},
      {"ov_color_text_primary", QColor(0x1F, 0x23, 0x29)},
      {"ov_color_text_secondary", QColor(0x64, 0x6A, 0x73)},
      {"ov_color_primary", QColor(0x2F, 0x6B, 0xFF)},
      {"ov_color_outline_secondary", QColor(0xDE, 0xE0, 0xE3)},
      {"ov_color_unknown", QColor(Qt::white)},
      {"", QColor(Qt::white)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ThemeColor(QString::fromLatin1(c.token)), c.expected) << c.token;
  }
}

TEST(ThemeTest, ResolveThemeTokensReplacesEveryToken) {
  struct Case {
    const char* qss;
    const char* expected;
  };
  // Colours are written as lower-case #rrggbb, so QColor(0x1F, 0x23, 0x29) becomes #1f2329. An
  // unknown word with the ov_color_ prefix is replaced too, by white.
  const Case cases[] = {
      {"QLabel { color: ov_color_text_primary; }", "QLabel { color: #1f2329; }"},
      {"a{color:ov_color_primary;border:1px solid ov_color_outline_secondary}",
       "a{color:#2f6bff;border:1px solid #dee0e3}"},
      {"b{background:ov_color_primary}c{color:ov_color_primary}",
       "b{background:#2f6bff}c{color:#2f6bff}"},
      {"color: ov_color_no_such_token", "color: #ffffff"},
      {"ov_color_text_secondary", "#646a73"},
      {"no tokens here", "no tokens here"},
      {"", ""},
      // Only whole words: a longer identifier that contains a token stays.
      {"my_ov_color_primary", "my_ov_color_primary"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResolveThemeTokens(QString::fromLatin1(c.qss)), QString::fromLatin1(c.expected))
        << c.qss;
  }
}

TEST(QtUiUtilTest, FitScreenRectIsTheAvailableScreenArea) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget widget;
  EXPECT_EQ(OVQtUiUtil::GetWidgetFitScreenRect(&widget), available);
  // Without a widget the primary screen is used.
  EXPECT_EQ(OVQtUiUtil::GetWidgetFitScreenRect(nullptr), available);
}

TEST(QtUiUtilTest, MissingResourcesAndSheetsAreLoggedAndSkipped) {
  testing_support::LogCapture log;
  OVQtUiUtil::LoadQtModuleResource("/nonexistent/widget_kit_test.rcc", "/wk_missing");
  EXPECT_TRUE(log.Contains(base::log::kLevelWarning, "/nonexistent/widget_kit_test.rcc"));

  QWidget widget;
  widget.setStyleSheet(QStringLiteral("QWidget { color: red; }"));
  // Here false means replace. The red sheet must survive, which shows that an unreadable file is
  // not taken for an empty sheet.
  OVQtUiUtil::SetupQss(&widget, QStringLiteral(":/wk_missing/none.qss"), false);
  EXPECT_EQ(widget.styleSheet(), QStringLiteral("QWidget { color: red; }"));
  EXPECT_TRUE(log.Contains(base::log::kLevelWarning, ":/wk_missing/none.qss"));
}

// A real .rcc, made with Qt's resource compiler, carries a style sheet with tokens.
TEST(QtUiUtilTest, ResourceStyleSheetIsLoadedResolvedAndApplied) {
  const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc";
  if (!QFile::exists(rcc)) GTEST_SKIP() << "no rcc at " << rcc.toStdString();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    // Both files are closed and flushed when this block ends. That has to happen before rcc, a
    // separate process, reads them.
    QFile qss(dir.filePath("page.qss"));
    ASSERT_TRUE(qss.open(QIODevice::WriteOnly));
    qss.write("QLabel { color: ov_color_text_primary; background: ov_color_background_secondary; }");
    QFile qrc(dir.filePath("page.qrc"));
    ASSERT_TRUE(qrc.open(QIODevice::WriteOnly));
    qrc.write("<RCC><qresource prefix=\"/\"><file>page.qss</file></qresource></RCC>");
  }
  const QString rcc_file = dir.filePath("page.rcc");
  QProcess process;
  // page.qrc is passed as a relative name, so rcc has to run in the temporary directory.
  process.setWorkingDirectory(dir.path());
  process.start(rcc, {"-binary", "page.qrc", "-o", rcc_file});
  ASSERT_TRUE(process.waitForFinished(60000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

  OVQtUiUtil::LoadQtModuleResource(rcc_file.toStdString(), "/wk_test");
  // The second argument of LoadQtModuleResource is the root under which the file's own prefix "/"
  // is mounted, hence :/wk_test/page.qss.
  ASSERT_TRUE(QFile::exists(":/wk_test/page.qss"));

  const QString resolved =
      QStringLiteral("QLabel { color: #1f2329; background: #f5f6f7; }");
  struct Case {
    bool append;
    QString expected;
  };
  // Replacing drops the margin rule. Appending keeps it and puts one line break before the new
  // text.
  const Case cases[] = {
      {false, resolved},
      {true, QStringLiteral("QWidget { margin: 1px; }\n") + resolved},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.append);
    QWidget widget;
    widget.setStyleSheet(QStringLiteral("QWidget { margin: 1px; }"));
    OVQtUiUtil::SetupQss(&widget, QStringLiteral(":/wk_test/page.qss"), c.append);
    EXPECT_EQ(widget.styleSheet(), c.expected);
  }
  // Appending to a widget without a sheet adds no leading blank line.
  QWidget plain;
  OVQtUiUtil::SetupQss(&plain, QStringLiteral(":/wk_test/page.qss"), true);
  EXPECT_EQ(plain.styleSheet(), resolved);

  // File and root must match the registration. This runs while the temporary directory still
  // exists, since its destructor deletes the .rcc file.
  EXPECT_TRUE(QResource::unregisterResource(rcc_file, "/wk_test"));
}

}  // namespace
