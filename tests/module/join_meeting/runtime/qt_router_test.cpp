/*
 * Exercises InitQtRouterManager and UninitQtRouterManager against the shared controller registry.
 * Init registers the module's page URIs, the waiting room extension view, the menu texts of the
 * text widgets and a watcher for remote-configuration updates; Uninit removes the routes, the
 * extension view and the watcher. A URI that another party registered first is left alone by Init,
 * but a later update can take the join page back. Because a second Init does nothing while the
 * manager is set up, the tests have to keep Init and Uninit in pairs.
 */
#include "runtime/qt_router.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/controller.h"
#include "framework/module/app_model_ids.h"
#include "module/join_meeting/join_meeting_test_util.h"
#include "support/scripted_host.h"
#include "ui/desktop/view/disaster_recovery_view_controller.h"
#include "ui/desktop/view/enroll_activity_controller.h"
#include "ui/desktop/view/in_waiting_room_view.h"
#include "ui/desktop/view/join_meeting_qt_controller.h"
#include "ui/desktop/view/select_join_mode_qt_controller.h"
#include "ui/desktop/view/user_change_name_controller.h"
#include "ui/desktop/view/warmup_media_view_controller.h"
#include "widget_kit/app_views.h"
#include "widget_kit/custom_text_widgets.h"
#include "widget_kit/ui_module_loader.h"

namespace {

using RemoteConfigEvent = framework::module::remote_config::Event;

using base::variant::Variant;
using join_meeting_test::MakeMap;
using join_meeting_test::Runtime;
using Registry = framework::IocContainer<framework::Controller>;

// A controller of another module that serves one of this module's URIs.
class ForeignController : public framework::Controller {};

struct Route {
  const char* uri;
  // A std::function lets rows hold different instantiations of Is<T> under one type.
  std::function<bool(framework::Controller*)> is_expected;
};

// dynamic_cast of a null pointer gives null, so a URI without a controller yields false and the
// callers can pass the result of a lookup without checking it first.
template <class T>
bool Is(framework::Controller* controller) {
  return dynamic_cast<T*>(controller) != nullptr;
}

// The order counts: the first test compares this table with PageRoutes() index by index. Two URIs
// share the SelectJoinModeQtController type but are separate registrations.
const std::vector<Route>& Routes() {
  static const std::vector<Route> routes = {
      {"orvane://page/premeeting/join", Is<join_meeting::JoinMeetingQTController>},
      {"orvane://page/meeting_web_activity_card", Is<join_meeting::EnrollActivityController>},
      {"orvane://page/premeeting/select_join_mode", Is<join_meeting::SelectJoinModeQtController>},
      {"orvane://page/premeeting/select_join_mode_qt",
       Is<join_meeting::SelectJoinModeQtController>},
      {"orvane://page/user_change_nickname", Is<join_meeting::UserChangeNameController>},
      {"orvane://page/warmup_media", Is<WarmupMediaViewController>},
      {"orvane://page/disaster_recovery", Is<join_meeting::DisasterRecoveryViewController>},
  };
  return routes;
}

// Passes on the registry's answer, so a caller can assert that the URI was free and the foreign
// creator really went in.
bool RegisterForeign(const std::string& uri) {
  return Registry::RegisterCreator(uri, [] { return std::make_shared<ForeignController>(); });
}

class QtRouterTest : public ::testing::Test {
 protected:
  // Starts from the uninitialised state, because Init would do nothing if the manager were still
  // set up from earlier.
  void SetUp() override { join_meeting::UninitQtRouterManager(); }
  // Also called by hand at the end of loop passes, so it must bear being run twice in a row. The
  // explicit unregistering clears URIs that a test gave to ForeignController as well as the
  // module's own.
  void TearDown() override {
    join_meeting::UninitQtRouterManager();
    for (const auto& route : Routes()) Registry::IocUnregister(route.uri);
  }

  void Init() { join_meeting::InitQtRouterManager(Runtime()); }
  // Sends the event from the scripted host's remote-configuration model. It has an effect through
  // the watcher that Init installs, so a test that expects a change must call Init() first.
  void FireRemoteConfigUpdate(const Variant& payload) {
    host_.model(framework::module::kRemoteConfigModelId)
        .Fire(RemoteConfigEvent::kRemoteConfigUpdate, payload);
  }

