/*
 * Exercises a frameless dialog base class with real Qt widgets, from its style bits and title bar
 * through closing, sizing, painting and dragging to centring. Most tests build a parentless dialog
 * on the stack, call it directly or feed it synthetic input, then read its state back. Closing and
 * destruction are observed through a delegate that records the dialogs it is handed, and drags are
 * sent as a press, two moves and a release in global coordinates. Sizes and press points refer to
 * the panel, the area inside the shadow margin, so the outer widget is larger whenever a shadow is
 * drawn. Work that waits for the event loop needs FlushUi() before it can be checked.
 */
#include "widget_kit/base_dialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/ui_flush.h"
#include "widget_kit/theme.h"
#include "widget_kit/title_bar.h"

namespace {

// A dialog also reports its destruction here, so a delegate has to outlive the dialogs that point
// to it.
class RecordingDelegate : public BaseDialogDelegate {
 public:
  // The request is recorded before the answer is given, so refused closes are counted too.
  bool OnCloseEvent(BaseDialog* dialog) override {
    asked.push_back(dialog);
    return answer;
  }
  void OnDestroyEvent(BaseDialog* dialog) override { destroyed.push_back(dialog); }

  bool answer = true;
  std::vector<BaseDialog*> asked;
  std::vector<BaseDialog*> destroyed;
};

// One row of expectations. The style is a bit set, whereas has_title_bar goes to the constructor
// as a separate argument and is not derived from the bits.
struct StyleCase {
  int style;
  bool has_title_bar;
  bool close_shown;
  bool minimize_shown;
  bool shadow;
};

class BaseDialogStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(BaseDialogStyleTest, StyleBitsShapeTheWindow) {
  const StyleCase& c = GetParam();
  BaseDialog dialog(nullptr, nullptr, "settings", c.style, "Settings", {}, c.has_title_bar);
  EXPECT_EQ(dialog.objectName(), QStringLiteral("settings"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Settings"));
  EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(dialog.windowType(), Qt::Dialog);
  EXPECT_TRUE(dialog.isWindow());
  EXPECT_NE(dialog.GetMainWidget(), nullptr);
  EXPECT_EQ(dialog.IsShadowVisible(), c.shadow);
  // Without the shadow bit no margin is reserved, so the content starts at the widget's own edge.
  EXPECT_EQ(dialog.contentsMargins().left(), c.shadow ? QFShadowStyleDialog::kShadowMargin : 0);

  TitleBar* bar = dialog.GetTitleBar();
  ASSERT_EQ(bar != nullptr, c.has_title_bar);
  // The assertion above has already matched the bar against the row, so this returns only for rows
  // that expect none.
  if (!bar) return;
  EXPECT_EQ(bar->Title(), QStringLiteral("Settings"));
  EXPECT_EQ(bar->GetCloseButton()->accessibleName(), QStringLiteral("close"));
  EXPECT_EQ(bar->GetMinimizeButton()->accessibleName(), QStringLiteral("minimize"));
  // isVisible() would be false for both buttons here, because the window has not been shown yet.
  // isHidden() gives the button's own state.
  EXPECT_EQ(!bar->GetCloseButton()->isHidden(), c.close_shown);
  EXPECT_EQ(!bar->GetMinimizeButton()->isHidden(), c.minimize_shown);
  // The title bar sits above the main widget.
  dialog.show();
  // Positions are compared only after show(), when the layout has placed the children.
  EXPECT_LT(bar->geometry().top(), dialog.GetMainWidget()->geometry().top());
}

// The rows show bit 1 as close, 2 as minimize and 4 as shadow, so 7 turns on all three and 2
// leaves a bar with just the minimize button. The last row keeps 7 but asks for no bar: the shadow
// must still appear, and its button columns are not looked at.
INSTANTIATE_TEST_SUITE_P(Styles, BaseDialogStyleTest,
                         ::testing::Values(StyleCase{7, true, true, true, true},
                                           StyleCase{1, true, true, false, false},
                                           StyleCase{2, true, false, true, false},
                                           StyleCase{4, true, false, false, true},
                                           StyleCase{0, true, false, false, false},
                                           StyleCase{7, false, false, false, true}));

TEST(BaseDialogTest, TitleBarFactoryAndLateTitleBar) {
  TitleBar* made = nullptr;
  BaseDialog custom(nullptr, nullptr, "", 7, "Custom", [&made](QWidget* parent) {
    made = new TitleBar(parent);
    return made;
  });
  // The dialog adopts the very bar the factory returned and gives it the title from the
  // constructor.
  EXPECT_EQ(custom.GetTitleBar(), made);
  EXPECT_EQ(made->Title(), QStringLiteral("Custom"));

  BaseDialog bare(nullptr, nullptr, "", 7, "", {}, false);
  EXPECT_EQ(bare.GetTitleBar(), nullptr);
  bare.SetTitle(QStringLiteral("Later"));
  // Asking for a valid title bar creates one on the first call and returns the same one
  // afterwards. The title set while there was no bar must have been kept, since the new bar shows
  // it.
  TitleBar* bar = bare.GetValidTitleBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bare.GetValidTitleBar(), bar);
  EXPECT_EQ(bar->Title(), QStringLiteral("Later"));
  bare.ShowTitleBar(false);
  EXPECT_TRUE(bar->isHidden());
  bare.ShowTitleBar(true);
  EXPECT_FALSE(bar->isHidden());
}

// Every way of closing asks the delegate; false keeps the dialog open.
TEST(BaseDialogTest, DelegateDecidesOnClose) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*request)(BaseDialog*);
  };
  const Case cases[] = {
      {"close()", [](BaseDialog* d) { d->close(); }},
      {"close button",
       [](BaseDialog* d) { QTest::mouseClick(d->GetTitleBar()->GetCloseButton(), Qt::LeftButton); }},
      {"escape", [](BaseDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
  };
  for (const auto& c : cases) {
    for (bool answer : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (answer ? " accepted" : " refused"));
      RecordingDelegate delegate;
      delegate.answer = answer;
      // Declared after the delegate, so it is destroyed first and can still report its
      // destruction.
      BaseDialog dialog(&delegate, nullptr);
      dialog.show();
      c.request(&dialog);
      // Exactly one entry is expected: a route that asked twice, or that bypassed the delegate,
      // would fail here.
      EXPECT_EQ(delegate.asked, std::vector<BaseDialog*>{&dialog});
      EXPECT_EQ(dialog.isVisible(), !answer);
    }
  }
}

