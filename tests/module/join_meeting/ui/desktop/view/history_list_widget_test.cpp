/*
 * Checks the history popup: a list of meeting rows above a clean row, with the callbacks and
 * signal it raises. The fixture parents a popup to a host widget and records picked rows and clean
 * clicks; Open fills the popup before showing it. Tests then drive the list with the mouse, keys
 * and scroll bar and compare what was recorded or shown. Long lists are expected to hold row
 * widgets only near the view, and the last tests cover the style that suppresses the focus
 * rectangle.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionFocusRect>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "base/variant/variant.h"
#include "ui/desktop/view/qf_history_list_item_widget.h"
#include "ui/desktop/view/qf_history_list_widget.h"
#include "widget_kit/qf_label.h"

namespace {

using base::variant::Variant;
using join_meeting::NoFocusRectStyle;
using join_meeting::QFHistoryListItemWidget;
using join_meeting::QFHistoryListWidget;

// Row widths are derived from it: 292 without a scroll bar and 286 with one.
constexpr int kPopupWidth = 300;

// The row number is appended to fixed prefixes, so a row can be recognised by its texts. Row 1 has
// the code "100000001" and the mask "100****01"; row 9999 has the code "100000009999".
Variant Items(int n) {
  Variant items = Variant::MakeArray();
  for (int i = 0; i < n; ++i) {
    const std::string digit = std::to_string(i);
    items.Append(Variant{{"meeting_code", "10000000" + digit},
                         {"meeting_code_by_mask", "100****0" + digit},
                         {"subject", "Weekly sync " + digit}});
  }
  return items;
}

class HistoryListWidgetTest : public ::testing::Test {
 protected:
  // The popup is a child of host_, which deletes it, so the fixture keeps a plain pointer and
  // needs no TearDown.
  void SetUp() override {
    host_.resize(400, 400);
    popup_ = new QFHistoryListWidget(&host_);
    popup_->setFixedWidth(kPopupWidth);
    // Stores the value under Qt::UserRole, the unmasked code, so the tests prove that a pick
    // delivers the real code and not the text on screen.
    popup_->SetItemClickedCallback([this](int row, QListWidgetItem* item) {
      picked_.emplace_back(row, item->data(Qt::UserRole).toString());
    });
    popup_->SetCleanClickedCallback([this] { ++cleans_; });
  }

  // The data goes in before anything is shown, so the popup has its final height when it first
  // appears.
  void Open(int rows, int max_height = 222) {
    popup_->SetData(Items(rows), max_height);
    host_.show();
    popup_->show();
  }

  QWidget host_;
  QFHistoryListWidget* popup_ = nullptr;
  std::vector<std::pair<int, QString>> picked_;
  int cleans_ = 0;
};

// One row of the size table: the input is the row count and the height limit, the rest is what
// must come out.
struct SizeCase {
  int rows;
  int max_height;
  int height;
  int row_width;
};

class HistoryListSizeTest : public HistoryListWidgetTest,
                            public ::testing::WithParamInterface<SizeCase> {};

// The expected height is 30 for a row plus 38 for the clean row and margins, capped at the limit.
// The popup's own width must not change; only the rows get narrower when the list has to scroll.
TEST_P(HistoryListSizeTest, HeightAndRowWidthFollowTheContent) {
  const SizeCase& c = GetParam();
  Open(c.rows, c.max_height);
  EXPECT_EQ(popup_->height(), c.height);
  EXPECT_EQ(popup_->width(), kPopupWidth);
  QListWidget* list = popup_->list();
  ASSERT_EQ(list->count(), c.rows);
  for (int row = 0; row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    EXPECT_EQ(item->sizeHint(), QSize(c.row_width, 30));
    EXPECT_EQ(list->itemWidget(item)->size(), QSize(c.row_width, 30));
  }
}

// Six rows need 6 * 30 + 38 = 218 and fit in 222. Seven need 248, so the height stops at 222 and
// the rows give up 6 more pixels. One row needs 68, equal to its limit, and still counts as
// fitting. Three need 128 against 60.
INSTANTIATE_TEST_SUITE_P(
    Sizes, HistoryListSizeTest,
    ::testing::Values(SizeCase{0, 222, 38, kPopupWidth - 8},  // the clean row alone
                      SizeCase{6, 222, 218, kPopupWidth - 8},
                      SizeCase{7, 222, 222, kPopupWidth - 14},  // room for the scroll bar
                      SizeCase{1, 68, 68, kPopupWidth - 8},     // exactly fits
                      SizeCase{3, 60, 60, kPopupWidth - 14}));

// The mask is what a user sees and what accessibility reads, while the code stays in the item's
// data. The accessible name is the subject, a space and the mask.
TEST_F(HistoryListWidgetTest, RowsCarryTheRealCodeBehindTheMaskAndAreNeverSelectable) {
  Open(2);
  QListWidget* list = popup_->list();
  for (int row = 0; row < 2; ++row) {
    QListWidgetItem* item = list->item(row);
    const std::string digit = std::to_string(row);
    EXPECT_EQ(item->data(Qt::AccessibleTextRole).toString().toStdString(), "100****0" + digit);
    EXPECT_EQ(item->data(Qt::UserRole).toString().toStdString(), "10000000" + digit);
    EXPECT_FALSE(item->flags() & Qt::ItemIsSelectable);
    auto* row_widget = qobject_cast<QFHistoryListItemWidget*>(list->itemWidget(item));
    ASSERT_NE(row_widget, nullptr);
    EXPECT_EQ(row_widget->left_label()->GetElideText().toStdString(), "Weekly sync " + digit);
    EXPECT_EQ(row_widget->right_label()->GetElideText().toStdString(), "100****0" + digit);
    EXPECT_EQ(row_widget->accessibleName().toStdString(),
              "Weekly sync " + digit + " 100****0" + digit);
  }
}

// The click lands on the row widget, which covers the item, so the widget has to pass it on to the
// popup. The selection stays empty because the items are not selectable.
TEST_F(HistoryListWidgetTest, AClickOnARowChoosesIt) {
  Open(3);
  QListWidget* list = popup_->list();
  QWidget* row_widget = list->itemWidget(list->item(1));
  QTest::mouseClick(row_widget, Qt::LeftButton, {}, row_widget->rect().center());
  ASSERT_EQ(picked_.size(), 1u);
  EXPECT_EQ(picked_[0], std::make_pair(1, QStringLiteral("100000001")));
  EXPECT_TRUE(list->selectedItems().isEmpty());
}

// Return before a row is current must pick nothing and not report row -1. The main Return key and
// the keypad's Enter are separate key codes, so both are tried.
TEST_F(HistoryListWidgetTest, ReturnAndEnterChooseTheCurrentRow) {
  Open(3);
  QListWidget* list = popup_->list();
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_TRUE(picked_.empty()) << "nothing is current yet";
  list->setCurrentRow(2);
  QTest::keyClick(list, Qt::Key_Return);
  list->setCurrentRow(0);
  QTest::keyClick(list, Qt::Key_Enter);
  ASSERT_EQ(picked_.size(), 2u);
  EXPECT_EQ(picked_[0].first, 2);
  EXPECT_EQ(picked_[1].first, 0);
}

// The popup only emits the signal and stays visible; hiding it is left to whoever is connected.
TEST_F(HistoryListWidgetTest, EscapeOnlyAsksToClose) {
  Open(2);
  QSignalSpy close(popup_, &QFHistoryListWidget::CloseListWidget);
  QTest::keyClick(popup_->list(), Qt::Key_Escape);
  EXPECT_EQ(close.count(), 1);
  EXPECT_TRUE(popup_->isVisible());
  EXPECT_TRUE(picked_.empty());
}

// The clean row is a label outside the list, so clicking it must not be reported as a picked row.
TEST_F(HistoryListWidgetTest, TheCleanRowRunsItsCallback) {
  Open(1);
  popup_->SetLabelText(QStringLiteral("Clear history"));
  EXPECT_EQ(popup_->label()->text(), QStringLiteral("Clear history"));
  EXPECT_EQ(popup_->label()->height(), 30);
  QTest::mouseClick(popup_->label(), Qt::LeftButton);
  EXPECT_EQ(cleans_, 1);
  EXPECT_TRUE(picked_.empty());
}

// The count is 2 and not 7, so old rows are dropped before new ones are added, and the height
// shrinks to 2 * 30 + 38 = 98. A new callback takes the place of the old one, so cleans_ stays 0.
TEST_F(HistoryListWidgetTest, SetDataAgainReplacesEveryRowAndCallbacksAreReplaced) {
  Open(5);
  popup_->SetData(Items(2), 222);
  EXPECT_EQ(popup_->list()->count(), 2);
  EXPECT_EQ(popup_->height(), 98);
  int second = 0;
  popup_->SetCleanClickedCallback([&] { ++second; });
  QTest::mouseClick(popup_->label(), Qt::LeftButton);
  EXPECT_EQ(cleans_, 0);
  EXPECT_EQ(second, 1);
}

// Qt cannot read theme tokens as colours, so they must be resolved before a style sheet is set.
TEST_F(HistoryListWidgetTest, StyleSheetsReachQtWithoutThemeTokens) {
  popup_->ApplyStyleSheet(QStringLiteral("#p { border: 1px solid ov_color_text_disabled; }"));
  // findChildren leaves out the widget it is called on, so the popup is appended by hand.
  const QList<QWidget*> widgets = popup_->findChildren<QWidget*>() << popup_;
  for (QWidget* widget : widgets) {
    EXPECT_FALSE(widget->styleSheet().contains(QStringLiteral("ov_color_")))
        << widget->metaObject()->className() << " " << widget->objectName().toStdString();
  }
  EXPECT_FALSE(popup_->list()->styleSheet().isEmpty()) << "the list's style sheet is loaded";
  EXPECT_FALSE(popup_->list()->verticalScrollBar()->styleSheet().isEmpty());
}

// Every row that intersects the list's viewport has its row widget, in the row's place,
// showing that row's texts; answers how many rows were checked.
int ExpectRowsInViewShown(QListWidget* list) {
  // visualItemRect answers in viewport coordinates too, so the two rectangles can be compared
  // directly.
  const QRect view = list->viewport()->rect();
  int checked = 0;
  for (int row = 0; row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    const QRect place = list->visualItemRect(item);
    if (!place.intersects(view)) continue;
    // Counted before the widget is looked up, so the result is the number of rows in view even if
    // a widget is missing.
    ++checked;
    auto* row_widget = qobject_cast<QFHistoryListItemWidget*>(list->itemWidget(item));
    if (!row_widget) {
      // The function returns an int, so the fatal ASSERT macros cannot be used here; the failure
      // is recorded and the remaining rows are still checked.
      ADD_FAILURE() << "row " << row << " in view has no row widget";
      continue;
    }
    const std::string digit = std::to_string(row);
    EXPECT_TRUE(row_widget->isVisible()) << "row " << row;
    EXPECT_EQ(row_widget->geometry(), place) << "row " << row;
    EXPECT_EQ(row_widget->left_label()->GetElideText().toStdString(), "Weekly sync " + digit);
    EXPECT_EQ(row_widget->right_label()->GetElideText().toStdString(), "100****0" + digit);
  }
  return checked;
}

// Ten thousand rows are all present as items, but only rows near the view may own a widget.
// Waiting for the window to be exposed makes sure the list has been laid out.
TEST_F(HistoryListWidgetTest, TenThousandEntriesShowTheFirstRowsAndTheLastAfterScrolling) {
  Open(10000);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
  QListWidget* list = popup_->list();
  ASSERT_EQ(list->count(), 10000);
  EXPECT_EQ(popup_->height(), 222);
  EXPECT_EQ(list->indexAt(QPoint(1, 1)).row(), 0);
  // The limit of 222 less the 38 around the list leaves 184 pixels, which is six whole rows of 30.
  EXPECT_GE(ExpectRowsInViewShown(list), 6);

  list->scrollToBottom();
  QApplication::processEvents();
  const QRect last_place = list->visualItemRect(list->item(9999));
  EXPECT_TRUE(list->viewport()->rect().contains(last_place)) << "the last row is in view";
  EXPECT_GE(ExpectRowsInViewShown(list), 6);
  // What is under the last row's place is that row.
  QWidget* shown = list->viewport()->childAt(last_place.center());
  while (shown && !qobject_cast<QFHistoryListItemWidget*>(shown)) shown = shown->parentWidget();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown, list->itemWidget(list->item(9999)));

  // Rows far from the view give their widgets back.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Widgets given up through deleteLater stay children until their deferred delete is delivered,
  // hence the explicit call before counting. The bound of 200 is loose on purpose: it allows spare
  // rows around the view but not a widget for each entry.
  EXPECT_LT(list->findChildren<QFHistoryListItemWidget*>().size(), 200);
  EXPECT_EQ(list->itemWidget(list->item(0)), nullptr);

  // A chosen row still reports its place in the whole list.
  QWidget* last_widget = list->itemWidget(list->item(9999));
  QTest::mouseClick(last_widget, Qt::LeftButton, {}, last_widget->rect().center());
  ASSERT_EQ(picked_.size(), 1u);
  EXPECT_EQ(picked_[0], std::make_pair(9999, QStringLiteral("100000009999")));
}

// No events are processed between moving the bar and checking, so the row widgets must be in place
// as soon as the value changes.
TEST_F(HistoryListWidgetTest, ScrollingThroughTheListShowsEveryRow) {
  Open(300);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
  QListWidget* list = popup_->list();
  QScrollBar* bar = list->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  // Down a step at a time, then back up a page at a time, as a person might.
  for (int value = 0; value <= bar->maximum(); value += bar->singleStep()) {
    bar->setValue(value);
    SCOPED_TRACE(value);
    ASSERT_GE(ExpectRowsInViewShown(list), 6);
  }
  // Starts at the exact maximum, which the loop above can step over when the range is not a
  // multiple of the step.
  for (int value = bar->maximum(); value >= 0; value -= bar->pageStep()) {
    bar->setValue(value);
    SCOPED_TRACE(value);
    ASSERT_GE(ExpectRowsInViewShown(list), 6);
  }
  // Keys move the current row and the view along.
  bar->setValue(0);
  list->setCurrentRow(0);
  // Forty presses from row 0 end on row 40, well below the first view, so the list has to scroll
  // and make that row's widget.
  for (int i = 0; i < 40; ++i) QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->currentRow(), 40);
  ExpectRowsInViewShown(list);
  EXPECT_TRUE(list->viewport()->rect().intersects(list->visualItemRect(list->item(40))));
  EXPECT_NE(list->itemWidget(list->item(40)), nullptr);
}

// ---- NoFocusRectStyle ----

TEST(NoFocusRectStyleTest, LeavesTheApplicationStyleAloneAndGoesWithThePopup) {
  QStyle* app_style = QApplication::style();
  const QString app_style_name = app_style->name();
  QPointer<NoFocusRectStyle> style;
  for (int i = 0; i < 3; ++i) {
    auto* popup = new QFHistoryListWidget(nullptr);
    style = popup->findChild<NoFocusRectStyle*>();
    ASSERT_NE(style, nullptr);
    EXPECT_NE(style->baseStyle(), app_style) << "the proxy owns a base style of its own";
    delete popup;
    EXPECT_TRUE(style.isNull()) << "one style per popup, gone with it";
  }
  EXPECT_EQ(QApplication::style(), app_style);
  EXPECT_EQ(app_style->name(), app_style_name);
}

// Both styles draw the same option on a transparent image and the pixels are compared with an
// untouched one.
TEST(NoFocusRectStyleTest, DrawsNoFocusRectangle) {
  NoFocusRectStyle style(nullptr);
  QStyleOptionFocusRect option;
  option.rect = QRect(0, 0, 20, 20);
  // Some styles draw the rectangle only when focus came from the keyboard, so both flags are set.
  option.state = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
  option.palette = QApplication::palette();
  auto draw = [&](const QStyle* with) {
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    with->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter);
    painter.end();
    return image;
  };
  QImage blank(20, 20, QImage::Format_ARGB32_Premultiplied);
  blank.fill(Qt::transparent);
  // Guards the next check: if the base style drew nothing, a blank result from the proxy would
  // prove nothing.
  ASSERT_NE(draw(style.baseStyle()), blank) << "the base style draws a focus rectangle";
  EXPECT_EQ(draw(&style), blank);
}

}  // namespace
