/*
 * Drives the join-mode dialog view through a scripted view model and checks what reaches the
 * widgets and what comes back. Data goes in as a UI-data property published on the view model,
 * which the bound view lays out as a title, a cancel button and two cards; simulated clicks come
 * back as actions recorded in the view model's list. The fixture binds, builds and shows a view
 * first and publishes afterwards, because data that arrives before the dialog exists is dropped.
 * The last two tests leave that path: one checks which window becomes the dialog's parent, the
 * other drives the controller through its string-named calls.
 */
#include "ui/desktop/view/select_join_mode_qt_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/ui_flush.h"
#include "base/variant/variant.h"
#include "framework/controller.h"
#include "framework/module/navigator.h"
#include "framework/view_model.h"
#include "support/scripted_host.h"
#include "support/scripted_view_model.h"
#include "ui/desktop/view/select_join_mode_qt_controller.h"
#include "ui/desktop/view/select_join_mode_qt_dialog.h"
#include "ui/desktop/view/select_join_mode_qt_dialog_card.h"
#include "viewmodel/select_join_mode_view_model_ids.h"
#include "widget_kit/qf_push_button.h"

namespace {

using base::variant::Variant;
using testing_support::ScriptedViewModel;
using join_meeting::SelectJoinModeQtDialog;
using join_meeting::SelectJoinModeQtDialogCard;
using join_meeting::SelectJoinModeQtView;
namespace mode = join_meeting::select_join_mode;

constexpr char kRequesterUri[] = "orvane://page/test/select_join_mode_requester";

Variant Map(std::initializer_list<std::pair<const std::string, Variant>> items) {
  Variant map = Variant::MakeMap();
  for (const auto& [key, value] : items) map.Set(key, value);
  return map;
}

// An empty optional leaves the "disable" key out altogether, which is a different input from
// false; the click cases show that such a card still counts as enabled. The tag keys are present
// even when empty.
Variant Item(int32_t type, const std::string& title, std::optional<bool> disable,
             const std::string& tag = "") {
  Variant item = Map({{"type", type}, {"title", title}, {"desc", title + " desc"},
                      {"title_tag", tag}, {"tag_icon_scene_path", ""}});
  if (disable) item.Set("disable", *disable);
  return item;
}

// Type 0 is appended before type 1, so a card's index equals its type, which the expectations
// below rely on. Only the first item carries "disable"; the second leaves it out.
Variant UiData(bool beside_disabled, const std::string& cancel = "Cancel") {
  Variant actions = Variant::MakeArray();
  actions.Append(Item(0, "Beside", beside_disabled));
  actions.Append(Item(1, "Move", std::nullopt));
  return Map({{mode::kUiTitle, "How do you want to join?"},
              {mode::kUiCancelTitle, cancel},
              {mode::kUiActions, actions}});
}

// The using-declaration makes BuildFrame callable from the tests, so a parent can be passed in
// directly and the returned frame inspected.
class TestableView : public SelectJoinModeQtView {
 public:
  using SelectJoinModeQtView::BuildFrame;
};

// Answers "get_qt_window" with a window of the test's.
struct WindowController : framework::Controller {
  std::unique_ptr<Variant> CallWithResult(const std::string& method,
                                          std::unique_ptr<Variant>) override {
    // Other methods get a null result, which differs from a Variant that holds a null pointer.
    if (method != "get_qt_window") return nullptr;
    return std::make_unique<Variant>(Variant::FromPointer(window));
  }
  // Borrowed, not owned: the window has to outlive the calls that hand it out.
  QWidget* window = nullptr;
};

class SelectJoinModeViewTest : public ::testing::Test {
 protected:
  // Binding comes before Build, and Publish has to come after this returns. The return type is
  // void because ASSERT macros need that.
  void Open(const Variant& params = Variant::MakeMap()) {
    view_ = std::make_shared<TestableView>();
    view_->BindViewModel(vm_);
    view_->Build({}, std::make_unique<Variant>(params));
    view_->Show();
    ASSERT_NE(dialog(), nullptr);
  }
  // The view is released before the flush, so that work queued by its release can run before the
  // next view is made. One test also calls this by hand between table rows, so it has to work when
  // view_ is already empty.
  void TearDown() override {
    view_.reset();
    testing_support::FlushUi();
  }

