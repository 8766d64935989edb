/*
 * Builds a style sheet block for one widget through chained calls and merges it into the sheet the
 * widget already has. Each setter call appends a declaration to the list of the current state,
 * which the For...() calls switch. Qss() turns the lists into rules for the widget's object name
 * and resolves the theme tokens. UseQss() writes the result and remembers it on the widget, so
 * that a later setter can replace exactly that block and leave other rules alone.
 */
#include "widget_kit/qss_setter.h"

#include <atomic>

#include "widget_kit/theme.h"

namespace {

// Where the block a QssSetter wrote is remembered on its widget.
constexpr char kBlockProperty[] = "qf_qss_setter_block";

QString BorderStyle(int style) {
  switch (style) {
    case 2:
      return QStringLiteral("dashed");
    case 3:
      return QStringLiteral("dotted");
    default:
      return QStringLiteral("solid");
  }
}

// Needs an exact text match. If someone has replaced the widget's sheet in the meantime, the block
// is not found and the sheet comes back unchanged.
QString RemoveBlock(QString sheet, const QString& block) {
  if (block.isEmpty()) return sheet;
  const qsizetype at = sheet.lastIndexOf(block);
  if (at < 0) return sheet;
  sheet.remove(at, block.size());
  while (sheet.endsWith(QLatin1Char('\n'))) sheet.chop(1);
  return sheet;
}

}  // namespace

QssSetter::QssSetter(QWidget* widget) { Bind(widget); }

QssSetter& QssSetter::Bind(QWidget* widget) {
  widget_ = widget;
  // The name is read once, here. A widget renamed later needs a new Bind() or SetObjectName(), or
  // the rules will not match it. Declarations and the current state survive a rebind.
  name_ = widget ? widget->objectName() : QString();
  return *this;
}

QssSetter& QssSetter::SetObjectName(const QString& name, bool apply) {
  name_ = name;
  if (apply && widget_) widget_->setObjectName(name);
  return *this;
}

QssSetter& QssSetter::ForNormal() {
  // The state stays in force for all following setters until another For...() call changes it.
  state_ = kNormal;
  return *this;
}

QssSetter& QssSetter::ForHover() {
  state_ = kHover;
  return *this;
}

QssSetter& QssSetter::ForPress() {
  state_ = kPress;
  return *this;
}

QssSetter& QssSetter::ForDisabled() {
  state_ = kDisabled;
  return *this;
}

QssSetter& QssSetter::Add(const QString& declaration) {
  // Nothing is replaced: setting the same property twice keeps both declarations in order, and the
  // later one wins in the style sheet.
  declarations_[state_].append(declaration);
  return *this;
}

QssSetter& QssSetter::SetBackground(const QString& value) {
  return Add(QStringLiteral("background: %1;").arg(value));
}

QssSetter& QssSetter::SetBGColor(const QString& color) {
  return Add(QStringLiteral("background-color: %1;").arg(color));
}

QssSetter& QssSetter::SetBGColor(unsigned role) {
  const QString token = ThemeTokenOfRole(role);
  // A role without a token gives a transparent background, not an invalid declaration.
  return SetBGColor(token.isEmpty() ? QStringLiteral("transparent") : token);
}

QssSetter& QssSetter::SetColor(const QString& color) {
  return Add(QStringLiteral("color: %1;").arg(color));
}

QssSetter& QssSetter::SetNoneBorder() { return Add(QStringLiteral("border: none;")); }

QssSetter& QssSetter::SetBorder(double width, const QString& color, int style) {
  // 'g' keeps whole widths as they were ("1px") and fractional ones exact ("0.5px").
  return Add(QStringLiteral("border: %1px %2 %3;")
                 .arg(QString::number(width, 'g', 4))
                 .arg(BorderStyle(style), color));
}

QssSetter& QssSetter::SetBorderRadius(int radius) {
  return Add(QStringLiteral("border-radius: %1px;").arg(radius));
}

