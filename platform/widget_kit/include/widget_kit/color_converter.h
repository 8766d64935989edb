#pragma once

#include <QString>
#include <QtGlobal>

// Colours as style sheets want them.
class ColorConverter {
 public:
  // A linear gradient from |from| (at the side |from_side|) to |to| (at |to_side|), both
  // 0xAARRGGBB, as a style-sheet background value; the sides are Qt::AlignTop, AlignBottom,
  // AlignLeft or AlignRight.
  static QString GradientColor(quint32 from, quint32 to, Qt::Alignment from_side,
                               Qt::Alignment to_side);
};
