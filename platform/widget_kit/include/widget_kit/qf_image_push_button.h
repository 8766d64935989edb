#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QString>

// A push button drawn as one of three images: normal, hover (under the mouse) and pressed
// (held down), each scaled to the icon size and centred; a missing hover or pressed image
// falls back to the normal one. No frame and no text are drawn.
class QFImagePushButton : public QPushButton {
  Q_OBJECT

 public:
  explicit QFImagePushButton(QWidget* parent = nullptr);
  ~QFImagePushButton() override;

  // Paths of the images (resources or files); an empty path leaves that state to fall back.
  void SetImages(const QString& normal, const QString& hover, const QString& pressed);
  // The images "path", "path_hover" and "path_pressed" (with |with_states|; else |path| for
  // every state).
  void SetButtonImageRes(const QString& path, bool with_states);
  void SetImageSize(const QSize& size) { setIconSize(size); }
  // The image the button shows now.
  const QPixmap& CurrentPixmap() const;
  bool IsHovered() const { return hovered_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QPixmap normal_;
  QPixmap hover_;
  QPixmap pressed_;
  bool hovered_ = false;
};
