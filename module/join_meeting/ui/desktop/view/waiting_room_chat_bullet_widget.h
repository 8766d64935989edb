#pragma once

#include <QString>

#include "base/variant/variant.h"
#include "widget_kit/qf_widget.h"

class QHBoxLayout;
class QLabel;

namespace join_meeting {

// The dark rounded strip that shows one chat bullet: "sender : text" and an arrow.
class WaitingRoomChatBulletWidget : public QFWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 397;
  static constexpr int kHeight = 36;
  static constexpr int kLabelWidth = 349;
  static constexpr int kLabelHeight = 24;
  static constexpr int kHorizontalMargin = 12;

  explicit WaitingRoomChatBulletWidget(QWidget* parent = nullptr);
  ~WaitingRoomChatBulletWidget() override;

  // Shows the bullet record: the sender, " : " and the text, elided to the label's width.
  void SetData(const base::variant::Variant& record);

  QWidget* info_widget() const { return info_widget_; }
  QLabel* info_label() const { return info_label_; }

 signals:
  void widgetClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetupUI();

  QHBoxLayout* info_layout_ = nullptr;
  QWidget* info_widget_ = nullptr;
  QLabel* info_label_ = nullptr;
  QLabel* enter_icon_ = nullptr;
};

}  // namespace join_meeting
