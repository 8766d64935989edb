#pragma once

#include <QLabel>
#include <QString>
#include <functional>
#include <vector>

// Labels of the kit.
//
// QFPlainLabel shows plain text only (no rich text, no links), whatever the text holds.
//
// QFLabel is a label that can act as a link:
// - RegisterClickCallback adds a callback run on a left click (press and release on the
//   label) and, when the label takes the keyboard focus, on Space, Return or Enter. While the
//   left button is held the label carries the property "qf_pressed" = true, which the
//   pressed rules of QssSetter match; the label is polished again for it only when a style
//   sheet that reaches it has such a rule.
// - SetMousePenetrate(true) lets mouse events through to the widget below.
// - SetElideText shows the text on one line, elided at the right to the label's width and
//   again on every resize; the full text is the tooltip while it is cut. The label then asks
//   for no minimum width, so a layout may make it narrower than its text. A later setText
//   ends eliding (from the next resize on). With a line count above 1 the text wraps at
//   words onto at most that many lines, the last one elided; the tooltip is then the
//   caller's (SetMultiLineToolTip).
// - SetAutoAdjustHeight(true) keeps a word-wrapping label exactly as high as its text.
// - SetTextContentVerticalOffset moves the text up (negative) or down by that many pixels.

class QFPlainLabel : public QLabel {
  Q_OBJECT

 public:
  explicit QFPlainLabel(const QString& text = QString(), QWidget* parent = nullptr);
  ~QFPlainLabel() override;
};

class QFLabel : public QLabel {
  Q_OBJECT

 public:
  explicit QFLabel(QWidget* parent = nullptr);
  explicit QFLabel(const QString& text, QWidget* parent = nullptr);
  ~QFLabel() override;

  void RegisterClickCallback(std::function<void()> callback);
  void SetMousePenetrate(bool penetrate);
  void SetElideText(const QString& text);
  void SetElideText(const QString& text, int max_lines);
  void SetAutoAdjustHeight(bool adjust);
  void SetTextContentVerticalOffset(int offset);
  void SetTextAlignment(Qt::Alignment alignment) { setAlignment(alignment); }
  // A tooltip that wraps long texts onto several lines; empty removes it.
  void SetMultiLineToolTip(const QString& text);
  QString MultiLineToolTip() const { return multi_line_tooltip_; }
  // The whole text given to SetElideText (or the label's text when not eliding).
  QString GetElideText() const;
  bool IsEliding() const { return eliding_; }

  QSize minimumSizeHint() const override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void SetPressed(bool pressed);
  // Whether a style sheet that reaches the label (its own, an ancestor's, the
  // application's) has a rule on the pressed property.
  bool HasPressedRule() const;
  void RunClickCallbacks();
  void UpdateElidedText();
  QString ElideToLines(const QString& text, int width) const;
  void UpdateAutoHeight();

  std::vector<std::function<void()>> click_callbacks_;
  bool pressed_ = false;
  bool eliding_ = false;
  QString full_text_;
  QString shown_text_;
  int max_lines_ = 1;
  bool auto_adjust_height_ = false;
  QString multi_line_tooltip_;
};
