#include "widget_kit/base_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "widget_kit/theme.h"
#include "widget_kit/title_bar.h"

namespace {

constexpr int kFadeInMs = 150;

QRect GlobalRectOf(QWidget* widget) {
  if (widget->isWindow()) return widget->frameGeometry();
  return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

}  // namespace

// ---- QFBaseAnimateDialog ----

QFBaseAnimateDialog::QFBaseAnimateDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags) {}

QFBaseAnimateDialog::~QFBaseAnimateDialog() = default;

void QFBaseAnimateDialog::CenterToWidget(QWidget* widget) {
  if (!widget) {
    CenterToCurrentScreen();
    return;
  }
  CenterToRect(GlobalRectOf(widget->window()));
}

void QFBaseAnimateDialog::CenterToRect(const QRect& rect) {
  QPoint top_left(rect.x() + (rect.width() - width()) / 2,
                  rect.y() + (rect.height() - height()) / 2);
  if (!isWindow() && parentWidget()) top_left = parentWidget()->mapFromGlobal(top_left);
  move(top_left);
}

void QFBaseAnimateDialog::CenterToCurrentScreen() {
  QScreen* screen = this->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) CenterToRect(screen->availableGeometry());
}

void QFBaseAnimateDialog::CloseAtNextEventLoop() {
  QTimer::singleShot(0, this, [this] { close(); });
}

void QFBaseAnimateDialog::ShowWithAutoRelease() {
  setAttribute(Qt::WA_DeleteOnClose);
  show();
}

void QFBaseAnimateDialog::ShowWithAnimation() {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    show();
    return;
  }
  setWindowOpacity(0.0);
  show();
  auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
  fade->setDuration(kFadeInMs);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  fade->start(QAbstractAnimation::DeleteWhenStopped);
}

// ---- QFMovableDialog ----

QFMovableDialog::QFMovableDialog(QWidget* parent, Qt::WindowFlags flags)
    : QFBaseAnimateDialog(parent, flags) {}

QFMovableDialog::~QFMovableDialog() = default;

void QFMovableDialog::SetMoveDialogMode(bool movable) {
  movable_ = movable;
  if (!movable_) dragging_ = false;
}

void QFMovableDialog::mousePressEvent(QMouseEvent* event) {
  if (IsMovable() && event->button() == Qt::LeftButton &&
      event->position().y() < move_area_height_) {
    dragging_ = true;
    drag_offset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    event->accept();
    return;
  }
  QFBaseAnimateDialog::mousePressEvent(event);
}

void QFMovableDialog::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_ && (event->buttons() & Qt::LeftButton)) {
    move(event->globalPosition().toPoint() - drag_offset_);
    event->accept();
    return;
  }
  QFBaseAnimateDialog::mouseMoveEvent(event);
}

void QFMovableDialog::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_ && event->button() == Qt::LeftButton) {
    dragging_ = false;
    event->accept();
    return;
  }
  QFBaseAnimateDialog::mouseReleaseEvent(event);
}

// ---- QFResizableDialog ----

QFResizableDialog::QFResizableDialog(QWidget* parent, Qt::WindowFlags flags)
    : QFMovableDialog(parent, flags) {}

QFResizableDialog::~QFResizableDialog() = default;

void QFResizableDialog::SetResizable(bool resizable) {
  resizable_ = resizable;
  // Hovering an edge shows the resize cursor, which needs moves without a button.
  setMouseTracking(resizable);
  if (!resizable) {
    resize_edges_ = {};
    unsetCursor();
  }
}

Qt::Edges QFResizableDialog::EdgesAt(const QPoint& pos) const {
  const QRect frame = ResizeFrameRect();
  if (!frame.adjusted(-kGripWidth, -kGripWidth, kGripWidth, kGripWidth).contains(pos)) return {};
  Qt::Edges edges;
  if (std::abs(pos.x() - frame.left()) <= kGripWidth) edges |= Qt::LeftEdge;
  if (std::abs(pos.x() - frame.right()) <= kGripWidth) edges |= Qt::RightEdge;
  if (std::abs(pos.y() - frame.top()) <= kGripWidth) edges |= Qt::TopEdge;
  if (std::abs(pos.y() - frame.bottom()) <= kGripWidth) edges |= Qt::BottomEdge;
  return edges;
}

