/*
 * Drives six page controllers through their string commands and queries, such as "show", "close"
 * and "get_qt_window", and checks the windows and views that result. One table says how the pages
 * differ, and a parameterized suite runs the shared rules over each row; separate tests cover
 * raising, centring, calls made during closing, and opening through the navigator. The "from"
 * value given to "show" ends up in the view's build params, which tells the tests which request
 * built the page. Window deletion may wait for the event loop, so tests process events before they
 * expect a window to be gone. The scripted host has to exist before a controller is used and
 * outlive it.
 */
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/controller.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/navigator.h"
#include "module/join_meeting/join_meeting_test_util.h"
#include "runtime/join_meeting_view_model_builder.h"
#include "runtime/qt_router.h"
#include "support/scripted_host.h"
#include "ui/desktop/view/disaster_recovery_qt_view.h"
#include "ui/desktop/view/disaster_recovery_view_controller.h"
#include "ui/desktop/view/enroll_activity_controller.h"
#include "ui/desktop/view/enroll_activity_view.h"
#include "ui/desktop/view/join_meeting_qt_controller.h"
#include "ui/desktop/view/join_meeting_qt_view.h"
#include "ui/desktop/view/select_join_mode_qt_controller.h"
#include "ui/desktop/view/select_join_mode_qt_view.h"
#include "ui/desktop/view/user_change_name_controller.h"
#include "ui/desktop/view/user_change_name_view.h"
#include "ui/desktop/view/warmup_media_qt_view.h"
#include "ui/desktop/view/warmup_media_view_controller.h"
#include "widget_kit/app_views.h"
#include "widget_kit/base_dialog.h"

namespace {

using ApplicationCmd = framework::module::application::Cmd;

using base::variant::Variant;
using framework::Controller;
using join_meeting_test::MakeMap;
using join_meeting_test::Params;
using join_meeting_test::Runtime;
using join_meeting_test::ViewOf;
using join_meeting_test::WindowOf;
using testing_support::ScriptedHost;

// Returns the base type so that the instances for all controller classes share one signature and
// fit the table's function pointer. The runtime is set here, before a command can reach the
// controller.
template <class C>
std::shared_ptr<Controller> Make() {
  auto controller = std::make_shared<C>();
  controller->set_runtime(Runtime());
  return controller;
}

// Gives each view class a plain function of the same signature: the typed result of ViewOf is
// converted to the common window view pointer, which the table can store.
template <class V>
AppQTWindowView* ViewAs(Controller& controller) {
  return ViewOf<V>(controller);
}

struct ControllerCase {
  const char* name;
  // A factory rather than an instance, so each test starts with a controller that has never been
  // shown.
  std::shared_ptr<Controller> (*make)();
  // The controller's view, when it is of the controller's view class.
  AppQTWindowView* (*view)(Controller&);
  int32_t view_model_type;
  // When false, a second "show" disposes the open page and builds a new one from the new request.
  bool reuses_open_window;  // "show" keeps a window that is still there
  // When false, the query is answered with null even while the window is open.
  bool answers_handle;      // "get_qt_window_handle"
  // When false, "hide" leaves the window visible.
  bool hides;               // "hide"
  bool top_most_on_bring;   // "bringtotop" makes the dialog top-most
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of
// ControllerCase. Failures then show the page's name instead of the raw bytes of the struct.
void PrintTo(const ControllerCase& c, std::ostream* os) { *os << c.name; }

// The four flags follow the order of the struct. The "join" row, for example, reads true, true,
// false, false: it reuses its window and answers the handle, but does not obey "hide" and does not
// become top-most.
const ControllerCase kControllers[] = {
    {"join", Make<join_meeting::JoinMeetingQTController>, ViewAs<join_meeting::JoinMeetingQTView>,
     join_meeting::kJoinViewModelType, true, true, false, false},
    {"enroll_activity", Make<join_meeting::EnrollActivityController>,
     ViewAs<join_meeting::EnrollActivityView>, join_meeting::kMeetingWebActivityCardViewModelType,
     true, false, false, true},
    {"select_join_mode", Make<join_meeting::SelectJoinModeQtController>,
     ViewAs<join_meeting::SelectJoinModeQtView>, join_meeting::kSelectJoinModeViewModelType, true,
     false, true, false},
    {"user_change_name", Make<join_meeting::UserChangeNameController>,
     ViewAs<join_meeting::UserChangeNameView>, join_meeting::kUserChangeNameViewModelType, true,
     false, false, true},
    {"warmup_media", Make<WarmupMediaViewController>, ViewAs<join_meeting::WarmupMediaQTView>,
     join_meeting::kWarmupMediaViewModelType, false, true, false, false},
    {"disaster_recovery", Make<join_meeting::DisasterRecoveryViewController>,
     ViewAs<join_meeting::DisasterRecoveryQTView>, join_meeting::kDisasterRecoveryViewModelType,
     false, false, false, false},
};

class SchemeControllerTest : public ::testing::TestWithParam<ControllerCase> {
 protected:
  void SetUp() override { controller_ = GetParam().make(); }
  // The controller goes first and events are processed while host_ still exists, so deferred
  // deletions finish before the host is destroyed and do not leak into the next test.
  void TearDown() override {
    controller_.reset();
    testing_support::ScriptedHost::ProcessEvents();
  }

