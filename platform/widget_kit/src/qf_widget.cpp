/*
 * A base widget that can stay on top, report its resizes and hold itself at an anchored place in
 * its parent. The anchor is worked out again whenever the widget or the watched parent changes
 * size, or the parent is shown.
 */
#include "widget_kit/qf_widget.h"

#include <QEvent>
#include <QResizeEvent>

QFWidget::QFWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_StyledBackground); }

QFWidget::~QFWidget() = default;

void QFWidget::SetTopMost(bool top_most) {
  if (IsTopMost() == top_most) return;
  // Changing window flags hides the window; put it back as it was.
  const bool was_visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, top_most);
  if (was_visible) show();
}

void QFWidget::RegisterResizeCallback(QObject* context, ResizeCallback callback) {
  if (!callback) return;
  resize_listeners_.push_back({context, std::move(callback)});
}

void QFWidget::SetAnchor(Qt::Alignment alignment, const QMargins& margins, bool raise) {
  anchored_ = true;
  anchor_alignment_ = alignment;
  anchor_margins_ = margins;
  anchor_raise_ = raise;
  // Leaves the old parent before watching the current one. After a reparent, SetAnchor() has to be
  // called again for the new parent's resizes to be followed.
  if (anchor_parent_) anchor_parent_->removeEventFilter(this);
  anchor_parent_ = parentWidget();
  if (anchor_parent_) anchor_parent_->installEventFilter(this);
  UpdateAnchorPosition();
}

void QFWidget::UpdateAnchorPosition() {
  QWidget* parent = parentWidget();
  if (!anchored_ || !parent) return;
  const QRect area = parent->rect().marginsRemoved(anchor_margins_);
  int x = area.left() + (area.width() - width()) / 2;
  if (anchor_alignment_ & Qt::AlignLeft) x = area.left();
  // QRect::right() is left + width - 1, hence the + 1. An area from 10 with width 200 has right()
  // 209, so a 50 wide widget goes to 160.
  if (anchor_alignment_ & Qt::AlignRight) x = area.right() + 1 - width();
  // Without a matching flag the widget sits at the top, centred horizontally.
  int y = area.top();
  if (anchor_alignment_ & Qt::AlignVCenter) y = area.top() + (area.height() - height()) / 2;
  if (anchor_alignment_ & Qt::AlignBottom) y = area.bottom() + 1 - height();
  move(x, y);
  if (anchor_raise_) raise();
}

void QFWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UpdateAnchorPosition();
  // A callback may register another one; work on a copy.
  const auto listeners = resize_listeners_;
  for (const auto& listener : listeners) {
    // A listener with a null context is skipped, so a callback registered without one never runs.
    if (listener.context) listener.callback(event->size());
  }
}

bool QFWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == anchor_parent_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
    UpdateAnchorPosition();
  }
  return QWidget::eventFilter(watched, event);
}
