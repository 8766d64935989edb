/*
 * Follows a window view through its life: bind a view model, build the frame, activate, close or
 * dispose, and let the window be deleted by the event loop. View and view model write to one event
 * list, so the tests can compare the order of calls between the two. Closing and disposing hide
 * the window at once but leave its deletion to posted events, which is why many tests call FlushUi
 * before they look at the end state. Several tests start disposal from inside a callback, or while
 * the view is being destroyed.
 */
#include "widget_kit/app_views.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/ui_flush.h"
#include "framework/controller.h"
#include "widget_kit/title_bar.h"

namespace {

using base::variant::Variant;

constexpr int32_t kTitleProp = 1;

// Runs posted events and the deletions they leave behind.
class RecordingViewModel : public framework::StatefulViewModel {
 public:
  // The list belongs to the fixture and is shared with the view, which puts the calls of both into
  // one sequence.
  explicit RecordingViewModel(std::vector<std::string>* events) : events_(events) {}
  void OnNewParams(const Variant* params) override {
    events_->push_back("OnNewParams");
    new_params = params ? *params : Variant();
  }
  void OnViewAttached(const Variant* params) override {
    events_->push_back("OnViewAttached");
    attached_params = params ? *params : Variant();
    // The hook runs last because a test uses it to dispose and release the view in the middle of
    // attaching.
    if (on_attached) on_attached();
  }
  void OnViewDetached() override {
    events_->push_back("OnViewDetached");
    ++detached;
  }

  Variant new_params;
  Variant attached_params;
  int detached = 0;
  std::function<void()> on_attached;

 private:
  std::vector<std::string>* events_;
};

class TestWindowView : public AppQTWindowView {
 public:
  explicit TestWindowView(std::vector<std::string>* events) : events_(events) {}
  // Disposing here, and not in a base destructor, matters: while this body runs, virtual calls
  // still reach the overrides of this class, so OnDeactivate and OnDispose get logged.
  ~TestWindowView() override {
    if (dispose_in_destructor) Dispose();
  }

  // Null once the frame is gone, and also if the frame were some other kind of widget.
  BaseDialog* dialog() const { return qobject_cast<BaseDialog*>(frame()); }

  bool close_answer = true;
  bool dispose_in_destructor = false;
  std::function<void()> on_deactivate;
  std::function<void()> on_title;
  std::vector<std::string> titles;

  // False keeps the window open when the user asks to close it.
  bool OnCloseEvent(BaseDialog*) override { return close_answer; }
  void OnDestroyEvent(BaseDialog*) override {
    if (dispose_on_destroy_event) Dispose();
  }

  bool dispose_on_destroy_event = false;
  // What OnDispose saw: a dying window must be out of reach by then.
  QWidget* frame_in_dispose = nullptr;

 protected:
  // The parameters are copied so that a test can compare them after the build; a null pointer is
  // stored as an empty Variant.
  QWidget* BuildFrame(QWidget* parent, Variant* params) override {
    events_->push_back("BuildFrame");
    build_params = params ? *params : Variant();
    auto* dialog = new BaseDialog(this, parent, "test_view", BaseDialog::kDefaultStyle, "Test");
    dialog->WndResize(320, 200);
    new QLabel(QStringLiteral("content"), dialog->GetMainWidget());
    return dialog;
  }
  void OnViewModelBoundEx(framework::StatefulViewModel*) override {
    BindProp(kTitleProp, [this](const Variant* value, const Variant*) {
      if (on_title) {
        // The hook is copied to the stack because it may destroy the view and on_title with it; a
        // function must not be destroyed while it is running. After the call nothing of this view
        // may be touched, hence the return.
        auto hook = on_title;  // may destroy this view
        hook();
        return;
      }
      titles.push_back(value->ToString());
    });
  }
  void OnActivate() override { events_->push_back("OnActivate"); }
  void OnDeactivate() override {
    events_->push_back("OnDeactivate");
    if (on_deactivate) on_deactivate();
  }
  void OnDispose() override {
    events_->push_back("OnDispose");
    frame_in_dispose = frame();
  }

 public:
  Variant build_params;

