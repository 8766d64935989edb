/*
 * Builds a framed text field: the outer widget paints border and background and lays out an inner
 * CustomLineEdit with optional clear and arrow buttons. Typing goes from the inner edit to
 * OnUserEdit, where a subclass can rewrite it, and on to ReportChange, which emits InputChanged.
 * Text set by code goes through ReplaceText and is reported only on request. An event filter on
 * the inner edit picks up Enter and focus changes, because that edit receives them and the outer
 * widget does not.
 */
#include "widget_kit/qf_line_edit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "widget_kit/custom_text_widgets.h"
#include "widget_kit/qt_ui_util.h"
#include "widget_kit/theme.h"

namespace {

// A small flat button that paints its own glyph, so the field looks the same everywhere.
class FieldButton : public QAbstractButton {
 public:
  enum class Glyph { kClear, kArrowDown };

  FieldButton(Glyph glyph, QWidget* parent) : QAbstractButton(parent), glyph_(glyph) {
    // A click must not take the focus from the edit, or the field would lose its focus border and
    // report a focus change.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(20, 20);
    // Makes Qt send the hover events that event() turns into repaints.
    setAttribute(Qt::WA_Hover);
  }

  // Images instead of the glyph; an empty |hover| or |press| falls back to |normal|.
  void SetImages(const QString& normal, const QString& hover, const QString& press,
                 const QSize& size) {
    normal_ = normal;
    hover_ = hover;
    press_ = press;
    // A default QSize() is invalid and keeps the present size, whereas QSize(0, 0) is valid and
    // would shrink the button to nothing.
    if (size.isValid()) setFixedSize(size);
    update();
  }
  const QString& normal_image() const { return normal_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hot = underMouse() || isDown();
    if (!normal_.isEmpty()) {
      QString image = normal_;
      // A press without an image of its own shows the hover image if there is one, and otherwise
      // the normal image.
      if (isDown() && !press_.isEmpty()) {
        image = press_;
      } else if (underMouse() && !hover_.isEmpty()) {
        image = hover_;
      }
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      // The image is stretched to the whole button, so the size given to SetImages decides its
      // proportions.
      painter.drawPixmap(rect(), QPixmap(image));
      return;
    }
    // Taken in floating point: a button of 20 by 20 has its centre at (10, 10), while
    // QRect::center() would give (9, 9) and shift the glyph.
    const QPointF c = QRectF(rect()).center();
    if (glyph_ == Glyph::kClear) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(ThemeColor(hot ? QStringLiteral("ov_color_text_tertiary")
                                      : QStringLiteral("ov_color_text_disabled")));
      painter.drawEllipse(c, 7.0, 7.0);
      // The cross has the colour of the enabled field's background, so it looks cut out of the
      // disc. It spans 6 pixels of the disc's 14.
      QPen pen(ThemeColor(QStringLiteral("ov_color_background_primary")), 1.5);
      pen.setCapStyle(Qt::RoundCap);
      painter.setPen(pen);
      const qreal h = 3.0;
      painter.drawLine(QPointF(c.x() - h, c.y() - h), QPointF(c.x() + h, c.y() + h));
      painter.drawLine(QPointF(c.x() - h, c.y() + h), QPointF(c.x() + h, c.y() - h));
    } else {
      QPen pen(ThemeColor(hot ? QStringLiteral("ov_color_text_primary")
                              : QStringLiteral("ov_color_text_secondary")),
               1.5);
      pen.setCapStyle(Qt::RoundCap);
      pen.setJoinStyle(Qt::RoundJoin);
      painter.setPen(pen);
      QPainterPath chevron;
      // Around a centre of (10, 10) the chevron runs from (5.5, 8) down to (10, 12.5) and up to
      // (14.5, 8).
      chevron.moveTo(c.x() - 4.5, c.y() - 2.0);
      chevron.lineTo(c.x(), c.y() + 2.5);
      chevron.lineTo(c.x() + 4.5, c.y() - 2.0);
      painter.drawPath(chevron);
    }
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave) update();
    return QAbstractButton::event(e);
  }

 private:
  Glyph glyph_;
  QString normal_;
  QString hover_;
  QString press_;
};

}  // namespace

