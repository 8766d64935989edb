#include "widget_kit/qf_label.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>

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

void QFLabel::SetElideText(const QString& text) { SetElideText(text, 1); }

void QFLabel::SetElideText(const QString& text, int max_lines) {
  full_text_ = text;
  eliding_ = true;
  max_lines_ = qMax(1, max_lines);
  shown_text_ = QString();
  setWordWrap(max_lines_ > 1);
  updateGeometry();
  UpdateElidedText();
}

void QFLabel::SetAutoAdjustHeight(bool adjust) {
  auto_adjust_height_ = adjust;
  UpdateAutoHeight();
}

void QFLabel::SetTextContentVerticalOffset(int offset) {
  // The text is centred in the contents: taking 2|offset| off one side moves it by |offset|.
  QMargins margins = contentsMargins();
  margins.setTop(offset > 0 ? 2 * offset : 0);
  margins.setBottom(offset < 0 ? -2 * offset : 0);
  setContentsMargins(margins);
}

void QFLabel::SetMultiLineToolTip(const QString& text) {
  multi_line_tooltip_ = text;
  // Rich text tooltips wrap; plain ones stay on one line however long.
  setToolTip(text.isEmpty() ? QString()
                            : QStringLiteral("<p style='white-space:pre-wrap'>") +
                                  text.toHtmlEscaped() + QStringLiteral("</p>"));
}

void QFLabel::UpdateAutoHeight() {
  if (!auto_adjust_height_ || !wordWrap()) return;
  const int height = heightForWidth(width());
  if (height > 0 && height != this->height()) setFixedHeight(height);
}

QString QFLabel::ElideToLines(const QString& text, int width) const {
  QTextLayout layout(text, font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    if (lines.size() == max_lines_ - 1) {
      // The last line takes the rest of the text, elided.
      const QString rest = text.mid(line.textStart());
      const QString elided = fontMetrics().elidedText(rest, Qt::ElideRight, width);
      lines.push_back(elided);
      break;
    }
    lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
  }
  layout.endLayout();
  return lines.join(QLatin1Char('\n'));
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
  const int available = qMax(0, contentsRect().width() - 2 * margin());
  if (max_lines_ > 1) {
    shown_text_ = ElideToLines(full_text_, available);
    QLabel::setText(shown_text_);
    UpdateAutoHeight();
    return;
  }
  shown_text_ = fontMetrics().elidedText(full_text_, Qt::ElideRight, available);
  QLabel::setText(shown_text_);
  setToolTip(shown_text_ == full_text_ ? QString() : full_text_);
}

void QFLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  UpdateElidedText();
  UpdateAutoHeight();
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