void QFResizableDialog::mousePressEvent(QMouseEvent* event) {
  if (resizable_ && event->button() == Qt::LeftButton) {
    Qt::Edges edges = EdgesAt(event->position().toPoint());
    if (edges) {
      resize_edges_ = edges;
      press_global_ = event->globalPosition().toPoint();
      press_geometry_ = geometry();
      event->accept();
      return;
    }
  }
  QFMovableDialog::mousePressEvent(event);
}

void QFResizableDialog::mouseMoveEvent(QMouseEvent* event) {
  if (resize_edges_ && (event->buttons() & Qt::LeftButton)) {
    const QPoint delta = event->globalPosition().toPoint() - press_global_;
    QRect g = press_geometry_;
    const QSize min = minimumSize();
    const QSize max = maximumSize();
    if (resize_edges_ & (Qt::LeftEdge | Qt::RightEdge)) {
      const int dx = (resize_edges_ & Qt::LeftEdge) ? -delta.x() : delta.x();
      const int w = std::clamp(press_geometry_.width() + dx, min.width(), max.width());
      if (resize_edges_ & Qt::LeftEdge) {
        g.setLeft(press_geometry_.right() + 1 - w);
      } else {
        g.setWidth(w);
      }
    }
    if (resize_edges_ & (Qt::TopEdge | Qt::BottomEdge)) {
      const int dy = (resize_edges_ & Qt::TopEdge) ? -delta.y() : delta.y();
      const int h = std::clamp(press_geometry_.height() + dy, min.height(), max.height());
      if (resize_edges_ & Qt::TopEdge) {
        g.setTop(press_geometry_.bottom() + 1 - h);
      } else {
        g.setHeight(h);
      }
    }
    setGeometry(g);
    event->accept();
    return;
  }
  if (resizable_ && event->buttons() == Qt::NoButton) {
    const Qt::Edges edges = EdgesAt(event->position().toPoint());
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
      const bool main_diagonal = edges == (Qt::LeftEdge | Qt::TopEdge) ||
                                 edges == (Qt::RightEdge | Qt::BottomEdge);
      setCursor(main_diagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else if (horizontal) {
      setCursor(Qt::SizeHorCursor);
    } else if (vertical) {
      setCursor(Qt::SizeVerCursor);
    } else {
      unsetCursor();
    }
  }
  QFMovableDialog::mouseMoveEvent(event);
}

void QFResizableDialog::mouseReleaseEvent(QMouseEvent* event) {
  if (resize_edges_ && event->button() == Qt::LeftButton) {
    resize_edges_ = {};
    event->accept();
    return;
  }
  QFMovableDialog::mouseReleaseEvent(event);
}

// ---- QFShadowStyleDialog ----

QFShadowStyleDialog::QFShadowStyleDialog(QWidget* parent, Qt::WindowFlags flags)
    : QFResizableDialog(parent, flags | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_TranslucentBackground);
  setContentsMargins(shadow_margin_, shadow_margin_, shadow_margin_, shadow_margin_);
}

QFShadowStyleDialog::~QFShadowStyleDialog() = default;

void QFShadowStyleDialog::SetShadowVisible(bool visible) {
  const int margin = visible ? kShadowMargin : 0;
  if (margin == shadow_margin_) return;
  // The panel keeps its size; the window grows or shrinks by the margin.
  const int grow = margin - shadow_margin_;
  shadow_margin_ = margin;
  setContentsMargins(margin, margin, margin, margin);
  const QSize min = minimumSize();
  const QSize max = maximumSize();
  const QSize size = this->size() + QSize(2 * grow, 2 * grow);
  if (min == max && !min.isEmpty()) {
    setFixedSize(size);
  } else {
    resize(size);
  }
  update();
}

QRect QFShadowStyleDialog::PanelRect() const {
  return rect().adjusted(shadow_margin_, shadow_margin_, -shadow_margin_, -shadow_margin_);
}

