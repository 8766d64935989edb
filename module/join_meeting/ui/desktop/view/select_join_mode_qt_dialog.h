#pragma once

#include <functional>
#include <vector>

#include "base/variant/variant.h"
#include "widget_kit/base_dialog.h"

class QLabel;
class QFPushButton;

namespace join_meeting {

class SelectJoinModeQtDialogCard;

// The select-join-mode dialog: a title, a cancel button and one card per join mode.
class SelectJoinModeQtDialog : public BaseDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 428;
  static constexpr int kHeight = 296;
  static constexpr int kHeaderWidth = 380;
  // The title and the cancel button share the header less this.
  static constexpr int kTitleAndCancelWidth = 356;

  SelectJoinModeQtDialog(BaseDialogDelegate* delegate, QWidget* parent);
  ~SelectJoinModeQtDialog() override;

  // The view model's UI data; anything but a map is ignored.
  void UpdateUiData(const base::variant::Variant* data);
  void SetCardClickedCallback(std::function<void(QWidget*, int)> callback);
  void SetCancelCallback(std::function<void(QWidget*)> callback);

  const std::vector<SelectJoinModeQtDialogCard*>& cards() const { return cards_; }
  QLabel* title_label() const { return title_label_; }
  QFPushButton* leave_button() const { return leave_button_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void SetupUi();
  // Runs the card-clicked callback for the first enabled card at |global_pos|.
  void OnCardClicked(const QPoint& global_pos);
  void OnLeaveButtonClicked();

  QFPushButton* leave_button_ = nullptr;
  QLabel* title_label_ = nullptr;
  std::vector<SelectJoinModeQtDialogCard*> cards_;
  std::function<void(QWidget*)> cancel_callback_;
  std::function<void(QWidget*, int)> card_clicked_callback_;
};

}  // namespace join_meeting
