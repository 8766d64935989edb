#pragma once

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
  // The available area of the screen |widget| is on (the primary screen without one).
  static QRect GetWidgetFitScreenRect(QWidget* widget);
  // Shows |widget|'s window un-minimised, raised and active.
  static void BringToTop(QWidget* widget);
};
