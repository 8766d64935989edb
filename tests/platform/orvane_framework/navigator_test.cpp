#include "framework/module/navigator.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/threading/looper.h"
#include "framework/controller.h"
#include "framework/view.h"

namespace {

using base::variant::Variant;
using framework::Context;
using framework::Controller;
using framework::StatefulViewModel;
using framework::module::Navigator;
using framework::module::PageFuture;
using framework::module::PageNavigator;
using Ioc = framework::IocContainer<Controller>;

const char kPageA[] = "nav-test://a";
const char kPageB[] = "nav-test://b";
const char kPageC[] = "nav-test://c";
const char kPageD[] = "nav-test://d";
const char kHostPage[] = "nav-test://host";

void DrainEvents() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

class PageView : public framework::View<> {
 public:
  void Attach(const Variant* params) { AttachViewModel(params); }
  // The page's window goes away on its own.
  void Detach() { DetachViewModel(); }
};

// Serves one URI: "show" makes a view and binds a fresh view model, "close" drops it.
class PageController : public Controller {
 public:
  struct Received {
    std::string method;
    std::optional<Variant> params;
  };

  void Call(const std::string& method, std::unique_ptr<Variant> params) override {
    calls.push_back({method, params ? std::optional<Variant>(*params) : std::nullopt});
    if (method == "show") {
      if (before_bind) before_bind();
      auto view = std::make_unique<PageView>();
      view->BindViewModel(std::make_shared<StatefulViewModel>());
      view->Attach(params.get());
      views.push_back(std::move(view));
    } else if (method == "close") {
      views.clear();
    }
  }

  std::vector<std::string> Methods() const {
    std::vector<std::string> methods;
    for (const auto& call : calls) methods.push_back(call.method);
    return methods;
  }
  std::shared_ptr<Context> LastContext() const {
    return views.empty() ? nullptr : views.back()->view_model()->context();
  }

  std::vector<Received> calls;
  std::vector<std::unique_ptr<PageView>> views;
  std::function<void()> before_bind;
};

// Remembers what a future's continuation received.
struct Outcome {
  int runs = 0;
  Variant value;
  bool on_main_looper = false;

  void Watch(PageFuture future) {
    future.Then(base::threading::LooperThread::MainLooper(), [this](const Variant& v) {
      ++runs;
      value = v;
      on_main_looper = base::threading::LooperThread::MainLooper()->BelongsToCurrentThread();
    });
  }
};

class NavigatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PageNavigator::Instance().Reset();
    PageNavigator::Instance().SetHostPageHandler(nullptr, nullptr);
  }
  void TearDown() override {
    DrainEvents();
    framework::module::SetNavigatorBackend(nullptr);
    PageNavigator::Instance().SetHostPageHandler(nullptr, nullptr);
    PageNavigator::Instance().Reset();
    for (const char* uri : {kPageA, kPageB, kPageC, kPageD}) Ioc::IocUnregister(uri);
  }

  std::shared_ptr<PageController> Serve(const char* uri) {
    auto controller = std::make_shared<PageController>();
    EXPECT_TRUE(Ioc::RegisterCreator(uri, [controller] { return controller; }));
    return controller;
  }

  static Navigator App(int32_t stack = framework::kPageStackOwn) {
    return Navigator::Of(Navigator::application_context, stack);
  }
};

TEST_F(NavigatorTest, PushShowsTheControllerAndTheBoundViewModelOwnsThePage) {
  auto controller = Serve(kPageA);
  Variant params = Variant::MakeMap();
  params.Set("meeting_no", "123");

  PageFuture future = App().Push(kPageA, params);
  EXPECT_TRUE(future.IsValid());
  EXPECT_FALSE(future.IsDone());
  ASSERT_EQ(controller->calls.size(), 1u);
  EXPECT_EQ(controller->calls[0].method, "show");
  EXPECT_EQ(controller->calls[0].params, params);
  EXPECT_TRUE(PageNavigator::Instance().IsOpen(kPageA));
  EXPECT_EQ(PageNavigator::Instance().OpenPages(), std::vector<std::string>{kPageA});

  ASSERT_NE(controller->LastContext(), nullptr);
  EXPECT_NE(controller->LastContext()->page_id(), 0);
  // A view model bound outside any push belongs to no page.
  PageView stray;
  stray.BindViewModel(std::make_shared<StatefulViewModel>());
  EXPECT_EQ(stray.view_model()->context()->page_id(), 0);
}

