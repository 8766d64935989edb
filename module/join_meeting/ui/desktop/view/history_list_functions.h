#pragma once

#include <QString>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace join_meeting {

using HistoryItemClickedCallback = std::function<void(int row, QListWidgetItem* item)>;

// What the history popups (meeting codes, nicknames) do alike: the row-click callback and
// its dispatch from the list, the text of their one label, their style sheet.
class HistoryListFunctions {
 public:
  // |popup|, |list| and |label| belong to the popup that owns this; |list|'s clicks go to
  // DispatchHistoryItemClicked from now on.
  void Attach(QWidget* popup, QListWidget* list, QLabel* label);

  // Replaces any earlier callback.
  void SetItemClickedCallback(HistoryItemClickedCallback callback);
  void SetLabelText(const QString& text);
  // Theme tokens in |qss| resolve to the theme's colours.
  void ApplyStyleSheet(const QString& qss);
  // Calls the callback, when one is set, with |item|'s row and |item|.
  void DispatchHistoryItemClicked(QListWidgetItem* item) const;

 private:
  QWidget* popup_ = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* label_ = nullptr;
  HistoryItemClickedCallback item_clicked_callback_;
};

}  // namespace join_meeting
