#pragma once

#include <QLabel>
#include <QPoint>
#include <QString>

#include <functional>

// A bubble with a short text that points at a place on screen and closes itself after a
// while (or when its owner closes it).
class QFPopupTips : public QLabel {
  Q_OBJECT

 public:
  explicit QFPopupTips(QWidget* parent = nullptr);
  ~QFPopupTips() override;

  // Shows the bubble with its top centre (or, |below| false, its bottom centre) at
  // |anchor|, a global position; |duration_ms| <= 0 keeps it until closed.
  void Popup(const QString& text, const QPoint& anchor, bool below, int duration_ms);
  // Runs once when the bubble closes, however it closes.
  void SetCloseCallback(std::function<void()> callback) { close_callback_ = std::move(callback); }

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  std::function<void()> close_callback_;
};