TEST_F(NavigatorTest, PopCompletesThePusherAtOnceAndTearsDownLater) {
  auto controller = Serve(kPageA);
  Outcome outcome;
  PageFuture future = App().Push(kPageA);
  outcome.Watch(future);
  std::shared_ptr<Context> page_context = controller->LastContext();

  Navigator::Of(page_context).Pop(Variant("joined"));
  EXPECT_TRUE(future.HasValue());
  EXPECT_EQ(outcome.runs, 0) << "continuations are posted, not run inside Pop";
  EXPECT_EQ(controller->Methods(), std::vector<std::string>{"show"})
      << "the page must not be torn down while its view model is still running";
  EXPECT_FALSE(PageNavigator::Instance().IsOpen(kPageA));

  // Popping again, before or after the teardown, changes nothing.
  Navigator::Of(page_context).Pop(Variant("again"));
  DrainEvents();
  Navigator::Of(page_context).Pop(Variant("again"));
  DrainEvents();

  EXPECT_EQ(outcome.runs, 1);
  EXPECT_EQ(outcome.value, Variant("joined"));
  EXPECT_TRUE(outcome.on_main_looper);
  EXPECT_EQ(controller->Methods(), (std::vector<std::string>{"show", "close"}));
  ASSERT_EQ(controller->calls.size(), 2u);
  EXPECT_FALSE(controller->calls[1].params.has_value());
  EXPECT_TRUE(PageNavigator::Instance().OpenPages().empty());
}

TEST_F(NavigatorTest, PopFromAContextWithoutAPageIsIgnored) {
  auto controller = Serve(kPageA);
  Outcome outcome;
  outcome.Watch(App().Push(kPageA));

  for (const auto& context : {std::make_shared<Context>(), Navigator::application_context,
                              std::shared_ptr<Context>()}) {
    Navigator::Of(context).Pop(Variant(1));
  }
  DrainEvents();
  EXPECT_EQ(outcome.runs, 0);
  EXPECT_TRUE(PageNavigator::Instance().IsOpen(kPageA));
  EXPECT_EQ(controller->Methods(), std::vector<std::string>{"show"});
}

TEST_F(NavigatorTest, APagePushedByAPageLearnsWhoPushedIt) {
  auto pusher = Serve(kPageA);
  auto pushed = Serve(kPageB);
  App().Push(kPageA, Variant::MakeMap());
  std::shared_ptr<Context> context = pusher->LastContext();
  ASSERT_NE(context, nullptr);
  context->set_view_id(77);

  Variant params = Variant::MakeMap();
  params.Set("meeting_id", uint64_t{8});
  Navigator::Of(context).Push(kPageB, params);
  ASSERT_EQ(pushed->calls.size(), 1u);
  const Variant& received = *pushed->calls[0].params;
  EXPECT_EQ(received.GetUint64("meeting_id"), 8u);
  const Variant& from = received.Get(framework::module::kNavigatorParamsKey);
  EXPECT_EQ(from.GetString("target_scheme"), kPageA);
  EXPECT_EQ(from.GetUint64("view_context"), 77u);
  EXPECT_FALSE(from.HasKey("is_from_native"));

  // Without params the page still learns it; params that are no map stay as they are.
  Navigator::Of(context).Push(kPageB);
  EXPECT_EQ(pushed->calls.back().params->Get(framework::module::kNavigatorParamsKey), from);
  Navigator::Of(context).Push(kPageB, Variant(7));
  EXPECT_EQ(pushed->calls.back().params, Variant(7));

  // A push on the application's behalf comes from no page.
  App().Push(kPageB, params);
  EXPECT_EQ(pushed->calls.back().params, params);
}

