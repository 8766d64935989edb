#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/variant/variant.h"

class AppBaseView;

namespace framework::module {
class IModuleRuntime;
}

// Registers the views a module contributes to the host's extension points. The
// registrations live in a process-wide table, from which the host takes a factory, makes
// the view and binds and builds it itself. UI thread only.
class DesktopUIModuleLoader {
 public:
  using ExtensionViewFactory = std::function<std::shared_ptr<AppBaseView>()>;
  // Answers whether the extension applies to the host's parameters.
  using ExtensionViewFilter = std::function<bool(const base::variant::Variant&)>;

  DesktopUIModuleLoader();
  // Removes this loader's registrations.
  ~DesktopUIModuleLoader();
  DesktopUIModuleLoader(const DesktopUIModuleLoader&) = delete;
  DesktopUIModuleLoader& operator=(const DesktopUIModuleLoader&) = delete;

  void InitLoader(framework::module::IModuleRuntime* runtime);
  // Removes every registration this loader made.
  void UninitLoader();
  framework::module::IModuleRuntime* runtime() const { return runtime_; }

  // A later registration of the same (contributes_id, extension_id) replaces the earlier.
  void RegisterGetExtensionViewFunc(const std::string& contributes_id,
                                    const std::string& extension_id, ExtensionViewFactory factory,
                                    ExtensionViewFilter filter = {});

  // Host side. The factory, or an empty one when nothing is registered.
  static ExtensionViewFactory FindExtensionViewFactory(const std::string& contributes_id,
                                                       const std::string& extension_id);
  // The extensions registered for |contributes_id| whose filter accepts |params| (no
  // filter accepts everything), in registration order.
  static std::vector<std::string> ExtensionIds(const std::string& contributes_id,
                                               const base::variant::Variant& params);

 private:
  framework::module::IModuleRuntime* runtime_ = nullptr;
};

// Stand-in of the host's navigator set-up: remembers the runtime and whether it is set up.
class NavigatorManager {
 public:
  explicit NavigatorManager(framework::module::IModuleRuntime* runtime);

  // False without a runtime; true otherwise (also when already set up).
  bool InitNavigatorManager();
  // True when it was set up.
  bool UninitNavigatorManager();
  bool IsInitialized() const { return initialized_; }
  framework::module::IModuleRuntime* runtime() const { return runtime_; }

 private:
  framework::module::IModuleRuntime* runtime_;
  bool initialized_ = false;
};
