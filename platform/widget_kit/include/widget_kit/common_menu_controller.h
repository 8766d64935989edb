#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <map>

#include "base/variant/variant.h"

class QMenu;
class QWidget;

// The pop-up menu of a widget (its anchor): items with an id and data, shown next to the
// anchor. Popup mode 0 opens the menu below the anchor, 1 above it (a drop-up); menu
// alignment 0 lines the menu's left edge up with the anchor's, 1 centres it, 2 lines up
// the right edges.
class CommonMenuController : public QObject {
  Q_OBJECT

 public:
  enum PopupMode { kPopupBelow = 0, kPopupAbove = 1 };
  enum MenuAlignment { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

  explicit CommonMenuController(QWidget* anchor);
  ~CommonMenuController() override;

  void SetPopupMode(int mode) { popup_mode_ = mode; }
  int PopupMode() const { return popup_mode_; }
  void SetMenuAlignment(int alignment) { menu_alignment_ = alignment; }
  int MenuAlignment() const { return menu_alignment_; }

  void ClearMenu();
  // |icon| is an image path, empty for none.
  void AddMenuItem(const QString& text, const QString& icon, int id,
                   const base::variant::Variant& data);
  // The data of the item |id|; null when there is none.
  const base::variant::Variant* ItemData(int id) const;
  int ItemCount() const;

  // Opens the menu at MenuPosition; nothing without items. Does not block.
  void ShowMenu();
  bool IsMenuVisible() const;
  // Where the menu's top-left corner goes, in global coordinates.
  QPoint MenuPosition() const;
  QMenu* menu() const { return menu_; }

 signals:
  void MenuItemClicked(int id);
  void MenuVisibleChanged(bool visible);

 private:
  QPointer<QWidget> anchor_;
  QMenu* menu_;
  int popup_mode_ = kPopupBelow;
  int menu_alignment_ = kAlignLeft;
  std::map<int, base::variant::Variant> item_data_;
};
