#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>

// A red badge pinned to a corner of its parent, outside any layout; it follows the
// parent's resizes. Anchor type 0 puts it at the parent's top-left corner, 1 at the
// top-right; the right margin moves it in from the right edge.
class CommonRedDotWidget : public QLabel {
  Q_OBJECT

 public:
  explicit CommonRedDotWidget(QWidget* parent = nullptr);
  ~CommonRedDotWidget() override;

  void SetAnchorType(int type);
  int AnchorType() const { return anchor_type_; }
  void SetRightMargin(int margin);
  int RightMargin() const { return right_margin_; }
  // Places the badge by its anchor now.
  void UpdatePosition();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  int anchor_type_ = 1;
  int right_margin_ = 0;
};

// A badge with a short text, such as an unread count.
class TextRedDotWidget : public CommonRedDotWidget {
  Q_OBJECT

 public:
  explicit TextRedDotWidget(QWidget* parent = nullptr);
  ~TextRedDotWidget() override;

  void UpdateContent(const QString& text);
  QString Content() const { return text(); }
};