  // Looks the view up afresh on each call, because a "show" may have replaced it since the last
  // one.
  AppQTWindowView* View() { return GetParam().view(*controller_); }
  void Show(const char* from) { controller_->Call("show", Params({{"from", from}})); }

  // Declared before controller_, so it is constructed earlier and destroyed later.
  ScriptedHost host_;
  std::shared_ptr<Controller> controller_;
};

TEST_P(SchemeControllerTest, ShowBuildsTheViewBindsItsViewModelAndShowsTheWindow) {
  Show("first");

  QWidget* window = WindowOf(*controller_);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isWindow());
  EXPECT_TRUE(window->isVisible());
  AppQTWindowView* view = View();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->view_model(), nullptr);
  EXPECT_EQ(view->view_model()->GetType(), GetParam().view_model_type);
  // The type alone would not prove the binding; the view model must also know that a view is
  // attached to it.
  EXPECT_TRUE(view->view_model()->IsViewAttached());
  EXPECT_TRUE(view->IsActivated());
  EXPECT_EQ(view->build_params().GetString("from"), "first");
}

TEST_P(SchemeControllerTest, CommandsBeforeShowDoNothing) {
  // The number of top-level widgets is compared as well as the query answers, so a window that a
  // command created but the controller does not report would still be noticed.
  const size_t windows_before = QApplication::topLevelWidgets().size();
  for (const char* method : {"close", "hide", "bringtotop"}) {
    SCOPED_TRACE(method);
    controller_->Call(method, Params({{"from", "early"}}));
    EXPECT_EQ(controller_->CallWithResult("get_qt_window", nullptr), nullptr);
    EXPECT_EQ(controller_->CallWithResult("get_qt_window_handle", nullptr), nullptr);
  }
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windows_before);
}

TEST_P(SchemeControllerTest, UnknownCommandsAndQueriesAreIgnored) {
  // Command names match exactly: a change of case, a space before or after, a shortened name and
  // the empty string are all ignored.
  for (const char* method : {"Show", "SHOW", "show ", " show", "sho", ""}) {
    controller_->Call(method, Params({{"from", "unknown"}}));
  }
  EXPECT_EQ(controller_->CallWithResult("get_qt_window", nullptr), nullptr);

  Show("first");
  // QPointer becomes null when the widget is deleted, so the check after the event loop can tell a
  // deleted window from a hidden one.
  QPointer<QWidget> window = WindowOf(*controller_);
  for (const char* method : {"Close", "close ", "HIDE", "bring_to_top", "dispose"}) {
    controller_->Call(method, nullptr);
  }
  testing_support::ScriptedHost::ProcessEvents();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  for (const char* query : {"Get_qt_window", "get_qt_window ", "get_qt", "", "show"}) {
    EXPECT_EQ(controller_->CallWithResult(query, nullptr), nullptr) << query;
  }
}

