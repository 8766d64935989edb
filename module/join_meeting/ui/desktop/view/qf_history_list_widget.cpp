#include "ui/desktop/view/qf_history_list_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "ui/desktop/view/qf_history_list_item_widget.h"
#include "widget_kit/qf_label.h"
#include "widget_kit/qss_setter.h"
#include "widget_kit/qt_ui_util.h"

namespace join_meeting {

using base::variant::Variant;

// ---- NoFocusRectStyle ----

// No base style given: QProxyStyle makes (and owns) one of the application's kind.
NoFocusRectStyle::NoFocusRectStyle(QObject* parent) : QProxyStyle() { setParent(parent); }

NoFocusRectStyle::~NoFocusRectStyle() = default;

void NoFocusRectStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
  if (element == PE_FrameFocusRect) return;
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// ---- QFHistoryListWidget ----

namespace {

// A field of a history item as text; strings are read in place (a history may hold
// thousands of items).
QString FieldText(const Variant& item, std::string_view key) {
  const Variant& value = item.Get(key);
  return QString::fromStdString(value.IsString() ? value.StringRef() : value.ToString());
}

}  // namespace

QFHistoryListWidget::QFHistoryListWidget(QWidget* parent) : QFWidget(parent) { SetupUI(); }

QFHistoryListWidget::~QFHistoryListWidget() = default;

void QFHistoryListWidget::SetupUI() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setSpacing(0);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("history_list"));
  layout->addWidget(list_);

  auto* clean_row = new QHBoxLayout();
  clean_row->setSpacing(0);
  clean_row->setContentsMargins(0, 0, 0, 0);
  label_ = new QFLabel(this);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label_->setContentsMargins(8, 0, 8, 0);
  label_->setText(QStringLiteral("clean history"));
  label_->setFixedHeight(kLabelHeight);
  label_->setCursor(Qt::PointingHandCursor);
  QssSetter(label_)
      .SetObjectName(QStringLiteral("clean_item_widget"))
      .SetFontSize(12)
      .SetBGColor(19u)
      .SetColor(QStringLiteral("ov_color_text_septenary"))
      .ForHover()
      .SetColor(QStringLiteral("ov_color_primary_hover_pressed"))
      .ForPress()
      .SetColor(QStringLiteral("ov_color_primary_hover_pressed"))
      .UseQss();
  clean_row->addWidget(label_, 0, Qt::AlignLeft | Qt::AlignVCenter);
  clean_row->addStretch(1);
  layout->addLayout(clean_row);

  list_->setResizeMode(QListView::Adjust);
  list_->setViewMode(QListView::IconMode);
  list_->setMovement(QListView::Static);
  list_->setFocusPolicy(Qt::StrongFocus);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setTabKeyNavigation(true);
  list_->setSpacing(0);
  list_->setFrameShape(QFrame::NoFrame);
  // Made after the list, so the list (a sibling created first) is gone before its style.
  list_->setStyle(new NoFocusRectStyle(this));
  OVQtUiUtil::SetupQss(list_, QStringLiteral(":/qss/history_list_widget"), true);
  OVQtUiUtil::SetupQss(list_->verticalScrollBar(), QStringLiteral(":/qss/common_scroll_bar"), true);

  history_list_functions_.Attach(this, list_, label_);
  connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { UpdateRowWidgets(); });
  label_->RegisterClickCallback([this] {
    if (clean_clicked_callback_) clean_clicked_callback_();
  });
}

void QFHistoryListWidget::SetItemClickedCallback(
    std::function<void(int row, QListWidgetItem* item)> callback) {
  history_list_functions_.SetItemClickedCallback(std::move(callback));
}

void QFHistoryListWidget::SetCleanClickedCallback(std::function<void()> callback) {
  clean_clicked_callback_ = std::move(callback);
}

void QFHistoryListWidget::SetLabelText(const QString& text) {
  history_list_functions_.SetLabelText(text);
}

void QFHistoryListWidget::ApplyStyleSheet(const QString& qss) {
  history_list_functions_.ApplyStyleSheet(qss);
}

void QFHistoryListWidget::SetData(const Variant& items, int max_height) {
  const Variant::Array& rows = items.AsArray();
  const int n = static_cast<int>(rows.size());
  const int content_height = n * kRowHeight + label_->height() + 2 * kMargin;
  const bool scrolls = content_height > max_height;
  row_size_ = QSize(width() - 2 * kMargin - (scrolls ? kScrollBarRoom : 0), kRowHeight);

  list_->clear();
  rows_with_widget_.clear();
  subjects_.clear();
  subjects_.reserve(n);
  for (const Variant& row : rows) {
    // Filled before it joins the list, so no change is reported per field.
    auto* item = new QListWidgetItem();
    item->setSizeHint(row_size_);
    item->setData(Qt::AccessibleTextRole, FieldText(row, "meeting_code_by_mask"));
    item->setData(Qt::UserRole, FieldText(row, "meeting_code"));
    item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    list_->addItem(item);
    subjects_.append(FieldText(row, "subject"));
  }
  list_->setFocus(Qt::OtherFocusReason);
  setFixedSize(width(), std::min(content_height, max_height));
  UpdateRowWidgets();
}

void QFHistoryListWidget::UpdateRowWidgets() {
  const int count = list_->count();
  if (count == 0) return;
  // The list fills the popup above the clean row; its rows are all one height, one per line,
  // and it scrolls by pixels (icon mode).
  const int view_height = std::max(0, height() - 2 * kMargin - label_->height());
  const int top = list_->verticalScrollBar()->value();
  const int first_in_view = std::clamp(top / kRowHeight, 0, count - 1);
  const int last_in_view =
      std::clamp((top + std::max(view_height, 1) - 1) / kRowHeight, first_in_view, count - 1);
  const int first = std::max(0, first_in_view - kRowsAhead);
  const int last = std::min(count - 1, last_in_view + kRowsAhead);

  // Far rows first, so the widgets kept stay few however far the list is scrolled.
  const int keep_first = first_in_view - 3 * kRowsAhead;
  const int keep_last = last_in_view + 3 * kRowsAhead;
  std::vector<int> kept;
  kept.reserve(rows_with_widget_.size());
  for (int row : rows_with_widget_) {
    if (row < keep_first || row > keep_last) {
      list_->removeItemWidget(list_->item(row));
    } else {
      kept.push_back(row);
    }
  }
  rows_with_widget_ = std::move(kept);

  for (int row = first; row <= last; ++row) {
    QListWidgetItem* item = list_->item(row);
    if (list_->itemWidget(item)) continue;
    auto* row_widget = new QFHistoryListItemWidget(list_);
    row_widget->resize(row_size_);
    row_widget->SetTexts(subjects_.at(row), item->data(Qt::AccessibleTextRole).toString());
    list_->setItemWidget(item, row_widget);
    rows_with_widget_.push_back(row);
  }
}

void QFHistoryListWidget::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      event->accept();
      emit CloseListWidget();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (QListWidgetItem* item = list_->currentItem()) {
        event->accept();
        emit list_->itemClicked(item);
        return;
      }
      break;
    default:
      break;
  }
  QFWidget::keyPressEvent(event);
}

}  // namespace join_meeting
