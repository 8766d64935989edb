/*
 * Installs the module's desktop pages and takes the join page back when another controller serves
 * it. InitQtRouterManager builds the scheme router, the navigator and the ability wrapper once
 * each, and InitWithQtRouter registers a controller for each page route and sets the text widgets'
 * menu texts. When the ability wrapper reports a switch, OnRouterSwitch checks who serves the join
 * page and, if need be, runs the page installation again. The state lives in file-level pointers;
 * UninitQtRouterManager clears the owning ones so that a later init starts afresh.
 */
#include "runtime/qt_router.h"

#include <QString>

#include <memory>

#include "base/log/log.h"
#include "framework/controller.h"
#include "orvane_common/utils/common_utils.h"
#include "orvane_migration/desktop_scheme_router_manager.h"
#include "runtime/in_meeting_extensions.h"
#include "runtime/join_meeting_ability_wrapper.h"
#include "ui/desktop/view/disaster_recovery_view_controller.h"
#include "ui/desktop/view/enroll_activity_controller.h"
#include "ui/desktop/view/in_waiting_room_view.h"
#include "ui/desktop/view/join_meeting_qt_controller.h"
#include "ui/desktop/view/select_join_mode_qt_controller.h"
#include "ui/desktop/view/user_change_name_controller.h"
#include "ui/desktop/view/warmup_media_view_controller.h"
#include "widget_kit/controller_manager.h"
#include "widget_kit/custom_text_widgets.h"
#include "widget_kit/ui_module_loader.h"

