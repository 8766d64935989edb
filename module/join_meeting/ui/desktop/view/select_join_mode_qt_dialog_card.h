#pragma once

#include <QLabel>

#include <string>

class QPushButton;

namespace join_meeting {

// One join mode on the select-join-mode dialog: icon, title with an optional tag,
// description, and an arrow button shown while an enabled card is hovered.
class SelectJoinModeQtDialogCard : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kWidth = 380;
  static constexpr int kHeight = 90;

  // |unused| is taken for the callers' sake; the card does not read it.
  SelectJoinModeQtDialogCard(QWidget* parent, const std::string& title, const std::string& desc,
                             int unused, bool disabled);
  ~SelectJoinModeQtDialogCard() override;

  void SetData(const std::string& title, const std::string& tag, const std::string& desc,
               int type, bool disabled);
  void UpdateStyle();

  int type() const { return type_; }
  bool disabled() const { return disabled_; }
  bool hovered() const { return hovered_; }
  QPushButton* join_button() const { return join_button_; }

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void FitTitle();

  bool hovered_ = false;
  int type_ = 0;
  bool disabled_ = false;
  QLabel* icon_label_ = nullptr;
  QLabel* title_label_ = nullptr;
  QLabel* tag_label_ = nullptr;
  QLabel* desc_label_ = nullptr;
  QPushButton* join_button_ = nullptr;
};

}  // namespace join_meeting
