/*
 * Compares the style sheet text that QssSetter builds, character by character, so the order of
 * properties, the spacing and the line breaks all count. Setters collect properties for the state
 * chosen last, Qss returns the text, and UseQss writes it into the widget's sheet. The later tests
 * check that repeated use replaces only the setter's own block and that a widget without a name is
 * given one.
 */
#include "widget_kit/qss_setter.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "widget_kit/theme.h"

namespace {

TEST(QssSetterTest, StatesGetTheirOwnRulesWithTokensResolved) {
  QLabel label;
  // The state calls steer the setters after them. ForNormal goes back to the first rule, so the
  // border joins the font size and the colour there and opens no fourth rule.
  QssSetter(&label)
      .SetObjectName(QStringLiteral("link"))
      .SetFontSize(12)
      .SetColor(QStringLiteral("ov_color_text_septenary"))
      .ForHover()
      .SetColor(QStringLiteral("ov_color_primary_hover_pressed"))
      .ForPress()
      .SetColor(QStringLiteral("ov_color_primary_hover_pressed"))
      .ForNormal()
      .SetNoneBorder()
      .UseQss();
  const QString septenary = ThemeColor(QStringLiteral("ov_color_text_septenary")).name();
  const QString pressed = ThemeColor(QStringLiteral("ov_color_primary_hover_pressed")).name();
  EXPECT_EQ(label.objectName(), QStringLiteral("link"));
  // The pressed rule has a second selector on the qf_pressed property, so it also applies to a
  // widget that marks itself as pressed.
  EXPECT_EQ(label.styleSheet(),
            QStringLiteral("#link { font-size: 12px; color: %1; border: none; }\n"
                           "#link:hover { color: %2; }\n"
                           "#link:pressed, #link[qf_pressed=\"true\"] { color: %2; }")
                .arg(septenary, pressed));
}

TEST(QssSetterTest, BackgroundRolesAndValues) {
  struct Case {
    QString (*build)();
    QString expected;
  };
  // Role 19 resolves to a theme colour, while the unknown 999 becomes transparent. Border style 2
  // is dashed and 1 solid. SetPadding takes left, top, right, bottom, but style sheets want top,
  // right, bottom, left, so 1, 2, 3, 4 is written as 2, 3, 4, 1. With no property set there is no
  // rule at all, not an empty one.
  const Case cases[] = {
      {[] { return QssSetter().SetObjectName("a", false).SetBGColor(19u).Qss(); },
       QStringLiteral("#a { background-color: %1; }")
           .arg(ThemeColor(QStringLiteral("ov_color_background_quaternary")).name())},
      {[] { return QssSetter().SetObjectName("a", false).SetBGColor(999u).Qss(); },
       QStringLiteral("#a { background-color: transparent; }")},
      {[] { return QssSetter().SetObjectName("a", false).SetBackground("transparent").Qss(); },
       QStringLiteral("#a { background: transparent; }")},
      {[] { return QssSetter().SetObjectName("a", false).SetBorder(1, "#123456", 2).Qss(); },
       QStringLiteral("#a { border: 1px dashed #123456; }")},
      {[] { return QssSetter().SetObjectName("a", false).SetBorder(0.5, "#123456", 1).Qss(); },
       QStringLiteral("#a { border: 0.5px solid #123456; }")},
      {[] { return QssSetter().SetObjectName("a", false).SetPadding(1, 2, 3, 4).Qss(); },
       QStringLiteral("#a { padding: 2px 3px 4px 1px; }")},
      {[] { return QssSetter().SetObjectName("a", false).Qss(); }, QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(c.build(), c.expected);
}

TEST(QssSetterTest, UseQssReplacesItsOwnBlockAndKeepsTheRest) {
  QLabel label;
  label.setStyleSheet(QStringLiteral("QLabel { margin: 2px; }"));
  QssSetter(&label).SetObjectName(QStringLiteral("x")).SetFontSize(12).UseQss();
  // This setter is given no name and takes "x" from the widget. Its block replaces the one with
  // 12px; the rule for QLabel, set by other code, stays in front.
  QssSetter(&label).SetFontSize(14).UseQss();
  EXPECT_EQ(label.styleSheet(), QStringLiteral("QLabel { margin: 2px; }\n#x { font-size: 14px; }"));
  QssSetter(&label).ResetQss();
  // The line break that joined the two blocks goes as well, so the sheet is exactly what it was at
  // first.
  EXPECT_EQ(label.styleSheet(), QStringLiteral("QLabel { margin: 2px; }"));
}

TEST(QssSetterTest, AnUnnamedWidgetGetsAName) {
  QLabel label;
  QssSetter(&label).SetFontSize(12).UseQss();
  // The rule is selected by object name, so without one it would have nothing to match.
  ASSERT_FALSE(label.objectName().isEmpty());
  EXPECT_EQ(label.styleSheet(), QStringLiteral("#%1 { font-size: 12px; }").arg(label.objectName()));
}

}  // namespace
