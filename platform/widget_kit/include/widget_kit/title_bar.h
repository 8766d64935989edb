#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

// The title row of a BaseDialog: the title on the left, minimize and close on the right.
// The close button closes the window (through its close event), minimize minimizes it.
class TitleBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 40;

  explicit TitleBar(QWidget* parent = nullptr);
  ~TitleBar() override;

  void SetTitle(const QString& title);
  QString Title() const;
  void SetCloseVisible(bool visible);
  void SetMinimizeVisible(bool visible);
  // The title's colour and the colour of the minimize and close glyphs (Qt colour names,
  // "#RRGGBB" or theme tokens).
  void SetTitleColor(const QString& text_color, const QString& button_color);

  QLabel* GetTitleLabel() const { return title_; }
  QPushButton* GetCloseButton() const { return close_; }
  QPushButton* GetMinimizeButton() const { return minimize_; }

 private:
  QLabel* title_;
  QPushButton* minimize_;
  QPushButton* close_;
};