TEST(BaseDialogTest, DestructionIsReportedToTheDelegate) {
  RecordingDelegate delegate;
  auto* dialog = new BaseDialog(&delegate, nullptr);
  // The lambda holds a reference to this list and runs during the delete, so the list has to be
  // alive at that point.
  std::vector<BaseDialog*> destroying;
  QObject::connect(dialog, &BaseDialog::Destroying,
                   [&destroying](BaseDialog* d) { destroying.push_back(d); });
  BaseDialog* address = dialog;
  delete dialog;
  // Only the address is compared; the dialog is gone by now and must not be dereferenced.
  EXPECT_EQ(destroying, std::vector<BaseDialog*>{address});
  EXPECT_EQ(delegate.destroyed, std::vector<BaseDialog*>{address});

  // Without a delegate, closing and deleting are quiet.
  QPointer<BaseDialog> orphan = new BaseDialog(nullptr, nullptr);
  // Closing a dialog shown this way also deletes it. The QPointer turns null on deletion, and the
  // flush lets a deletion left to the event loop happen first.
  orphan->ShowWithAutoRelease();
  EXPECT_TRUE(orphan->close());
  testing_support::FlushUi();
  EXPECT_TRUE(orphan.isNull());
}

TEST(BaseDialogTest, CloseAtNextEventLoopWaitsForTheLoop) {
  RecordingDelegate delegate;
  BaseDialog dialog(&delegate, nullptr);
  dialog.ShowWithAnimation();
  ASSERT_TRUE(dialog.isVisible());
  dialog.CloseAtNextEventLoop();
  // Still visible right after the call: the close happens once events are processed, and even then
  // it goes through the delegate, once.
  EXPECT_TRUE(dialog.isVisible());
  testing_support::FlushUi();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(delegate.asked.size(), 1u);
}