TEST_P(SchemeControllerTest, SecondShowReusesAnOpenWindowOrBuildsTheNextPage) {
  Show("first");
  QPointer<QWidget> first_window = WindowOf(*controller_);
  ASSERT_TRUE(first_window);
  // Only a weak reference is kept. A shared one would keep the first view alive and make the
  // expired() check below fail.
  std::weak_ptr<AppBaseView> first_view = View()->shared_from_this();
  // Hidden from outside, so that a visible window afterwards proves that "show" brings back a
  // reused window too.
  first_window->hide();

  Show("second");
  testing_support::ScriptedHost::ProcessEvents();

  QWidget* window = WindowOf(*controller_);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  if (GetParam().reuses_open_window) {
    EXPECT_EQ(window, first_window);
    EXPECT_EQ(View(), first_view.lock().get());
    // A reused page is not rebuilt, so it keeps the params of the first request and "second" does
    // not appear in them.
    EXPECT_EQ(View()->build_params().GetString("from"), "first");
  } else {
    // The first page is disposed and gone; the second is built from the second request.
    EXPECT_FALSE(first_window);
    EXPECT_TRUE(first_view.expired());
    EXPECT_EQ(View()->build_params().GetString("from"), "second");
    EXPECT_EQ(View()->view_model()->GetType(), GetParam().view_model_type);
  }
}

TEST_P(SchemeControllerTest, ShowAfterTheClosedWindowIsGoneBuildsANewViewAndViewModel) {
  Show("first");
  QPointer<QWidget> first_window = WindowOf(*controller_);
  std::weak_ptr<AppBaseView> first_view = View()->shared_from_this();
  // The view model is watched separately from the view, because something else could still hold it
  // after the view is gone.
  std::weak_ptr<framework::StatefulViewModel> first_view_model = View()->shared_view_model();

  controller_->Call("close", Params({{"from", "close"}}));
  testing_support::ScriptedHost::ProcessEvents();

  EXPECT_FALSE(first_window);
  if (GetParam().reuses_open_window) {
    // The closed view stays until the next "show"; it has no window any more.
    auto answer = controller_->CallWithResult("get_qt_window", nullptr);
    ASSERT_NE(answer, nullptr);
    // Two kinds of nothing are told apart here: a page that keeps its closed view gives an answer
    // holding a null pointer, while the other pages give no answer at all.
    EXPECT_EQ(answer->ToPointer(), nullptr);
    ASSERT_FALSE(first_view.expired());
    EXPECT_TRUE(first_view.lock()->IsDisposed());
  } else {
    EXPECT_EQ(controller_->CallWithResult("get_qt_window", nullptr), nullptr);
    EXPECT_TRUE(first_view.expired());
  }

  Show("second");

  QWidget* window = WindowOf(*controller_);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // For pages that kept their closed view, it is this second "show" that finally releases it
  // together with its view model.
  EXPECT_TRUE(first_view.expired());
  EXPECT_TRUE(first_view_model.expired());
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(View()->build_params().GetString("from"), "second");
  ASSERT_NE(View()->view_model(), nullptr);
  EXPECT_EQ(View()->view_model()->GetType(), GetParam().view_model_type);
}

// Mend: a window queued for deletion by "close" is not reused by a "show" in the same turn.
TEST_P(SchemeControllerTest, CloseThenShowInOneTurnKeepsTheNewPage) {
  Show("first");
  controller_->Call("close", Params({{"from", "close"}}));
  // No events are processed between the two commands, so a window whose deletion was only queued
  // by "close" can still exist when this "show" decides whether to reuse it.
  Show("second");
  testing_support::ScriptedHost::ProcessEvents();

  QWidget* window = WindowOf(*controller_);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  ASSERT_NE(View(), nullptr);
  // The events processed above have run the queued deletions, so a new page tied to the old window
  // would have been lost by now.
  EXPECT_FALSE(View()->IsDisposed());
  EXPECT_EQ(View()->build_params().GetString("from"), "second");
}

