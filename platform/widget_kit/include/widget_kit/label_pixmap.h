#pragma once

#include <QString>

class QLabel;

namespace OVQtLabel {

// Shows the image at |path| (a resource path) on |label|, in place of the platform Qt's
// QLabel::setPixmapPath. An image that cannot be loaded clears the label and is logged.
void SetPixmapPath(QLabel* label, const QString& path);

}  // namespace OVQtLabel
