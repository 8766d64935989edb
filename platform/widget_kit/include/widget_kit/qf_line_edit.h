#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>

#include "widget_kit/qf_widget.h"

class QHBoxLayout;

// A one-line text field in a frame, with an optional clear button and an optional
// down-arrow button on its right (flags: 1 clear button, 2 down-arrow button; 3 both).
//
// - The clear button shows while the field holds text and is enabled; a click empties the
//   field, reports the change and gives the field the focus.
// - The down-arrow button only reports ArrowDownBtnClicked; it never takes the focus.
// - Return and Enter in the field are reported as EnterKeyPressed and go no further (a
//   dialog's default button does not see them).
// - Changes: InputChanged reports every change a listener should hear of: the user's edits,
//   the clear button, and SetText with |notify| true. SetText with |notify| false changes the
//   text silently (a value put back from the program, not typed).
// - The frame carries the property "focused" while the inner field has the focus.
// The field paints its own rounded frame in theme colours (primary while focused), so focus
// changes cost a repaint, not a style sheet pass.
class QFLineEdit : public QFWidget {
  Q_OBJECT

 public:
  enum Flag { kFlagClearButton = 1, kFlagArrowDownButton = 2 };
  static constexpr qreal kRadius = 4.0;

  explicit QFLineEdit(int flags = kFlagClearButton, QWidget* parent = nullptr);
  ~QFLineEdit() override;

  virtual void SetText(const QString& text, bool notify);
  QString GetText() const;
  QString text() const { return GetText(); }
  void SetPlaceHolderText(const QString& text);
  QString PlaceHolderText() const;
  void SelectAll();
  void EnableInputMethod(bool enable);

  QLineEdit* GetLineEdit() const { return line_edit_; }
  // Null when the flags leave the button out.
  QAbstractButton* GetClearButton() const { return clear_button_; }
  QAbstractButton* GetArrowDownButton() const { return arrow_button_; }
  void SetArrowDownBtnVisible(bool visible);
  bool IsArrowDownBtnVisible() const;
  // The arrow button drawn with |image| (a file or resource path) at |size| instead of the
  // kit's glyph; an invalid size keeps the button's size.
  void SetArrowDownBtnImage(const QString& image, const QSize& size = QSize());
  QString ArrowDownBtnImage() const;
  // The clear button drawn with an image per state.
  void SetClearBtnImages(const QString& normal, const QString& hover, const QString& press,
                         const QSize& size = QSize());

 signals:
  void InputChanged(const QString& text);
  void EnterKeyPressed();
  void ArrowDownBtnClicked();
  void FocusChanged(bool focused);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  // A user edit turned the text into |text|; the default reports it as it is.
  virtual void OnUserEdit(const QString& text);
  // Tells the listeners that the text is now |text|.
  virtual void ReportChange(const QString& text);
  // Replaces the text without reporting it.
  void ReplaceText(const QString& text, int cursor);

 private:
  void UpdateClearButton();

  QLineEdit* line_edit_;
  QAbstractButton* clear_button_ = nullptr;
  QAbstractButton* arrow_button_ = nullptr;
  bool arrow_visible_ = true;
};
