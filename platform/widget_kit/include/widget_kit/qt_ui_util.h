#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string>

class OVQtUiUtil {
 public:
  // Registers the .rcc file |resource_path| under |resource_root| (":/root/..."); a
  // missing file is logged and skipped.
  static void LoadQtModuleResource(const std::string& resource_path,
                                   const std::string& resource_root);
  // Loads the style sheet |qss_path| (a resource or a file), resolves its theme tokens and
  // applies it to |widget|, after the widget's own sheet with |append|.
  static void SetupQss(QWidget* widget, const QString& qss_path, bool append);
  // Applies |qss| as |widget|'s whole style sheet with its theme tokens resolved; every
  // style string with tokens goes to Qt through here (or SetupQss, or QssSetter).
  static void SetStyleSheet(QWidget* widget, const QString& qss);
  // The name screen readers (and UI tests) find the widget by; nothing for a null widget.
  static void SetAccessibleName(QWidget* widget, const QString& name);
  // The available area of the screen |widget| is on (the primary screen without one).
  static QRect GetWidgetFitScreenRect(QWidget* widget);
  // Makes GetWidgetFitScreenRect answer |rect| whatever the screen (a null rect ends it),
  // so layouts that depend on the screen can be checked on one fixed test screen.
  static void SetFitScreenRectOverride(const QRect& rect);
  // The image at |path| for |widget|'s screen: the "@2x" variant on a high-density screen
  // when there is one. Paths may leave out ".png". A null pixmap when nothing is found.
  static QPixmap GetHdpiImage(const QWidget* widget, const QString& path);
  // Shows |widget|'s window un-minimised, raised and active.
  static void BringToTop(QWidget* widget);
};
