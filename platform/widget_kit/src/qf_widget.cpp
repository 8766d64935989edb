#include "widget_kit/qf_widget.h"

QFWidget::QFWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_StyledBackground); }

QFWidget::~QFWidget() = default;

void QFWidget::SetTopMost(bool top_most) {
  if (IsTopMost() == top_most) return;
  // Changing window flags hides the window; put it back as it was.
  const bool was_visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, top_most);
  if (was_visible) show();
}
