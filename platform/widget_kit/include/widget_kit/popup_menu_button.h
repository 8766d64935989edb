#pragma once

#include <functional>

#include "widget_kit/common_menu_controller.h"
#include "widget_kit/qf_push_button.h"

// A push button that opens a pop-up menu (its CommonMenuController) when asked to
// (ShowMenu); a click alone only reports the click, so the owner decides what goes in the
// menu first. MenuItemClicked passes on the chosen item's id.
class PopupMenuButton : public QFPushButton {
  Q_OBJECT

 public:
  explicit PopupMenuButton(QWidget* parent = nullptr);
  ~PopupMenuButton() override;

  CommonMenuController* GetMenuController() const { return controller_; }
  void ShowMenu();
  bool IsMenuVisible() const { return controller_->IsMenuVisible(); }
  // |callback| hears true when the menu opens and false when it closes; replaces an
  // earlier one.
  void SetMenuVisibleCallback(std::function<void(bool)> callback);

 signals:
  void MenuItemClicked(int id);

 private:
  CommonMenuController* controller_;
  std::function<void(bool)> visible_callback_;
};