TEST_P(SchemeControllerTest, WindowHandleIsAnsweredOnlyByPagesThatGiveIt) {
  // Before the first "show" there is no window, so even the pages that give a handle answer null.
  EXPECT_EQ(controller_->CallWithResult("get_qt_window_handle", nullptr), nullptr);
  Show("first");

  auto handle = controller_->CallWithResult("get_qt_window_handle", nullptr);
  if (!GetParam().answers_handle) {
    EXPECT_EQ(handle, nullptr);
    return;
  }
  ASSERT_NE(handle, nullptr);
  EXPECT_NE(handle->ToPointer(), nullptr);
  QWidget* window = WindowOf(*controller_);
  // The pointer in the answer carries the native window id itself, not the address of an object.
  // effectiveWinId reads that id without forcing a native window into being.
  EXPECT_EQ(reinterpret_cast<WId>(handle->ToPointer()), window->effectiveWinId());

  controller_->Call("close", nullptr);
  testing_support::ScriptedHost::ProcessEvents();
  // The join page keeps its closed view and still answers "get_qt_window" then, but for the handle
  // it gives no answer at all.
  EXPECT_EQ(controller_->CallWithResult("get_qt_window_handle", nullptr), nullptr);
}

TEST_P(SchemeControllerTest, HideAndBringToTopFollowThePage) {
  Show("first");
  QWidget* window = WindowOf(*controller_);
  ASSERT_NE(window, nullptr);

  controller_->Call("bringtotop", nullptr);
  // Both outcomes are checked: pages without the flag must not gain the top-most hint, though they
  // accept the command and stay visible.
  EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
            GetParam().top_most_on_bring);
  EXPECT_TRUE(window->isVisible());

  controller_->Call("hide", nullptr);
  EXPECT_EQ(window->isVisible(), !GetParam().hides);
  // Hiding does not end the page: the controller still reports the same window, whether or not it
  // obeyed.
  EXPECT_EQ(WindowOf(*controller_), window);
  // This part relies on a hiding page also reusing its window, as "select_join_mode" does. A row
  // with hides true and reuses_open_window false would get a new window here, and neither the
  // saved pointer nor "first" would hold.
  if (GetParam().hides) {
    Show("again");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(View()->build_params().GetString("from"), "first");
  }
}

