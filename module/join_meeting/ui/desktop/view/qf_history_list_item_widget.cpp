#include "ui/desktop/view/qf_history_list_item_widget.h"

#include <QHBoxLayout>
#include <QSizePolicy>

#include "widget_kit/qf_label.h"
#include "widget_kit/qt_ui_util.h"

namespace join_meeting {

namespace {

constexpr char kLabelQss[] =
    "color: ov_color_text_primary; background-color: transparent; font-size: 12px;";

}  // namespace

QFHistoryListItemWidget::QFHistoryListItemWidget(QWidget* parent)
    : QFWidget(parent), left_label_(new QFLabel(this)), right_label_(new QFLabel(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 0, 8, 0);
  layout->setSpacing(0);
  for (QFLabel* label : {left_label_, right_label_}) {
    label->SetMousePenetrate(true);
    // The stretch factors share the row; the texts never widen it.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    OVQtUiUtil::SetStyleSheet(label, QString::fromLatin1(kLabelQss));
  }
  left_label_->setObjectName(QStringLiteral("subject_label"));
  right_label_->setObjectName(QStringLiteral("meeting_code_label"));
  // The labels fill their shares; their own alignment places the text.
  layout->addWidget(left_label_, 2);
  layout->addWidget(right_label_, 1);
  left_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  right_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QFHistoryListItemWidget::~QFHistoryListItemWidget() = default;

void QFHistoryListItemWidget::SetTexts(const QString& subject,
                                       const QString& meeting_code_by_mask) {
  left_label_->SetElideText(subject);
  right_label_->SetElideText(meeting_code_by_mask);
  setAccessibleName(subject + QLatin1Char(' ') + meeting_code_by_mask);
}

}  // namespace join_meeting
