#include "widget_kit/common_menu_controller.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "widget_kit/qt_ui_util.h"

CommonMenuController::CommonMenuController(QWidget* anchor)
    : QObject(anchor), anchor_(anchor), menu_(new QMenu(anchor)) {
  menu_->setObjectName(QStringLiteral("common_menu"));
  connect(menu_, &QMenu::aboutToShow, this, [this] { emit MenuVisibleChanged(true); });
  connect(menu_, &QMenu::aboutToHide, this, [this] { emit MenuVisibleChanged(false); });
  connect(menu_, &QMenu::triggered, this, [this](QAction* action) {
    emit MenuItemClicked(action->data().toInt());
  });
}

CommonMenuController::~CommonMenuController() = default;

void CommonMenuController::ClearMenu() {
  menu_->clear();
  item_data_.clear();
}

void CommonMenuController::AddMenuItem(const QString& text, const QString& icon, int id,
                                       const base::variant::Variant& data) {
  QAction* action = menu_->addAction(text);
  if (!icon.isEmpty()) action->setIcon(QIcon(OVQtUiUtil::GetHdpiImage(anchor_, icon)));
  action->setData(id);
  item_data_[id] = data;
}

const base::variant::Variant* CommonMenuController::ItemData(int id) const {
  auto it = item_data_.find(id);
  return it == item_data_.end() ? nullptr : &it->second;
}

int CommonMenuController::ItemCount() const { return static_cast<int>(menu_->actions().size()); }

QPoint CommonMenuController::MenuPosition() const {
  if (!anchor_) return QPoint();
  const QSize menu_size = menu_->sizeHint();
  const QPoint top_left = anchor_->mapToGlobal(QPoint(0, 0));
  int x = top_left.x();
  if (menu_alignment_ == kAlignCenter) x += (anchor_->width() - menu_size.width()) / 2;
  if (menu_alignment_ == kAlignRight) x += anchor_->width() - menu_size.width();
  const int y = popup_mode_ == kPopupAbove ? top_left.y() - menu_size.height()
                                           : top_left.y() + anchor_->height();
  return QPoint(x, y);
}

void CommonMenuController::ShowMenu() {
  if (!anchor_ || menu_->actions().isEmpty()) return;
  menu_->popup(MenuPosition());
}

bool CommonMenuController::IsMenuVisible() const { return menu_->isVisible(); }