  // Dereferences view_, so a view must have been created first; the result is null while no dialog
  // exists.
  SelectJoinModeQtDialog* dialog() const { return view_->dialog(); }
  SelectJoinModeQtDialogCard* card(size_t index) const { return dialog()->cards().at(index); }
  // The search goes by objectName through nested children and gives null when nothing matches.
  // Callers dereference the result at once, so renaming a label in the card breaks these tests.
  QLabel* LabelOf(SelectJoinModeQtDialogCard* card, const char* name) const {
    return card->findChild<QLabel*>(name);
  }
  void Publish(const Variant& ui) { vm_->SetPropValue(mode::kPropUiData, ui); }
  // Delivers the event synchronously without moving the real cursor. sendEvent does not take
  // ownership, so the events can live on the stack.
  void Hover(QWidget* widget, bool inside) {
    if (inside) {
      QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
      QApplication::sendEvent(widget, &enter);
    } else {
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(widget, &leave);
    }
  }
  // Keeps the order of sending and skips other actions, such as close. A parameter that is not an
  // integer fails the test but does not stop the loop.
  std::vector<int32_t> Selections() const {
    std::vector<int32_t> types;
    for (const auto& action : vm_->actions) {
      if (action.id == mode::kActionSelect) {
        EXPECT_TRUE(action.param.IsInteger());
        types.push_back(action.param.ToInt32());
      }
    }
    return types;
  }

