/*
 * Holds what modules register with the host and gives modules access to the application's runtime
 * and models. Modules register callbacks and runtime creators by name through ModuleService;
 * ModuleHost later uses those names to build a runtime, activate it and run init or uninit.
 * Application models sit in a separate map by id, reached directly or through the application
 * runtime's model provider. All of this shares one HostState under one mutex, and callbacks are
 * copied out so that they run with it unlocked.
 */
#include "framework/module/module_service.h"

#include <map>
#include <mutex>
#include <utility>

namespace framework::module {

namespace {

struct ModuleEntry {
  ModuleInit init;
  ModuleUninit uninit;
};

// What modules told the host. Models may be looked up from worker threads, so every
// access holds the lock; callbacks run outside it.
struct HostState {
  mutable std::mutex mutex;
  std::map<std::string, ModuleEntry> modules;
  std::map<std::string, RuntimeCreator> creators;
  std::vector<ModuleServiceCall> calls;
  std::map<int32_t, std::shared_ptr<Model>> app_models;
  bool app_runtime_available = true;
};

// Never destroyed: modules may still ask for host models while the process winds down.
HostState& State() {
  static auto* state = new HostState();
  return *state;
}

// A null name becomes the empty string, so modules registered without a name share one key and
// replace each other.
std::string NameOf(const char* name) { return name ? std::string(name) : std::string(); }

// Answers the host's numbered models; it creates and owns none itself.
class AppModelProvider : public ModelProviderBaseImpl {
 public:
  using ModelProviderBaseImpl::ModelProviderBaseImpl;
  // Goes straight to the host's map and bypasses the base class cache, so models found this way
  // get no Init or UnInit from this provider.
  std::shared_ptr<Model> ModelOf(int32_t model_id) override { return GetAppModuleModel(model_id); }

 protected:
  Model* CreateModel(int32_t) override { return nullptr; }
};

std::shared_ptr<ModuleManifest> AppManifest() {
  auto manifest = std::make_shared<ModuleManifest>();
  manifest->name = "app";
  return manifest;
}

class AppRuntime : public ModuleRuntimeBaseImpl {
 public:
  AppRuntime() : ModuleRuntimeBaseImpl(AppManifest(), Resource::GetInstance()) {
    // The application is running as soon as anyone can ask for its runtime.
    Activate();
  }

 protected:
  ModelProviderBaseImpl* CreateModelProvider() override { return new AppModelProvider(this); }
};

class ModuleService : public IModuleService {
 public:
  void RegisterModule(const char* name, ModuleInit init, ModuleUninit uninit) override {
    auto& state = State();
    ModuleEntry replaced;  // released after unlocking
    // Locals are destroyed in reverse order, so the lock must be declared after replaced.
    // Otherwise the old callbacks would die under the mutex, and a destructor calling back into
    // this service would lock it a second time.
    std::lock_guard lock(state.mutex);
    replaced = std::exchange(state.modules[NameOf(name)],
                             ModuleEntry{std::move(init), std::move(uninit)});
    state.calls.push_back({"RegisterModule", NameOf(name)});
  }

  void RegisterRuntimeCreator(const char* name, RuntimeCreator creator) override {
    auto& state = State();
    RuntimeCreator replaced;  // released after unlocking
    std::lock_guard lock(state.mutex);
    replaced = std::exchange(state.creators[NameOf(name)], std::move(creator));
    state.calls.push_back({"RegisterRuntimeCreator", NameOf(name)});
  }

  // The flag is read under the lock, but the runtime is built after it is released, so
  // construction may use State() again. Switching the flag off only hides the runtime; switching
  // it on again returns the same object.
  IModuleRuntime* GetAppRuntime() override {
    {
      auto& state = State();
      std::lock_guard lock(state.mutex);
      if (!state.app_runtime_available) return nullptr;
    }
    // Never destroyed, like the registries the application's models live in.
    static auto* runtime = new AppRuntime();
    return runtime;
  }