  testing_support::ScriptedHost host_;
};

TEST_F(QtRouterTest, InitServesEveryPageByItsController) {
  Init();

  // Has to stop the test on a mismatch, since the loop indexes PageRoutes() with positions taken
  // from Routes().
  ASSERT_EQ(join_meeting::PageRoutes().size(), Routes().size());
  for (size_t i = 0; i < Routes().size(); ++i) {
    const Route& route = Routes()[i];
    SCOPED_TRACE(route.uri);
    EXPECT_EQ(join_meeting::PageRoutes()[i], route.uri);
    ASSERT_TRUE(Registry::HasUri(route.uri));
    auto controller = Registry::IocGet(route.uri, true);
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(route.is_expected(controller.get()));
    // The runtime passed to Init reaches each controller that the registry creates.
    EXPECT_EQ(controller->runtime(), Runtime());
  }
  // Two registrations, one controller each.
  EXPECT_NE(Registry::IocGet("orvane://page/premeeting/select_join_mode", true),
            Registry::IocGet("orvane://page/premeeting/select_join_mode_qt", true));
  EXPECT_TRUE(host_.log().Contains(base::log::kLevelDebug, "Join Meeting Use Qt"));
}

TEST_F(QtRouterTest, UrisRegisteredByAnotherPartyKeepTheirController) {
  for (const char* uri : {join_meeting::kJoinPageUri, "orvane://page/warmup_media"}) {
    SCOPED_TRACE(uri);
    ASSERT_TRUE(RegisterForeign(uri));
    Init();
    EXPECT_TRUE(Is<ForeignController>(Registry::IocGet(uri, true).get()));
    // The module's other routes are there all the same.
    EXPECT_TRUE(Is<join_meeting::UserChangeNameController>(
        Registry::IocGet("orvane://page/user_change_nickname", true).get()));
    // Brings the manager down before the next URI; otherwise the next Init would return early and
    // install nothing.
    TearDown();
  }
}

TEST_F(QtRouterTest, SecondInitWhileSetUpDoesNothing) {
  Init();
  // Taking one route out makes a repeated installation visible: if Init ran in full again, this
  // URI would be back.
  Registry::IocUnregister("orvane://page/warmup_media");
  host_.log().Clear();

  Init();

  EXPECT_FALSE(Registry::HasUri("orvane://page/warmup_media"));
  EXPECT_FALSE(host_.log().Contains("Join Meeting Use Qt"));
}

TEST_F(QtRouterTest, UninitRemovesEveryRouteAndTheNextInitInstallsThemAgain) {
  Init();
  join_meeting::UninitQtRouterManager();

  for (const auto& route : Routes()) EXPECT_FALSE(Registry::HasUri(route.uri)) << route.uri;
  EXPECT_FALSE(DesktopUIModuleLoader::FindExtensionViewFactory(
      "contributes:app.inmeeting_top", "extension:joinmeeting.waiting_room"));
  // Without the watcher an update changes nothing.
  FireRemoteConfigUpdate(MakeMap({{"switch", true}}));
  // The payload was a map, the kind that brings back an unregistered join page while the watcher
  // is in place, so its absence shows that the watcher is gone.
  EXPECT_FALSE(Registry::HasUri(join_meeting::kJoinPageUri));

  Init();
  for (const auto& route : Routes()) {
    EXPECT_TRUE(route.is_expected(Registry::IocGet(route.uri, true).get())) << route.uri;
  }
  EXPECT_TRUE(DesktopUIModuleLoader::FindExtensionViewFactory(
      "contributes:app.inmeeting_top", "extension:joinmeeting.waiting_room"));
}

// ---- Remote-configuration updates ----

// Who serves the join page after the update.
enum class JoinAfter {
  kUnchanged,  // the controller that served it before
  kModule,     // a new controller of the module
  // The URI has no registration at all, so there is no controller to compare.
  kNobody,
};

struct RemoteConfigCase {
  const char* name;
  // Changes the registry after the routes are installed.
  std::function<void()> arrange;
  Variant payload;
  JoinAfter join_after;
};

// An update reinstalls the routes when two things hold: the payload is a map, empty or not, and
// the join page is not served by the module's own cached controller. With the page replaced, {"k":
// 1} brings the module's controller back, while the integer 1 leaves the foreign one serving.
TEST_F(QtRouterTest, RemoteConfigurationUpdateTakesTheJoinPageBack) {
  auto keep = [] {};
  auto replace_join = [] {
    // Frees the URI first, because an existing registration would stand in the way of the foreign
    // one.
    Registry::IocUnregister(join_meeting::kJoinPageUri);
    RegisterForeign(join_meeting::kJoinPageUri);
    // Creates the foreign controller now, so that there is a live object which the update must
    // either keep or release.
    Registry::IocGet(join_meeting::kJoinPageUri, true);
  };
  auto unregister_join = [] { Registry::IocUnregister(join_meeting::kJoinPageUri); };
  const RemoteConfigCase cases[] = {
      {"served by the cached controller", keep, MakeMap({{"k", 1}}), JoinAfter::kUnchanged},
      {"served by the cached controller, empty map", keep, Variant::MakeMap(),
       JoinAfter::kUnchanged},
      {"replaced by another party", replace_join, MakeMap({{"k", 1}}), JoinAfter::kModule},
      {"join unregistered", unregister_join, MakeMap({{"k", 1}}), JoinAfter::kModule},
      {"replaced, payload an integer", replace_join, Variant(1), JoinAfter::kUnchanged},
      {"replaced, payload a string", replace_join, Variant("{}"), JoinAfter::kUnchanged},
      {"unregistered, payload null", unregister_join, Variant(), JoinAfter::kNobody},
      {"unregistered, payload an array", unregister_join, Variant::MakeArray(),
       JoinAfter::kNobody},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Init();
    // Weak pointers, because a shared one held by the test would keep the controller alive and the
    // expired() checks below could not succeed.
    std::weak_ptr<framework::Controller> module_controller =
        Registry::IocGet(join_meeting::kJoinPageUri, true);
    c.arrange();
    std::weak_ptr<framework::Controller> before =
        Registry::IocGet(join_meeting::kJoinPageUri, false);
    // Shows whether the routes were installed again.
    Registry::IocUnregister("orvane://page/disaster_recovery");
    // Init has just logged the same message that a reinstallation logs, so the old record must go
    // before the update is fired.
    host_.log().Clear();

    FireRemoteConfigUpdate(c.payload);

    auto after = Registry::IocGet(join_meeting::kJoinPageUri, true);
    const bool reinstalled = c.join_after == JoinAfter::kModule;
    switch (c.join_after) {
      case JoinAfter::kUnchanged:
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after, before.lock());
        break;
      case JoinAfter::kModule:
        EXPECT_TRUE(Is<join_meeting::JoinMeetingQTController>(after.get()));
        EXPECT_EQ(after->runtime(), Runtime());
        // The other party's controller was let go; the new one stays on later updates.
        EXPECT_TRUE(before.expired());
        // With the join page unregistered there was no controller for before to refer to, so it
        // counts as expired from the start. This pointer shows that the module's original
        // controller was released in that case.
        EXPECT_TRUE(module_controller.expired());
        // By now the page is served by the module's cached controller, so the same payload falls
        // under the unchanged rule and the pointer stays the same.
        FireRemoteConfigUpdate(c.payload);
        EXPECT_EQ(Registry::IocGet(join_meeting::kJoinPageUri, true), after);
        break;
      case JoinAfter::kNobody:
        EXPECT_FALSE(Registry::HasUri(join_meeting::kJoinPageUri));
        break;
    }
    EXPECT_EQ(host_.log().Contains(base::log::kLevelDebug, "Join Meeting Use Qt"), reinstalled);
    // The route removed before the update returns exactly when the routes were installed again,
    // which confirms the log check by its effect.
    EXPECT_EQ(Registry::HasUri("orvane://page/disaster_recovery"), reinstalled);
    // Drops the test's own reference first, so the controller does not outlive the teardown of its
    // routes.
    after.reset();
    TearDown();
  }
}