  // Declared first, so it is constructed before the view model and the view and destroyed after
  // them.
  testing_support::ScriptedHost host_;
  std::shared_ptr<ScriptedViewModel> vm_ = std::make_shared<ScriptedViewModel>();
  std::shared_ptr<TestableView> view_;
};

TEST_F(SelectJoinModeViewTest, TheDialogShowsTheUiDataWithTheGivenSizes) {
  Open();
  Publish(UiData(false));
  EXPECT_TRUE(dialog()->isVisible());
  EXPECT_EQ(dialog()->size(), QSize(428, 296));
  EXPECT_TRUE(dialog()->windowModality() == Qt::WindowModal);
  EXPECT_EQ(dialog()->title_label()->text(), "How do you want to join?");
  EXPECT_EQ(dialog()->title_label()->objectName(), "multiple_device_joining_center_title");
  EXPECT_EQ(dialog()->leave_button()->text(), "Cancel");
  EXPECT_EQ(dialog()->leave_button()->objectName(), "leave_button");
  // Fatal on purpose of the loop below, which indexes both cards.
  ASSERT_EQ(dialog()->cards().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(card(i)->size(), QSize(380, 90));
    EXPECT_EQ(card(i)->objectName(), "multiple_device_join");
    EXPECT_EQ(card(i)->type(), static_cast<int>(i));
  }
  EXPECT_EQ(LabelOf(card(0), "middleWidgetTopLabel")->text(), "Beside");
  EXPECT_EQ(LabelOf(card(0), "middleWidgetBottomLabel")->text(), "Beside desc");
  EXPECT_EQ(LabelOf(card(1), "middleWidgetTopLabel")->text(), "Move");
  // The published items name no picture for this label, yet it must have one.
  EXPECT_FALSE(LabelOf(card(0), "leftButton")->pixmap().isNull());
  // Both properties are bound; 310137 changes nothing.
  EXPECT_EQ(vm_->BindingCount(), 2u);
  vm_->SetPropValue(mode::kPropUnused310137, Variant("anything"));
  EXPECT_EQ(dialog()->title_label()->text(), "How do you want to join?");
}

struct ClickCase {
  const char* name;
  bool beside_disabled;
  int target;  // card index, or -1 for the dialog's header
  // Expected types in the order sent; empty means the click must send nothing.
  std::vector<int32_t> sent;
};

TEST_F(SelectJoinModeViewTest, AClickAnywhereOnAnEnabledCardSendsItsType) {
  const ClickCase cases[] = {
      {"MoveCard", false, 1, {1}},
      {"BesideCardEnabled", false, 0, {0}},
      {"BesideCardDisabled", true, 0, {}},
      {"MoveCardBesideADisabledOne", true, 1, {1}},
      {"OutsideTheCards", false, -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The view model is shared by the rows, while Open makes a new view for each, so the previous
    // row's actions have to be cleared.
    vm_->actions.clear();
    Open();
    Publish(UiData(c.beside_disabled));
    if (c.target >= 0) {
      // On the description, far from the arrow button.
      QWidget* desc = LabelOf(card(c.target), "middleWidgetBottomLabel");
      // A plain QLabel ignores mouse presses, and Qt then passes them up to its parent, which is
      // how a click on the text can reach the card.
      QTest::mouseClick(desc, Qt::LeftButton, {}, QPoint(4, desc->height() / 2));
    } else {
      QTest::mouseClick(dialog()->title_label(), Qt::LeftButton, {}, QPoint(4, 4));
    }
    EXPECT_EQ(Selections(), c.sent);
    TearDown();
  }
}

TEST_F(SelectJoinModeViewTest, TheArrowShowsOnlyOnHoverOfAnEnabledCardAndSelectsIt) {
  Open();
  Publish(UiData(true));
  // These pointers are kept across the second Publish, so the test also relies on cards being
  // updated in place and not rebuilt.
  QPushButton* beside_arrow = card(0)->join_button();
  QPushButton* move_arrow = card(1)->join_button();
  EXPECT_FALSE(move_arrow->isVisible());
  Hover(card(1), true);
  EXPECT_TRUE(card(1)->hovered());
  EXPECT_TRUE(move_arrow->isVisible());
  EXPECT_EQ(move_arrow->objectName(), "joinButton");
  QTest::mouseClick(move_arrow, Qt::LeftButton);
  // Exactly one entry: a click on the arrow must not also count as a click on the card beneath it.
  EXPECT_EQ(Selections(), std::vector<int32_t>{1});
  Hover(card(1), false);
  EXPECT_FALSE(move_arrow->isVisible());

  // No leave event follows, so card 0 stays hovered while disabled. The next Publish enables it,
  // and the arrow must appear without a new enter event.
  Hover(card(0), true);
  EXPECT_FALSE(beside_arrow->isVisible());
  // Enabled again while hovered, the arrow comes back.
  Publish(UiData(false));
  EXPECT_TRUE(beside_arrow->isVisible());
}

TEST_F(SelectJoinModeViewTest, PartialOrWrongUiDataChangesOnlyWhatItCarries) {
  Open();
  Publish(UiData(false));
  // One action for two cards: card 0 takes the new title, disabled state and tag, while card 1
  // keeps "Move" and type 1.
  Variant one = Variant::MakeArray();
  one.Append(Item(0, "Beside again", true, "Free trial"));
  Publish(Map({{mode::kUiTitle, "Again"}, {mode::kUiCancelTitle, "Close"}, {mode::kUiActions, one}}));
  EXPECT_EQ(LabelOf(card(0), "middleWidgetTopLabel")->text(), "Beside again");
  EXPECT_TRUE(card(0)->disabled());
  auto* tag = LabelOf(card(0), "tag_label");
  EXPECT_EQ(tag->text(), "Free trial");
  // isHidden reflects the label's own hidden state, so the check does not depend on its ancestors
  // being shown.
  EXPECT_FALSE(tag->isHidden());
  EXPECT_EQ(LabelOf(card(1), "middleWidgetTopLabel")->text(), "Move");
  EXPECT_EQ(card(1)->type(), 1);

  // Not a map: dropped.
  Publish(Variant("not a map"));
  Publish(Variant());
  EXPECT_EQ(dialog()->title_label()->text(), "Again");
  EXPECT_EQ(LabelOf(card(0), "middleWidgetTopLabel")->text(), "Beside again");
}

TEST_F(SelectJoinModeViewTest, UiDataBeforeTheDialogExistsIsDropped) {
  view_ = std::make_shared<TestableView>();
  view_->BindViewModel(vm_);
  Publish(UiData(false));
  EXPECT_EQ(view_->dialog(), nullptr);
  view_->Build({}, std::make_unique<Variant>(Variant::MakeMap()));
  ASSERT_NE(dialog(), nullptr);
  // The earlier data is not replayed when the dialog is built, so the title starts out empty.
  EXPECT_EQ(dialog()->title_label()->text(), "");
}

TEST_F(SelectJoinModeViewTest, ALongCancelTextLeavesTheTitleNoRoomWithoutWarnings) {
  // A Qt message handler is a plain function pointer, so the lambda cannot capture; it reaches the
  // local vector through this static pointer.
  static std::vector<std::string>* messages = nullptr;
  std::vector<std::string> seen;
  messages = &seen;
  QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (messages) messages->push_back(text.toStdString());
      });
  Open();
  Publish(UiData(false, "Close"));
  const int short_width = dialog()->title_label()->width();
  EXPECT_GT(short_width, 0);
  EXPECT_LT(short_width, 356);
  Publish(UiData(false, std::string(200, 'W')));
  // Flushed while the handler is still installed, so warnings from pending layout work land in the
  // vector too.
  testing_support::FlushUi();
  qInstallMessageHandler(previous);
  // Cleared after the old handler is back, so the static pointer does not outlive the vector it
  // refers to.
  messages = nullptr;
  // The 200 wide letters use up the header, and the title must stop at width 0. Qt warns about
  // "Negative sizes" when a widget is given a size below zero, hence the search for that word.
  EXPECT_EQ(dialog()->title_label()->width(), 0);
  for (const auto& text : seen) EXPECT_EQ(text.find("Negative"), std::string::npos) << text;
}

