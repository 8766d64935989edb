#include "widget_kit/color_converter.h"

#include <QColor>

namespace {

QString Rgba(quint32 argb) {
  const QColor color = QColor::fromRgba(argb);
  return QStringLiteral("rgba(%1,%2,%3,%4)")
      .arg(color.red())
      .arg(color.green())
      .arg(color.blue())
      .arg(color.alpha());
}

// The gradient coordinate (0 or 1) of a side along its axis.
void SidePoint(Qt::Alignment side, int* x, int* y) {
  *x = side.testFlag(Qt::AlignRight) ? 1 : 0;
  *y = side.testFlag(Qt::AlignBottom) ? 1 : 0;
}

}  // namespace

QString ColorConverter::GradientColor(quint32 from, quint32 to, Qt::Alignment from_side,
                                      Qt::Alignment to_side) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  SidePoint(from_side, &x1, &y1);
  SidePoint(to_side, &x2, &y2);
  return QStringLiteral(
             "qlineargradient(x1:%1, y1:%2, x2:%3, y2:%4, stop:0 %5, stop:1 %6)")
      .arg(x1)
      .arg(y1)
      .arg(x2)
      .arg(y2)
      .arg(Rgba(from), Rgba(to));
}
