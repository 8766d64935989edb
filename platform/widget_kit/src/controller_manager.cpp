/*
 * Forwards controller lookups and removal by URI to the static functions of the framework's
 * controller container, behind a single process-wide object that is built on first use.
 */
#include "widget_kit/controller_manager.h"

using Registry = framework::IocContainer<framework::Controller>;

ControllerManager& ControllerManager::Instance() {
  static ControllerManager instance;
  return instance;
}

bool ControllerManager::HasUri(const std::string& uri) { return Registry::HasUri(uri); }

std::shared_ptr<framework::Controller> ControllerManager::IocGet(const std::string& uri,
                                                                 bool create) {
  return Registry::IocGet(uri, create);
}

void ControllerManager::IocUnregister(const std::string& uri) { Registry::IocUnregister(uri); }
