#include "widget_kit/qf_label.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>

namespace {

// Set while the left button is held on a clickable label; QssSetter's pressed rules match it.
constexpr char kPressedProperty[] = "qf_pressed";

}  // namespace

// ---- QFPlainLabel ----

QFPlainLabel::QFPlainLabel(const QString& text, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setText(text);
}

QFPlainLabel::~QFPlainLabel() = default;

// ---- QFLabel ----

QFLabel::QFLabel(QWidget* parent) : QFLabel(QString(), parent) {}

QFLabel::QFLabel(const QString& text, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setText(text);
}

QFLabel::~QFLabel() = default;

void QFLabel::RegisterClickCallback(std::function<void()> callback) {
  if (callback) click_callbacks_.push_back(std::move(callback));
}

void QFLabel::SetMousePenetrate(bool penetrate) {
  setAttribute(Qt::WA_TransparentForMouseEvents, penetrate);
}

void QFLabel::SetElideText(const QString& text) {
  full_text_ = text;
  eliding_ = true;
  shown_text_ = QString();
  setWordWrap(false);
  updateGeometry();
  UpdateElidedText();
}

QString QFLabel::GetElideText() const { return eliding_ ? full_text_ : text(); }

QSize QFLabel::minimumSizeHint() const {
  QSize hint = QLabel::minimumSizeHint();
  if (eliding_) hint.setWidth(0);
  return hint;
}

void QFLabel::UpdateElidedText() {
  if (!eliding_) return;
  // A setText since the last elision ends eliding.
  if (!shown_text_.isNull() && text() != shown_text_) {
    eliding_ = false;
    shown_text_.clear();
    updateGeometry();
    return;
  }
  const int available = contentsRect().width() - 2 * margin();
  shown_text_ = fontMetrics().elidedText(full_text_, Qt::ElideRight, qMax(0, available));
  QLabel::setText(shown_text_);
  setToolTip(shown_text_ == full_text_ ? QString() : full_text_);
}

void QFLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  UpdateElidedText();
}

void QFLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    UpdateElidedText();
  }
}

bool QFLabel::HasPressedRule() const {
  const QString selector = QString::fromLatin1(kPressedProperty);
  for (const QWidget* widget = this; widget; widget = widget->parentWidget()) {
    if (widget->styleSheet().contains(selector)) return true;
  }
  return qApp && qApp->styleSheet().contains(selector);
}

void QFLabel::SetPressed(bool pressed) {
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  setProperty(kPressedProperty, pressed);
  // Property selectors are matched only when the style polishes the widget, and a polish
  // recomputes the label's font and palette (a fraction of a millisecond): only a sheet with
  // a pressed rule needs it; elsewhere the property change is the whole effect.
  if (HasPressedRule()) {
    style()->unpolish(this);
    style()->polish(this);
  }
  update();
}

void QFLabel::RunClickCallbacks() {
  // A callback may delete the label.
  QPointer<QFLabel> alive(this);
  const auto callbacks = click_callbacks_;
  for (const auto& callback : callbacks) {
    callback();
    if (!alive) return;
  }
}

void QFLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && !click_callbacks_.empty()) {
    SetPressed(true);
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

void QFLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && pressed_) {
    SetPressed(false);
    event->accept();
    if (rect().contains(event->position().toPoint())) RunClickCallbacks();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void QFLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
      !click_callbacks_.empty() && hasFocus()) {
    event->accept();
    RunClickCallbacks();
    return;
  }
  QLabel::keyPressEvent(event);
}
