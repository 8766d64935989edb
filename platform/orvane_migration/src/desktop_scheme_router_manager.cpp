#include "orvane_migration/desktop_scheme_router_manager.h"

DesktopSchemeRouterManager::DesktopSchemeRouterManager(framework::Service* router_service)
    : router_service_(router_service) {}

// The framework's navigator already routes page URIs to registered controllers, so the
// manager only keeps its state.
bool DesktopSchemeRouterManager::InitRouterManager() {
  bool was = initialized_;
  initialized_ = true;
  return !was;
}

bool DesktopSchemeRouterManager::UninitRouterManager() {
  bool was = initialized_;
  initialized_ = false;
  return was;
}
