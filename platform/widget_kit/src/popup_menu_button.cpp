/*
 * A push button with its own menu controller, which passes on item clicks as a signal and
 * visibility changes to a single callback.
 */
#include "widget_kit/popup_menu_button.h"

#include <utility>

PopupMenuButton::PopupMenuButton(QWidget* parent)
    : QFPushButton(parent), controller_(new CommonMenuController(this)) {
  // Otherwise clicking the button would take the keyboard focus from the widget in use.
  setFocusPolicy(Qt::NoFocus);
  connect(controller_, &CommonMenuController::MenuItemClicked, this,
          &PopupMenuButton::MenuItemClicked);
  connect(controller_, &CommonMenuController::MenuVisibleChanged, this, [this](bool visible) {
    // A copy: the callback may replace itself.
    auto callback = visible_callback_;
    if (callback) callback(visible);
  });
}

PopupMenuButton::~PopupMenuButton() = default;

void PopupMenuButton::ShowMenu() { controller_->ShowMenu(); }

// Replaces the earlier callback; an empty function turns the notice off.
void PopupMenuButton::SetMenuVisibleCallback(std::function<void(bool)> callback) {
  visible_callback_ = std::move(callback);
}
