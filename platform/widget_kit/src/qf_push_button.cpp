/*
 * Paints the kit's push buttons from theme colour tokens instead of the platform style. The button
 * type selects a row of tokens, and each paint combines that row with the enabled, pressed, hover
 * and focus state, so a state change needs no more than a repaint. A button without a type is
 * painted by QPushButton itself. The loading variant paints the same button first and then lays a
 * turning arc over it, with a timer that follows both the busy state and visibility.
 */
#include "widget_kit/qf_push_button.h"

#include <QEvent>
#include <QPainter>

#include "widget_kit/theme.h"

namespace {

constexpr int kSpinnerSize = 16;
constexpr int kSpinnerGap = 8;
constexpr int kSpinIntervalMs = 40;

// Theme tokens of one button type, by state. A null background turns the fill off in every state,
// because paintEvent() reads the hover, pressed and disabled fills only when background is set.
struct Look {
  const char* background;  // null: none
  const char* hover;
  const char* pressed;
  const char* disabled;
  const char* border;  // null: none
  const char* text;
  const char* text_hover;
  const char* text_disabled;
};

// Gives null for a type without a table, which callers take to mean that the kit does not paint
// it. The tables are static, so the pointer stays valid and is not to be freed.
const Look* LookOfType(int type) {
  static const Look kPrimary{"ov_color_primary",
                             "ov_color_primary_hover",
                             "ov_color_primary_pressed",
                             "ov_color_primary_disabled",
                             nullptr,
                             "ov_color_text_on_primary",
                             "ov_color_text_on_primary",
                             "ov_color_text_on_primary"};
  static const Look kSecondary{"ov_color_background_primary",
                               "ov_color_background_hover",
                               "ov_color_background_pressed",
                               "ov_color_background_primary",
                               "ov_color_outline_primary",
                               "ov_color_primary",
                               "ov_color_primary",
                               "ov_color_text_disabled"};
  static const Look kText{nullptr,
                          nullptr,
                          nullptr,
                          nullptr,
                          nullptr,
                          "ov_color_primary",
                          "ov_color_primary_hover",
                          "ov_color_text_disabled"};
  switch (type) {
    case QFPushButton::kButtonTypePrimary:
      return &kPrimary;
    case QFPushButton::kButtonTypeSecondary:
      return &kSecondary;
    case QFPushButton::kButtonTypeText:
      return &kText;
    default:
      return nullptr;
  }
}

QColor Token(const char* token) { return ThemeColor(QString::fromLatin1(token)); }

}  // namespace

// ---- QFPushButton ----

// Kit buttons are never a dialog's default button: Return does what its owner says.
QFPushButton::QFPushButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

QFPushButton::QFPushButton(int button_type, QWidget* parent) : QFPushButton(parent) {
  SetButtonType(button_type);
}

QFPushButton::~QFPushButton() = default;

void QFPushButton::SetButtonType(int button_type) {
  // An unknown type leaves the button as it was. kButtonTypeNone is let through although it has no
  // table, since it hands painting back to QPushButton.
  if (button_type != kButtonTypeNone && !LookOfType(button_type)) return;
  button_type_ = button_type;
  setProperty("button-type", button_type);
  // WA_Hover makes Qt send the HoverEnter and HoverLeave events that event() turns into repaints.
  setAttribute(Qt::WA_Hover, button_type != kButtonTypeNone);
  if (button_type != kButtonTypeNone) {
    QFont font = this->font();
    font.setPixelSize(14);
    setFont(font);
  }
  update();
}

// Used for both the label and the loading arc, so they change colour together. Disabled is tested
// first, and a pressed button takes the hover text colour.
QColor QFPushButton::LookTextColor() const {
  const Look* look = LookOfType(button_type_);
  if (!look) return palette().color(QPalette::ButtonText);
  if (!isEnabled()) return Token(look->text_disabled);
  return Token(underMouse() || isDown() ? look->text_hover : look->text);
}

bool QFPushButton::event(QEvent* event) {
  if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) update();
  return QPushButton::event(event);
}

