#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <memory>

#include "base/variant/variant.h"

// A round avatar. It shows an image only from the local machine (a resource ":/...", a
// "qrc:" or "file:" URL, or an absolute path); any other address, a web address among
// them, is never fetched and the avatar shows its placeholder instead.
class QtAvatarLabel : public QLabel {
  Q_OBJECT

 public:
  explicit QtAvatarLabel(QWidget* parent = nullptr);
  ~QtAvatarLabel() override;

  // The map the avatar was last given ({"avatar": url, ...}); null before the first.
  const base::variant::Variant& frame_tokens() const { return frame_tokens_; }
  void SetFrameTokens(const base::variant::Variant& tokens);
  // Whether an image is shown (false: the placeholder).
  bool HasImage() const { return !image_.isNull(); }

  // The local file an avatar address names, or empty when it is not a local one.
  static QString LocalPathOf(const QString& url);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  base::variant::Variant frame_tokens_;
  QPixmap image_;
};

// What BuildAvatarView answers: the avatar widget, owned by Qt once it has a parent (and by
// this object until then).
class QtAvatarView {
 public:
  explicit QtAvatarView(QtAvatarLabel* label) : label_(label) {}
  ~QtAvatarView() {
    if (label_ && !label_->parent()) delete label_.data();
  }
  QtAvatarView(const QtAvatarView&) = delete;
  QtAvatarView& operator=(const QtAvatarView&) = delete;
  // Null once the widget is gone.
  QtAvatarLabel* GetWidget() const { return label_.data(); }

 private:
  QPointer<QtAvatarLabel> label_;
};

class QtAvatarViewFactory {
 public:
  static QtAvatarViewFactory& Instance();

  // A new avatar under |parent| (may be null); |options| is not read.
  std::shared_ptr<QtAvatarView> BuildAvatarView(QWidget* parent,
                                                const base::variant::Variant* options);
  // Gives the avatar |widget| its map ({"avatar": url}); does nothing for another widget.
  void UpdateAvatarFrameToken(QWidget* widget, const base::variant::Variant& tokens);
};