INSTANTIATE_TEST_SUITE_P(Controllers, SchemeControllerTest, ::testing::ValuesIn(kControllers),
                         [](const ::testing::TestParamInfo<ControllerCase>& info) {
                           // The row name becomes the last part of the test name, so it must be
                           // unique and contain only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

// ---- Join page ----

TEST(JoinMeetingControllerTest, BringToTopRaisesAHiddenWindow) {
  ScriptedHost host;
  auto controller = Make<join_meeting::JoinMeetingQTController>();
  controller->Call("show", nullptr);
  QWidget* window = WindowOf(*controller);
  ASSERT_NE(window, nullptr);
  // The window is hidden directly because this page does not obey the "hide" command, as its table
  // row says.
  window->hide();

  controller->Call("bringtotop", nullptr);

  EXPECT_TRUE(window->isVisible());
  controller.reset();
  testing_support::ScriptedHost::ProcessEvents();
}

// ---- Enrol-activity card ----

struct CenterCase {
  const char* name;
  std::optional<Variant> answer;  // none: model 501 answers nothing
  bool model_removed;
  std::optional<QRect> center_on;  // none: the current screen
};

TEST(EnrollActivityControllerTest, ShowCentresOnTheApplicationsRectangleWhenItIsUsable) {
  // Builds the answer from two corners, start and end, not from a position and a size.
  auto rect_answer = [](int start_x, int start_y, int end_x, int end_y) {
    return MakeMap({{"start_x", start_x}, {"start_y", start_y}, {"end_x", end_x}, {"end_y", end_y}});
  };
  // A rectangle is used only if its end lies beyond its start on both axes. From x 100 to x 100
  // there is no width, so the screen is used instead. The last three cases differ in where the
  // data is lost: an answer without coordinates, no scripted answer, and no model to ask.
  const CenterCase cases[] = {
      {"proper rectangle", rect_answer(20, 40, 620, 540), false,
       QRect(QPoint(20, 40), QPoint(620, 540))},
      {"another rectangle", rect_answer(300, 200, 700, 500), false,
       QRect(QPoint(300, 200), QPoint(700, 500))},
      {"no width", rect_answer(100, 100, 100, 300), false, std::nullopt},
      {"no height", rect_answer(100, 100, 400, 100), false, std::nullopt},
      {"inverted", rect_answer(600, 500, 100, 100), false, std::nullopt},
      {"all zero", rect_answer(0, 0, 0, 0), false, std::nullopt},
      {"empty answer", Variant::MakeMap(), false, std::nullopt},
      {"no answer", std::nullopt, false, std::nullopt},
      {"no application model", std::nullopt, true, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new host for each case keeps scripted answers from carrying over and lets the call count
    // below be exactly 1.
    ScriptedHost host;
    if (c.answer) {
      host.model(framework::module::kApplicationModelId)
          .SetAnswerValue(ApplicationCmd::kQueryCenterRect, *c.answer);
    }
    if (c.model_removed) host.RemoveModel(framework::module::kApplicationModelId);
    auto controller = Make<join_meeting::EnrollActivityController>();

    controller->Call("show", nullptr);

    QWidget* window = WindowOf(*controller);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // With the model removed there is nothing to count calls on; the window must still appear,
    // centred on its screen.
    if (!c.model_removed) {
      EXPECT_EQ(host.model(framework::module::kApplicationModelId)
                    .CallCount(ApplicationCmd::kQueryCenterRect),
                1u);
    }
    // Both corners belong to a QRect, so (20, 40) to (620, 540) has its centre at (320, 290).
    QRect area = c.center_on ? *c.center_on : window->screen()->availableGeometry();
    QPoint center = window->geometry().center();
    // One pixel of tolerance covers integer halving. A window 400 wide centred on x 320 can start
    // at 120 and end at 519, and its centre is then computed as 319.
    EXPECT_LE(std::abs(center.x() - area.center().x()), 1)
        << center.x() << " vs " << area.center().x();
    EXPECT_LE(std::abs(center.y() - area.center().y()), 1)
        << center.y() << " vs " << area.center().y();
    controller.reset();
    testing_support::ScriptedHost::ProcessEvents();
  }
}

// ---- Disaster recovery ----

// Calls the controller from inside the window's hide, which the view's disposal runs.
class CallOnHide : public QObject {
 public:
  // The controller is held as a raw pointer and must outlive the filter's use. The method name is
  // the inner command to send.
  CallOnHide(Controller* controller, std::string method)
      : controller_(controller), method_(std::move(method)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide && !called_) {
      // Set before the call, because that call may hide the window again and would otherwise enter
      // this branch a second time.
      called_ = true;
      controller_->Call(method_, Params({{"from", "reentrant"}}));
    }
    // Returning false passes the event on, so the window goes through its hide as usual.
    return false;
  }
  bool called() const { return called_; }

 private:
  Controller* controller_;
  std::string method_;
  bool called_ = false;
};

// Counts visible BaseDialog windows in the whole application, not just those of one controller. A
// page left open by an earlier case would be counted too, which is why the cases below end by
// dropping the controller and processing events.
size_t VisiblePageWindows() {
  size_t count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<BaseDialog*>(widget) && widget->isVisible()) ++count;
  }
  return count;
}

