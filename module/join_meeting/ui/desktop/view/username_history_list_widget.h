#pragma once

#include <QString>

#include "base/variant/variant.h"
#include "ui/desktop/view/history_list_functions.h"
#include "widget_kit/qf_widget.h"

class QFLabel;
class QListWidget;
class QListWidgetItem;

namespace join_meeting {

// One row of the nickname history popup: the name, elided at the right end.
class QFUserNameHistoryListItemWidget : public QFWidget {
  Q_OBJECT

 public:
  explicit QFUserNameHistoryListItemWidget(QWidget* parent = nullptr);
  ~QFUserNameHistoryListItemWidget() override;

  void SetName(const QString& name);
  QFLabel* name_label() const { return name_label_; }

 private:
  QFLabel* name_label_ = nullptr;
};

// The popup of earlier nicknames under the change-nickname dialog's input: a title row,
// then one 40-pixel row per name. Any press outside it, or the application losing the
// focus to another window, hides it.
class UsernameHistoryListWidget : public QFWidget {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 40;
  static constexpr int kTitleHeight = 32;
  static constexpr int kMargin = 4;

  explicit UsernameHistoryListWidget(QWidget* parent = nullptr);
  ~UsernameHistoryListWidget() override;

  void SetItemClickedCallback(HistoryItemClickedCallback callback);
  void SetLabelText(const QString& text);
  void ApplyStyleSheet(const QString& qss);
  // Replaces the rows with |names| (an array of strings) and sizes the popup to them, at
  // most |max_height| high; the rest scrolls.
  void SetHistoryData(const base::variant::Variant& names, int max_height);

  QListWidget* list_widget() const { return list_widget_; }
  QFLabel* title_label() const { return title_label_; }

 signals:
  void hideSelf();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetupUI();

  QListWidget* list_widget_ = nullptr;
  QFLabel* title_label_ = nullptr;
  HistoryListFunctions history_list_functions_;
};

}  // namespace join_meeting
