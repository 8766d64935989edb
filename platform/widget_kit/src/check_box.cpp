#include "widget_kit/check_box.h"

#include "widget_kit/qt_ui_util.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionButton>

CheckBox::CheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent), full_text_(text) {
  setCursor(Qt::PointingHandCursor);
}

CheckBox::~CheckBox() = default;

void CheckBox::SetText(const QString& text, bool elide) {
  SetElidedText(text, elide ? Qt::ElideRight : Qt::ElideNone);
}

void CheckBox::SetElidedText(const QString& text, Qt::TextElideMode mode) {
  full_text_ = text;
  elide_mode_ = mode;
  updateGeometry();
  UpdateShownText();
}

int CheckBox::TextRoom() const {
  // What the box needs beside its text (indicator, spacing, margins), taken from the size it
  // asks for with its current text.
  const int overhead =
      QCheckBox::sizeHint().width() - fontMetrics().size(Qt::TextShowMnemonic, text()).width();
  return width() - overhead;
}

void CheckBox::UpdateShownText() {
  QString shown = full_text_;
  // A hidden box has no width yet: it elides once it shows.
  if (elide_mode_ != Qt::ElideNone && isVisible() &&
      fontMetrics().horizontalAdvance(full_text_) > TextRoom()) {
    shown = fontMetrics().elidedText(full_text_, elide_mode_, qMax(0, TextRoom()));
  }
  if (text() != shown) QCheckBox::setText(shown);
  const QFontMetrics metrics = fontMetrics();
  elided_width_ = shown == full_text_
                      ? 0
                      : metrics.horizontalAdvance(full_text_) - metrics.horizontalAdvance(shown);
  setToolTip(shown == full_text_ ? QString() : full_text_);
}

QSize CheckBox::minimumSizeHint() const {
  QSize hint = QCheckBox::minimumSizeHint();
  if (elide_mode_ != Qt::ElideNone) {
    QStyleOptionButton option;
    initStyleOption(&option);
    hint.setWidth(style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this) +
                  style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this));
  }
  return hint;
}

QSize CheckBox::sizeHint() const {
  if (elide_mode_ == Qt::ElideNone) return QCheckBox::sizeHint();
  // The natural size of the whole text, whatever is shown now: Qt's (cached) hint for the
  // shown text, widened by what elision took away.
  QSize hint = QCheckBox::sizeHint();
  hint.rwidth() += elided_width_;
  return hint;
}

void CheckBox::showEvent(QShowEvent* event) {
  QCheckBox::showEvent(event);
  if (elide_mode_ != Qt::ElideNone) UpdateShownText();
}

void CheckBox::resizeEvent(QResizeEvent* event) {
  QCheckBox::resizeEvent(event);
  if (elide_mode_ != Qt::ElideNone) UpdateShownText();
}

void CheckBox::changeEvent(QEvent* event) {
  QCheckBox::changeEvent(event);
  if (elide_mode_ != Qt::ElideNone &&
      (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
    UpdateShownText();
  }
}

void CheckBox::UpdateQss(const QString& qss_path) { OVQtUiUtil::SetupQss(this, qss_path, false); }
