#include "qt_once.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>

#include <cstdlib>

namespace orvane_fuzz {

void StartQtOnce() {
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
      QString runtime_dir = QDir::tempPath() + "/orvane-fuzz-runtime";
      QDir().mkpath(runtime_dir);
      QFile::setPermissions(runtime_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      setenv("XDG_RUNTIME_DIR", runtime_dir.toLocal8Bit().constData(), 1);
    }
    static int argc = 1;
    static char name[] = "orvane_fuzz";
    static char* argv[] = {name, nullptr};
    auto* created = new QApplication(argc, argv);  // lives until exit, like the fuzzer
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    QApplication::setFont(font);
    return created;
  }();
  (void)app;
}

}  // namespace orvane_fuzz