TEST_F(SelectJoinModeViewTest, TheCancelButtonSendsCloseAndNothingIsSentWithoutAViewModel) {
  Open();
  Publish(UiData(false));
  QTest::mouseClick(dialog()->leave_button(), Qt::LeftButton);
  ASSERT_EQ(vm_->actions.size(), 1u);
  EXPECT_EQ(vm_->actions[0].id, mode::kActionClose);
  EXPECT_FALSE(vm_->actions[0].has_param);

  vm_->actions.clear();
  // Unbinding leaves the dialog up. Card 1 is enabled and would send type 1 if a view model were
  // still bound, so the empty list shows that both clicks go nowhere.
  view_->BindViewModel(nullptr);
  QTest::mouseClick(dialog()->leave_button(), Qt::LeftButton);
  QWidget* desc = LabelOf(card(1), "middleWidgetBottomLabel");
  QTest::mouseClick(desc, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_TRUE(vm_->actions.empty());
}

TEST_F(SelectJoinModeViewTest, TheParentIsTheRequestersWindow) {
  QWidget given;
  QWidget requester_window;
  auto controller = std::make_shared<WindowController>();
  controller->window = &requester_window;
  // The registry is reached through static calls and is not part of the fixture, so the entry is
  // removed before registering and again at the end.
  framework::IocContainer<framework::Controller>::IocUnregister(kRequesterUri);
  ASSERT_TRUE(framework::IocContainer<framework::Controller>::RegisterCreator(
      kRequesterUri, [controller] { return std::shared_ptr<framework::Controller>(controller); }));
  // A page that is shown has its controller made already.
  ASSERT_EQ(framework::IocContainer<framework::Controller>::IocGet(kRequesterUri, true), controller);

  // A live requesting view, and one that is gone.
  auto live = std::make_shared<TestableView>();
  live->Build({}, std::make_unique<Variant>(Variant::MakeMap()));
  ASSERT_NE(live->view_id(), 0u);
  // Keeps an id that belonged to a real view whose last reference ends with the block, unlike the
  // made-up id in the unknown case.
  uint64_t gone_id = 0;
  {
    auto gone = std::make_shared<TestableView>();
    gone->Build({}, std::make_unique<Variant>(Variant::MakeMap()));
    gone_id = gone->view_id();
  }
  testing_support::FlushUi();

  struct ParentCase {
    const char* name;
    Variant navigator;  // null: no "navigator_params"
    QWidget* parent;
  };
  // The rows fix the precedence. is_from_native wins over a target_scheme and yields the given
  // parent; a non-empty target_scheme wins over view_context and yields the controller's window;
  // an empty one falls through to the live view's frame. Ids that are unknown, released or zero,
  // and navigator values that are not maps, fall back to the given parent.
  const ParentCase cases[] = {
      {"FromNative", Map({{"is_from_native", true}, {"target_scheme", kRequesterUri}}), &given},
      {"TargetScheme", Map({{"target_scheme", kRequesterUri}, {"view_context", live->view_id()}}),
       &requester_window},
      {"LiveViewContext", Map({{"target_scheme", ""}, {"view_context", live->view_id()}}),
       live->frame()},
      {"UnknownViewContext", Map({{"view_context", uint64_t{0xDEADBEEF}}}), &given},
      {"ReleasedViewContext", Map({{"view_context", gone_id}}), &given},
      {"ZeroViewContext", Map({{"view_context", uint64_t{0}}}), &given},
      {"NotAMap", Variant("navigator"), &given},
      {"Absent", Variant(), &given},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Variant params = Map({{"meeting_id", uint64_t{8}}});
    // A null Variant stands for absence: the key is then not set at all, though the params map
    // still holds meeting_id.
    if (!c.navigator.IsNull()) params.Set(framework::module::kNavigatorParamsKey, c.navigator);
    auto view = std::make_shared<TestableView>();
    QWidget* frame = view->BuildFrame(&given, &params);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parentWidget(), c.parent);
    // Asked again, the view answers the dialog it has.
    EXPECT_EQ(view->BuildFrame(nullptr, &params), frame);
    // Deleted directly, behind the view's back; the view must notice and report no dialog instead
    // of keeping a dangling pointer.
    delete frame;
    EXPECT_EQ(view->dialog(), nullptr);
  }
  live.reset();
  testing_support::FlushUi();
  framework::IocContainer<framework::Controller>::IocUnregister(kRequesterUri);
}