  void MarkScene(const std::string& scene) override {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.calls.push_back({"MarkScene", scene});
  }
};

}  // namespace

IModuleService* GetModuleService() {
  static ModuleService service;
  return &service;
}

// Not a pure query: asking for the provider creates it on first use. The result is false while the
// application runtime is switched off.
bool HasAppRuntimeModelProvider() {
  IModuleService* service = GetModuleService();
  IModuleRuntime* runtime = service ? service->GetAppRuntime() : nullptr;
  return runtime && runtime->GetModelProvider();
}

// Unlike GetAppModuleModel, this goes through the runtime, so it returns null while the runtime is
// switched off even if the model is registered.
std::shared_ptr<Model> AppRuntimeModelOf(int32_t model_id) {
  IModuleService* service = GetModuleService();
  IModuleRuntime* runtime = service ? service->GetAppRuntime() : nullptr;
  ModelProviderBaseImpl* provider = runtime ? runtime->GetModelProvider() : nullptr;
  return provider ? provider->ModelOf(model_id) : nullptr;
}

void SetAppRuntimeAvailable(bool available) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.app_runtime_available = available;
}

std::shared_ptr<Model> GetAppModuleModel(int32_t model_id) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  auto it = state.app_models.find(model_id);
  return it == state.app_models.end() ? nullptr : it->second;
}

void RegisterAppModuleModel(int32_t model_id, std::shared_ptr<Model> model) {
  // A null model means removal, so the map never stores null. This must come before the lock
  // below, since UnregisterAppModuleModel takes the same non-recursive mutex.
  if (!model) {
    UnregisterAppModuleModel(model_id);
    return;
  }
  auto& state = State();
  std::shared_ptr<Model> replaced;  // released after unlocking
  std::lock_guard lock(state.mutex);
  replaced = std::exchange(state.app_models[model_id], std::move(model));
}

void UnregisterAppModuleModel(int32_t model_id) {
  auto& state = State();
  std::shared_ptr<Model> removed;  // released after unlocking
  std::lock_guard lock(state.mutex);
  auto it = state.app_models.find(model_id);
  if (it == state.app_models.end()) return;
  removed = std::move(it->second);
  state.app_models.erase(it);
}

void ClearAppModuleModels() {
  auto& state = State();
  std::map<int32_t, std::shared_ptr<Model>> removed;  // released after unlocking
  std::lock_guard lock(state.mutex);
  removed.swap(state.app_models);
}

ModuleHost& ModuleHost::Instance() {
  static ModuleHost host;
  return host;
}

std::vector<ModuleServiceCall> ModuleHost::Calls() const {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // The copy is made before the lock is released, so the caller's list does not change with later
  // calls.
  return state.calls;
}

bool ModuleHost::HasModule(const std::string& name) const {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return state.modules.count(name) != 0;
}

// The creator is copied so that it can run unlocked and register more things itself. An unknown
// name or an empty creator gives null.
IModuleRuntime* ModuleHost::CreateRuntime(const std::string& name) {
  auto& state = State();
  RuntimeCreator creator;
  {
    std::lock_guard lock(state.mutex);
    auto it = state.creators.find(name);
    if (it != state.creators.end()) creator = it->second;
  }
  return creator ? creator() : nullptr;
}

// The order matters: init receives a runtime that has already been activated. A module without a
// creator gets null and its init is not run; one with a creator but no registered init still gets
// its runtime.
IModuleRuntime* ModuleHost::SetUpModule(const std::string& name) {
  IModuleRuntime* runtime = CreateRuntime(name);
  if (!runtime) return nullptr;
  // A creator may hand back a runtime that is already active, which is then not activated again.
  if (!runtime->IsActivated()) runtime->Activate();
  auto& state = State();
  ModuleInit init;
  {
    std::lock_guard lock(state.mutex);
    auto it = state.modules.find(name);
    if (it != state.modules.end()) init = it->second.init;
  }
  if (init) init(runtime);
  return runtime;
}

// Runs uninit only. The registration stays, so the module can be set up again, and the runtime is
// not touched here.
void ModuleHost::TearDownModule(const std::string& name) {
  auto& state = State();
  ModuleUninit uninit;
  {
    std::lock_guard lock(state.mutex);
    auto it = state.modules.find(name);
    if (it != state.modules.end()) uninit = it->second.uninit;
  }
  if (uninit) uninit();
}

// Drops the registrations, application models and call log without running any uninit callback, so
// tear modules down first if they need it. The application runtime and its availability flag stay
// as they are.
void ModuleHost::Reset() {
  auto& state = State();
  // Released after unlocking: a callback's or a model's destructor may call back in.
  std::map<std::string, ModuleEntry> modules;
  std::map<std::string, RuntimeCreator> creators;
  std::map<int32_t, std::shared_ptr<Model>> app_models;
  std::lock_guard lock(state.mutex);
  modules.swap(state.modules);
  creators.swap(state.creators);
  app_models.swap(state.app_models);
  state.calls.clear();
}

}  // namespace framework::module