void QFShadowStyleDialog::SetPanelColor(const QColor& color) {
  panel_color_ = color;
  update();
}

namespace {

// The shadow, the panel's outline and its rounded corners for one margin, radius and pair
// of colours, drawn once into a small tile that paintEvent stretches over the window (nine
// pieces). Antialiased strokes over the whole window would cost a full-window raster pass
// per ring on every paint.
QImage ShadowTile(int margin, int radius, const QColor& panel, const QColor& outline,
                  qreal dpr) {
  struct Key {
    int margin;
    int radius;
    QRgb panel;
    QRgb outline;
    qreal dpr;
    bool operator==(const Key& other) const {
      return margin == other.margin && radius == other.radius && panel == other.panel &&
             outline == other.outline && dpr == other.dpr;
    }
  };
  static std::vector<std::pair<Key, QImage>> cache;
  const Key key{margin, radius, panel.rgba(), outline.rgba(), dpr};
  for (const auto& [cached_key, image] : cache) {
    if (cached_key == key) return image;
  }
  const int side = 2 * (margin + radius) + 1;
  QImage tile(QSize(side, side) * dpr, QImage::Format_ARGB32_Premultiplied);
  tile.setDevicePixelRatio(dpr);
  tile.fill(Qt::transparent);
  QPainter painter(&tile);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF body = QRectF(margin, margin, side - 2 * margin, side - 2 * margin);
  // Rings around the panel that fade out towards the window's edge, a little heavier below
  // the panel than above it.
  painter.setBrush(Qt::NoBrush);
  for (int i = 1; i <= margin; ++i) {
    const double fade = 1.0 - static_cast<double>(i) / (margin + 1);
    painter.setPen(QPen(QColor(0, 0, 0, static_cast<int>(36 * fade * fade)), 1.0));
    const QRectF r = body.adjusted(-i + 0.5, -i + 0.5 + 1.0, i - 0.5, i - 0.5 + 1.0);
    painter.drawRoundedRect(r, radius + i, radius + i);
  }
  painter.setPen(QPen(outline, 1.0));
  painter.setBrush(panel);
  painter.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.end();
  if (cache.size() >= 8) cache.erase(cache.begin());
  cache.emplace_back(key, tile);
  return tile;
}

}  // namespace

void QFShadowStyleDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (shadow_margin_ <= 0) {
    painter.fillRect(rect(), panel_color_);
    return;
  }
  const qreal dpr = devicePixelRatioF();
  const int corner = shadow_margin_ + kPanelRadius;
  const QImage tile = ShadowTile(shadow_margin_, kPanelRadius, panel_color_,
                                 ThemeColor(QStringLiteral("ov_color_outline_secondary")), dpr);
  const int w = width();
  const int h = height();
  const int middle_w = std::max(0, w - 2 * corner);
  const int middle_h = std::max(0, h - 2 * corner);
  // Source rectangles in the tile's pixels, targets in the window's.
  auto piece = [&](const QRect& target, const QRect& source) {
    if (target.isEmpty()) return;
    painter.drawImage(target, tile,
                      QRectF(source.x() * dpr, source.y() * dpr, source.width() * dpr,
                             source.height() * dpr));
  };
  const int far = corner + 1;  // where the tile's second half starts
  piece(QRect(0, 0, corner, corner), QRect(0, 0, corner, corner));
  piece(QRect(w - corner, 0, corner, corner), QRect(far, 0, corner, corner));
  piece(QRect(0, h - corner, corner, corner), QRect(0, far, corner, corner));
  piece(QRect(w - corner, h - corner, corner, corner), QRect(far, far, corner, corner));
  piece(QRect(corner, 0, middle_w, corner), QRect(corner, 0, 1, corner));
  piece(QRect(corner, h - corner, middle_w, corner), QRect(corner, far, 1, corner));
  piece(QRect(0, corner, corner, middle_h), QRect(0, corner, corner, 1));
  piece(QRect(w - corner, corner, corner, middle_h), QRect(far, corner, corner, 1));
  painter.fillRect(QRect(corner, corner, middle_w, middle_h), panel_color_);
}

// ---- BaseDialog ----

