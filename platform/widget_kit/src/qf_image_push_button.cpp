/*
 * Draws a push button purely from an image, with optional variants for hover and pressed. New
 * images and hover changes request a repaint; paintEvent then picks the image for the current
 * state and draws it centred.
 */
#include "widget_kit/qf_image_push_button.h"

#include <QEnterEvent>
#include <QPainter>

namespace {

QPixmap Load(const QString& path) { return path.isEmpty() ? QPixmap() : QPixmap(path); }

}  // namespace

QFImagePushButton::QFImagePushButton(QWidget* parent) : QPushButton(parent) {
  setCursor(Qt::PointingHandCursor);
  setFlat(true);
  setAttribute(Qt::WA_Hover);
}

QFImagePushButton::~QFImagePushButton() = default;

void QFImagePushButton::SetImages(const QString& normal, const QString& hover,
                                  const QString& pressed) {
  normal_ = Load(normal);
  hover_ = Load(hover);
  pressed_ = Load(pressed);
  update();
}

void QFImagePushButton::SetButtonImageRes(const QString& path, bool with_states) {
  if (!with_states) {
    SetImages(path, QString(), QString());
    return;
  }
  // The suffix goes behind the whole path: ":/img/close" also loads ":/img/close_hover" and
  // ":/img/close_pressed".
  SetImages(path, path + QStringLiteral("_hover"), path + QStringLiteral("_pressed"));
}

const QPixmap& QFImagePushButton::CurrentPixmap() const {
  // Pressed outranks hover, and a variant that failed to load falls through to the next choice,
  // ending at the normal image.
  if (isDown() && !pressed_.isNull()) return pressed_;
  if (hovered_ && !hover_.isNull()) return hover_;
  return normal_;
}

void QFImagePushButton::paintEvent(QPaintEvent*) {
  const QPixmap& pixmap = CurrentPixmap();
  if (pixmap.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Each side is limited on its own: an icon size of 32 by 32 on a button of 24 by 40 gives 24 by
  // 32, and the image is stretched to that.
  QSize size = iconSize().boundedTo(this->size());
  QRect target(QPoint(0, 0), size);
  target.moveCenter(rect().center());
  painter.drawPixmap(target, pixmap);
}

void QFImagePushButton::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QPushButton::enterEvent(event);
}

void QFImagePushButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QPushButton::leaveEvent(event);
}
