/*
 * Stores a popup's list and label, and turns a click on a list row into a call of the stored
 * callback with the row's index.
 */
#include "ui/desktop/view/history_list_functions.h"

#include <QLabel>
#include <QListWidget>
#include <utility>

#include "widget_kit/qt_ui_util.h"

namespace join_meeting {

void HistoryListFunctions::Attach(QWidget* popup, QListWidget* list, QLabel* label) {
  popup_ = popup;
  list_ = list;
  label_ = label;
  // |popup_| is the context object, so the connection ends with the popup; |this| has to live that
  // long. Attaching the same list twice would dispatch a click twice.
  QObject::connect(list_, &QListWidget::itemClicked, popup_,
                   [this](QListWidgetItem* item) { DispatchHistoryItemClicked(item); });
}

void HistoryListFunctions::SetItemClickedCallback(HistoryItemClickedCallback callback) {
  item_clicked_callback_ = std::move(callback);
}

void HistoryListFunctions::SetLabelText(const QString& text) {
  if (label_) label_->setText(text);
}

void HistoryListFunctions::ApplyStyleSheet(const QString& qss) {
  OVQtUiUtil::SetStyleSheet(popup_, qss);
}

void HistoryListFunctions::DispatchHistoryItemClicked(QListWidgetItem* item) const {
  if (item_clicked_callback_ && list_) item_clicked_callback_(list_->row(item), item);
}

}  // namespace join_meeting
