/*
 * A tool button made of an icon label above a text label, with the base class kept for clicks and
 * state but not for drawing. Setters, hover, press, enable and resize events all lead to one of
 * two refresh methods: one picks the image for the current state, the other fits the text to the
 * width. The full text and the image paths are kept apart from what the labels show, so both can
 * be worked out again at any time.
 */
#include "widget_kit/qf_tool_button.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

#include "widget_kit/qf_label.h"
#include "widget_kit/qt_ui_util.h"

namespace {
// Accepts a path with or without its ".png" ending, as OVQtUiUtil::GetHdpiImage() does when it
// loads the image.
bool ImageExists(const QString& path) {
  return QFile::exists(path) || QFile::exists(path + QStringLiteral(".png"));
}
}  // namespace

QFToolButton::QFToolButton(QWidget* parent)
    : QToolButton(parent),
      layout_(new QVBoxLayout(this)),
      icon_label_(new QLabel(this)),
      text_label_(new QFLabel(this)) {
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  // The parts only show; the button takes every click.
  icon_label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  text_label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  icon_label_->setAlignment(Qt::AlignCenter);
  // The pixmap is stretched to the label's fixed size, so icon_size_ decides how large it looks,
  // whatever the file's own size.
  icon_label_->setScaledContents(true);
  icon_label_->setFixedSize(icon_size_);
  text_label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  text_label_->setWordWrap(false);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(4);
  layout_->addWidget(icon_label_, 0, Qt::AlignHCenter);
  layout_->addWidget(text_label_);
  layout_->addStretch(1);
}

QFToolButton::~QFToolButton() = default;

void QFToolButton::SetButtonText(const QString& text) {
  text_ = text;
  // Screen readers get the full text even when the label shows a shortened one.
  setAccessibleName(text);
  UpdateShownText();
}

QString QFToolButton::ShownText() const { return text_label_->text(); }

void QFToolButton::SetButtonTextElideMode(Qt::TextElideMode mode) {
  elide_mode_ = mode;
  UpdateShownText();
}

void QFToolButton::SetButtonStateRes(const QString& path) {
  state_res_ = path;
  // Goes back to finding state images by suffix; paths from an earlier four-image call are then
  // ignored.
  explicit_ = false;
  UpdateImage();
}

void QFToolButton::SetButtonStateRes(const QString& normal, const QString& hover,
                                     const QString& pressed, const QString& disabled, bool) {
  state_res_ = normal;
  explicit_res_[0] = normal;
  explicit_res_[1] = hover;
  explicit_res_[2] = pressed;
  explicit_res_[3] = disabled;
  explicit_ = true;
  UpdateImage();
}

void QFToolButton::SetIconSize(const QSize& size) {
  icon_size_ = size;
  icon_label_->setFixedSize(size);
  setIconSize(size);
  UpdateImage();
}

void QFToolButton::SetIconTextSpacing(int spacing) { layout_->setSpacing(spacing); }

QSize QFToolButton::sizeHint() const {
  const QFontMetrics metrics(text_label_->font());
  // Measures the full text, not the elided one; otherwise a button once shortened would keep
  // asking for the smaller width.
  const int width = qMax(icon_size_.width(), metrics.horizontalAdvance(text_));
  return QSize(width, icon_size_.height() + layout_->spacing() + metrics.height());
}

bool QFToolButton::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::HoverEnter:
      hovered_ = true;
      UpdateImage();
      break;
    case QEvent::HoverLeave:
      hovered_ = false;
      UpdateImage();
      break;
    default:
      break;
  }
  // The base runs before the image is chosen for a press or release, since UpdateImage() reads
  // isDown().
  const bool handled = QToolButton::event(event);
  // Pressing and releasing change isDown() inside the base's handling.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
    UpdateImage();
  }
  return handled;
}

void QFToolButton::paintEvent(QPaintEvent*) {
  // No panel of its own: only what a style sheet gives the button.
  QPainter painter(this);
  QStyleOption option;
  option.initFrom(this);
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void QFToolButton::resizeEvent(QResizeEvent* event) {
  QToolButton::resizeEvent(event);
  UpdateShownText();
}

void QFToolButton::changeEvent(QEvent* event) {
  QToolButton::changeEvent(event);
  // Also reached when a parent is disabled, because Qt passes the enabled change down to its
  // children.
  if (event->type() == QEvent::EnabledChange) UpdateImage();
}

void QFToolButton::UpdateImage() {
  QString path = state_res_;
  if (explicit_) {
    // Disabled beats pressed, and pressed beats hover: a button held down under the mouse gives 2.
    // The numbers match the order in which SetButtonStateRes() fills explicit_res_.
    const int state = !isEnabled() ? 3 : isDown() ? 2 : hovered_ ? 1 : 0;
    // A state given no image falls back to the normal one in state_res_.
    if (!explicit_res_[state].isEmpty()) path = explicit_res_[state];
  } else if (!path.isEmpty()) {
    QString variant;
    if (!isEnabled()) {
      variant = QStringLiteral("_disabled");
    } else if (isDown()) {
      variant = QStringLiteral("_pressed");
    } else if (hovered_) {
      variant = QStringLiteral("_hover");
    }
    // With ":/a/mic" and the mouse over it, ":/a/mic_hover" is used if that file or its ".png"
    // exists, else ":/a/mic". A missing pressed image falls back to the normal image, not to the
    // hover one.
    if (!variant.isEmpty() && ImageExists(path + variant)) path += variant;
  }
  // Skips reloading when a state change does not change the path. Anything that must replace the
  // pixmap under the same path has to clear shown_res_ first.
  if (path == shown_res_) return;
  shown_res_ = path;
  icon_label_->setPixmap(path.isEmpty() ? QPixmap() : OVQtUiUtil::GetHdpiImage(this, path));
}

void QFToolButton::UpdateShownText() {
  if (elide_mode_ == Qt::ElideNone) {
    text_label_->setText(text_);
    return;
  }
  // The label's style sheet decides its font.
  text_label_->ensurePolished();
  const QFontMetrics metrics(text_label_->font());
  // Always cut from text_, so the text grows back when resizeEvent() calls this with a larger
  // width.
  text_label_->setText(metrics.elidedText(text_, elide_mode_, width()));
}