TEST_F(NavigatorTest, UnknownUriWithoutHostHandlerFails) {
  Outcome outcome;
  PageFuture future = App().Push("nav-test://nowhere");
  outcome.Watch(future);
  DrainEvents();
  EXPECT_TRUE(future.HasError());
  EXPECT_EQ(outcome.runs, 0);
  EXPECT_TRUE(PageNavigator::Instance().OpenPages().empty());
}

TEST_F(NavigatorTest, HostHandlerOpensPagesNoControllerServes) {
  struct Opened {
    std::string uri;
    int32_t stack;
    Variant params;
  };
  std::vector<Opened> opened;
  std::vector<std::string> closed;
  bool accept = false;
  PageNavigator::Instance().SetHostPageHandler(
      [&](const std::string& uri, int32_t stack, const Variant& params) {
        opened.push_back({uri, stack, params});
        return accept;
      },
      [&](const std::string& uri) { closed.push_back(uri); });

  // A handler that cannot open the page fails it like a missing route.
  PageFuture refused = App().Push(kHostPage);
  EXPECT_TRUE(refused.HasError());
  EXPECT_FALSE(PageNavigator::Instance().IsOpen(kHostPage));

  accept = true;
  Outcome outcome;
  PageFuture future = App(framework::kPageStackLoginGuide).Push(kHostPage, Variant(7));
  outcome.Watch(future);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].uri, kHostPage);
  EXPECT_EQ(opened[1].stack, framework::kPageStackLoginGuide);
  EXPECT_EQ(opened[1].params, Variant(7));
  EXPECT_TRUE(PageNavigator::Instance().IsOpen(kHostPage));

  // The user closes it: the pusher gets null and the host is not asked to close it again.
  PageNavigator::Instance().OnHostPageClosed(kHostPage);
  DrainEvents();
  EXPECT_EQ(outcome.runs, 1);
  EXPECT_TRUE(outcome.value.IsNull());
  EXPECT_TRUE(closed.empty());
  EXPECT_FALSE(PageNavigator::Instance().IsOpen(kHostPage));
}

TEST_F(NavigatorTest, HostPageClosedByNavigationIsClosedThroughTheHandler) {
  std::vector<std::string> closed;
  PageNavigator::Instance().SetHostPageHandler(
      [](const std::string&, int32_t, const Variant&) { return true; },
      [&](const std::string& uri) { closed.push_back(uri); });
  Outcome outcome;
  outcome.Watch(App().Push(kHostPage));

  App().PopOther(kHostPage);
  EXPECT_TRUE(closed.empty());
  DrainEvents();
  EXPECT_EQ(closed, std::vector<std::string>{kHostPage});
  EXPECT_EQ(outcome.runs, 1);
  EXPECT_TRUE(outcome.value.IsNull());
}

struct CloseByUriCase {
  const char* name;
  std::function<void(const std::string& uri)> close;
};

const CloseByUriCase kCloseByUriCases[] = {
    {"PopOther",
     [](const std::string& uri) { Navigator::Of(Navigator::application_context).PopOther(uri); }},
    {"PopOther from another stack",
     [](const std::string& uri) {
       Navigator::Of(Navigator::application_context, framework::kPageStackWarmupToHome)
           .PopOther(uri);
     }},
    {"Dispatcher::Finish",
     [](const std::string& uri) { framework::module::Dispatcher::GetInstance()->Finish(uri); }},
};