TEST(DisasterRecoveryControllerTest, CallsDuringDisposalAreRefused) {
  struct Case {
    const char* outer;
    const char* inner;
  };
  // In each pair the first command starts the disposal and the second arrives from inside it. With
  // "show" and "close", the outer "show" disposes the first page, its hide sends "close", that
  // call is refused, and the outer one goes on to build its page.
  const Case cases[] = {{"close", "close"}, {"close", "show"}, {"show", "show"}, {"show", "close"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.outer) + " during " + c.inner);
    ScriptedHost host;
    auto controller = std::make_shared<join_meeting::DisasterRecoveryViewController>();
    controller->set_runtime(Runtime());
    controller->Call("show", Params({{"from", "first"}}));
    QPointer<QWidget> first_window = WindowOf(*controller);
    ASSERT_TRUE(first_window);
    CallOnHide reenter(controller.get(), c.inner);
    // Installed only after the first "show", so the first hide it sees comes from the outer
    // command.
    first_window->installEventFilter(&reenter);

    controller->Call(c.outer, Params({{"from", "outer"}}));
    testing_support::ScriptedHost::ProcessEvents();

    ASSERT_TRUE(reenter.called());
    std::ostringstream address;
    // Log entries start with the controller's address, so this ties the error to this very
    // instance. Casting to a void pointer makes the stream print an address.
    address << static_cast<const void*>(controller.get());
    EXPECT_TRUE(host.log().Contains(base::log::kLevelError,
                                    address.str() + " [disaster_recovery_controller]"));
    EXPECT_TRUE(host.log().Contains(
        base::log::kLevelError, std::string("Call reentrant during dispose, method=") + c.inner));
    EXPECT_FALSE(first_window);
    // Only the outer command took effect.
    if (std::string(c.outer) == "show") {
      ASSERT_NE(ViewOf<join_meeting::DisasterRecoveryQTView>(*controller), nullptr);
      EXPECT_EQ(ViewOf<join_meeting::DisasterRecoveryQTView>(*controller)->build_params().GetString(
                    "from"),
                "outer");
      // One visible window shows that the refused inner "show" did not build a page beside the
      // outer one.
      EXPECT_EQ(VisiblePageWindows(), 1u);
    } else {
      EXPECT_EQ(controller->CallWithResult("get_qt_window", nullptr), nullptr);
      EXPECT_EQ(VisiblePageWindows(), 0u);
    }

    // The guard is lifted once the disposal is over.
    host.log().Clear();
    controller->Call("show", Params({{"from", "after"}}));
    // This holds only because the log was cleared before the call; the earlier refusal contains
    // the same word.
    EXPECT_FALSE(host.log().Contains("reentrant"));
    ASSERT_NE(ViewOf<join_meeting::DisasterRecoveryQTView>(*controller), nullptr);
    EXPECT_EQ(
        ViewOf<join_meeting::DisasterRecoveryQTView>(*controller)->build_params().GetString("from"),
        "after");
    controller.reset();
    testing_support::ScriptedHost::ProcessEvents();
  }
}

