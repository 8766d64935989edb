/*
 * Shows a round avatar from a local image, or a drawn placeholder when there is none. The factory
 * builds the labels and passes token updates on to them; each update loads the image once, and
 * painting uses the stored pixmap.
 */
#include "widget_kit/qt_avatar_view_factory.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include "widget_kit/theme.h"

QtAvatarLabel::QtAvatarLabel(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("avatar_view"));
}

QtAvatarLabel::~QtAvatarLabel() = default;

// Returns an empty string for whatever is not a local path. "qrc:/a.png" becomes ":/a.png",
// "/home/a.png" stays as it is, and "//host/a.png" and web addresses are refused.
QString QtAvatarLabel::LocalPathOf(const QString& url) {
  if (url.startsWith(QLatin1String(":/"))) return url;
  if (url.startsWith(QLatin1String("qrc:/"))) return url.mid(3);
  if (url.startsWith(QLatin1String("file:"))) {
    QUrl file_url(url);
    // A file on another host (a share) is not on this machine.
    return file_url.isLocalFile() && file_url.host().isEmpty() ? file_url.toLocalFile() : QString();
  }
  if (url.startsWith(QLatin1Char('/')) && !url.startsWith(QLatin1String("//"))) return url;
  return QString();
}

void QtAvatarLabel::SetFrameTokens(const base::variant::Variant& tokens) {
  frame_tokens_ = tokens;
  const QString path = LocalPathOf(QString::fromStdString(tokens.GetString("avatar")));
  // A missing file or one that cannot be decoded leaves a null pixmap, which paintEvent() answers
  // with the placeholder.
  image_ = path.isEmpty() || !QFileInfo::exists(path) ? QPixmap() : QPixmap(path);
  update();
}

void QtAvatarLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath circle;
  circle.addEllipse(area);
  // Clips the image to the circle, and also the lower part of the placeholder's shoulders.
  painter.setClipPath(circle);
  if (!image_.isNull()) {
    painter.drawPixmap(rect(), image_);
    return;
  }
  // Placeholder: a head and shoulders on a light disc.
  painter.fillPath(circle, ThemeColor(QStringLiteral("ov_color_background_tertiary")));
  const QColor figure = ThemeColor(QStringLiteral("ov_color_text_disabled"));
  const qreal w = area.width();
  const qreal h = area.height();
  painter.setPen(Qt::NoPen);
  painter.setBrush(figure);
  // In a 100 by 100 area the head spans 20 to 56 from the top, and the shoulders start at 63 and
  // run past the bottom edge.
  painter.drawEllipse(QPointF(area.center().x(), area.top() + h * 0.38), w * 0.18, h * 0.18);
  painter.drawEllipse(QPointF(area.center().x(), area.top() + h * 0.95), w * 0.36, h * 0.32);
}

QtAvatarViewFactory& QtAvatarViewFactory::Instance() {
  static QtAvatarViewFactory factory;
  return factory;
}

std::shared_ptr<QtAvatarView> QtAvatarViewFactory::BuildAvatarView(
    QWidget* parent, const base::variant::Variant*) {
  return std::make_shared<QtAvatarView>(new QtAvatarLabel(parent));
}

void QtAvatarViewFactory::UpdateAvatarFrameToken(QWidget* widget,
                                                 const base::variant::Variant& tokens) {
  // A widget that is not a QtAvatarLabel, or a null one, is ignored.
  if (auto* avatar = qobject_cast<QtAvatarLabel*>(widget)) avatar->SetFrameTokens(tokens);
}
