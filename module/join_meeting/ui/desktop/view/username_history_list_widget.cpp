/*
 * Shows earlier nicknames in a frameless tool window that floats above the other windows. The
 * constructor builds a title and a list, hands both to history_list_functions_, and starts
 * watching the events of the whole application. SetHistoryData rebuilds the rows and fits the
 * popup's height to them, taking the width as it finds it. When the event filter decides to
 * dismiss the popup, it hides it and emits hideSelf.
 */
#include "ui/desktop/view/username_history_list_widget.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "widget_kit/qf_label.h"
#include "widget_kit/qt_ui_util.h"

namespace join_meeting {

using base::variant::Variant;

// ---- QFUserNameHistoryListItemWidget ----

QFUserNameHistoryListItemWidget::QFUserNameHistoryListItemWidget(QWidget* parent)
    : QFWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(20, 0, 20, 0);
  layout->setSpacing(0);
  name_label_ = new QFLabel(this);
  name_label_->SetMousePenetrate(true);
  name_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  OVQtUiUtil::SetStyleSheet(
      name_label_, QStringLiteral("color: ov_color_text_primary; background-color: transparent; "
                                  "font-size: 14px;"));
  layout->addWidget(name_label_, 2);
}

QFUserNameHistoryListItemWidget::~QFUserNameHistoryListItemWidget() = default;

void QFUserNameHistoryListItemWidget::SetName(const QString& name) {
  name_label_->SetElideText(name);
}

// ---- UsernameHistoryListWidget ----

UsernameHistoryListWidget::UsernameHistoryListWidget(QWidget* parent) : QFWidget(parent) {
  SetupUI();
  // A filter on the application object also sees presses meant for other widgets and windows,
  // which a filter on the popup alone would miss. Qt drops the filter when this object is
  // destroyed.
  qApp->installEventFilter(this);
}

UsernameHistoryListWidget::~UsernameHistoryListWidget() = default;

void UsernameHistoryListWidget::SetupUI() {
  setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::NoDropShadowWindowHint);
  setAttribute(Qt::WA_TranslucentBackground);
  // The popup appears without becoming the active window, so typing can go on in the input. With
  // the next attribute close() would destroy the widget, whereas the hide() in eventFilter keeps
  // it and its rows.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_DeleteOnClose);
  SetTopMost(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setSpacing(0);

  title_label_ = new QFLabel(this);
  title_label_->setContentsMargins(20, 0, 20, 0);
  title_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  title_label_->setText(QStringLiteral("history name"));
  title_label_->setFixedHeight(kTitleHeight);
  OVQtUiUtil::SetStyleSheet(
      title_label_, QStringLiteral("color: ov_color_text_primary; background-color: transparent; "
                                   "font-size: 12px;"));
  layout->addWidget(title_label_);

  list_widget_ = new QListWidget(this);
  list_widget_->setObjectName(QStringLiteral("username_history_list"));
  list_widget_->setFrameShape(QFrame::NoFrame);
  list_widget_->setResizeMode(QListView::Adjust);
  list_widget_->setViewMode(QListView::IconMode);
  // Icon mode by default lets the user drag items about; static movement pins the rows in their
  // order.
  list_widget_->setMovement(QListView::Static);
  list_widget_->setFocusPolicy(Qt::NoFocus);
  list_widget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_widget_->setSpacing(0);
  OVQtUiUtil::SetStyleSheet(
      list_widget_,
      QStringLiteral("QListWidget {border: none; font-size: 12px; background-color: "
                     "ov_color_background_senary;}QListWidget::item {border: none; padding: 0px; "
                     "font-size: 12px;}QListWidget::item:hover {border-radius: 4px; "
                     "background-color: ov_color_background_secondary; font-size: 12px;}"));
  // The slim scroll bar of the meeting-code history.
  OVQtUiUtil::SetupQss(list_widget_->verticalScrollBar(), QStringLiteral(":/qss/common_scroll_bar"),
                       true);
  layout->addWidget(list_widget_);
  // Needs the list and the title label to exist already, so it comes last.
  history_list_functions_.Attach(this, list_widget_, title_label_);
}

void UsernameHistoryListWidget::SetItemClickedCallback(HistoryItemClickedCallback callback) {
  history_list_functions_.SetItemClickedCallback(std::move(callback));
}

void UsernameHistoryListWidget::SetLabelText(const QString& text) {
  history_list_functions_.SetLabelText(text);
}

void UsernameHistoryListWidget::ApplyStyleSheet(const QString& qss) {
  history_list_functions_.ApplyStyleSheet(qss);
}

void UsernameHistoryListWidget::SetHistoryData(const Variant& names, int max_height) {
  // The popup's width must be set before this call, as rows are cut to it: a popup 300 wide gives
  // rows of 300 - 2 * 4 = 292.
  const QSize row_size(width() - 2 * kMargin, kRowHeight);
  list_widget_->clear();
  const Variant::Array& entries = names.AsArray();
  for (const Variant& entry : entries) {
    const QString name = QString::fromStdString(entry.ToString());
    auto* row = new QFUserNameHistoryListItemWidget(list_widget_);
    row->resize(row_size);
    row->SetName(name);
    auto* item = new QListWidgetItem();
    item->setSizeHint(row_size);
    item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    // The row's label may show the name elided, so the item carries the full one.
    item->setData(Qt::UserRole, name);
    list_widget_->addItem(item);
    list_widget_->setItemWidget(item, row);
  }
  const int rows_height = kRowHeight * static_cast<int>(entries.size());
  const int chrome = title_label_->height() + 2 * kMargin;
  // With three names, the 32-pixel title and a limit of 200, rows take 120 and chrome 32 + 8 = 40:
  // the list is 120 high, the popup 160. Ten names need 400, so the list stops at 160 and scrolls
  // inside a popup of 200. No names leave a popup of 40, and a limit below the chrome gives a list
  // of height 0 instead of a negative one.
  list_widget_->setFixedHeight(std::max(0, std::min(rows_height, max_height - chrome)));
  setFixedSize(width(), std::min(chrome + rows_height, max_height));
}

bool UsernameHistoryListWidget::eventFilter(QObject* watched, QEvent* event) {
  if (isVisible()) {
    bool hide_now = false;
    if (event->type() == QEvent::MouseButtonPress) {
      // Both sides are in global coordinates, as the popup is a top-level window.
      hide_now = !geometry().contains(QCursor::pos());
    } else if (event->type() == QEvent::FocusOut) {
      hide_now = static_cast<QFocusEvent*>(event)->reason() == Qt::OtherFocusReason;
    }
    if (hide_now) {
      // Hidden before the signal: the same press can pass this filter again for another object,
      // and by then isVisible() is false, so hideSelf is not emitted twice.
      hide();
      emit hideSelf();
    }
  }
  return QFWidget::eventFilter(watched, event);
}

}  // namespace join_meeting
