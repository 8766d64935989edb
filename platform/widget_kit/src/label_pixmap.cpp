/*
 * Loads an image file into a label; when loading fails it logs the path and clears the label, so
 * no earlier picture stays behind.
 */
#include "widget_kit/label_pixmap.h"

#include <QLabel>
#include <QPixmap>

#include "base/log/log.h"

namespace OVQtLabel {

void SetPixmapPath(QLabel* label, const QString& path) {
  if (!label) return;
  QPixmap pixmap(path);
  if (pixmap.isNull()) {
    BASE_LOG(base::log::kLevelWarning) << "no image at " << path.toStdString();
    label->clear();
    return;
  }
  label->setPixmap(pixmap);
}

}  // namespace OVQtLabel
