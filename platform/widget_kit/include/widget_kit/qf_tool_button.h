#pragma once

#include <QSize>
#include <QString>
#include <QToolButton>

class QFLabel;
class QLabel;
class QVBoxLayout;

// A tool button of the kit: an image above a one-line text, both centred. The image
// follows the button's state: SetButtonStateRes(path) takes "path" for normal and, where
// they exist, "path_hover", "path_pressed" and "path_disabled" (".png" may be left out;
// "@2x" variants serve dense screens). The text shows in GetTextLable, which callers style;
// with an elide mode other than Qt::ElideNone it is cut to the button's width.
class QFToolButton : public QToolButton {
  Q_OBJECT

 public:
  explicit QFToolButton(QWidget* parent = nullptr);
  ~QFToolButton() override;

  // (Sic) the kit's spelling.
  QFLabel* GetTextLable() const { return text_label_; }
  void SetButtonText(const QString& text);
  QString ButtonText() const { return text_; }
  // The text as shown, after eliding.
  QString ShownText() const;
  void SetButtonTextElideMode(Qt::TextElideMode mode);
  Qt::TextElideMode ButtonTextElideMode() const { return elide_mode_; }

  void SetButtonStateRes(const QString& path);
  // Explicit images per state (files or resources, |is_file| for files); an empty path
  // falls back to |normal|.
  void SetButtonStateRes(const QString& normal, const QString& hover, const QString& pressed,
                         const QString& disabled, bool is_file);
  QString ButtonStateRes() const { return state_res_; }
  // The image shown for the current state (one of the variants of ButtonStateRes).
  QString ShownStateRes() const { return shown_res_; }
  void SetIconSize(const QSize& size);
  QSize IconSize() const { return icon_size_; }
  void SetIconTextSpacing(int spacing);

  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void UpdateImage();
  void UpdateShownText();

  QVBoxLayout* layout_;
  QLabel* icon_label_;
  QFLabel* text_label_;
  QString text_;
  QString state_res_;
  // Normal, hover, pressed, disabled; used instead of the name variants when set.
  QString explicit_res_[4];
  bool explicit_ = false;
  QString shown_res_;
  QSize icon_size_{24, 24};
  Qt::TextElideMode elide_mode_ = Qt::ElideNone;
  bool hovered_ = false;
};
