#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// Writes a small style sheet for one widget with chained setters:
//
//   QssSetter(label).SetObjectName("link").SetFontSize(12).SetColor("ov_color_text_septenary")
//       .ForHover().SetColor("ov_color_primary_hover_pressed").UseQss();
//
// Setters before any For* call, and after ForNormal, go to the normal state; after ForHover
// to ":hover", after ForPress to the pressed state (":pressed", and the "qf_pressed"
// property that QFLabel sets while it is held down). The rules are scoped by the widget's
// object name ("#name"); a widget without one gets a generated name. Colours may be theme
// tokens ("ov_color_*"), resolved when UseQss applies the sheet.
//
// UseQss replaces what an earlier QssSetter wrote on the widget and keeps the rest of its
// style sheet (a sheet loaded with OVQtUiUtil::SetupQss stays).
class QssSetter {
 public:
  explicit QssSetter(QWidget* widget = nullptr);

  QssSetter& Bind(QWidget* widget);
  // Names the widget; the rules are scoped to it. With |apply| false only the rules use the
  // name (the widget keeps its own).
  QssSetter& SetObjectName(const QString& name, bool apply = true);

  QssSetter& ForNormal();
  QssSetter& ForHover();
  QssSetter& ForPress();
  QssSetter& ForDisabled();

  QssSetter& SetBackground(const QString& value);
  QssSetter& SetBGColor(const QString& color);
  // A numbered colour role of the theme (see ThemeTokenOfRole).
  QssSetter& SetBGColor(unsigned role);
  QssSetter& SetColor(const QString& color);
  QssSetter& SetNoneBorder();
  // |style| 1 solid, 2 dashed, 3 dotted. |width| in pixels, fractional ones too (0.5).
  QssSetter& SetBorder(double width, const QString& color, int style = 1);
  QssSetter& SetBorderRadius(int radius);
  QssSetter& SetBorderRadius(int top_left, int top_right, int bottom_right, int bottom_left);
  QssSetter& SetFontSize(int pixels);
  QssSetter& SetBold(bool bold);
  QssSetter& SetLineHeight(int pixels);
  QssSetter& SetPadding(int all);
  QssSetter& SetPadding(int left, int top, int right, int bottom);

  // The sheet as it would be applied (tokens resolved).
  QString Qss() const;
  // Applies the sheet to the bound widget.
  void UseQss();
  // Removes what QssSetter wrote on the widget.
  void ResetQss();

 private:
  enum State { kNormal, kHover, kPress, kDisabled, kStateCount };
  QssSetter& Add(const QString& declaration);
  QString Selector() const;

  QPointer<QWidget> widget_;
  QString name_;
  State state_ = kNormal;
  QStringList declarations_[kStateCount];
};
