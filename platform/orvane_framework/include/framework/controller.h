#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/variant/variant.h"

namespace framework::module {
class IModuleRuntime;
}

namespace orvane {

// What the router calls on the object that serves a page URI.
class SchemeControllerInterface {
 public:
  virtual ~SchemeControllerInterface() = default;
  virtual void* GetSchemeView() { return nullptr; }
  virtual void Call(const std::string& method, std::unique_ptr<base::variant::Variant> params) = 0;
  virtual std::unique_ptr<base::variant::Variant> CallWithResult(
      const std::string& method, std::unique_ptr<base::variant::Variant> params) = 0;
};

}  // namespace orvane

namespace framework {

class Controller : public orvane::SchemeControllerInterface {
 public:
  ~Controller() override = default;
  void Call(const std::string&, std::unique_ptr<base::variant::Variant>) override {}
  std::unique_ptr<base::variant::Variant> CallWithResult(
      const std::string&, std::unique_ptr<base::variant::Variant>) override {
    return nullptr;
  }

  module::IModuleRuntime* runtime() const { return runtime_; }
  void set_runtime(module::IModuleRuntime* runtime) { runtime_ = runtime; }

 protected:
  module::IModuleRuntime* runtime_ = nullptr;
};

template <class T>
class IocContainer;

// The process-wide registry of page URIs and the controllers that serve them.
template <>
class IocContainer<Controller> {
 public:
  using Creator = std::function<std::shared_ptr<Controller>()>;

  // Registering a URI that is already registered keeps the existing one and answers false.
  template <class T>
  static bool Register(module::IModuleRuntime* runtime, const std::string& uri) {
    return RegisterCreator(uri, [runtime] {
      auto controller = std::make_shared<T>();
      controller->set_runtime(runtime);
      return std::shared_ptr<Controller>(std::move(controller));
    });
  }
  static bool RegisterCreator(const std::string& uri, Creator creator);
  static bool HasUri(const std::string& uri);
  // The controller serving |uri|; with |create| it is made once and kept. Null when the
  // URI is not registered (or not yet created and |create| is false).
  static std::shared_ptr<Controller> IocGet(const std::string& uri, bool create = true);
  static void IocUnregister(const std::string& uri);
  static std::vector<std::string> Uris();
};

}  // namespace framework
