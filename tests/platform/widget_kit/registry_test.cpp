/*
 * Checks how three parts of the widget kit keep what is registered with them. ControllerManager
 * and the static IocContainer must act on one table of controllers, keyed by URI. Extension views
 * registered through a DesktopUIModuleLoader are looked up by static calls, so they are visible
 * across loaders, yet each belongs to the loader that registered it and goes with it.
 * NavigatorManager is checked for its runtime and its initialized flag. The tables outlive a test,
 * so each test removes what it registered.
 */
#include "widget_kit/controller_manager.h"
#include "widget_kit/ui_module_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/module/module_runtime.h"
#include "widget_kit/app_views.h"

namespace {

using base::variant::Variant;
using Registry = framework::IocContainer<framework::Controller>;

class CountingController : public framework::Controller {
 public:
  // Counting constructions shows whether lookups share one instance or make new ones.
  CountingController() { ++made; }
  static int made;
};
int CountingController::made = 0;

TEST(ControllerManagerTest, SharesTheProcessRegistry) {
  framework::module::ModuleRuntimeBaseImpl runtime(nullptr, nullptr);
  ControllerManager& manager = ControllerManager::Instance();
  EXPECT_EQ(&manager, &ControllerManager::Instance());
  const std::string by_manager = "orvane://test/by_manager";
  const std::string by_registry = "orvane://test/by_registry";

  // The counter is static and keeps its value if the test is repeated in one process, so it
  // restarts here.
  CountingController::made = 0;
  ASSERT_TRUE(manager.Register<CountingController>(&runtime, by_manager));
  ASSERT_TRUE(Registry::Register<CountingController>(&runtime, by_registry));
  for (const std::string& uri : {by_manager, by_registry}) {
    SCOPED_TRACE(uri);
    EXPECT_TRUE(manager.HasUri(uri));
    EXPECT_TRUE(Registry::HasUri(uri));
    // Already registered on either side.
    EXPECT_FALSE(manager.Register<CountingController>(&runtime, uri));
    EXPECT_FALSE(Registry::Register<CountingController>(&runtime, uri));
    // Passing false asks only for an instance that already exists, so this must come before the
    // plain IocGet, which makes one. Afterwards the same kind of lookup finds that instance from
    // the other side.
    EXPECT_EQ(manager.IocGet(uri, false), nullptr);
    auto controller = manager.IocGet(uri);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(Registry::IocGet(uri, false), controller);
    EXPECT_EQ(controller->runtime(), &runtime);
  }
  // Two URIs, one instance each. The refused registrations and the repeated lookups added nothing
  // to the count.
  EXPECT_EQ(CountingController::made, 2);

  // Each URI is removed through the side it was not registered on. The entries must go before the
  // test ends, because their controllers point to the local runtime.
  manager.IocUnregister(by_registry);
  Registry::IocUnregister(by_manager);
  for (const std::string& uri : {by_manager, by_registry}) {
    EXPECT_FALSE(manager.HasUri(uri));
    EXPECT_FALSE(Registry::HasUri(uri));
    EXPECT_EQ(manager.IocGet(uri), nullptr);
  }
}

class ExtensionView : public AppBaseView {
 public:
  explicit ExtensionView(std::string name) : name(std::move(name)) {}
  std::string name;
};

// The name is captured by value, so the factory stays usable after the argument is gone. Each call
// makes a new view.
DesktopUIModuleLoader::ExtensionViewFactory FactoryOf(const std::string& name) {
  return [name] { return std::make_shared<ExtensionView>(name); };
}

// Turns a lookup result into text to compare: "(none)" for an empty factory, which is what a
// failed lookup returns.
std::string MadeBy(const DesktopUIModuleLoader::ExtensionViewFactory& factory) {
  if (!factory) return "(none)";
  auto view = std::dynamic_pointer_cast<ExtensionView>(factory());
  return view ? view->name : "(wrong view)";
}

TEST(DesktopUIModuleLoaderTest, RegistrationsLiveUntilTheirLoaderUninits) {
  framework::module::ModuleRuntimeBaseImpl runtime(nullptr, nullptr);
  DesktopUIModuleLoader join;
  DesktopUIModuleLoader other;
  join.InitLoader(&runtime);
  other.InitLoader(&runtime);
  EXPECT_EQ(join.runtime(), &runtime);

  // The predicate decides only whether ExtensionIds lists the entry. FindExtensionViewFactory
  // finds join_button below without being given any parameters.
  join.RegisterGetExtensionViewFunc("toolbar", "join_button", FactoryOf("join"),
                                    [](const Variant& p) { return p.GetBool("signed_in"); });
  join.RegisterGetExtensionViewFunc("toolbar", "schedule", FactoryOf("schedule"));
  other.RegisterGetExtensionViewFunc("toolbar", "chat", FactoryOf("chat"));
  other.RegisterGetExtensionViewFunc("sidebar", "join_button", FactoryOf("side"));
  // An empty factory is refused and does not hide the registered one.
  join.RegisterGetExtensionViewFunc("toolbar", "chat", {});

  EXPECT_EQ(MadeBy(DesktopUIModuleLoader::FindExtensionViewFactory("toolbar", "join_button")),
            "join");
  EXPECT_EQ(MadeBy(DesktopUIModuleLoader::FindExtensionViewFactory("sidebar", "join_button")),
            "side");
  EXPECT_EQ(MadeBy(DesktopUIModuleLoader::FindExtensionViewFactory("toolbar", "chat")), "chat");
  EXPECT_EQ(MadeBy(DesktopUIModuleLoader::FindExtensionViewFactory("toolbar", "none")), "(none)");
  // The ids come in registration order, across both loaders.
  EXPECT_EQ(DesktopUIModuleLoader::ExtensionIds("toolbar", Variant{{"signed_in", true}}),
            (std::vector<std::string>{"join_button", "schedule", "chat"}));
  // An empty Variant has no signed_in, the predicate yields false and join_button drops out.
  EXPECT_EQ(DesktopUIModuleLoader::ExtensionIds("toolbar", Variant()),
            (std::vector<std::string>{"schedule", "chat"}));

  // A later registration of the same point replaces the earlier one.
  join.RegisterGetExtensionViewFunc("toolbar", "schedule", FactoryOf("schedule v2"));
  EXPECT_EQ(MadeBy(DesktopUIModuleLoader::FindExtensionViewFactory("toolbar", "schedule")),
            "schedule v2");

  join.UninitLoader();
  EXPECT_EQ(join.runtime(), nullptr);
  EXPECT_EQ(MadeBy(DesktopUIModuleLoader::FindExtensionViewFactory("toolbar", "join_button")),
            "(none)");
  EXPECT_EQ(MadeBy(DesktopUIModuleLoader::FindExtensionViewFactory("toolbar", "schedule")),
            "(none)");
  EXPECT_EQ(MadeBy(DesktopUIModuleLoader::FindExtensionViewFactory("toolbar", "chat")), "chat");
  EXPECT_EQ(DesktopUIModuleLoader::ExtensionIds("toolbar", Variant{{"signed_in", true}}),
            (std::vector<std::string>{"chat"}));

  {
    // Neither InitLoader nor UninitLoader is called here, so the destructor alone has to remove
    // the entry.
    DesktopUIModuleLoader short_lived;
    short_lived.RegisterGetExtensionViewFunc("toolbar", "temp", FactoryOf("temp"));
    EXPECT_EQ(MadeBy(DesktopUIModuleLoader::FindExtensionViewFactory("toolbar", "temp")), "temp");
  }
  EXPECT_EQ(MadeBy(DesktopUIModuleLoader::FindExtensionViewFactory("toolbar", "temp")), "(none)");
  other.UninitLoader();
  EXPECT_TRUE(DesktopUIModuleLoader::ExtensionIds("toolbar", Variant()).empty());
  EXPECT_TRUE(DesktopUIModuleLoader::ExtensionIds("sidebar", Variant()).empty());
}

TEST(NavigatorManagerTest, RemembersItsRuntimeAndState) {
  framework::module::ModuleRuntimeBaseImpl runtime(nullptr, nullptr);
  NavigatorManager manager(&runtime);
  EXPECT_EQ(manager.runtime(), &runtime);
  EXPECT_FALSE(manager.IsInitialized());
  EXPECT_FALSE(manager.UninitNavigatorManager());
  EXPECT_TRUE(manager.InitNavigatorManager());
  // A second init also succeeds and is not counted: one uninit below ends the initialized state.
  EXPECT_TRUE(manager.InitNavigatorManager());
  EXPECT_TRUE(manager.IsInitialized());
  EXPECT_TRUE(manager.UninitNavigatorManager());
  EXPECT_FALSE(manager.IsInitialized());

  NavigatorManager without_runtime(nullptr);
  EXPECT_FALSE(without_runtime.InitNavigatorManager());
  EXPECT_FALSE(without_runtime.IsInitialized());
}

}  // namespace
