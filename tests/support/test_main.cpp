/*
 * Sets up the Qt environment and a single application object, then runs the GoogleTest cases.
 */
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // Widgets render the same on every machine: offscreen, one font, a private runtime dir.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // A value already in the environment wins; both variables must be set before QApplication is
  // constructed, which reads the platform name.
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    QString runtime_dir = QDir::tempPath() + "/orvane-test-runtime";
    QDir().mkpath(runtime_dir);
    QFile::setPermissions(runtime_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("XDG_RUNTIME_DIR", runtime_dir.toLocal8Bit().constData(), 1);
  }
  QApplication app(argc, argv);
  QFont font("DejaVu Sans");
  // Pixels, unlike points, do not vary with screen DPI.
  font.setPixelSize(13);
  QApplication::setFont(font);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
