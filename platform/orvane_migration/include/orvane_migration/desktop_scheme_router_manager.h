#pragma once

namespace framework {
class Service;
}

// Connects the host's router service to the desktop (Qt) scheme controllers.
class DesktopSchemeRouterManager {
 public:
  explicit DesktopSchemeRouterManager(framework::Service* router_service);
  bool InitRouterManager();
  bool UninitRouterManager();

  framework::Service* router_service() const { return router_service_; }
  bool IsInitialized() const { return initialized_; }

 private:
  framework::Service* router_service_;
  bool initialized_ = false;
};