QFLineEdit::QFLineEdit(int flags, QWidget* parent)
    : QFWidget(parent), line_edit_(new CustomLineEdit(this)) {
  setAttribute(Qt::WA_Hover);
  line_edit_->setObjectName(QStringLiteral("line_edit"));
  line_edit_->setFrame(false);
  // The field paints its own frame; the inner edit only draws text on it.
  QPalette palette = line_edit_->palette();
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::Text, ThemeColor(QStringLiteral("ov_color_text_primary")));
  palette.setColor(QPalette::PlaceholderText, ThemeColor(QStringLiteral("ov_color_text_tertiary")));
  palette.setColor(QPalette::Highlight, ThemeColor(QStringLiteral("ov_color_primary")));
  palette.setColor(QPalette::HighlightedText,
                   ThemeColor(QStringLiteral("ov_color_text_on_primary")));
  // setColor() without a group also sets the Disabled group, so this exception has to come after
  // the general Text colour.
  palette.setColor(QPalette::Disabled, QPalette::Text,
                   ThemeColor(QStringLiteral("ov_color_text_tertiary")));
  line_edit_->setPalette(palette);
  QFont font = line_edit_->font();
  font.setPixelSize(14);
  line_edit_->setFont(font);
  // Under a styled ancestor Qt's style-sheet style paints the edit's own panel; this keeps
  // it see-through there too.
  OVQtUiUtil::SetStyleSheet(
      line_edit_,
      QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0;"
                     " color: ov_color_text_primary; selection-background-color: ov_color_primary;"
                     " selection-color: ov_color_text_on_primary; }"
                     "QLineEdit:disabled { color: ov_color_text_tertiary; }"));
  line_edit_->installEventFilter(this);
  // setFocus() on the field reaches the inner edit, so callers need not know about it.
  setFocusProxy(line_edit_);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 0, 6, 0);
  layout->setSpacing(2);
  // The stretch gives the edit the width that a hidden button leaves free.
  layout->addWidget(line_edit_, 1);
  // Without its flag a button is not created, which is why the methods below test the pointers
  // first.
  if (flags & kFlagClearButton) {
    clear_button_ = new FieldButton(FieldButton::Glyph::kClear, this);
    clear_button_->setObjectName(QStringLiteral("clear_button"));
    clear_button_->setAccessibleName(QStringLiteral("clear"));
    layout->addWidget(clear_button_);
    connect(clear_button_, &QAbstractButton::clicked, this, [this] {
      // Replacing the text does not raise textEdited, so the change is reported by hand. The
      // report comes last: a handler finds the field empty and focused, and may move the focus
      // elsewhere.
      ReplaceText(QString(), 0);
      line_edit_->setFocus(Qt::OtherFocusReason);
      ReportChange(QString());
    });
  }
  if (flags & kFlagArrowDownButton) {
    arrow_button_ = new FieldButton(FieldButton::Glyph::kArrowDown, this);
    arrow_button_->setObjectName(QStringLiteral("arrow_down_button"));
    arrow_button_->setAccessibleName(QStringLiteral("more"));
    layout->addWidget(arrow_button_);
    connect(arrow_button_, &QAbstractButton::clicked, this, &QFLineEdit::ArrowDownBtnClicked);
  }

  // textEdited leaves out changes made with setText(), so OnUserEdit can replace the text without
  // being called again. textChanged covers both kinds, which keeps the clear button right in
  // either case.
  connect(line_edit_, &QLineEdit::textEdited, this,
          [this](const QString& text) { OnUserEdit(text); });
  connect(line_edit_, &QLineEdit::textChanged, this, [this] { UpdateClearButton(); });
  // No textChanged has come yet for the empty field, so the clear button is hidden by this first
  // call.
  UpdateClearButton();
}

QFLineEdit::~QFLineEdit() = default;

void QFLineEdit::SetText(const QString& text, bool notify) {
  ReplaceText(text, static_cast<int>(text.size()));
  // Reports what the edit holds, as it may have cut |text| to its maximum length.
  if (notify) ReportChange(line_edit_->text());
}

QString QFLineEdit::GetText() const { return line_edit_->text(); }

void QFLineEdit::SetPlaceHolderText(const QString& text) { line_edit_->setPlaceholderText(text); }

QString QFLineEdit::PlaceHolderText() const { return line_edit_->placeholderText(); }