// Mend: a command that arrives while the warm-up window is hiding neither ends the page
// twice nor disposes the page a nested "show" built.
TEST(WarmupMediaControllerTest, CallsWhileThePageIsClosingEndItOnce) {
  struct Case {
    const char* outer;
    const char* inner;
    const char* shown;  // the page left open, if any
  };
  // Unlike the disaster recovery controller, this one carries out a nested "show", and that page
  // wins. With "show" inside "show", the page left open comes from "reentrant" and the outer
  // request builds none over it. With "close" inside "show", the inner call does not end the page
  // twice and the outer request builds its own.
  const Case cases[] = {{"close", "close", nullptr},
                        {"close", "show", "reentrant"},
                        {"show", "show", "reentrant"},
                        {"show", "close", "outer"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.outer) + " during " + c.inner);
    ScriptedHost host;
    auto controller = std::make_shared<WarmupMediaViewController>();
    controller->set_runtime(Runtime());
    controller->Call("show", Params({{"from", "first"}}));
    QPointer<QWidget> first_window = WindowOf(*controller);
    ASSERT_TRUE(first_window);
    CallOnHide reenter(controller.get(), c.inner);
    first_window->installEventFilter(&reenter);

    controller->Call(c.outer, Params({{"from", "outer"}}));
    testing_support::ScriptedHost::ProcessEvents();

    ASSERT_TRUE(reenter.called());
    EXPECT_FALSE(first_window);
    auto* view = ViewOf<join_meeting::WarmupMediaQTView>(*controller);
    // When no page should remain, only the visible windows are counted; whether the controller
    // still holds a closed view is left open.
    if (c.shown) {
      ASSERT_NE(view, nullptr);
      EXPECT_FALSE(view->IsDisposed());
      EXPECT_EQ(view->build_params().GetString("from"), c.shown);
      EXPECT_EQ(VisiblePageWindows(), 1u);
    } else {
      EXPECT_EQ(VisiblePageWindows(), 0u);
    }
    controller.reset();
    testing_support::ScriptedHost::ProcessEvents();
  }
}

// ---- Through the page navigator ----

TEST(JoinPageNavigationTest, PushingTheJoinPageShowsItsWindowAndPoppingClosesIt) {
  namespace fm = framework::module;
  ScriptedHost host;
  // Takes the recording backend out, so that the push reaches the page navigator and really opens
  // a page. The returned pointer is kept to put the recorder back at the end.
  fm::INavigatorBackend* recorder = fm::SetNavigatorBackend(nullptr);
  // The page navigator is one shared instance, so pages left from other tests are cleared before
  // the routes are set up.
  fm::PageNavigator::Instance().Reset();
  join_meeting::InitQtRouterManager(Runtime());

  auto future = fm::Navigator::Of(fm::Navigator::application_context, 1)
                    .Push("orvane://page/premeeting/join", MakeMap({{"from", "navigator"}}));

  // Fetches the controller by the same route as the push. That it already has a visible window
  // built from "navigator" shows it is the instance the push used.
  auto controller = framework::IocContainer<Controller>::IocGet("orvane://page/premeeting/join", false);
  ASSERT_NE(dynamic_cast<join_meeting::JoinMeetingQTController*>(controller.get()), nullptr);
  QPointer<QWidget> window = WindowOf(*controller);
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  auto* view = ViewOf<join_meeting::JoinMeetingQTView>(*controller);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->build_params().GetString("from"), "navigator");
  EXPECT_EQ(view->view_model()->GetType(), join_meeting::kJoinViewModelType);
  EXPECT_TRUE(fm::PageNavigator::Instance().IsOpen("orvane://page/premeeting/join"));
  // No call reached the recorder, so the navigation did not go around the page navigator.
  EXPECT_TRUE(host.navigator().calls().empty());
  // The future of a push stays pending while the page is open and gets its value when the page is
  // popped.
  EXPECT_FALSE(future.IsDone());

  // The pop is made from the page's own context, as the page itself would do it, not from the
  // application context used for the push.
  fm::Navigator::Of(view->view_model()->context(), 1).Pop();
  testing_support::ScriptedHost::ProcessEvents();

  EXPECT_TRUE(future.HasValue());
  EXPECT_FALSE(window);
  EXPECT_FALSE(fm::PageNavigator::Instance().IsOpen("orvane://page/premeeting/join"));

  // Undoes the setup: the local reference is dropped before the router is taken down, then the
  // shared navigator is cleared and the recorder restored for the tests that follow.
  controller.reset();
  join_meeting::UninitQtRouterManager();
  fm::PageNavigator::Instance().Reset();
  fm::SetNavigatorBackend(recorder);
}

}  // namespace