QssSetter& QssSetter::SetBorderRadius(int top_left, int top_right, int bottom_right,
                                      int bottom_left) {
  return Add(QStringLiteral("border-top-left-radius: %1px; border-top-right-radius: %2px; "
                            "border-bottom-right-radius: %3px; border-bottom-left-radius: %4px;")
                 .arg(top_left)
                 .arg(top_right)
                 .arg(bottom_right)
                 .arg(bottom_left));
}

QssSetter& QssSetter::SetFontSize(int pixels) {
  return Add(QStringLiteral("font-size: %1px;").arg(pixels));
}

QssSetter& QssSetter::SetBold(bool bold) {
  return Add(bold ? QStringLiteral("font-weight: bold;") : QStringLiteral("font-weight: normal;"));
}

QssSetter& QssSetter::SetLineHeight(int pixels) {
  // Qt style sheets have no line-height; the nearest is a minimum height for one line.
  return Add(QStringLiteral("min-height: %1px;").arg(pixels));
}

QssSetter& QssSetter::SetPadding(int all) { return SetPadding(all, all, all, all); }

// Takes left, top, right, bottom but writes the CSS order top, right, bottom, left: (1, 2, 3, 4)
// becomes "padding: 2px 3px 4px 1px;".
QssSetter& QssSetter::SetPadding(int left, int top, int right, int bottom) {
  return Add(
      QStringLiteral("padding: %1px %2px %3px %4px;").arg(top).arg(right).arg(bottom).arg(left));
}

QString QssSetter::Selector() const { return QLatin1Char('#') + name_; }

QString QssSetter::Qss() const {
  const QString selector = Selector();
  QStringList blocks;
  auto add_block = [&](const QString& selectors, const QStringList& declarations) {
    // A state without declarations writes no rule, so a setter with none at all gives an empty
    // string.
    if (declarations.isEmpty()) return;
    blocks.append(selectors + QStringLiteral(" { ") + declarations.join(QLatin1Char(' ')) +
                  QStringLiteral(" }"));
  };
  // The order matters: these state rules are equally specific, so the later one wins. A pressed
  // button is usually hovered too and must get its press rule after the hover rule.
  add_block(selector, declarations_[kNormal]);
  add_block(selector + QStringLiteral(":hover"), declarations_[kHover]);
  // The second selector gives the press look to a widget whose qf_pressed property is true,
  // without a real :pressed state.
  add_block(
      selector + QStringLiteral(":pressed, ") + selector + QStringLiteral("[qf_pressed=\"true\"]"),
      declarations_[kPress]);
  add_block(selector + QStringLiteral(":disabled"), declarations_[kDisabled]);
  return ResolveThemeTokens(blocks.join(QLatin1Char('\n')));
}

void QssSetter::UseQss() {
  if (!widget_) return;
  // The selector is "#" plus the name, so an empty name would match nothing. Generated names run
  // qf_qss_1, qf_qss_2 and so on from a counter shared between setters.
  if (name_.isEmpty()) {
    static std::atomic<int> next{1};
    SetObjectName(QStringLiteral("qf_qss_%1").arg(next++));
  }
  const QString block = Qss();
  // The previous block goes first, so repeated calls do not pile up. With an empty new block this
  // only removes the old one.
  QString sheet = RemoveBlock(widget_->styleSheet(), widget_->property(kBlockProperty).toString());
  if (!sheet.isEmpty() && !block.isEmpty()) sheet += QLatin1Char('\n');
  sheet += block;
  // Stores the text with its tokens resolved, because that is what stands in the sheet and what
  // RemoveBlock() will search for.
  widget_->setProperty(kBlockProperty, block);
  widget_->setStyleSheet(sheet);
}

void QssSetter::ResetQss() {
  if (!widget_) return;
  widget_->setStyleSheet(
      RemoveBlock(widget_->styleSheet(), widget_->property(kBlockProperty).toString()));
  // An invalid QVariant removes the dynamic property, so a further reset finds an empty block and
  // changes nothing.
  widget_->setProperty(kBlockProperty, QVariant());
}