 private:
  std::vector<std::string>* events_;
};

class AppViewsTest : public ::testing::Test {
 protected:
  // The view model is bound before any build, so that the frame, the parameters and the attachment
  // all find it in place.
  void SetUp() override {
    vm = std::make_shared<RecordingViewModel>(&events);
    view = std::make_shared<TestWindowView>(&events);
    view->BindViewModel(vm);
  }
  // A test may have dropped the view already. Otherwise it is disposed, which does no harm a
  // second time, and the flush deletes its window before the next test begins.
  void TearDown() override {
    if (view) view->Dispose();
    view.reset();
    testing_support::FlushUi();
  }
  void BuildView() {
    // Build takes ownership of the parameters, so each call makes a new set.
    auto params = std::make_unique<Variant>(Variant{{"meeting_id", "123"}, {"count", 2}});
    view->Build(std::weak_ptr<AppBaseView>(), std::move(params));
  }
  int Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

  std::vector<std::string> events;
  std::shared_ptr<RecordingViewModel> vm;
  std::shared_ptr<TestWindowView> view;
};

// The same parameters must arrive in three places: the frame builder, OnNewParams and
// OnViewAttached. Activation of the view comes after the view model is attached.
TEST_F(AppViewsTest, BuildMakesTheFrameThenAttachesAndActivatesWithTheParams) {
  BuildView();
  const Variant expected{{"meeting_id", "123"}, {"count", 2}};
  EXPECT_EQ(events, (std::vector<std::string>{"BuildFrame", "OnNewParams", "OnViewAttached",
                                              "OnActivate"}));
  EXPECT_EQ(view->build_params, expected);
  EXPECT_EQ(vm->new_params, expected);
  EXPECT_EQ(vm->attached_params, expected);
  EXPECT_TRUE(view->IsActivated());
  ASSERT_NE(view->dialog(), nullptr);
  EXPECT_EQ(view->dialog()->delegate(), view.get());

  // A second build reuses the frame and does not attach again.
  events.clear();
  view->Build(std::weak_ptr<AppBaseView>(), nullptr);
  EXPECT_TRUE(events.empty());
}

// Disposal comes from the window's destroyed signal, or earlier from the dialog telling
// its delegate (a view that disposes in OnDestroyEvent).
TEST_F(AppViewsTest, CloseHidesNowAndDisposesOnceTheWindowIsGone) {
  // Each round makes a new pair of view model and view, since a disposed view cannot be used
  // again. The event list is cleared so that the counts belong to one round.
  for (bool from_destroy_event : {false, true}) {
    SCOPED_TRACE(from_destroy_event);
    events.clear();
    vm = std::make_shared<RecordingViewModel>(&events);
    view = std::make_shared<TestWindowView>(&events);
    view->BindViewModel(vm);
    view->dispose_on_destroy_event = from_destroy_event;
    BuildView();
    view->Show();
    // A QPointer turns null when the widget is deleted, which makes the moment of deletion visible
    // to the test.
    QPointer<QWidget> window = view->frame();
    ASSERT_TRUE(window->isVisible());

    view->Close();
    EXPECT_FALSE(window->isVisible());
    // Not synchronously: the controller may still be inside the window's handlers.
    EXPECT_FALSE(view->IsDisposed());
    EXPECT_EQ(vm->detached, 0);

    testing_support::FlushUi();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(view->frame(), nullptr);
    EXPECT_TRUE(view->IsDisposed());
    // One detach and one OnDispose in both rounds show that the two ways to disposal do not add up
    // when they meet.
    EXPECT_EQ(vm->detached, 1);
    EXPECT_EQ(vm->BindingCount(), 0u);
    EXPECT_EQ(Count("OnDispose"), 1);
    EXPECT_EQ(view->frame_in_dispose, nullptr);
  }
}

// The user closes the window with the title bar's close button; the view decides.
TEST_F(AppViewsTest, CloseButtonAsksTheViewFirst) {
  for (bool answer : {false, true}) {
    SCOPED_TRACE(answer);
    events.clear();
    vm = std::make_shared<RecordingViewModel>(&events);
    view = std::make_shared<TestWindowView>(&events);
    view->BindViewModel(vm);
    view->close_answer = answer;
    BuildView();
    view->Show();
    QPointer<QWidget> window = view->frame();
    // A real mouse click takes the whole way from the title bar through the dialog to
    // OnCloseEvent, which a direct call to Close would not exercise.
    QTest::mouseClick(view->dialog()->GetTitleBar()->GetCloseButton(), Qt::LeftButton);
    testing_support::FlushUi();
    // With the answer false nothing may have changed: the window exists and is visible, and the
    // view model is still attached. With true all of it is gone after the flush.
    EXPECT_EQ(window.isNull(), answer);
    EXPECT_EQ(view->IsDisposed(), answer);
    EXPECT_EQ(vm->detached, answer ? 1 : 0);
    if (!answer) {
      EXPECT_TRUE(window->isVisible());
    }
  }
}

struct DisposeCase {
  const char* name;
  std::function<void(TestWindowView*)> dispose;
};

// Each case reaches Dispose by another way, some of them nested, and all must end in the same
// state: one OnDeactivate, one detach, one OnDispose.
TEST_F(AppViewsTest, DisposeRunsOnceHowEverItIsReached) {
  const DisposeCase cases[] = {
      {"once", [](TestWindowView* v) { v->Dispose(); }},
      {"twice",
       [](TestWindowView* v) {
         v->Dispose();
         v->Dispose();
       }},
      {"from OnDeactivate",
       [](TestWindowView* v) {
         // Here Dispose calls OnDeactivate, which calls Dispose again before the outer call has
         // finished. The inner call must neither repeat the steps nor loop.
         v->on_deactivate = [v] { v->Dispose(); };
         v->Dispose();
       }},
      {"deactivate first, then from OnDeactivate",
       [](TestWindowView* v) {
         // Deactivate comes first and disposes from within its own callback, so the last Dispose
         // meets a view that is already done.
         v->on_deactivate = [v] { v->Dispose(); };
         v->Deactivate();
         v->Dispose();
       }},
      {"after Close", [](TestWindowView* v) {
         // Close has left the window's deletion pending; Dispose overtakes it and must not wait
         // for the events.
         v->Close();
         v->Dispose();
       }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    vm = std::make_shared<RecordingViewModel>(&events);
    view = std::make_shared<TestWindowView>(&events);
    view->BindViewModel(vm);
    BuildView();
    view->Show();
    QPointer<QWidget> window = view->frame();
    // The one binding is the title property from OnViewModelBoundEx.
    ASSERT_EQ(vm->BindingCount(), 1u);

    c.dispose(view.get());
    EXPECT_TRUE(view->IsDisposed());
    EXPECT_FALSE(view->IsActivated());
    EXPECT_EQ(vm->detached, 1);
    EXPECT_EQ(Count("OnDeactivate"), 1);
    EXPECT_EQ(Count("OnDispose"), 1);
    EXPECT_EQ(vm->BindingCount(), 0u);
    ASSERT_FALSE(window.isNull());  // deleted later, never synchronously
    EXPECT_FALSE(window->isVisible());

    testing_support::FlushUi();
    EXPECT_TRUE(window.isNull());
    // The late deletion of the window must not detach the view model a second time.
    EXPECT_EQ(vm->detached, 1);
    // A disposed view does not come back to life.
    view->Activate(nullptr);
    EXPECT_FALSE(view->IsActivated());
    EXPECT_EQ(Count("OnViewAttached"), 1);
  }
}

TEST_F(AppViewsTest, DisposeBeforeActivationEnds) {
  // Built without activating, then disposed: nothing to deactivate, bindings still go.
  view->AppQTView::Build(std::weak_ptr<AppBaseView>(), nullptr, Variant(), false);
  ASSERT_NE(view->frame(), nullptr);
  // Bindings are made without activation too, so disposal has to remove them even when there is
  // nothing to deactivate.
  EXPECT_EQ(vm->BindingCount(), 1u);
  view->Dispose();
  EXPECT_EQ(events, (std::vector<std::string>{"BuildFrame", "OnDispose"}));
  EXPECT_EQ(vm->BindingCount(), 0u);
  // The view model was never attached, so it must not hear of a detach either.
  EXPECT_EQ(vm->detached, 0);

  // The view model closes the page while it attaches, dropping the view as well.
  events.clear();
  // The same view model is bound to a second view; its detach count is still 0 from the first.
  view = std::make_shared<TestWindowView>(&events);
  view->BindViewModel(vm);
  // The hook captures the fixture and not the view, because it releases the view while Build is
  // still running on it. Build must cope with that and must not go on to activate.
  vm->on_attached = [this] {
    view->Dispose();
    view.reset();
  };
  BuildView();
  vm->on_attached = nullptr;
  EXPECT_EQ(view, nullptr);
  // OnActivate is missing because disposal comes before it, yet OnDeactivate is logged: the view
  // already counts as active while the view model attaches.
  EXPECT_EQ(events, (std::vector<std::string>{"BuildFrame", "OnNewParams", "OnViewAttached",
                                              "OnDeactivate", "OnViewDetached", "OnDispose"}));
  testing_support::FlushUi();
}

TEST_F(AppViewsTest, BoundPropertiesReachTheViewUntilDisposed) {
  BuildView();
  vm->SetPropValue(kTitleProp, "first");
  view->Dispose();
  // The view is disposed but still referenced, so a leftover binding would add "second" to its
  // titles.
  vm->SetPropValue(kTitleProp, "second");
  EXPECT_EQ(view->titles, (std::vector<std::string>{"first"}));
  EXPECT_EQ(vm->BindingCount(), 0u);
}

// The owner drops the last reference from inside a property callback; the view's
// destructor disposes it while it is half gone.
TEST_F(AppViewsTest, DisposeWhileTheViewIsBeingDestroyed) {
  BuildView();
  view->Show();
  QPointer<QWidget> window = view->frame();
  view->dispose_in_destructor = true;
  // The chain is SetPropValue, the bound callback, the copied hook, the reset, the destructor and
  // then Dispose, all on one call stack. The view model removes a binding while it is still
  // delivering to it.
  view->on_title = [this] { view.reset(); };

  vm->SetPropValue(kTitleProp, "go away");
  EXPECT_EQ(view, nullptr);
  EXPECT_EQ(vm->detached, 1);
  EXPECT_EQ(vm->BindingCount(), 0u);
  // The window outlives the view for a moment. It is hidden at once, so the user does not see a
  // window with nothing behind it.
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(window->isVisible());

  testing_support::FlushUi();  // the window goes away without reaching the dead view
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(vm->detached, 1);
}

// A view released without Dispose leaves no window behind that could call into it.
TEST_F(AppViewsTest, ReleasedViewTakesItsWindowAlong) {
  BuildView();
  view->Show();
  QPointer<QWidget> window = view->frame();
  view.reset();
  // The destructor removes the bindings by itself, even though Dispose was never called.
  EXPECT_EQ(vm->BindingCount(), 0u);
  ASSERT_FALSE(window.isNull());
  // The view is gone but its window still exists, so closing it here would crash if the window
  // still called its old delegate.
  window->close();
  testing_support::FlushUi();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(vm->detached, 0);  // the destructor deactivates nothing
}

TEST_F(AppViewsTest, ViewWithoutViewModelBuildsAndDisposes) {
  view = std::make_shared<TestWindowView>(&events);
  // Null is accepted as view model. The frame is built and the view activated as usual, and just
  // the two view model calls are missing from the events.
  view->BindViewModel(nullptr);
  BuildView();
  EXPECT_EQ(events, (std::vector<std::string>{"BuildFrame", "OnActivate"}));
  view->Close();
  testing_support::FlushUi();
  EXPECT_TRUE(view->IsDisposed());
  EXPECT_EQ(view->frame(), nullptr);
}

TEST_F(AppViewsTest, BringToTopRestoresAMinimizedWindow) {
  BuildView();
  view->Show();
  // Showing a window does not by itself undo minimizing, so the test checks both states after
  // BringToTop.
  view->frame()->showMinimized();
  ASSERT_TRUE(view->frame()->isMinimized());
  view->BringToTop();
  EXPECT_FALSE(view->frame()->isMinimized());
  EXPECT_TRUE(view->frame()->isVisible());
}

TEST_F(AppViewsTest, BlockingDoModalReturnsOnceTheWindowCloses) {
  BuildView();
  // The close is queued before DoModal blocks and runs inside its event loop; without it the call
  // would not return. The lambda holds its own reference to the view while it waits.
  QTimer::singleShot(0, [v = view] { v->Close(); });
  view->DoModal(true, Qt::WindowModal);
  testing_support::FlushUi();
  EXPECT_TRUE(view->IsDisposed());
  EXPECT_EQ(view->frame(), nullptr);
}

TEST_F(AppViewsTest, NonBlockingDoModalShowsModally) {
  BuildView();
  // False returns at once with the window still open. Without a second argument the window is
  // modal for the whole application.
  view->DoModal(false);
  ASSERT_NE(view->frame(), nullptr);
  EXPECT_TRUE(view->frame()->isVisible());
  EXPECT_EQ(view->frame()->windowModality(), Qt::ApplicationModal);
}

TEST_F(AppViewsTest, ToastShowsOverTheFrameAndGoesAway) {
  BuildView();
  view->Show();
  // With a duration of 0 the toast is still there when the call returns and is gone after the next
  // flush.
  view->ShowToast(QStringLiteral("Copied"), 0);
  auto* toast = view->frame()->findChild<QLabel*>(QStringLiteral("toast"));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->text(), QStringLiteral("Copied"));
  EXPECT_TRUE(toast->isVisible());
  // Centres are whole pixels, so a width of 320 has its centre at 159, half a pixel off; a
  // difference of 1 is allowed for this rounding.
  EXPECT_LE(std::abs(toast->geometry().center().x() - view->frame()->rect().center().x()), 1);
  EXPECT_LE(std::abs(toast->geometry().center().y() - view->frame()->rect().center().y()), 1);
  QPointer<QLabel> guard = toast;
  testing_support::FlushUi();
  EXPECT_TRUE(guard.isNull());
}

// Answers "get_qt_window" with the page window the test hands it.
class WindowController : public framework::Controller {
 public:
  // Static because the test registers the type and does not create the instance itself, so this is
  // how it hands over the window.
  static QWidget* window;
  std::unique_ptr<Variant> CallWithResult(const std::string& method,
                                          std::unique_ptr<Variant>) override {
    // Null means no answer, both for other methods and for a page that has no window at the
    // moment.
    if (method != "get_qt_window" || !window) return nullptr;
    return std::make_unique<Variant>(Variant::FromPointer(window));
  }
};
QWidget* WindowController::window = nullptr;

TEST_F(AppViewsTest, MakeSameCenterToSchemeCentresOnThePageWindow) {
  const std::string uri = "orvane://test/center_page";
  ASSERT_TRUE(framework::IocContainer<framework::Controller>::Register<WindowController>(nullptr,
                                                                                         uri));
  QWidget page;
  page.setGeometry(100, 80, 800, 600);
  BuildView();
  const QPoint screen_center = QGuiApplication::primaryScreen()->availableGeometry().center();
  // A page whose controller was never made has no window to centre on.
  WindowController::window = &page;
  view->MakeSameCenterToScheme(uri, 0, 0, 0, 0);
  EXPECT_LE((view->frame()->geometry().center() - screen_center).manhattanLength(), 2);
  // This lookup creates the controller. From here on the page's window can be found, which the
  // cases below depend on.
  ASSERT_NE(framework::IocContainer<framework::Controller>::IocGet(uri), nullptr);
  // The page covers x 100 to 899 and y 80 to 679. Left 100 and top 40 shrink this to 200 to 899
  // and 120 to 679, so the centre moves by half of each margin to about (550, 400).
  struct Case {
    const char* name;
    std::string uri;
    QWidget* window;
    int left, top, right, bottom;
    QPoint expected_center;
  };
  const Case cases[] = {
      {"page window", uri, &page, 0, 0, 0, 0, page.geometry().center()},
      {"margins shift the area", uri, &page, 100, 40, 0, 0, QPoint(550, 400)},
      {"page without a window", uri, nullptr, 0, 0, 0, 0, screen_center},
      {"unknown page", "orvane://test/unknown", &page, 0, 0, 0, 0, screen_center},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The unknown page keeps a valid window here, so falling back to the screen centre can come
    // only from the failed lookup of its URI.
    WindowController::window = c.window;
    view->MakeSameCenterToScheme(c.uri, c.left, c.top, c.right, c.bottom);
    const QPoint center = view->frame()->geometry().center();
    // The distance adds the x and y differences; 2 leaves room for one pixel of rounding on each
    // axis.
    EXPECT_LE((center - c.expected_center).manhattanLength(), 2)
        << center.x() << "," << center.y();
  }
  // The page is a local variable, so the static pointer must be cleared before it dies. Removing
  // the registration keeps the URI free for other tests.
  WindowController::window = nullptr;
  framework::IocContainer<framework::Controller>::IocUnregister(uri);
}

}  // namespace