TEST_F(NavigatorTest, ClosingByUriCompletesWithNullAndTearsDownLater) {
  for (const auto& c : kCloseByUriCases) {
    SCOPED_TRACE(c.name);
    auto controller = Serve(kPageA);
    auto other = Serve(kPageB);
    Outcome outcome;
    outcome.Watch(App().Push(kPageA));
    App().Push(kPageA);
    App().Push(kPageB);

    c.close(kPageA);
    EXPECT_EQ(controller->Methods(), (std::vector<std::string>{"show", "show"}));
    EXPECT_EQ(PageNavigator::Instance().OpenPages(), std::vector<std::string>{kPageB});
    DrainEvents();
    EXPECT_EQ(outcome.runs, 1);
    EXPECT_TRUE(outcome.value.IsNull());
    ASSERT_GE(controller->calls.size(), 3u);
    EXPECT_EQ(controller->calls[2].method, "close");
    EXPECT_EQ(other->Methods(), std::vector<std::string>{"show"});

    PageNavigator::Instance().Reset();
    Ioc::IocUnregister(kPageA);
    Ioc::IocUnregister(kPageB);
  }
}

TEST_F(NavigatorTest, ViewModelDetachingWithoutPopCompletesWithNull) {
  auto controller = Serve(kPageA);
  Outcome outcome;
  outcome.Watch(App().Push(kPageA));

  controller->views.back()->Detach();
  EXPECT_FALSE(PageNavigator::Instance().IsOpen(kPageA));
  DrainEvents();
  EXPECT_EQ(outcome.runs, 1);
  EXPECT_TRUE(outcome.value.IsNull());
  // The page is already going away: nobody closes it again.
  EXPECT_EQ(controller->Methods(), std::vector<std::string>{"show"});
}

TEST_F(NavigatorTest, PushWithClosingOthersClosesThatStackOnly) {
  auto a = Serve(kPageA);
  auto b = Serve(kPageB);
  auto c = Serve(kPageC);
  auto d = Serve(kPageD);
  Outcome outcome_a;
  Outcome outcome_b;
  Outcome outcome_c;
  outcome_a.Watch(App().Push(kPageA));
  outcome_b.Watch(App().Push(kPageB));
  outcome_c.Watch(App(framework::kPageStackLoginGuide).Push(kPageC));

  PageFuture future_d = App().PushWithClosingOthers(kPageD);
  EXPECT_EQ(PageNavigator::Instance().OpenPages(), (std::vector<std::string>{kPageC, kPageD}));
  DrainEvents();
  EXPECT_EQ(outcome_a.runs, 1);
  EXPECT_TRUE(outcome_a.value.IsNull());
  EXPECT_EQ(outcome_b.runs, 1);
  EXPECT_EQ(outcome_c.runs, 0);
  EXPECT_EQ(a->Methods(), (std::vector<std::string>{"show", "close"}));
  EXPECT_EQ(b->Methods(), (std::vector<std::string>{"show", "close"}));
  EXPECT_EQ(c->Methods(), std::vector<std::string>{"show"});
  EXPECT_EQ(d->Methods(), std::vector<std::string>{"show"});
  EXPECT_FALSE(future_d.IsDone());
}

TEST_F(NavigatorTest, PushingAUriAgainBeforeItsTeardownKeepsTheNewPage) {
  auto controller = Serve(kPageA);
  App().Push(kPageA);
  Navigator::Of(controller->LastContext()).Pop();
  PageFuture again = App().Push(kPageA);
  DrainEvents();
  // Both pages share the one controller: closing it would close the new page.
  EXPECT_EQ(controller->Methods(), (std::vector<std::string>{"show", "show"}));
  EXPECT_TRUE(PageNavigator::Instance().IsOpen(kPageA));
  EXPECT_FALSE(again.IsDone());
}

