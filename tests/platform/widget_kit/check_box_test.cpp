/*
 * Checks that a check box can shorten its text to fit a narrow window while keeping the full text,
 * and that its state signal fires for clicks and for calls alike.
 */
#include "widget_kit/check_box.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QString kLong = QStringLiteral(
    "A check box text that is far too long to fit into the narrow window it sits in");

TEST(CheckBoxTest, ElidedTextFitsTheBoxAndKeepsTheWholeTextAsTooltip) {
  QWidget window;
  window.setFixedWidth(160);
  auto* layout = new QVBoxLayout(&window);
  auto* box = new CheckBox();
  layout->addWidget(box);
  box->SetText(kLong, true);
  window.show();
  EXPECT_EQ(box->FullText(), kLong);
  // The shown text is a shortened copy ending in an ellipsis; FullText() and the tooltip keep the
  // original.
  EXPECT_NE(box->text(), kLong);
  EXPECT_TRUE(box->text().endsWith(QChar(0x2026))) << box->text().toStdString();
  EXPECT_EQ(box->toolTip(), kLong);
  EXPECT_LE(box->width(), 160);
  EXPECT_LT(box->minimumSizeHint().width(), 60) << "a long text must not widen the window";

  box->SetText(QStringLiteral("Short"), true);
  EXPECT_EQ(box->text(), QStringLiteral("Short"));
  // Text that fits needs no tooltip, so the earlier one must be cleared.
  EXPECT_TRUE(box->toolTip().isEmpty());

  box->SetText(kLong, false);
  EXPECT_EQ(box->text(), kLong);
}

TEST(CheckBoxTest, StateChangesAreReportedForClicksAndForTheProgram) {
  CheckBox box(QStringLiteral("camera"));
  box.show();
  QSignalSpy changes(&box, &QCheckBox::stateChanged);
  box.setChecked(true);
  QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
  // One signal comes from setChecked(true) and one from the click, which toggles the box back to
  // unchecked.
  EXPECT_EQ(changes.count(), 2);
  EXPECT_FALSE(box.isChecked());
}

}  // namespace