// ---- What the routes bring along ----

TEST_F(QtRouterTest, WaitingRoomExtensionViewIsNewOnEveryCall) {
  Init();
  auto factory = DesktopUIModuleLoader::FindExtensionViewFactory(
      "contributes:app.inmeeting_top", "extension:joinmeeting.waiting_room");
  ASSERT_TRUE(factory);

  std::shared_ptr<AppBaseView> first = factory();
  std::shared_ptr<AppBaseView> second = factory();
  EXPECT_NE(std::dynamic_pointer_cast<join_meeting::InWaitingRoomView>(first), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<join_meeting::InWaitingRoomView>(second), nullptr);
  // Both views are still held, so differing addresses prove two objects.
  EXPECT_NE(first, second);
  EXPECT_TRUE(host_.log().Contains(base::log::kLevelDebug, "New InWaitingRoom view, address: "));
  EXPECT_FALSE(DesktopUIModuleLoader::FindExtensionViewFactory(
      "contributes:app.inmeeting_top", "extension:joinmeeting.waiting_room_x"));
}

// The default texts are static and may still hold what an earlier Init wrote. Filling in
// placeholders first ensures that the expected texts come from this Init.
TEST_F(QtRouterTest, InitGivesTheTextWidgetsTheirMenuTexts) {
  CustomLineEdit::InitDefaultItemStr("a", "b", "c", "d");
  CustomTextEdit::InitDefaultItemStr("a", "b", "c", "d");
  CustomTextBrowser::InitDefaultItemStr("a", "b", "c", "d");

  Init();

  using testing_support::RecordingPresenter;
  QStringList expected;
  // The order of the ids is the order of the menu entries, as the lists are compared element by
  // element. The expected texts are asked from the recording presenter instead of being spelled
  // out.
  for (uint32_t id : {0x27D82D0Eu, 0x3C3FC25Fu, 0xFE4950FDu, 0xA34881DDu}) {
    expected << QString::fromStdString(RecordingPresenter::TextOf(framework::TextKind::kLibrary, id));
  }
  EXPECT_EQ(CustomLineEdit::DefaultItemStr(), expected);
  EXPECT_EQ(CustomTextEdit::DefaultItemStr(), expected);
  EXPECT_EQ(CustomTextBrowser::DefaultItemStr(), expected);
}

}  // namespace