TEST_F(NavigatorTest, PageShownWhileAnotherOpensOwnsItsOwnViewModel) {
  auto outer = Serve(kPageA);
  auto inner = Serve(kPageB);
  Outcome inner_outcome;
  // Page A's show opens page B before binding its own view model.
  outer->before_bind = [&] { inner_outcome.Watch(App().Push(kPageB)); };
  Outcome outer_outcome;
  outer_outcome.Watch(App().Push(kPageA));

  std::shared_ptr<Context> outer_context = outer->LastContext();
  std::shared_ptr<Context> inner_context = inner->LastContext();
  ASSERT_NE(outer_context->page_id(), 0);
  ASSERT_NE(inner_context->page_id(), 0);
  EXPECT_NE(outer_context->page_id(), inner_context->page_id());

  Navigator::Of(outer_context).Pop(Variant("outer"));
  DrainEvents();
  EXPECT_EQ(outer_outcome.value, Variant("outer"));
  EXPECT_EQ(inner_outcome.runs, 0);
  EXPECT_EQ(PageNavigator::Instance().OpenPages(), std::vector<std::string>{kPageB});
}

class RecordingBackend : public framework::module::INavigatorBackend {
 public:
  PageFuture Push(const std::shared_ptr<Context>& context, int32_t stack, const std::string& uri,
                  const Variant& params) override {
    Record("Push", context, stack, uri, params);
    return promise.GetFuture();
  }
  PageFuture PushWithClosingOthers(const std::shared_ptr<Context>& context, int32_t stack,
                                   const std::string& uri, const Variant& params) override {
    Record("PushWithClosingOthers", context, stack, uri, params);
    return promise.GetFuture();
  }
  void Pop(const std::shared_ptr<Context>& context, int32_t stack, const Variant& result) override {
    Record("Pop", context, stack, "", result);
  }
  void PopOther(const std::shared_ptr<Context>& context, int32_t stack,
                const std::string& uri) override {
    Record("PopOther", context, stack, uri, Variant());
  }
  void Finish(const std::string& uri) override { Record("Finish", nullptr, 0, uri, Variant()); }

  struct Entry {
    std::string method;
    std::shared_ptr<Context> context;
    int32_t stack;
    std::string uri;
    Variant value;
  };
  std::vector<Entry> entries;
  base::threading::Promise<Variant> promise;

 private:
  void Record(const char* method, const std::shared_ptr<Context>& context, int32_t stack,
              const std::string& uri, const Variant& value) {
    entries.push_back({method, context, stack, uri, value});
  }
};

TEST_F(NavigatorTest, InstalledBackendReceivesEveryNavigation) {
  RecordingBackend backend;
  EXPECT_EQ(framework::module::SetNavigatorBackend(&backend), &PageNavigator::Instance());
  auto context = std::make_shared<Context>();

  Navigator::Of(context, 3).Push("x://login", Variant("p"));
  Navigator::Of(context, 2).PushWithClosingOthers("x://home");
  Navigator::Of(context, 3).Pop(Variant(5));
  Navigator::Of(context).PopOther("x://old");
  framework::module::Dispatcher::GetInstance()->Finish("x://done");

  ASSERT_EQ(backend.entries.size(), 5u);
  const struct {
    const char* method;
    int32_t stack;
    const char* uri;
    Variant value;
  } expected[] = {
      {"Push", 3, "x://login", Variant("p")},
      {"PushWithClosingOthers", 2, "x://home", Variant()},
      {"Pop", 3, "", Variant(5)},
      {"PopOther", framework::kPageStackOwn, "x://old", Variant()},
      {"Finish", 0, "x://done", Variant()},
  };
  for (size_t i = 0; i < backend.entries.size(); ++i) {
    SCOPED_TRACE(expected[i].method);
    const auto& entry = backend.entries[i];
    EXPECT_EQ(entry.method, expected[i].method);
    EXPECT_EQ(entry.stack, expected[i].stack);
    EXPECT_EQ(entry.uri, expected[i].uri);
    EXPECT_EQ(entry.value, expected[i].value);
    EXPECT_EQ(entry.context, entry.method == "Finish" ? nullptr : context);
  }
  EXPECT_TRUE(PageNavigator::Instance().OpenPages().empty());
  EXPECT_EQ(framework::module::SetNavigatorBackend(nullptr), &backend);
}

}  // namespace
