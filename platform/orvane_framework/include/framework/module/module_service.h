#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/model.h"
#include "framework/module/module_runtime.h"

namespace framework::module {

using ModuleInit = std::function<void(IModuleRuntime*)>;
using ModuleUninit = std::function<void()>;
using RuntimeCreator = std::function<IModuleRuntime*()>;

// What a module sees of the host's module service.
class IModuleService {
 public:
  virtual ~IModuleService() = default;
  virtual void RegisterModule(const char* name, ModuleInit init, ModuleUninit uninit) = 0;
  virtual void RegisterRuntimeCreator(const char* name, RuntimeCreator creator) = 0;
  // The application's own runtime: its model provider answers the host's numbered models.
  virtual IModuleRuntime* GetAppRuntime() = 0;
  virtual void MarkScene(const std::string& scene) = 0;
};

IModuleService* GetModuleService();

// The host's numbered model |model_id|, or null when the host has none.
std::shared_ptr<Model> GetAppModuleModel(int32_t model_id);
// The same model through the application runtime's model provider: null also while the
// host answers no runtime or the runtime no provider. For the calls that must not reach
// the host before its runtime is up.
std::shared_ptr<Model> AppRuntimeModelOf(int32_t model_id);
// Whether the application runtime and its model provider are there.
bool HasAppRuntimeModelProvider();

// ---- The host's side. The sample host and tests drive modules through these. ----

// Installs (or, with null, removes) a numbered host model.
void RegisterAppModuleModel(int32_t model_id, std::shared_ptr<Model> model);
void UnregisterAppModuleModel(int32_t model_id);
void ClearAppModuleModels();
// While false, the module service answers no app runtime (a host still starting up).
void SetAppRuntimeAvailable(bool available);

struct ModuleServiceCall {
  std::string operation;  // "RegisterModule", "RegisterRuntimeCreator", "MarkScene"
  std::string argument;   // the module name or the scene
};

class ModuleHost {
 public:
  static ModuleHost& Instance();

  // Every call modules made on the module service, in order.
  std::vector<ModuleServiceCall> Calls() const;
  bool HasModule(const std::string& name) const;
  // Runs the module's latest runtime creator; answers null when it registered none.
  IModuleRuntime* CreateRuntime(const std::string& name);
  // Creates and activates the runtime, then calls the module's init callback with it.
  IModuleRuntime* SetUpModule(const std::string& name);
  // Calls the module's uninit callback.
  void TearDownModule(const std::string& name);
  // Forgets every registration and recorded call (tests start afresh).
  void Reset();
};

}  // namespace framework::module