void QFLineEdit::SelectAll() { line_edit_->selectAll(); }

void QFLineEdit::EnableInputMethod(bool enable) {
  line_edit_->setAttribute(Qt::WA_InputMethodEnabled, enable);
}

void QFLineEdit::SetArrowDownBtnVisible(bool visible) {
  arrow_visible_ = visible;
  if (arrow_button_) arrow_button_->setVisible(visible);
}

// Answers from the stored flag because isVisible() is also false while a parent is hidden. A field
// without the arrow button answers false whatever was set.
bool QFLineEdit::IsArrowDownBtnVisible() const { return arrow_button_ && arrow_visible_; }

void QFLineEdit::SetArrowDownBtnImage(const QString& image, const QSize& size) {
  // The cast holds because the constructor creates this button as a FieldButton; that must stay
  // so. The empty hover and press paths make |image| serve all states.
  if (arrow_button_) static_cast<FieldButton*>(arrow_button_)->SetImages(image, {}, {}, size);
}

QString QFLineEdit::ArrowDownBtnImage() const {
  return arrow_button_ ? static_cast<FieldButton*>(arrow_button_)->normal_image() : QString();
}

void QFLineEdit::SetClearBtnImages(const QString& normal, const QString& hover,
                                   const QString& press, const QSize& size) {
  if (clear_button_) static_cast<FieldButton*>(clear_button_)->SetImages(normal, hover, press, size);
}

// The plain field reports the text as typed; MeetingCodeEdit regroups its digits at this point.
void QFLineEdit::OnUserEdit(const QString& text) { ReportChange(text); }

void QFLineEdit::ReportChange(const QString& text) { emit InputChanged(text); }

void QFLineEdit::ReplaceText(const QString& text, int cursor) {
  line_edit_->setText(text);
  // setText() leaves the caret at the end, so the position is set after it and counts in the new
  // text.
  line_edit_->setCursorPosition(cursor);
}

void QFLineEdit::UpdateClearButton() {
  // Hidden when there is nothing to clear or the field is disabled, so it needs a fresh look after
  // a change of either.
  if (clear_button_) clear_button_->setVisible(isEnabled() && !line_edit_->text().isEmpty());
}

void QFLineEdit::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QString border = QStringLiteral("ov_color_outline_primary");
  // The order sets the priority: disabled beats focus and focus beats hover, so a focused field
  // keeps its colour under the mouse.
  if (!isEnabled()) {
    border = QStringLiteral("ov_color_outline_secondary");
  } else if (line_edit_->hasFocus()) {
    border = QStringLiteral("ov_color_primary");
  } else if (underMouse()) {
    border = QStringLiteral("ov_color_text_disabled");
  }
  painter.setPen(QPen(ThemeColor(border), 1.0));
  painter.setBrush(ThemeColor(isEnabled() ? QStringLiteral("ov_color_background_primary")
                                          : QStringLiteral("ov_color_background_secondary")));
  // A pen 1 pixel wide is centred on its path. Moving the edges in by half a pixel keeps the line
  // sharp and inside the widget: a field of 200 by 36 is outlined from (0.5, 0.5) to (199.5,
  // 35.5).
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

bool QFLineEdit::event(QEvent* event) {
  if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) update();
  return QFWidget::event(event);
}

void QFLineEdit::changeEvent(QEvent* event) {
  QFWidget::changeEvent(event);
  // Enabling or disabling changes no text, so textChanged does not cover this case.
  if (event->type() == QEvent::EnabledChange) UpdateClearButton();
}

bool QFLineEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == line_edit_) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
          emit EnterKeyPressed();
          // Returning true stops the key here: the inner edit does not emit returnPressed, and the
          // key does not travel on to a dialog's default button.
          return true;
        }
        break;
      }
      case QEvent::FocusIn:
      case QEvent::FocusOut: {
        const bool focused = event->type() == QEvent::FocusIn;
        setProperty("focused", focused);
        // The frame colour depends on the inner edit's focus, and nothing else here repaints the
        // outer widget when that changes. The event itself still goes on to the edit, which needs
        // it for its caret.
        update();
        emit FocusChanged(focused);
        break;
      }
      default:
        break;
    }
  }
  return QFWidget::eventFilter(watched, event);
}