TEST_F(SelectJoinModeViewTest, ADialogDestroyedByQtIsBuiltAnewOnTheNextShow) {
  join_meeting::SelectJoinModeQtController controller;
  controller.Call("show", std::make_unique<Variant>(Variant::MakeMap()));
  auto window = controller.CallWithResult("get_qt_window", nullptr);
  ASSERT_TRUE(window && window->ToPointer());
  // QPointer turns null when the widget is destroyed, so it does not dangle after the delete
  // below.
  QPointer<QWidget> first = static_cast<QWidget*>(window->ToPointer());
  EXPECT_EQ(controller.CallWithResult("get_qt_window_handle", nullptr), nullptr);

  delete first.data();
  testing_support::FlushUi();
  auto gone = controller.CallWithResult("get_qt_window", nullptr);
  // After the window is destroyed, the answer is a Variant holding a null pointer, not a missing
  // result as for get_qt_window_handle above.
  ASSERT_NE(gone, nullptr);
  EXPECT_EQ(gone->ToPointer(), nullptr);

  controller.Call("show", std::make_unique<Variant>(Variant::MakeMap()));
  auto again = controller.CallWithResult("get_qt_window", nullptr);
  ASSERT_TRUE(again && again->ToPointer());
  EXPECT_TRUE(static_cast<QWidget*>(again->ToPointer())->isVisible());
  // Hiding keeps the window alive, which is why the pointer can still be read on the next line;
  // after close it is no longer used.
  controller.Call("hide", nullptr);
  EXPECT_FALSE(static_cast<QWidget*>(again->ToPointer())->isVisible());
  controller.Call("close", nullptr);
  testing_support::FlushUi();
}

}  // namespace
