/*
 * Checks how QFLabel fits text into lines and margins, and how QFWidget places itself in its
 * parent and reports its size. The label test sets text after text on one label and compares
 * lines, height and tooltip, so its steps build on each other. The widget tests resize a parent or
 * the widget itself and read the geometry or the reported sizes.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <QVBoxLayout>

#include "widget_kit/qf_label.h"
#include "widget_kit/qf_widget.h"

namespace {

TEST(QFLabelLinesTest, ElidesToTheGivenNumberOfLinesAndGrowsWithItsText) {
  QWidget window;
  auto* label = new QFLabel(&window);
  // The fixed width is the limit that the line widths are measured against below; only the height
  // is left free to follow the text.
  label->setFixedWidth(120);
  label->SetAutoAdjustHeight(true);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QFontMetrics metrics(label->font());

  label->SetElideText(QStringLiteral("Short"), 2);
  EXPECT_EQ(label->text(), "Short");
  EXPECT_TRUE(label->wordWrap());
  const int one_line = label->height();

  // Ten repeats trimmed make 159 characters, far more than two lines of 120 pixels hold, so the
  // second line has to end in an ellipsis.
  const QString longer = QString("planning review ").repeated(10).trimmed();
  label->SetElideText(longer, 2);
  const QStringList lines = label->text().split('\n');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines.back().endsWith(QChar(0x2026)));
  for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), 120);
  EXPECT_GT(label->height(), one_line);
  // The caller owns the tooltip of a multi-line elision.
  EXPECT_TRUE(label->toolTip().isEmpty());
  label->SetMultiLineToolTip(longer);
  EXPECT_EQ(label->MultiLineToolTip(), longer);
  EXPECT_TRUE(label->toolTip().contains(QStringLiteral("planning review")));
  label->SetMultiLineToolTip(QString());
  EXPECT_TRUE(label->toolTip().isEmpty());

  // One line keeps the tooltip of its own.
  label->SetElideText(longer);
  EXPECT_FALSE(label->text().contains('\n'));
  EXPECT_EQ(label->toolTip(), longer);
}

TEST(QFLabelLinesTest, TheVerticalOffsetMovesTheTextUpOrDown) {
  QFLabel label;
  label.SetTextContentVerticalOffset(-3);
  // QLabel centres its text vertically by default, so a margin on one side shifts the text by half
  // of it: -3 takes 6 below, 2 takes 4 above.
  EXPECT_EQ(label.contentsMargins(), QMargins(0, 0, 0, 6));
  label.SetTextContentVerticalOffset(2);
  EXPECT_EQ(label.contentsMargins(), QMargins(0, 4, 0, 0));
  label.SetTextContentVerticalOffset(0);
  EXPECT_EQ(label.contentsMargins(), QMargins());
}

TEST(QFWidgetAnchorTest, AnAnchoredWidgetFollowsItsParent) {
  QWidget parent;
  parent.resize(400, 300);
  auto* anchored = new QFWidget(&parent);
  anchored->setFixedSize(100, 20);
  anchored->SetAnchor(Qt::AlignBottom | Qt::AlignVCenter, QMargins(0, 0, 0, 50), false);
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  // Centred across: (400 - 100) / 2 = 150. From the bottom: 300 - 20 - 50 = 230. After the resize
  // to 600 by 500 the same sums give 250 and 430.
  EXPECT_EQ(anchored->geometry(), QRect(150, 230, 100, 20));
  parent.resize(600, 500);
  EXPECT_EQ(anchored->geometry(), QRect(250, 430, 100, 20));

  anchored->SetAnchor(Qt::AlignTop | Qt::AlignRight, QMargins(0, 10, 20, 0), false);
  // A new anchor takes effect at once, without a resize of the parent: x is 600 - 100 - 20 = 480,
  // y is the top margin of 10.
  EXPECT_EQ(anchored->geometry(), QRect(480, 10, 100, 20));
}

TEST(QFWidgetAnchorTest, ResizeCallbacksEndWithTheirContext) {
  QFWidget widget;
  // Held by pointer so that the test can end the context while the widget lives on.
  auto context = std::make_unique<QObject>();
  std::vector<QSize> sizes;
  widget.RegisterResizeCallback(context.get(), [&](const QSize& size) { sizes.push_back(size); });
  widget.show();
  widget.resize(120, 80);
  QCoreApplication::processEvents();
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back(), QSize(120, 80));
  // Counted only after pending events have run, so a late report of the first resize cannot be
  // mistaken for one of the second.
  const size_t seen = sizes.size();
  context.reset();
  widget.resize(200, 90);
  QCoreApplication::processEvents();
  EXPECT_EQ(sizes.size(), seen);
}

}  // namespace
