/*
 * Maps color token names to fixed colors and replaces such tokens inside style sheet text with hex
 * values. Lookups go through one table that is built on first use and not changed afterwards.
 * ResolveThemeTokens finds the names by pattern, not by table, so an unknown name is replaced too,
 * with the fallback color of ThemeColor.
 */
#include "widget_kit/theme.h"

#include <QHash>
#include <QRegularExpression>

namespace {

const QHash<QString, QColor>& Tokens() {
  static const QHash<QString, QColor> tokens = {
      {QStringLiteral("ov_color_background_primary"), QColor(0xFF, 0xFF, 0xFF)},
      {QStringLiteral("ov_color_background_secondary"), QColor(0xF5, 0xF6, 0xF7)},
      {QStringLiteral("ov_color_background_tertiary"), QColor(0xEF, 0xF0, 0xF1)},
      {QStringLiteral("ov_color_background_quaternary"), QColor(0xFF, 0xFF, 0xFF)},
      {QStringLiteral("ov_color_background_hover"), QColor(0xE8, 0xE9, 0xEB)},
      {QStringLiteral("ov_color_background_pressed"), QColor(0xDE, 0xE0, 0xE3)},
      {QStringLiteral("ov_color_background_senary"), QColor(0xFF, 0xFF, 0xFF)},
      {QStringLiteral("ov_color_text_primary"), QColor(0x1F, 0x23, 0x29)},
      {QStringLiteral("ov_color_text_secondary"), QColor(0x64, 0x6A, 0x73)},
      {QStringLiteral("ov_color_text_tertiary"), QColor(0x8F, 0x95, 0x9E)},
      {QStringLiteral("ov_color_text_disabled"), QColor(0xBB, 0xBF, 0xC4)},
      {QStringLiteral("ov_color_text_senary"), QColor(0xFF, 0xFF, 0xFF)},
      {QStringLiteral("ov_color_text_septenary"), QColor(0x2F, 0x6B, 0xFF)},
      {QStringLiteral("ov_color_text_on_primary"), QColor(0xFF, 0xFF, 0xFF)},
      {QStringLiteral("ov_color_text_link"), QColor(0x2F, 0x6B, 0xFF)},
      {QStringLiteral("ov_color_primary"), QColor(0x2F, 0x6B, 0xFF)},
      {QStringLiteral("ov_color_primary_hover"), QColor(0x52, 0x84, 0xFF)},
      {QStringLiteral("ov_color_primary_pressed"), QColor(0x25, 0x58, 0xD9)},
      {QStringLiteral("ov_color_primary_disabled"), QColor(0xA8, 0xC1, 0xFF)},
      {QStringLiteral("ov_color_primary_hover_pressed"), QColor(0x25, 0x58, 0xD9)},
      {QStringLiteral("ov_color_outline_primary"), QColor(0xC9, 0xCD, 0xD4)},
      {QStringLiteral("ov_color_outline_secondary"), QColor(0xDE, 0xE0, 0xE3)},
      {QStringLiteral("ov_color_danger"), QColor(0xF5, 0x4A, 0x45)},
      {QStringLiteral("ov_color_warning"), QColor(0xFF, 0x88, 0x00)},
      {QStringLiteral("ov_color_success"), QColor(0x34, 0xC7, 0x24)},
      {QStringLiteral("ov_color_toast_background"), QColor(0x1F, 0x23, 0x29)},
  };
  return tokens;
}

}  // namespace

// An unknown token gives white, which looks the same as a real white entry; HasThemeToken tells
// the two apart.
QColor ThemeColor(const QString& token) { return Tokens().value(token, QColor(Qt::white)); }

bool HasThemeToken(const QString& token) { return Tokens().contains(token); }

QString ThemeTokenOfRole(unsigned role) {
  // Numbered background roles, as QssSetter::SetBGColor takes them.
  static const QHash<unsigned, QString> roles = {
      {16, QStringLiteral("ov_color_background_primary")},
      {17, QStringLiteral("ov_color_background_secondary")},
      {18, QStringLiteral("ov_color_background_tertiary")},
      {19, QStringLiteral("ov_color_background_quaternary")},
      {20, QStringLiteral("ov_color_background_hover")},
      {21, QStringLiteral("ov_color_background_pressed")},
  };
  // A role outside the table gives a null string. Passing that on to ThemeColor would give white.
  return roles.value(role);
}

QString ResolveThemeTokens(QString qss) {
  // The match is greedy, so ov_color_primary_hover is taken whole and not as ov_color_primary with
  // a tail. The \b keeps out names that merely end in a token, since an underscore or letter
  // before it is a word character too.
  static const QRegularExpression token_pattern(QStringLiteral("\\bov_color_[A-Za-z0-9_]+"));
  QString resolved;
  resolved.reserve(qss.size());
  // End of the last match, up to which the input is already in the result. For "color:
  // ov_color_danger;" the match spans 7 to 22: "color: " is copied, "#f54a45" is added, and the
  // tail from 22 supplies the ";".
  qsizetype copied = 0;
  for (auto it = token_pattern.globalMatch(qss); it.hasNext();) {
    QRegularExpressionMatch match = it.next();
    resolved += QStringView(qss).mid(copied, match.capturedStart() - copied);
    resolved += ThemeColor(match.captured()).name(QColor::HexRgb);
    copied = match.capturedEnd();
  }
  // A match cannot end at 0, so 0 here means that no token was found and the input goes back
  // unchanged.
  if (copied == 0) return qss;
  resolved += QStringView(qss).mid(copied);
  return resolved;
}