BaseDialog::BaseDialog(BaseDialogDelegate* delegate, QWidget* parent, const char* name, int style,
                       const char* title, std::function<TitleBar*(QWidget*)> title_bar_factory,
                       bool has_title_bar)
    : QFShadowStyleDialog(parent, Qt::FramelessWindowHint | Qt::Dialog),
      delegate_(delegate),
      style_(style),
      title_bar_factory_(std::move(title_bar_factory)),
      title_(QString::fromUtf8(title ? title : "")) {
  setObjectName(QString::fromUtf8(name ? name : ""));
  setWindowTitle(title_);
  SetShadowVisible(style_ & kStyleShadow);
  SetDialogBgColorToken("ov_color_background_primary");

  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  main_widget_ = new QWidget(this);
  main_widget_->setObjectName(QStringLiteral("main_widget"));
  layout_->addWidget(main_widget_, 1);
  if (has_title_bar) MakeTitleBar();

  SetMoveDialogMode(true);
  UpdateMoveArea();
}

BaseDialog::~BaseDialog() {
  emit Destroying(this);
  if (delegate_) delegate_->OnDestroyEvent(this);
}

TitleBar* BaseDialog::MakeTitleBar() {
  title_bar_ = title_bar_factory_ ? title_bar_factory_(this) : nullptr;
  if (!title_bar_) title_bar_ = new TitleBar(this);
  title_bar_->setParent(this);
  title_bar_->SetTitle(title_);
  title_bar_->SetCloseVisible(style_ & kStyleClose);
  title_bar_->SetMinimizeVisible(style_ & kStyleMinimize);
  layout_->insertWidget(0, title_bar_);
  return title_bar_;
}

void BaseDialog::UpdateMoveArea() {
  const bool shown = title_bar_ && !title_bar_->isHidden();
  // Without a title bar the top strip of the panel still drags the window.
  SetMoveAreaHeight(ShadowMargin() + (shown ? title_bar_->height() : TitleBar::kHeight));
}

void BaseDialog::SetTitle(const QString& title) {
  title_ = title;
  setWindowTitle(title);
  if (title_bar_) title_bar_->SetTitle(title);
}

TitleBar* BaseDialog::GetValidTitleBar() {
  if (!title_bar_) {
    MakeTitleBar();
    UpdateMoveArea();
  }
  return title_bar_;
}

void BaseDialog::ShowTitleBar(bool show) {
  if (show) {
    GetValidTitleBar()->setVisible(true);
  } else if (title_bar_) {
    title_bar_->setVisible(false);
  }
  UpdateMoveArea();
}

void BaseDialog::SetTopMost(bool top_most) {
  if (IsTopMost() == top_most) return;
  // Changing window flags hides the window; put it back as it was.
  const bool was_visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, top_most);
  if (was_visible) show();
}

bool BaseDialog::IsTopMost() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void BaseDialog::SetFixedWndSize(int width, int height) {
  const int margin = 2 * ShadowMargin();
  setFixedSize(width + margin, height + margin);
}

void BaseDialog::WndResize(int width, int height) {
  const int margin = 2 * ShadowMargin();
  resize(width + margin, height + margin);
}

void BaseDialog::SetDialogBgColorToken(const char* token) {
  bg_color_token_ = token ? token : "";
  SetPanelColor(ThemeColor(QString::fromStdString(bg_color_token_)));
}

void BaseDialog::closeEvent(QCloseEvent* event) {
  if (delegate_ && !delegate_->OnCloseEvent(this)) {
    event->ignore();
    return;
  }
  QFShadowStyleDialog::closeEvent(event);
}

void BaseDialog::keyPressEvent(QKeyEvent* event) {
  // QDialog rejects on Escape without a close event; the delegate has a say here too.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    event->accept();
    return;
  }
  QFShadowStyleDialog::keyPressEvent(event);
}

void BaseDialog::SetTitleColor(const QString& text_color, const QString& button_color) {
  if (title_bar_) title_bar_->SetTitleColor(text_color, button_color);
}

void BaseDialog::SetupTitleBarBGThemeMask() {
  if (title_bar_) title_bar_->setAttribute(Qt::WA_StyledBackground);
}
