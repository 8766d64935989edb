/*
 * Keeps a small badge label at the top of its parent, at the left edge or, for anchor type 1,
 * inset from the right. Parent resizes, shows, setter calls and new text all end in
 * UpdatePosition, which reads the current sizes. So a change of width has to come before that
 * call, as UpdateContent does.
 */
#include "widget_kit/text_red_dot_widget.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

#include "widget_kit/qss_setter.h"

namespace {
constexpr int kBadgeHeight = 16;
}  // namespace

CommonRedDotWidget::CommonRedDotWidget(QWidget* parent) : QLabel(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  if (parent) parent->installEventFilter(this);
}

CommonRedDotWidget::~CommonRedDotWidget() = default;

void CommonRedDotWidget::SetAnchorType(int type) {
  anchor_type_ = type;
  UpdatePosition();
}

void CommonRedDotWidget::SetRightMargin(int margin) {
  right_margin_ = margin;
  UpdatePosition();
}

void CommonRedDotWidget::UpdatePosition() {
  QWidget* parent = parentWidget();
  if (!parent) return;
  const int x = anchor_type_ == 1 ? parent->width() - width() - right_margin_ : 0;
  // A parent narrower than badge plus margin gives a negative x, which is held at 0.
  move(std::max(0, x), 0);
  raise();
}

bool CommonRedDotWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) UpdatePosition();
  return QLabel::eventFilter(watched, event);
}

void CommonRedDotWidget::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  UpdatePosition();
}

TextRedDotWidget::TextRedDotWidget(QWidget* parent) : CommonRedDotWidget(parent) {
  setObjectName(QStringLiteral("TextRedDot"));
  setAlignment(Qt::AlignCenter);
  setFixedHeight(kBadgeHeight);
  QssSetter(this)
      .SetBGColor("#FF3C33")
      .SetColor("#FFFFFF")
      .SetFontSize(10)
      .SetBorderRadius(kBadgeHeight / 2)
      .SetPadding(4, 0, 4, 0)
      .UseQss();
}

TextRedDotWidget::~TextRedDotWidget() = default;

void TextRedDotWidget::UpdateContent(const QString& content) {
  setText(content);
  const QFontMetrics metrics(font());
  // The 8 is the left and right padding of 4 each. An advance of 5 gives 13, so the width stays at
  // 16; an advance of 20 gives 28.
  setFixedWidth(std::max(kBadgeHeight, metrics.horizontalAdvance(content) + 8));
  UpdatePosition();
}
