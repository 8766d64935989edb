#pragma once

#include <QColor>
#include <QString>

// The kit's colour tokens ("ov_color_*"), as style sheets and painting code name them.
// An unknown token answers white, so a missing entry shows up as a blank area, never as
// a stray colour.
QColor ThemeColor(const QString& token);

// Replaces every ov_color_* token in |qss| with its colour as #rrggbb.
QString ResolveThemeTokens(QString qss);
