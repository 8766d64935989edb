/*
 * Draws a tree of Node objects as Qt widgets inside a window and keeps the open pages by uri. A
 * constructor runs the entry or widget function once to build the tree, and Render then turns the
 * tree into widgets. Later changes to the tree arrive at Changed, which posts one deferred Render
 * that deletes the old drawing and makes a new one. Native views are kept by node and moved from
 * drawing to drawing. A close by the user goes through HostWidget and informs the navigator, while
 * CloseEntryPage only destroys the page.
 */
#include "zyui/ext/zy_host_window.h"

#include <QCloseEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <map>

#include "base/log/log.h"
#include "framework/module/navigator.h"
#include "framework/observable.h"
#include "zyui/ext/zy_module_runtime.h"
#include "zyui/zy_native_extension.h"
#include "zyui/zy_view.h"

namespace zyui::ext {

using base::variant::Variant;

namespace {

// Reads the number as 0xAARRGGBB, so 0x80FF0000 becomes a half transparent red. fromRgba keeps the
// alpha, which the plain QColor constructor for such a number would drop.
QColor ToQColor(const Variant& value) {
  uint32_t argb = value.ToUint32();
  return QColor::fromRgba(argb);
}

// Alpha is written on the same 0 to 255 scale as the colours: 0x80FF0000 gives rgba(255,0,0,128).
QString Css(const QColor& c) {
  return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

struct Padding {
  // Whole pixels. Layouts here take start as the left margin and end as the right one.
  int start = 0, top = 0, end = 0, bottom = 0;
  bool any() const { return start || top || end || bottom; }
};

// Paddings of a node added up; negative ones (an image drawn past its box) count as none.
Padding PaddingOf(const Node& node) {
  Padding p;
  for (const Setting& s : node.settings()) {
    // The four values stand for start, top, end and bottom. Repeated settings add up: 4,0,4,0 and
    // 2,2,2,2 make 6,2,6,2. Each value is cut to zero before the sum, so -10 followed by 6 gives
    // 6, not -4.
    if (s.name != "padding" || s.value.Size() != 4) continue;
    p.start += std::max(0, static_cast<int>(s.value.At(0).ToDouble()));
    p.top += std::max(0, static_cast<int>(s.value.At(1).ToDouble()));
    p.end += std::max(0, static_cast<int>(s.value.At(2).ToDouble()));
    p.bottom += std::max(0, static_cast<int>(s.value.At(3).ToDouble()));
  }
  return p;
}

// Views that only hold others and take no room of their own.
bool IsPassThrough(const std::string& kind) {
  return kind == "If" || kind == "Visibility" || kind == "Theme" || kind == "Stateful" ||
         kind == "LazyRow" || kind == "Root";
}

// The size a filling view takes: that of the nearest sized view around it.
const Node* SizedParent(const Node& node) {
  // Skips only the pass-through kinds, so the view returned may still lack a width or height and
  // callers must test Has first. Null when nothing but pass-through views lies above.
  const Node* p = node.parent();
  while (p && IsPassThrough(p->kind())) p = p->parent();
  return p;
}

// Kinds that RenderLeaf draws without looking at their children. A kind not named here is laid out
// as a container, and one added here without its own branch in RenderLeaf ends up as a
// PictureWidget.
bool IsLeaf(const std::string& kind) {
  return kind == "Text" || kind == "Image" || kind == "TextButton" || kind == "NetworkImage" ||
         kind == "Avatar" || kind == "Spacer" || kind == "CustomTagIcon" ||
         kind == "NativeExtension";
}

// A picture clipped to a circle or rounded rectangle, optionally turned by an observable.
class PictureWidget : public QWidget {
 public:
  PictureWidget(QPixmap pixmap, bool circle, QColor fill, QColor border, double border_width,
                QString letter, std::shared_ptr<framework::Observable> rotation)
      : pixmap_(std::move(pixmap)), circle_(circle), fill_(fill), border_(border),
        border_width_(border_width), letter_(std::move(letter)), rotation_(std::move(rotation)) {
    if (rotation_) {
      // The observable may outlive this widget, so the callback holds a QPointer, which turns null
      // when the widget is deleted. It only asks for a repaint; paintEvent reads the angle itself.
      QPointer<PictureWidget> self(this);
      handle_ = framework::ObserverHandle(rotation_, rotation_->Observe([self](const Variant&) {
        if (self) self->update();
      }));
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A stroke is centred on its path, so the rectangle shrinks by half the border on each side to
    // keep the stroke inside the widget: a border of 4 moves each edge in by 2.
    QRectF r = QRectF(rect()).adjusted(border_width_ / 2, border_width_ / 2, -border_width_ / 2,
                                       -border_width_ / 2);
    if (rotation_) {
      // Moves the origin to the centre and back so that the turn, in degrees, is around the
      // middle. It comes before the clip and the drawing, so fill, picture, letter and border turn
      // together.
      p.translate(r.center());
      p.rotate(rotation_->Get().ToDouble());
      p.translate(-r.center());
    }
    QPainterPath clip;
    if (circle_) {
      clip.addEllipse(r);
      p.setClipPath(clip);
    }
    if (fill_.alpha() > 0) p.fillRect(r, fill_);
    // The picture is scaled to the whole rectangle, whatever its own proportions.
    if (!pixmap_.isNull()) p.drawPixmap(r.toRect(), pixmap_);
    if (!letter_.isEmpty()) {
      QFont f = font();
      // The letter scales with the widget: a height of 40 gives 18 pixels.
      f.setPixelSize(static_cast<int>(r.height() * 0.45));
      f.setWeight(QFont::DemiBold);
      p.setFont(f);
      p.setPen(Qt::white);
      p.drawText(r, Qt::AlignCenter, letter_);
    }
    // The clip follows the same path as the border, so leaving it on would cut off the outer half
    // of the stroke.
    p.setClipping(false);
    if (border_width_ > 0) {
      p.setPen(QPen(border_, border_width_));
      p.setBrush(Qt::NoBrush);
      if (circle_) p.drawEllipse(r); else p.drawRect(r);
    }
  }

 private:
  QPixmap pixmap_;
  bool circle_;
  QColor fill_, border_;
  double border_width_;
  QString letter_;
  std::shared_ptr<framework::Observable> rotation_;
  framework::ObserverHandle handle_;
};

// A clickable area.
class ClickArea : public QWidget {
 public:
  explicit ClickArea(std::function<void()> click) : click_(std::move(click)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent*) override {
    if (click_) click_();
  }

 private:
  std::function<void()> click_;
};

// A one-line text that ends in an ellipsis when it does not fit.
class ElidedLabel : public QLabel {
 public:
  // full_ keeps the whole text, while the text held by QLabel may be a shortened one.
  explicit ElidedLabel(QString text) : full_(std::move(text)) {
    setText(full_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  }
  // A tiny minimum width lets a layout squeeze the label, which is what makes resizeEvent shorten
  // it. The minimum of QLabel itself would follow the text.
  QSize minimumSizeHint() const override { return QSize(8, QLabel::minimumSizeHint().height()); }
  QSize sizeHint() const override {
    // Measures full_ rather than the shown text. Otherwise a label once shortened would ask only
    // for its short width and never grow back.
    return QSize(fontMetrics().horizontalAdvance(full_) + 1, QLabel::sizeHint().height());
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    // Starts from full_ each time, so widening the label brings the hidden words back.
    setText(fontMetrics().elidedText(full_, Qt::ElideRight, width()));
  }

 private:
  QString full_;
};

class HostWidget : public QWidget {
 public:
  std::function<void()> on_user_close;

 protected:
  void closeEvent(QCloseEvent* event) override {
    QWidget::closeEvent(event);
    // The callback is taken out before it is called, so it runs at most once even if the window
    // receives another close event.
    if (auto close = std::exchange(on_user_close, nullptr)) close();
  }
};

}  // namespace

struct DeclarativeHostWindow::Impl {
  std::string uri;
  std::unique_ptr<Node> root;
  std::unique_ptr<HostWidget> widget;
  // Top widget of the current drawing. It is a Qt child of widget, but Render deletes and replaces
  // it.
  QWidget* content = nullptr;
  uint64_t generation = 0;
  bool render_posted = false;
  bool ok = false;
  // Set when teardown starts, so changes reported while the tree is going away post no further
  // Render.
  bool destroying = false;
  ResourcesProvider* resources = nullptr;

  void Changed() {
    if (destroying) return;
    ++generation;  // clicks on widgets drawn before this go nowhere
    if (render_posted) return;
    render_posted = true;
    // Changes made before the timer fires share one Render. Waiting for the event loop also keeps
    // a click handler from deleting the widget whose event is still running. With widget as the
    // context object, Qt drops the call if the window is destroyed first.
    QTimer::singleShot(0, widget.get(), [this] { Render(); });
  }

  void Render();
  QWidget* RenderNode(Node* node);
  QWidget* RenderLeaf(Node* node);
  // The native view of |node|, made once and kept across redraws.
  QWidget* NativeHolderOf(Node* node);
  // Keyed by node, so a redraw finds the view made earlier. A QPointer turns null if the view is
  // deleted elsewhere, and NativeHolderOf then makes a new one.
  std::map<Node*, QPointer<ZYQtAbstractView>> natives;
  void Decorate(QWidget* w, Node* node);
  std::function<void()> ClickOf(Node* node) {
    // The number is fixed when the widget is drawn. If that was 3 and a change raises it to 4, a
    // click arriving before the redraw compares 4 with 3 and is dropped, so node is not followed
    // after the tree may have changed.
    uint64_t at = generation;
    return [this, node, at] {
      if (at == generation) node->Click();
    };
  }
};

QWidget* DeclarativeHostWindow::Impl::NativeHolderOf(Node* node) {
  // A reference to the map slot, created null on the first call, so the assignment below also
  // stores the view for later draws.
  QPointer<ZYQtAbstractView>& holder = natives[node];
  if (holder) return holder;
  holder = new ZYQtAbstractView();
  const std::string id = node->Get("native_view_id").ToString();
  NativeView* native = ZYQtViewCustomizableFactory::Instance().Create(id, holder.data(), 0);
  // Extension views are given their params here, once; later draws return the kept view before
  // reaching this point. The cast yields null for a null native, which then falls through to the
  // warning, and the empty holder is still kept and shown.
  if (auto* extension = dynamic_cast<ZYQtNativeExtensionView*>(native)) {
    ext::ViewModelDescriptor descriptor;
    descriptor.params = node->Get("params");
    extension->CreateNativeView(descriptor);
  } else if (!native) {
    BASE_LOG(base::log::kLevelWarning) << "zyui: no native view for " << id;
  }
  return holder;
}

// Makes the bare widget for a leaf. RenderNode afterwards adds the sizes, the padding and the
// decoration. Kinds that do not return early share the PictureWidget at the end.
QWidget* DeclarativeHostWindow::Impl::RenderLeaf(Node* node) {
  const std::string& kind = node->kind();
  if (kind == "NativeExtension") return NativeHolderOf(node);
  int width = static_cast<int>(node->Get("width").ToDouble());
  int height = static_cast<int>(node->Get("height").ToDouble());
  if (kind == "Text") {
    QString text = QString::fromStdString(node->Text());
    // A single line is shortened with an ellipsis; otherwise the text wraps.
    bool one_line = node->Get("max_lines").ToInt32() == 1;
    QLabel* label = one_line ? new ElidedLabel(text) : new QLabel(text);
    QFont f = label->font();
    if (node->Has("font_size")) f.setPixelSize(static_cast<int>(node->Get("font_size").ToDouble()));
    if (node->Has("font_weight")) f.setWeight(static_cast<QFont::Weight>(node->Get("font_weight").ToInt32()));
    label->setFont(f);
    QString css = "background: transparent;";
    if (node->Has("color")) css += "color:" + Css(ToQColor(node->Get("color"))) + ";";
    label->setStyleSheet(css);
    label->setWordWrap(!one_line);
    int align = node->Get("text_align").ToInt32();
    label->setAlignment((align == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (node->Has("line_height")) label->setMinimumHeight(static_cast<int>(node->Get("line_height").ToDouble()));
    return label;
  }
  if (kind == "TextButton") {
    auto* button = new QPushButton(QString::fromStdString(node->Text()));
    // The padding goes into the style sheet so that it lies inside the blue button: top 6 and
    // start 12 give "padding:6px 12px". RenderNode therefore skips its padding wrapper for this
    // kind.
    Padding p = PaddingOf(*node);
    button->setStyleSheet(QStringLiteral(
        "QPushButton{background:#0A66F5;color:white;border:none;border-radius:4px;"
        "padding:%1px %2px;font-size:12px;}QPushButton:hover{background:#2B7BF7;}")
                              .arg(p.top).arg(p.start));
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QPushButton::clicked, ClickOf(node));
    return button;
  }
  if (kind == "Spacer") {
    auto* spacer = new QWidget();
    // Qt does not accept negative sizes, so they become 0. A spacer 8 wide with no height takes 8
    // by 0.
    spacer->setFixedSize(std::max(width, 0), std::max(height, 0));
    return spacer;
  }
  QPixmap pixmap;
  bool circle = node->Get("circle").ToBool();
  QColor fill(Qt::transparent);
  QString letter;
  std::shared_ptr<framework::Observable> rotation;
  for (const Setting& s : node->settings()) {
    // Takes the observable behind the setting instead of its current value, so PictureWidget can
    // follow the angle by repainting alone. Null when the setting has no source.
    if (s.name == "rotation") rotation = s.source;
  }
  if (kind == "Image") {
    const std::string* path =
        resources ? resources->FindImage(node->Get("resource_id").ToUint32()) : nullptr;
    if (path) pixmap = QPixmap(QString::fromStdString(*path));
  } else if (kind == "NetworkImage") {
    pixmap = QPixmap(QString::fromStdString(node->Get("url").ToString()));
    // A picture that fails to load shows as a grey area.
    if (pixmap.isNull()) fill = QColor(0xC9, 0xCD, 0xD4);
  } else if (kind == "Avatar") {
    const Variant& info = node->Get("source");
    pixmap = QPixmap(QString::fromStdString(info.GetString("avatar")));
    std::string name = info.GetString("nick_name");
    // Without a picture the avatar is a blue area with the first letter of the name in upper case:
    // "anna" gives "A", an empty name gives "?".
    if (pixmap.isNull()) {
      fill = QColor(0x3D, 0x8B, 0xF5);
      letter = name.empty() ? QString("?") : QString::fromStdString(name).left(1).toUpper();
    }
  } else if (kind == "CustomTagIcon") {
    if (!node->Get("resource_id").ToString().empty() || !node->Get("effect_key").ToString().empty()) {
      fill = QColor(0xF5, 0xA6, 0x23);
    }
  }
  double border_width = node->Get("border_width").ToDouble();
  auto* picture = new PictureWidget(pixmap, circle, fill, ToQColor(node->Get("border_color")),
                                    border_width, letter, rotation);
  return picture;
}

// Applies size, background, corners, border, opacity and tag to a finished widget. Sizes are
// fixed, so a later setFixedWidth or setFixedHeight by the caller replaces them.
void DeclarativeHostWindow::Impl::Decorate(QWidget* w, Node* node) {
  if (node->Has("width")) w->setFixedWidth(static_cast<int>(node->Get("width").ToDouble()));
  if (node->Has("height")) w->setFixedHeight(static_cast<int>(node->Get("height").ToDouble()));
  if (node->Has("background") || node->Has("border_width")) {
    static int counter = 0;
    // Qt style sheets also reach child widgets. A name used once, such as zy7, and the selector
    // #zy7 keep the background and border on this widget alone.
    QString name = QStringLiteral("zy%1").arg(++counter);
    w->setObjectName(name);
    // Without this attribute a QWidget subclass does not paint a style sheet background.
    w->setAttribute(Qt::WA_StyledBackground);
    QString css = "#" + name + "{";
    if (node->Has("background")) css += "background:" + Css(ToQColor(node->Get("background"))) + ";";
    if (node->Has("corner")) css += QStringLiteral("border-radius:%1px;").arg(node->Get("corner").ToDouble());
    // PictureWidget paints its own border, so only containers get one here. Widths under 1 are
    // raised to 1, so 0.5 still draws a line.
    if (!IsLeaf(node->kind()) && node->Has("border_width")) {
      css += QStringLiteral("border:%1px solid %2;")
                 .arg(std::max(1.0, node->Get("border_width").ToDouble()))
                 .arg(Css(ToQColor(node->Get("border_color"))));
    }
    w->setStyleSheet(css + "}");
  }
  if (node->Has("opacity")) {
    double opacity = node->Get("opacity").ToDouble(1.0);
    // A fully opaque view gets no effect, because Qt draws a widget with an effect through an
    // extra buffer. The effect belongs to w.
    if (opacity < 1.0) {
      auto* effect = new QGraphicsOpacityEffect(w);
      effect->setOpacity(opacity);
      w->setGraphicsEffect(effect);
    }
  }
  if (!node->tag().empty()) w->setAccessibleName(QString::fromStdString(node->tag()));
}

// Draws a node with everything below it, calling itself for children. The result has no parent
// yet; the caller puts it into a layout or, for the top one, into the window.
QWidget* DeclarativeHostWindow::Impl::RenderNode(Node* node) {
  const std::string& kind = node->kind();
  if (IsLeaf(kind)) {
    QWidget* leaf = RenderLeaf(node);
    if (const Node* sized = SizedParent(*node); sized && kind != "Spacer") {
      if (node->Get("fill_width").ToBool() && sized->Has("width") && !node->Has("width")) {
        // A filling leaf copies the fixed width of the view around it: inside a view 200 wide it
        // becomes 200 wide. A width of its own takes precedence.
        leaf->setFixedWidth(static_cast<int>(sized->Get("width").ToDouble()));
      }
      if (node->Get("fill_height").ToBool() && sized->Has("height") && !node->Has("height") &&
          kind != "Text") {
        leaf->setFixedHeight(static_cast<int>(sized->Get("height").ToDouble()));
      }
    }
    if (kind != "Spacer") {
      if (node->Has("width")) leaf->setFixedWidth(static_cast<int>(node->Get("width").ToDouble()));
      if (node->Has("height")) leaf->setFixedHeight(static_cast<int>(node->Get("height").ToDouble()));
    }
    Padding p = PaddingOf(*node);
    // With no padding to add, the leaf is decorated directly and needs no wrapper.
    if (!p.any() || kind == "TextButton") {
      Decorate(leaf, node);
      return leaf;
    }
    auto* outer = new QWidget();
    auto* layout = new QHBoxLayout(outer);
    // The padding lies outside the leaf, so a leaf 40 wide with 4 on each side takes 48.
    layout->setContentsMargins(p.start, p.top, p.end, p.bottom);
    layout->addWidget(leaf);
    if (node->Has("opacity")) Decorate(outer, node);
    return outer;
  }

  QWidget* w = nullptr;
  if (kind == "Button") {
    w = new ClickArea(ClickOf(node));
    w->setCursor(Qt::PointingHandCursor);
  } else {
    w = new QWidget();
  }
  Padding p = PaddingOf(*node);
  QBoxLayout* box = nullptr;
  if (kind == "Row") {
    box = new QHBoxLayout(w);
  } else if (kind == "Box") {
    // The children of a Box share one grid cell, so they overlap, with later ones on top.
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(p.start, p.top, p.end, p.bottom);
    grid->setSpacing(0);
    int content_align = node->Get("content_align").ToInt32();
    int width = static_cast<int>(node->Get("width").ToDouble());
    int height = static_cast<int>(node->Get("height").ToDouble());
    int grown_width = width, grown_height = height;
    for (const auto& child : node->children()) {
      // A child's own align wins over the content_align of the box. Values that match none of the
      // three cases below are centred.
      int align = child->Has("align") ? child->Get("align").ToInt32() : content_align;
      Qt::Alignment a = Qt::AlignCenter;
      if (align == kAlignCenterStart) a = Qt::AlignVCenter | Qt::AlignLeft;
      if (align == kAlignBottomEnd) a = Qt::AlignBottom | Qt::AlignRight;
      if (align == kAlignStart) a = Qt::AlignTop | Qt::AlignLeft;
      QWidget* cw = RenderNode(child.get());
      // A child that fills the box takes the box's own size.
      if (child->Get("fill_width").ToBool() && width > 0) cw->setFixedWidth(width);
      if (child->Get("fill_height").ToBool() && height > 0) cw->setFixedHeight(height);
      // Collects the largest explicit child size, for the unclipped case after the loop.
      grown_width = std::max(grown_width, static_cast<int>(child->Get("width").ToDouble()));
      grown_height = std::max(grown_height, static_cast<int>(child->Get("height").ToDouble()));
      grid->addWidget(cw, 0, 0, a);
    }
    Decorate(w, node);
    // An unclipped box shows what reaches past it (an avatar's frame) by growing.
    if (node->Has("clip") && !node->Get("clip").ToBool()) {
      // Must follow Decorate, which has just fixed the box to its own size. A box 40 wide with a
      // child 56 wide becomes 56. A side without a size of its own stays free.
      if (width > 0) w->setFixedWidth(grown_width);
      if (height > 0) w->setFixedHeight(grown_height);
    }
    return w;
  } else {
    box = new QVBoxLayout(w);
  }
  box->setContentsMargins(p.start, p.top, p.end, p.bottom);
  box->setSpacing(static_cast<int>(node->Get("spacing").ToDouble()));
  bool horizontal = kind == "Row";
  int arrangement = node->Has("arrangement") ? node->Get("arrangement").ToInt32() : -1;
  int cross = node->Get("content_align").ToInt32();
  // Centring needs this stretch and the one after the loop: with 100 pixels to spare each takes
  // 50. For the end arrangement only this one is added, which pushes the children to the far side.
  if (arrangement == kArrangeCenter || arrangement == kArrangeEnd) box->addStretch(1);
  bool stretched = false;
  for (const auto& child : node->children()) {
    // A hidden view stops before its first child, so its subtree is not drawn and an empty widget
    // remains.
    if (kind == "Visibility" && !node->Get("visible").ToBool()) break;
    QWidget* cw = RenderNode(child.get());
    // In a column fill_width concerns the cross direction, so there only a weight lets a child
    // take spare height.
    bool fills = child->Has("weight") || (horizontal ? child->Get("fill_width").ToBool() : false);
    // Once a child takes the spare room, the stretch after the loop is left out, since it would
    // claim a share.
    stretched = stretched || fills;
    // An empty alignment lets a child use the full width of the column. An aligned one gets only
    // its preferred width, so filling children are not centred.
    Qt::Alignment a;
    if (horizontal) {
      a = Qt::AlignVCenter;
    } else if (cross == kAlignCenter && !child->Get("fill_width").ToBool()) {
      a = Qt::AlignHCenter;
    }
    box->addWidget(cw, fills ? 1 : 0, a);
  }
  // Views are arranged from the start unless they say otherwise.
  if (arrangement != kArrangeEnd && !stretched && !IsPassThrough(kind)) box->addStretch(1);
  if (node->Get("clip").ToBool() || kind == "Column") w->setSizePolicy(w->sizePolicy());
  Decorate(w, node);
  return w;
}

void DeclarativeHostWindow::Impl::Render() {
  // Cleared first, so a change that arrives from here on can post the next Render.
  render_posted = false;
  if (!widget) return;
  // Native views outlive the drawing they sit in.
  for (auto& [node, holder] : natives) {
    // Deleting content deletes its children too, so the native views must leave it first.
    // RenderNode puts them into the new drawing.
    if (holder) holder->setParent(nullptr);
  }
  delete content;
  content = nullptr;
  auto windows = root->FindAllByKind("Window");
  // Only the first Window node is drawn; without one the whole tree is drawn from the root.
  Node* window = windows.empty() ? root.get() : windows.front();
  std::string title = window->Get("title").ToString();
  widget->setWindowTitle(QString::fromStdString(title));
  if (window->Has("window_background")) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(window->Get("window_background")));
    widget->setPalette(palette);
  }
  content = RenderNode(window);
  content->setParent(widget.get());
  // The layout is made once and reused. Deleting the old content has already removed it from the
  // layout.
  auto* layout = widget->layout();
  if (!layout) {
    layout = new QVBoxLayout(widget.get());
    layout->setContentsMargins(0, 0, 0, 0);
  }
  layout->addWidget(content);
  content->show();
  if (window->Has("resizable") && !window->Get("resizable").ToBool()) {
    // Comes after the new content is in the layout, because the hint is computed from it. Each
    // Render repeats this, so a fixed window follows its content.
    widget->setFixedSize(layout->sizeHint());
  }
}

namespace {
std::map<std::string, std::unique_ptr<DeclarativeHostWindow>>& OpenPages() {
  // Held by a pointer that is never freed, so no window is destroyed during static destruction,
  // when the Qt application may be gone.
  static auto* pages = new std::map<std::string, std::unique_ptr<DeclarativeHostWindow>>();
  return *pages;
}
}  // namespace

DeclarativeHostWindow::DeclarativeHostWindow(const std::string& uri, const Variant& params)
    : impl_(std::make_unique<Impl>()) {
  impl_->uri = uri;
  impl_->widget = std::make_unique<HostWidget>();
  impl_->root = std::make_unique<Node>("Root");
  ZYModuleRuntimeBase* runtime = FindEntryRuntime(uri);
  const EntryItem* entry = runtime ? runtime->GetEntryManager()->Find(uri) : nullptr;
  // An unknown uri or an empty function leaves an empty tree with ok() false, which OpenEntryPage
  // turns into a failed open.
  if (!entry || !entry->entry) return;
  impl_->resources = runtime;
  impl_->root->set_resources(runtime);
  // The raw pointer suffices because Impl owns the root that holds this callback.
  impl_->root->set_on_changed([impl = impl_.get()] { impl->Changed(); });
  EntryContext context{uri, params};
  // Copied so that the call does not lean on entry, which points into the manager's own list,
  // should that list change while the page builds.
  auto function = entry->entry;
  impl_->root->Build([&] { function(context); });
  impl_->ok = true;
}

// Builds a widget instead of a page. No runtime is involved, so resources stays null and Image
// leaves come out without a picture.
DeclarativeHostWindow::DeclarativeHostWindow(const WidgetItem& widget_item, const Variant& params)
    : impl_(std::make_unique<Impl>()) {
  impl_->uri = widget_item.id;
  impl_->widget = std::make_unique<HostWidget>();
  impl_->root = std::make_unique<Node>("Root");
  if (!widget_item.builder) return;
  impl_->root->set_on_changed([impl = impl_.get()] { impl->Changed(); });
  WidgetContext context{widget_item.id, params};
  auto builder = widget_item.builder;
  impl_->root->Build([&] { builder(context); });
  impl_->ok = true;
}

DeclarativeHostWindow::~DeclarativeHostWindow() {
  // Must come before the tree is reset, so that Changed ignores what the teardown reports.
  impl_->destroying = true;
  // Destroying the window from code must not count as a close by the user.
  impl_->widget->on_user_close = nullptr;
  // The tree first: its view model detaches while the window still exists.
  impl_->root.reset();
  // A holder outside the current drawing has no Qt parent to delete it. One that is already gone
  // reads as null, and deleting null does nothing.
  for (auto& [node, holder] : impl_->natives) delete holder.data();
  impl_->widget.reset();
}

bool DeclarativeHostWindow::ok() const { return impl_->ok; }
// This pointer and the one from widget() belong to the window object and are valid only while it
// lives.
Node* DeclarativeHostWindow::root() const { return impl_->root.get(); }
QWidget* DeclarativeHostWindow::widget() const { return impl_->widget.get(); }
void DeclarativeHostWindow::Render() { impl_->Render(); }

bool OpenEntryPage(const std::string& uri, const Variant& params) {
  // Checked before the erase, so an unknown uri leaves the open pages untouched.
  if (!FindEntry(uri)) return false;
  auto& pages = OpenPages();
  // One window per page: a second push replaces the first.
  pages.erase(uri);
  auto page = std::make_unique<DeclarativeHostWindow>(uri, params);
  // A failed build returns false, but by now an earlier page with this uri has been closed.
  if (!page->ok()) return false;
  DeclarativeHostWindow* raw = page.get();
  pages[uri] = std::move(page);
  // The cast holds because both constructors create the widget as a HostWidget.
  if (auto* host = static_cast<HostWidget*>(raw->widget())) {
    host->on_user_close = [uri] {
      // Later: the close event is still running on the window.
      QTimer::singleShot(0, [uri] {
        // Erasing destroys the window first, so when the navigator is told, FindEntryPage no
        // longer finds this page.
        OpenPages().erase(uri);
        framework::module::PageNavigator::Instance().OnHostPageClosed(uri);
      });
    };
  }
  // Draws at once instead of waiting for the timer, so the window has its title, content and size
  // when it appears.
  raw->Render();
  raw->widget()->show();
  BASE_LOG(base::log::kLevelInfo) << "zyui: page " << uri << " opened";
  return true;
}

void CloseEntryPage(const std::string& uri) {
  auto& pages = OpenPages();
  auto it = pages.find(uri);
  if (it == pages.end()) return;
  // The page leaves the map before it is destroyed, so code that runs during the teardown already
  // finds it closed. The navigator is not told on this path.
  std::unique_ptr<DeclarativeHostWindow> page = std::move(it->second);
  pages.erase(it);
  page.reset();
  BASE_LOG(base::log::kLevelInfo) << "zyui: page " << uri << " closed";
}

// The pointer is not owned by the caller and ends with the page, be it closed or replaced by a
// second open.
DeclarativeHostWindow* FindEntryPage(const std::string& uri) {
  auto& pages = OpenPages();
  auto it = pages.find(uri);
  return it == pages.end() ? nullptr : it->second.get();
}

}  // namespace zyui::ext
