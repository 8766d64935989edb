#pragma once

#include <QString>

#include "widget_kit/qf_widget.h"

class QFLabel;

namespace join_meeting {

// One row of the meeting-code history popup: the meeting's subject on the left, its masked
// code on the right, both elided at the right end.
class QFHistoryListItemWidget : public QFWidget {
  Q_OBJECT

 public:
  explicit QFHistoryListItemWidget(QWidget* parent = nullptr);
  ~QFHistoryListItemWidget() override;

  void SetTexts(const QString& subject, const QString& meeting_code_by_mask);

  QFLabel* left_label() const { return left_label_; }
  QFLabel* right_label() const { return right_label_; }

 private:
  QFLabel* left_label_;
  QFLabel* right_label_;
};

}  // namespace join_meeting