// Qt hides a window when its flags are changed, so a shown dialog has to be shown again after the
// switch, and a hidden one must not pop up.
TEST(BaseDialogTest, SetTopMostTogglesTheHintAndKeepsVisibility) {
  for (bool visible : {false, true}) {
    SCOPED_TRACE(visible);
    BaseDialog dialog(nullptr, nullptr);
    if (visible) dialog.show();
    // The repeated true checks that setting the current state again changes nothing.
    for (bool top_most : {true, true, false}) {
      dialog.SetTopMost(top_most);
      EXPECT_EQ(dialog.IsTopMost(), top_most);
      EXPECT_EQ(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint), top_most);
      EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
      EXPECT_EQ(dialog.isVisible(), visible);
    }
  }
}

// Requested sizes exclude the shadow. With 12 pixels of margin per side, a 300 by 200 request
// gives a 324 by 224 widget whose panel is 300 by 200.
TEST(BaseDialogTest, SizesAreOfThePanel) {
  for (int style : {BaseDialog::kDefaultStyle, int(BaseDialog::kStyleClose)}) {
    SCOPED_TRACE(style);
    BaseDialog dialog(nullptr, nullptr, "", style);
    const int margin = 2 * dialog.ShadowMargin();
    dialog.WndResize(300, 200);
    EXPECT_EQ(dialog.size(), QSize(300 + margin, 200 + margin));
    EXPECT_EQ(dialog.PanelRect().size(), QSize(300, 200));
    dialog.SetFixedWndSize(420, 260);
    EXPECT_EQ(dialog.size(), QSize(420 + margin, 260 + margin));
    // A fixed size shows up in Qt as equal minimum and maximum sizes.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.PanelRect().size(), QSize(420, 260));
  }
}

