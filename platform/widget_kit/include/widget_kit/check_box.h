#pragma once

#include <QCheckBox>
#include <QString>

// The kit's check box.
//
// - SetText(text, elide): with |elide| true the text is shown on one line, elided at the
//   right to the room the box has (again on every resize), with the whole text as tooltip
//   while it is cut; with false it is set as it is. SetElidedText does the same with a chosen
//   elision mode. While eliding, the box asks for no more minimum width than its indicator,
//   so a long text never widens a fixed-size window.
// - Changes of the check state are reported by QCheckBox::stateChanged(int), for the user's
//   clicks and for setChecked from the program alike (Qt 6.4 has no checkStateChanged); an
//   owner that writes values it was given guards its own writes.
class CheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit CheckBox(const QString& text = QString(), QWidget* parent = nullptr);
  ~CheckBox() override;

  void SetText(const QString& text, bool elide);
  void SetElidedText(const QString& text, Qt::TextElideMode mode);
  // Replaces the box's style sheet with the one at |qss_path| (theme tokens resolved).
  void UpdateQss(const QString& qss_path);
  // The whole text (text() may be elided).
  QString FullText() const { return elide_mode_ == Qt::ElideNone ? text() : full_text_; }

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int TextRoom() const;
  void UpdateShownText();

  QString full_text_;
  Qt::TextElideMode elide_mode_ = Qt::ElideNone;
  // How much narrower the shown text is than the whole one.
  int elided_width_ = 0;
};
