#pragma once

#include <QProxyStyle>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "base/variant/variant.h"
#include "ui/desktop/view/history_list_functions.h"
#include "widget_kit/qf_widget.h"

class QFLabel;
class QListWidget;
class QListWidgetItem;

namespace join_meeting {

// Draws no focus rectangle; everything else is its base style's. It owns a base style of
// its own (the application's style stays the application's), and whoever sets it on a widget
// gives it a Qt parent so it goes away with that widget.
class NoFocusRectStyle : public QProxyStyle {
  Q_OBJECT

 public:
  explicit NoFocusRectStyle(QObject* parent);
  ~NoFocusRectStyle() override;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// The drop-down list of recently used meeting codes under the join dialog's code field:
// one row per history item (subject and masked code), then a row that cleans the history.
// Rows are never selectable; a click, or Return or Enter on the current row, chooses one.
// A history may hold thousands of entries: every entry gets its list item at once, but a row
// widget only while its row is in view or near it, so opening and scrolling cost the same for
// ten entries as for ten thousand.
class QFHistoryListWidget : public QFWidget {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 30;
  static constexpr int kLabelHeight = 30;
  static constexpr int kMargin = 4;
  // Room left beside the rows for the vertical scroll bar.
  static constexpr int kScrollBarRoom = 6;
  // Row widgets are built this many rows beyond the rows in view (a wheel step scrolls three),
  // and dropped once three times as far away.
  static constexpr int kRowsAhead = 4;

  explicit QFHistoryListWidget(QWidget* parent);
  ~QFHistoryListWidget() override;

  void SetItemClickedCallback(std::function<void(int row, QListWidgetItem* item)> callback);
  void SetCleanClickedCallback(std::function<void()> callback);
  void SetLabelText(const QString& text);
  void ApplyStyleSheet(const QString& qss);
  // Replaces the rows with |items| (an array of maps with "meeting_code",
  // "meeting_code_by_mask" and "subject") and fixes the height at most |max_height|.
  void SetData(const base::variant::Variant& items, int max_height);

  QListWidget* list() const { return list_; }
  QFLabel* label() const { return label_; }

 signals:
  void CloseListWidget();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetupUI();
  // Builds the row widgets of the rows in view and near them; drops those far away.
  void UpdateRowWidgets();

  QListWidget* list_ = nullptr;
  QFLabel* label_ = nullptr;
  HistoryListFunctions history_list_functions_;
  std::function<void()> clean_clicked_callback_;
  QSize row_size_;
  QStringList subjects_;
  std::vector<int> rows_with_widget_;
};

}  // namespace join_meeting
