#pragma once

#include <QColor>
#include <QString>

// The kit's colour tokens ("ov_color_*"), as style sheets and painting code name them.
// An unknown token answers white, so a missing entry shows up as a blank area, never as
// a stray colour.
QColor ThemeColor(const QString& token);

// Whether the theme table knows |token|.
bool HasThemeToken(const QString& token);

// The token of a numbered colour role (16 to 21: background primary, secondary, tertiary,
// quaternary, hover, pressed); empty for a number without a role.
QString ThemeTokenOfRole(unsigned role);

// Replaces every ov_color_* token in |qss| with its colour as #rrggbb.
QString ResolveThemeTokens(QString qss);
