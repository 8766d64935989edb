/*
 * A frameless tooltip-style label that centres itself on an anchor point, closes after an optional
 * delay and runs a callback when hidden.
 */
#include "widget_kit/qf_popup_tips.h"

#include <QTimer>

#include <utility>

#include "widget_kit/qss_setter.h"

QFPopupTips::QFPopupTips(QWidget* parent) : QLabel(parent) {
  setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("QFPopupTips"));
  setWordWrap(true);
  setMaximumWidth(280);
  QssSetter(this)
      .SetBGColor("ov_color_primary")
      .SetColor("#FFFFFF")
      .SetFontSize(12)
      .SetBorderRadius(6)
      .SetPadding(10, 6, 10, 6)
      .UseQss();
}

QFPopupTips::~QFPopupTips() = default;

void QFPopupTips::Popup(const QString& text, const QPoint& anchor, bool below, int duration_ms) {
  setText(text);
  // The position below depends on the final size, so the label must be resized to the new text
  // first.
  adjustSize();
  const int x = anchor.x() - width() / 2;
  move(x, below ? anchor.y() : anchor.y() - height());
  show();
  if (duration_ms > 0) QTimer::singleShot(duration_ms, this, &QWidget::close);
}

void QFPopupTips::hideEvent(QHideEvent* event) {
  QLabel::hideEvent(event);
  // Emptied before the call, so a second hide cannot run it again.
  if (auto callback = std::exchange(close_callback_, nullptr)) callback();
}
