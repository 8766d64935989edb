/*
 * Builds a window's title row: a bold label on the left, and minimize and close buttons on the
 * right that act on the enclosing window. The buttons draw their own background and strokes,
 * reading press, hover and color state at paint time, so each change of that state has to cause a
 * repaint. Colors come from the theme until SetTitleColor overrides them.
 */
#include "widget_kit/title_bar.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

#include "widget_kit/theme.h"

namespace {

// A flat square button that paints its own glyph, so it looks the same with any font.
class GlyphButton : public QPushButton {
 public:
  enum class Glyph { kMinimize, kClose };

  GlyphButton(Glyph glyph, QWidget* parent) : QPushButton(parent), glyph_(glyph) {
    // A style sheet's background (with its hover and pressed states) replaces the theme's.
    setAttribute(Qt::WA_StyledBackground);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    // Return in a dialog must never minimize or close it.
    setAutoDefault(false);
    setFixedSize(28, 28);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only a sheet set on this very button counts here; styleSheet() does not report one inherited
    // from a parent or the application.
    if (!styleSheet().isEmpty()) {
      QStyleOption option;
      option.initFrom(this);
      // initFrom fills in general widget state such as enabled and hover, but not the pressed
      // state of a button. Without this flag a :pressed rule would not apply.
      if (isDown()) option.state |= QStyle::State_Sunken;
      style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    } else if (isDown() || underMouse()) {
      QColor background = ThemeColor(isDown() ? QStringLiteral("ov_color_background_pressed")
                                              : QStringLiteral("ov_color_background_hover"));
      painter.setPen(Qt::NoPen);
      painter.setBrush(background);
      painter.drawRoundedRect(rect(), 4, 4);
    }
    // An invalid color means none was chosen. The theme color is then looked up on each paint.
    QPen pen(glyph_color_.isValid() ? glyph_color_
                                    : ThemeColor(QStringLiteral("ov_color_text_secondary")),
             1.4);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // For the 28 by 28 button the center is (14, 14), so the strokes run from 9 to 19. The
    // rectangle is turned into QRectF first because the integer center of QRect would be (13, 13).
    const QPointF c = QRectF(rect()).center();
    const qreal h = 5.0;
    if (glyph_ == Glyph::kClose) {
      painter.drawLine(QPointF(c.x() - h, c.y() - h), QPointF(c.x() + h, c.y() + h));
      painter.drawLine(QPointF(c.x() - h, c.y() + h), QPointF(c.x() + h, c.y() - h));
    } else {
      painter.drawLine(QPointF(c.x() - h, c.y()), QPointF(c.x() + h, c.y()));
    }
  }
  void enterEvent(QEnterEvent* event) override {
    QPushButton::enterEvent(event);
    // paintEvent asks underMouse() for the hover background, so it has to run again when the
    // pointer enters or leaves.
    update();
  }
  void leaveEvent(QEvent* event) override {
    QPushButton::leaveEvent(event);
    update();
  }

 public:
  void SetGlyphColor(const QColor& color) {
    glyph_color_ = color;
    update();
  }

 private:
  Glyph glyph_;
  QColor glyph_color_;
};

}  // namespace

TitleBar::TitleBar(QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(this)),
      minimize_(new GlyphButton(GlyphButton::Glyph::kMinimize, this)),
      close_(new GlyphButton(GlyphButton::Glyph::kClose, this)) {
  setObjectName(QStringLiteral("title_bar"));
  setFixedHeight(kHeight);
  title_->setObjectName(QStringLiteral("title"));
  QFont title_font = title_->font();
  title_font.setBold(true);
  title_->setFont(title_font);
  QPalette palette = title_->palette();
  palette.setColor(QPalette::WindowText, ThemeColor(QStringLiteral("ov_color_text_primary")));
  title_->setPalette(palette);
  minimize_->setObjectName(QStringLiteral("minimize"));
  minimize_->setAccessibleName(QStringLiteral("minimize"));
  close_->setObjectName(QStringLiteral("close"));
  close_->setAccessibleName(QStringLiteral("close"));

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(20, 0, 8, 0);
  layout->setSpacing(4);
  layout->addWidget(title_);
  // The stretch takes up the spare width and so keeps the buttons at the right end.
  layout->addStretch(1);
  layout->addWidget(minimize_);
  layout->addWidget(close_);

  // Through the window, so the window's close event (and its delegate) decides.
  connect(close_, &QPushButton::clicked, this, [this] { window()->close(); });
  connect(minimize_, &QPushButton::clicked, this, [this] { window()->showMinimized(); });
}

TitleBar::~TitleBar() = default;

void TitleBar::SetTitle(const QString& title) { title_->setText(title); }

QString TitleBar::Title() const { return title_->text(); }

// A hidden button gives up its place in the layout. Hiding this one does not stop the window from
// being closed in other ways.
void TitleBar::SetCloseVisible(bool visible) { close_->setVisible(visible); }

void TitleBar::SetMinimizeVisible(bool visible) { minimize_->setVisible(visible); }

namespace {
// Accepts a theme token or anything QColor can parse, such as "#2F6BFF". A name with the token
// prefix that is not in the table becomes white, while other text that cannot be parsed gives an
// invalid color.
QColor ColorOf(const QString& name) {
  return name.startsWith(QStringLiteral("ov_color_")) ? ThemeColor(name) : QColor(name);
}
}  // namespace

void TitleBar::SetTitleColor(const QString& text_color, const QString& button_color) {
  QPalette palette = title_->palette();
  palette.setColor(QPalette::WindowText, ColorOf(text_color));
  title_->setPalette(palette);
  for (QPushButton* button : {minimize_, close_}) {
    // The cast is unchecked and relies on the constructor creating both buttons as GlyphButton. An
    // invalid color puts the glyphs back on the theme color.
    static_cast<GlyphButton*>(button)->SetGlyphColor(ColorOf(button_color));
  }
}