void QFPushButton::paintEvent(QPaintEvent* event) {
  const Look* look = LookOfType(button_type_);
  if (!look) {
    QPushButton::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // A 1 px pen is centred on the path, so the half pixel inset keeps the whole outline inside the
  // widget and on whole pixels.
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const char* background = look->background;
  if (background) {
    // The first match wins: a disabled button shows no hover fill, and a pressed one, which is
    // normally under the mouse too, shows the pressed fill.
    if (!isEnabled()) {
      background = look->disabled;
    } else if (isDown()) {
      background = look->pressed;
    } else if (underMouse()) {
      background = look->hover;
    }
  }
  QPen pen = Qt::NoPen;
  if (look->border) {
    // Focus recolours an existing border. A filled type without a border gets an outline only
    // while focused, and a type with neither shows no focus frame.
    pen = QPen(Token(hasFocus() && isEnabled() ? "ov_color_primary" : look->border), 1.0);
  } else if (background && hasFocus() && isEnabled()) {
    pen = QPen(Token("ov_color_primary_pressed"), 1.0);
  }
  painter.setPen(pen);
  painter.setBrush(background ? QBrush(Token(background)) : QBrush(Qt::NoBrush));
  if (background || look->border) painter.drawRoundedRect(frame, kRadius, kRadius);
  painter.setPen(LookTextColor());
  painter.setFont(font());
  // Padding is taken off both sides and the result is centred, so a long text keeps kPadding free
  // at each edge. qMax keeps the width from going negative on a very narrow button.
  const QString shown =
      fontMetrics().elidedText(text(), Qt::ElideRight, qMax(0, width() - 2 * kPadding));
  painter.drawText(rect(), Qt::AlignCenter, shown);
}

void QFPushButton::RegisterClickCallback(std::function<void()> callback) {
  RegisterClickCallback(this, std::move(callback));
}

// Each call adds another connection, so earlier callbacks keep running. The receiver is the
// connection's context: once it is destroyed the callback is no longer called. A null receiver
// ties it to the button's own lifetime.
void QFPushButton::RegisterClickCallback(QObject* receiver, std::function<void()> callback) {
  if (!callback) return;
  connect(this, &QPushButton::clicked, receiver ? receiver : this,
          [callback = std::move(callback)] { callback(); });
}

// ---- QFLoadingPushButton ----

QFLoadingPushButton::QFLoadingPushButton(QWidget* parent) : QFPushButton(parent) {
  spin_timer_.setInterval(kSpinIntervalMs);
  connect(&spin_timer_, &QTimer::timeout, this, [this] {
    // Twelve steps of 30 degrees make a full turn, about 480 ms at the 40 ms interval.
    angle_ = (angle_ + 30) % 360;
    update();
  });
}

QFLoadingPushButton::~QFLoadingPushButton() = default;

void QFLoadingPushButton::SetLoadingState(int state) {
  if (state != kLoadingIdle && state != kLoadingBusy) return;
  // A repeated state returns here, so setting busy twice does not disturb the running arc.
  if (state == loading_state_) return;
  loading_state_ = state;
  setProperty("loading", IsLoading());
  UpdateSpinner();
  update();
}

void QFLoadingPushButton::UpdateSpinner() {
  // The spinner only turns while someone can see it.
  if (IsLoading() && isVisible()) {
    if (!spin_timer_.isActive()) spin_timer_.start();
  } else {
    spin_timer_.stop();
  }
}

void QFLoadingPushButton::showEvent(QShowEvent* event) {
  QFPushButton::showEvent(event);
  // isVisible() is already true at this point, so a button set busy while hidden starts turning
  // now.
  UpdateSpinner();
}

void QFLoadingPushButton::hideEvent(QHideEvent* event) {
  QFPushButton::hideEvent(event);
  UpdateSpinner();
}

void QFLoadingPushButton::paintEvent(QPaintEvent* event) {
  QFPushButton::paintEvent(event);
  if (!IsLoading()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int text_width = fontMetrics().horizontalAdvance(text());
  // Places the arc to the left of the centred text. With width 200 and text 60 the text starts at
  // 70, so the arc starts at 70 - 8 - 16 = 46.
  const int left = (width() - text_width) / 2 - kSpinnerGap - kSpinnerSize;
  // A long text would push the arc past the left edge, so it stops at 4.
  const QRectF ring(qMax(4, left), (height() - kSpinnerSize) / 2.0, kSpinnerSize, kSpinnerSize);
  QPen pen(LookTextColor(), 2.0);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  // Qt angles are in 1/16 degree, counter-clockwise; the arc turns clockwise.
  painter.drawArc(ring.adjusted(1, 1, -1, -1), -angle_ * 16, 270 * 16);
}
