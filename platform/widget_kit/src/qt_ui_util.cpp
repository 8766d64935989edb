/*
 * Helpers shared by the kit's widgets for resources, style sheets, screen geometry, window raising
 * and image loading. They accept a null widget, and files that fail to load are logged as warnings
 * instead of stopping the caller.
 */
#include "widget_kit/qt_ui_util.h"

#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QGuiApplication>
#include <QResource>
#include <QScreen>

#include "base/log/log.h"
#include "widget_kit/theme.h"

void OVQtUiUtil::LoadQtModuleResource(const std::string& resource_path,
                                      const std::string& resource_root) {
  // No file means the module's resources are compiled into it.
  if (resource_path.empty()) return;
  const QString path = QString::fromStdString(resource_path);
  if (!QFileInfo::exists(path)) {
    BASE_LOG(base::log::kLevelWarning) << "qt resource not found: " << resource_path;
    return;
  }
  if (!QResource::registerResource(path, QString::fromStdString(resource_root))) {
    BASE_LOG(base::log::kLevelWarning) << "qt resource not registered: " << resource_path;
  }
}

void OVQtUiUtil::SetupQss(QWidget* widget, const QString& qss_path, bool append) {
  if (!widget) return;
  QFile file(qss_path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    BASE_LOG(base::log::kLevelWarning) << "style sheet not loaded: " << qss_path.toStdString();
    return;
  }
  // Tokens are replaced at load time, so the widget receives plain values and has to be set up
  // again to pick up other ones.
  const QString qss = ResolveThemeTokens(QString::fromUtf8(file.readAll()));
  // Appended rules come last and so win over equally specific earlier ones. On a failed open
  // above, the widget keeps its old sheet.
  if (append && !widget->styleSheet().isEmpty()) {
    widget->setStyleSheet(widget->styleSheet() + QLatin1Char('\n') + qss);
  } else {
    widget->setStyleSheet(qss);
  }
}

namespace {

// Holds the one override for the whole process. A null rectangle means no override, so passing
// QRect() to the setter clears it.
QRect& FitScreenRectOverride() {
  static QRect rect;
  return rect;
}

}  // namespace

void OVQtUiUtil::SetStyleSheet(QWidget* widget, const QString& qss) {
  if (widget) widget->setStyleSheet(ResolveThemeTokens(qss));
}

void OVQtUiUtil::SetAccessibleName(QWidget* widget, const QString& name) {
  if (widget) widget->setAccessibleName(name);
}

void OVQtUiUtil::SetFitScreenRectOverride(const QRect& rect) { FitScreenRectOverride() = rect; }

QRect OVQtUiUtil::GetWidgetFitScreenRect(QWidget* widget) {
  if (!FitScreenRectOverride().isNull()) return FitScreenRectOverride();
  QScreen* screen = widget ? widget->screen() : nullptr;
  // Without a widget or a screen of its own the primary screen counts; with no screen at all the
  // result is a null rectangle.
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void OVQtUiUtil::BringToTop(QWidget* widget) {
  if (!widget) return;
  QWidget* window = widget->window();
  // Clears only the minimized bit, so a window that was maximized before comes back maximized.
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

QPixmap OVQtUiUtil::GetHdpiImage(const QWidget* widget, const QString& path) {
  const qreal ratio = widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio();
  auto load = [](const QString& base, qreal image_ratio) {
    // Tries the path as given, then with ".png". A file that exists but does not decode is passed
    // over like a missing one.
    for (const QString& candidate : {base, base + QStringLiteral(".png")}) {
      if (!QFile::exists(candidate)) continue;
      QPixmap pixmap(candidate);
      if (pixmap.isNull()) continue;
      // Marks the density: a 48 px "@2x" image then takes up 24 logical pixels, the same as its 24
      // px counterpart.
      pixmap.setDevicePixelRatio(image_ratio);
      return pixmap;
    }
    return QPixmap();
  };
  if (ratio > 1.0) {
    QPixmap dense = load(path + QStringLiteral("@2x"), 2.0);
    if (!dense.isNull()) return dense;
  }
  QPixmap pixmap = load(path, 1.0);
  if (pixmap.isNull()) BASE_LOG(base::log::kLevelWarning) << "image not found: " << path.toStdString();
  return pixmap;
}
