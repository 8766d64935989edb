#pragma once

#include <memory>
#include <string>

#include "framework/controller.h"

// The module's face of the process-wide controller registry; it keeps no registry of its
// own, so what it registers the router finds and the other way round.
class ControllerManager {
 public:
  static ControllerManager& Instance();
  ControllerManager(const ControllerManager&) = delete;
  ControllerManager& operator=(const ControllerManager&) = delete;

  bool HasUri(const std::string& uri);
  std::shared_ptr<framework::Controller> IocGet(const std::string& uri, bool create = true);
  void IocUnregister(const std::string& uri);
  // False when |uri| is registered already (the existing one stays).
  template <class T>
  bool Register(framework::module::IModuleRuntime* runtime, const std::string& uri) {
    return framework::IocContainer<framework::Controller>::Register<T>(runtime, uri);
  }

 private:
  ControllerManager() = default;
};