namespace join_meeting {

namespace {

// The default texts of the kit's text widgets' menus: copy, cut, paste, select all.
constexpr uint32_t kDefaultItemStringIds[] = {0x27D82D0E, 0x3C3FC25F, 0xFE4950FD, 0xA34881DD};

// Process-wide, empty until the first init; destroyed at unload in reverse order.
std::shared_ptr<NavigatorManager> g_navigator_manager;
std::shared_ptr<JoinMeetingAbilityWrapper> g_ability_wrapper;
std::shared_ptr<DesktopUIModuleLoader> g_ui_loader;
// Weak, so remembering the controller doesn't keep it alive; once it is gone, lock() gives null
// and OnRouterSwitch no longer recognises the page as its own.
std::weak_ptr<framework::Controller> g_join_controller;
std::shared_ptr<DesktopSchemeRouterManager> g_scheme_router_manager;

// Acts only on a map payload, whose contents it doesn't read.
void OnRouterSwitch(framework::module::IModuleRuntime* runtime,
                    const base::variant::Variant* payload) {
  if (!payload || !payload->IsMap()) return;
  auto& controllers = ControllerManager::Instance();
  std::shared_ptr<framework::Controller> current;
  if (controllers.HasUri(kJoinPageUri)) {
    current = controllers.IocGet(kJoinPageUri, true);
    // Without the test for null, an empty |current| would equal an expired g_join_controller and
    // the pages would not be installed again.
    if (current && current == g_join_controller.lock()) return;
  }
  // Someone else serves the join page (or nobody does): take it back.
  if (current) controllers.IocUnregister(kJoinPageUri);
  InitWithQtRouter(runtime);
}

}  // namespace

// UninitQtRouterManager unregisters exactly these URIs, so a route added to InitWithQtRouter must
// be added here too, or it stays registered.
const std::vector<std::string>& PageRoutes() {
  static const std::vector<std::string> routes = {
      kJoinPageUri,          kWebActivityCardPageUri, kSelectJoinModePageUri,
      kSelectJoinModeQtPageUri, kUserChangeNicknamePageUri, kWarmupMediaPageUri,
      kDisasterRecoveryPageUri};
  return routes;
}

void InitQtRouterManager(framework::module::IModuleRuntime* runtime) {
  if (!g_scheme_router_manager) {
    // A null runtime or service provider is accepted at this step: the router manager then gets a
    // null router service.
    auto* services = runtime ? runtime->GetServiceProvider() : nullptr;
    g_scheme_router_manager = std::make_shared<DesktopSchemeRouterManager>(
        services ? services->GetRouterService() : nullptr);
    g_scheme_router_manager->InitRouterManager();
  }
  if (!g_navigator_manager) {
    g_navigator_manager = std::make_shared<NavigatorManager>(runtime);
    g_navigator_manager->InitNavigatorManager();
  }
  if (!g_ability_wrapper) {
    g_ability_wrapper = std::make_shared<JoinMeetingAbilityWrapper>();
    g_ability_wrapper->Subscribe();
    // The callback holds the raw |runtime| pointer, so the runtime has to stay alive for as long
    // as the wrapper may call it.
    g_ability_wrapper->SetCallback(
        [runtime](const base::variant::Variant* payload) { OnRouterSwitch(runtime, payload); });
    // Inside the guard, so a repeated init leaves the pages alone; after that, a router switch is
    // what installs them again.
    InitWithQtRouter(runtime);
  }
}

void InitWithQtRouter(framework::module::IModuleRuntime* runtime) {
  if (!g_ui_loader) {
    g_ui_loader = std::make_shared<DesktopUIModuleLoader>();
    g_ui_loader->InitLoader(runtime);
    // Registers a factory, not a view: each call of the lambda makes a new waiting-room view.
    g_ui_loader->RegisterGetExtensionViewFunc(
        kInMeetingTopContributesId, kWaitingRoomExtensionId,
        []() -> std::shared_ptr<AppBaseView> { return std::make_shared<InWaitingRoomView>(); });
  }
  auto& controllers = ControllerManager::Instance();
  controllers.Register<JoinMeetingQTController>(runtime, kJoinPageUri);
  controllers.Register<EnrollActivityController>(runtime, kWebActivityCardPageUri);
  controllers.Register<SelectJoinModeQtController>(runtime, kSelectJoinModePageUri);
  controllers.Register<SelectJoinModeQtController>(runtime, kSelectJoinModeQtPageUri);
  controllers.Register<UserChangeNameController>(runtime, kUserChangeNicknamePageUri);
  // Has to follow the join page's registration above; OnRouterSwitch later compares this
  // controller with the one then in charge.
  g_join_controller = controllers.IocGet(kJoinPageUri, true);
  controllers.Register<WarmupMediaViewController>(runtime, kWarmupMediaPageUri);
  controllers.Register<DisasterRecoveryViewController>(runtime, kDisasterRecoveryPageUri);

  // texts[i] keeps the order of kDefaultItemStringIds, and the three calls below rely on it:
  // texts[0] is copy, texts[3] is select all.
  QString texts[4];
  for (int i = 0; i < 4; ++i) {
    texts[i] = QString::fromStdString(orvane_common::utils::GetLocalizedString(kDefaultItemStringIds[i]));
  }
  CustomLineEdit::InitDefaultItemStr(texts[0], texts[1], texts[2], texts[3]);
  CustomTextEdit::InitDefaultItemStr(texts[0], texts[1], texts[2], texts[3]);
  CustomTextBrowser::InitDefaultItemStr(texts[0], texts[1], texts[2], texts[3]);
  BASE_LOG(base::log::kLevelDebug) << "Join Meeting Use Qt";
}

// Each pointer is tested first, so a call without a prior init only unregisters the routes.
void UninitQtRouterManager() {
  if (g_scheme_router_manager) {
    g_scheme_router_manager->UninitRouterManager();
    g_scheme_router_manager.reset();
  }
  if (g_navigator_manager) {
    g_navigator_manager->UninitNavigatorManager();
    g_navigator_manager.reset();
  }
  if (g_ui_loader) {
    g_ui_loader->UninitLoader();
    g_ui_loader.reset();
  }
  for (const std::string& uri : PageRoutes()) ControllerManager::Instance().IocUnregister(uri);
  if (g_ability_wrapper) {
    g_ability_wrapper->Unsubscribe();
    g_ability_wrapper.reset();
  }
}

}  // namespace join_meeting