// The last case uses an unknown token, which must fall back to white and still be returned as it
// was set.
TEST(BaseDialogTest, PanelPaintsTheTokenColourInsideItsShadow) {
  struct Case {
    const char* token;
    QColor expected;
  };
  const Case cases[] = {
      {"ov_color_background_secondary", QColor(0xF5, 0xF6, 0xF7)},
      {"ov_color_background_primary", QColor(Qt::white)},
      {"ov_color_no_such_token", QColor(Qt::white)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    BaseDialog dialog(nullptr, nullptr);
    dialog.SetDialogBgColorToken(c.token);
    EXPECT_EQ(dialog.DialogBgColorToken(), c.token);
    dialog.WndResize(200, 160);
    // grab() renders without showing the window. The samples below use widget coordinates as image
    // pixels, which match at a device pixel ratio of 1.
    const QImage image = dialog.grab().toImage();
    const QRect panel = dialog.PanelRect();
    EXPECT_EQ(image.pixelColor(panel.center()).rgb(), c.expected.rgb());
    // The outermost corner is clear, the shadow next to the panel is not.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_GT(image.pixelColor(panel.center().x(), panel.bottom() + 2).alpha(), 0);
  }
}

// The local position is worked out from the global one at sending time, so it stays right after
// the widget has moved. |button| is the one that caused the event and |buttons| those held
// afterwards, hence no button for a move and none held after a release.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint global, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global), button,
                    buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

// Presses at |from| (widget coordinates), moves by |by| in two steps and releases.
void Drag(QWidget* widget, QPoint from, QPoint by) {
  // Fixed once before the press. Mapping again after the first move would add the dialog's own
  // displacement to the drag. For a distance of (30, 40) the moves go to start + (15, 20) and
  // start + (30, 40).
  const QPoint start = widget->mapToGlobal(from);
  SendMouse(widget, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseMove, start + by / 2, Qt::NoButton, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseMove, start + by, Qt::NoButton, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, start + by, Qt::LeftButton, Qt::NoButton);
}

TEST(BaseDialogTest, DraggingMovesOrResizes) {
  struct Case {
    const char* name;
    bool resizable;
    // Press point relative to the panel's corners.
    QPoint (*press)(const QRect& panel);
    QPoint by;
    // Both expectations are differences from the state just before the drag. Dragging the left
    // edge changes both: 15 pixels to the left moves the dialog by -15 and widens it by 15, so the
    // right edge stays put.
    QPoint expected_move;
    QSize expected_grow;
  };
  const Case cases[] = {
      {"title area moves", false, [](const QRect& p) { return p.topLeft() + QPoint(60, 20); },
       QPoint(30, 40), QPoint(30, 40), QSize(0, 0)},
      {"below the title area stays", false,
       [](const QRect& p) { return p.topLeft() + QPoint(60, 100); }, QPoint(30, 40), QPoint(0, 0),
       QSize(0, 0)},
      {"bottom-right corner resizes", true, [](const QRect& p) { return p.bottomRight(); },
       QPoint(20, 10), QPoint(0, 0), QSize(20, 10)},
      {"left edge resizes from the left", true,
       [](const QRect& p) { return QPoint(p.left(), p.center().y()); }, QPoint(-15, 0),
       QPoint(-15, 0), QSize(15, 0)},
      {"not resizable: an edge does nothing", false,
       [](const QRect& p) { return QPoint(p.right(), p.center().y()); }, QPoint(20, 0),
       QPoint(0, 0), QSize(0, 0)},
      {"shrinking stops at the minimum", true,
       [](const QRect& p) { return QPoint(p.left(), p.center().y()); }, QPoint(500, 0),
       QPoint(300 + 24 - 200, 0), QSize(200 - (300 + 24), 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BaseDialog dialog(nullptr, nullptr);
    dialog.SetResizable(c.resizable);
    // The minimum applies to the whole widget, shadow included. The panel's 300 plus 24 of shadow
    // makes 324, so a 500 pixel drag of the left edge stops after 324 - 200 = 124: the dialog
    // moves right by 124 and narrows by 124.
    dialog.setMinimumSize(200, 150);
    dialog.WndResize(300, 200);
    dialog.move(200, 150);
    dialog.show();
    // Read back after show() instead of assuming (200, 150), since the window system may place the
    // window elsewhere.
    const QPoint pos = dialog.pos();
    const QSize size = dialog.size();
    Drag(&dialog, c.press(dialog.PanelRect()), c.by);
    EXPECT_EQ(dialog.pos() - pos, c.expected_move);
    EXPECT_EQ(dialog.size() - size, c.expected_grow);
  }
}

// A dialog that answers for itself whether it can be dragged.
class AlwaysMovableDialog : public BaseDialog {
 public:
  AlwaysMovableDialog() : BaseDialog(nullptr, nullptr) {}
  // Dragging consults this virtual method, so the override wins even after
  // SetMoveDialogMode(false).
  bool IsMovable() const override { return true; }
};

TEST(BaseDialogTest, IsMovableDecidesWhetherTheTopAreaDrags) {
  BaseDialog plain(nullptr, nullptr);
  AlwaysMovableDialog own;
  // The cast gives both list elements one type; without it the loop's initializer list could not
  // be deduced.
  for (BaseDialog* dialog : {&plain, static_cast<BaseDialog*>(&own)}) {
    dialog->SetMoveDialogMode(false);
    dialog->WndResize(300, 200);
    dialog->move(200, 150);
    dialog->show();
  }
  EXPECT_FALSE(plain.IsMovable());
  EXPECT_TRUE(own.IsMovable());
  for (BaseDialog* dialog : {&plain, static_cast<BaseDialog*>(&own)}) {
    const QPoint pos = dialog->pos();
    // The same press point that moves a default dialog in the drag table, so a plain dialog
    // staying put is due to the mode alone.
    Drag(dialog, dialog->PanelRect().topLeft() + QPoint(60, 20), QPoint(30, 40));
    EXPECT_EQ(dialog->pos() - pos, dialog == &own ? QPoint(30, 40) : QPoint(0, 0));
  }
}

TEST(BaseDialogTest, CentresOnRectWidgetAndScreen) {
  BaseDialog dialog(nullptr, nullptr);
  dialog.WndResize(200, 100);
  dialog.CenterToRect(QRect(0, 0, 1000, 800));
  // QRect::center() rounds down, so this rect's centre is (499, 399), and the dialog's centre is
  // rounded the same way.
  EXPECT_EQ(dialog.geometry().center(), QRect(0, 0, 1000, 800).center());

  QWidget owner;
  owner.setGeometry(300, 200, 640, 480);
  dialog.CenterToWidget(&owner);
  // One pixel of slack absorbs integer rounding when sizes differ in parity.
  EXPECT_LE((dialog.geometry().center() - owner.geometry().center()).manhattanLength(), 1);

  // A null widget means centring on the primary screen's available area.
  dialog.CenterToWidget(nullptr);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE((dialog.geometry().center() - screen.center()).manhattanLength(), 1);
}

}  // namespace
