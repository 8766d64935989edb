#pragma once

#include <QWidget>

// A plain container that paints the background and border its style sheet gives it
// (QWidget subclasses do not, unless asked to).
class QFWidget : public QWidget {
  Q_OBJECT

 public:
  explicit QFWidget(QWidget* parent = nullptr);
  ~QFWidget() override;

  // Keeps the window above others; a visible window stays visible.
  void SetTopMost(bool top_most);
  bool IsTopMost() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }
};
