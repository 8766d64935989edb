/*
 * Creates and destroys the process's QApplication through one shared pointer, whose null state
 * means that none is running. The environment is set before construction, because Qt picks its
 * platform plugin in the constructor.
 */
#include "qt_once.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>

#include <cstdlib>

namespace orvane_fuzz {

namespace {
QApplication* g_app = nullptr;
}  // namespace

void StartQtOnce() {
  if (g_app) return;
  g_app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
      QString runtime_dir = QDir::tempPath() + "/orvane-fuzz-runtime";
      QDir().mkpath(runtime_dir);
      QFile::setPermissions(runtime_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      setenv("XDG_RUNTIME_DIR", runtime_dir.toLocal8Bit().constData(), 1);
    }
    // QApplication keeps references to argc and argv, so both must outlive this lambda.
    static int argc = 1;
    static char name[] = "orvane_fuzz";
    static char* argv[] = {name, nullptr};
    auto* created = new QApplication(argc, argv);  // the fuzzer keeps it until exit
    QFont font("DejaVu Sans");
    // A size in pixels keeps text metrics independent of the screen's DPI.
    font.setPixelSize(13);
    QApplication::setFont(font);
    return created;
  }();
}

void StopQt() {
  delete g_app;
  g_app = nullptr;
}

}  // namespace orvane_fuzz
