/*
 * Runs the host from option parsing to exit code: bad options end it before a HostApp exists, and
 * the event loop runs only if Start succeeds.
 */
#include <QApplication>

#include <cstdio>

#include "base/singleton.h"
#include "host/host_app.h"
#include "host/printable_text.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("orvane_host");
  orvane_host::InstallStderrLogSink();

  QString error;
  auto options = orvane_host::ParseHostOptions(QApplication::arguments(), &error);
  if (!options) {
    // The reason may echo an argument: its control characters go out escaped.
    std::fprintf(stderr, "orvane_host: %s\n",
                 orvane_host::EscapeControlCharacters(error.toStdString()).c_str());
    return orvane_host::kExitUsage;
  }

  // The inner scope destroys the host before the singletons end and while the QApplication still
  // exists.
  int code = orvane_host::kExitOk;
  {
    orvane_host::HostApp host(std::move(*options));
    code = host.Start() ? QApplication::exec() : host.exit_code();
  }
  base::EndSingletonScope();
  return code;
}
