#include "framework/module/module_runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using framework::Model;
using framework::ModelProviderBaseImpl;
using framework::Service;
using framework::ServiceProviderBaseImpl;
using framework::module::IModuleRuntime;
using framework::module::ModuleManifest;
using framework::module::ModuleRuntimeBaseImpl;

// Counts live in the test, since the models are gone when UnInit is checked.
struct ModelCounts {
  int init = 0;
  int uninit = 0;
};

class CountingModel : public Model {
 public:
  explicit CountingModel(ModelCounts* counts) : counts_(counts) {}
  void Init() override { ++counts_->init; }
  void UnInit() override { ++counts_->uninit; }

 private:
  ModelCounts* counts_;
};

// Knows models 1 and 2; any other id has no model.
class CountingModelProvider : public ModelProviderBaseImpl {
 public:
  explicit CountingModelProvider(std::map<int32_t, ModelCounts>* counts)
      : ModelProviderBaseImpl(nullptr), counts_(counts) {}
  std::map<int32_t, int> creations;

 protected:
  Model* CreateModel(int32_t model_id) override {
    ++creations[model_id];
    if (model_id != 1 && model_id != 2) return nullptr;
    return new CountingModel(&(*counts_)[model_id]);
  }

 private:
  std::map<int32_t, ModelCounts>* counts_;
};

TEST(ModelProviderTest, CreatesEachModelOnceAndInitsIt) {
  std::map<int32_t, ModelCounts> counts;
  CountingModelProvider provider(&counts);
  std::shared_ptr<Model> first = provider.ModelOf(1);
  std::shared_ptr<Model> again = provider.ModelOf(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, again);
  EXPECT_EQ(provider.creations[1], 1);
  EXPECT_EQ(counts[1].init, 1);
  EXPECT_EQ(counts[1].uninit, 0);
  EXPECT_NE(provider.ModelOf(2), first);
}

TEST(ModelProviderTest, UnknownModelIsNullAndAskedForAgain) {
  std::map<int32_t, ModelCounts> counts;
  CountingModelProvider provider(&counts);
  EXPECT_EQ(provider.ModelOf(77), nullptr);
  EXPECT_EQ(provider.ModelOf(77), nullptr);
  EXPECT_EQ(provider.creations[77], 2);
}

TEST(ModelProviderTest, UnInitUnInitsEveryModelAndReleasesThem) {
  std::map<int32_t, ModelCounts> counts;
  CountingModelProvider provider(&counts);
  std::weak_ptr<Model> one = provider.ModelOf(1);
  std::weak_ptr<Model> two = provider.ModelOf(2);
  provider.UnInit();
  EXPECT_EQ(counts[1].uninit, 1);
  EXPECT_EQ(counts[2].uninit, 1);
  EXPECT_TRUE(one.expired());
  EXPECT_TRUE(two.expired());

  // A later request makes a fresh model.
  ASSERT_NE(provider.ModelOf(1), nullptr);
  EXPECT_EQ(provider.creations[1], 2);
  EXPECT_EQ(counts[1].init, 2);
}

TEST(ModelProviderTest, DestructorUnInitsModelsNotYetUnInited) {
  std::map<int32_t, ModelCounts> counts;
  {
    CountingModelProvider provider(&counts);
    provider.ModelOf(1);
    provider.UnInit();
    provider.ModelOf(2);
  }
  // Model 1 was already un-initialised by hand; only model 2 was left for the destructor.
  EXPECT_EQ(counts[1].uninit, 1);
  EXPECT_EQ(counts[2].uninit, 1);
}

TEST(ServiceProviderTest, FrameworkServicesAreDistinctAndProcessWide) {
  ServiceProviderBaseImpl a;
  ServiceProviderBaseImpl b;
  std::vector<Service*> services = {a.GetRouterService(), a.GetNavigateService(),
                                    a.GetExtensionViewService()};
  for (Service* service : services) EXPECT_NE(service, nullptr);
  EXPECT_NE(services[0], services[1]);
  EXPECT_NE(services[0], services[2]);
  EXPECT_NE(services[1], services[2]);
  EXPECT_EQ(b.GetRouterService(), services[0]);
  EXPECT_EQ(b.GetNavigateService(), services[1]);
  EXPECT_EQ(b.GetExtensionViewService(), services[2]);
  EXPECT_EQ(a.ServiceOf(1), nullptr);
  EXPECT_EQ(a.GetCustomService(), nullptr);
}

// ---- The runtime's providers ----

using EventLog = std::vector<std::string>;

class LoggingModelProvider : public ModelProviderBaseImpl {
 public:
  LoggingModelProvider(IModuleRuntime* runtime, EventLog* log)
      : ModelProviderBaseImpl(runtime), log_(log) {}
  void Init() override { log_->push_back("init model"); }
  void UnInit() override {
    log_->push_back("uninit model");
    ModelProviderBaseImpl::UnInit();
  }

 protected:
  Model* CreateModel(int32_t) override { return nullptr; }

 private:
  EventLog* log_;
};

class LoggingServiceProvider : public ServiceProviderBaseImpl {
 public:
  explicit LoggingServiceProvider(EventLog* log) : log_(log) {}
  void Init() override { log_->push_back("init service"); }
  void UnInit() override { log_->push_back("uninit service"); }

 private:
  EventLog* log_;
};

class LoggingViewModelProvider : public framework::ViewModelProviderBaseImpl {
 public:
  LoggingViewModelProvider(IModuleRuntime* runtime, EventLog* log)
      : ViewModelProviderBaseImpl(runtime), log_(log) {}
  void Init() override { log_->push_back("init view model"); }
  void UnInit() override { log_->push_back("uninit view model"); }

 protected:
  std::shared_ptr<framework::StatefulViewModel> CreateViewModel(int32_t) override {
    return nullptr;
  }

 private:
  EventLog* log_;
};

class LoggingExtensionProvider : public framework::extension::ExtensionProviderBase {
 public:
  explicit LoggingExtensionProvider(EventLog* log) : log_(log) {}
  void Init() override { log_->push_back("init extension"); }
  void UnInit() override { log_->push_back("uninit extension"); }

 protected:
  std::shared_ptr<framework::IExtensionInterface> InnerBuild(
      const framework::ExtensionBuilderParam&) override {
    return nullptr;
  }

 private:
  EventLog* log_;
};

class TestRuntime : public ModuleRuntimeBaseImpl {
 public:
  explicit TestRuntime(EventLog* log, std::shared_ptr<ModuleManifest> manifest = nullptr)
      : ModuleRuntimeBaseImpl(std::move(manifest), framework::Resource::GetInstance()),
        log_(log) {}

  std::map<std::string, int> creations;
  // Creations that answer null before the provider is made.
  int null_creations_left = 0;

 protected:
  framework::ModelProviderBaseImpl* CreateModelProvider() override {
    return Make<LoggingModelProvider>("model", this, log_);
  }
  framework::ServiceProviderBaseImpl* CreateServiceProvider() override {
    return Make<LoggingServiceProvider>("service", log_);
  }
  framework::ViewModelProviderBaseImpl* CreateViewModelProvider() override {
    return Make<LoggingViewModelProvider>("view model", this, log_);
  }
  framework::extension::ExtensionProviderBase* CreateExtensionProvider() override {
    return Make<LoggingExtensionProvider>("extension", log_);
  }

 private:
  template <class T, class... Args>
  T* Make(const std::string& kind, Args... args) {
    ++creations[kind];
    if (null_creations_left > 0) {
      --null_creations_left;
      return nullptr;
    }
    return new T(args...);
  }

  EventLog* log_;
};

struct ProviderCase {
  const char* kind;
  std::function<void*(TestRuntime&)> get;
};

const ProviderCase kProviderCases[] = {
    {"model", [](TestRuntime& r) -> void* { return r.GetModelProvider(); }},
    {"service", [](TestRuntime& r) -> void* { return r.GetServiceProvider(); }},
    {"view model", [](TestRuntime& r) -> void* { return r.GetViewModelProvider(); }},
    {"extension", [](TestRuntime& r) -> void* { return r.GetExtensionProvider(); }},
};

TEST(ModuleRuntimeTest, ProvidersAreCreatedOnFirstGetAndInitedOnce) {
  for (const auto& c : kProviderCases) {
    SCOPED_TRACE(c.kind);
    EventLog log;
    TestRuntime runtime(&log);
    EXPECT_EQ(runtime.creations[c.kind], 0);
    void* first = c.get(runtime);
    void* again = c.get(runtime);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(runtime.creations[c.kind], 1);
    EXPECT_EQ(log, EventLog{std::string("init ") + c.kind});
    EXPECT_EQ(runtime.creations.size(), 1u) << "other providers were made too";
  }
}

TEST(ModuleRuntimeTest, NullProviderCreationIsRetried) {
  for (const auto& c : kProviderCases) {
    SCOPED_TRACE(c.kind);
    EventLog log;
    TestRuntime runtime(&log);
    runtime.null_creations_left = 1;
    EXPECT_EQ(c.get(runtime), nullptr);
    EXPECT_NE(c.get(runtime), nullptr);
    EXPECT_EQ(runtime.creations[c.kind], 2);
    EXPECT_EQ(log, EventLog{std::string("init ") + c.kind});
  }
}

TEST(ModuleRuntimeTest, DestructorUnInitsProvidersInReverseOrder) {
  EventLog log;
  {
    TestRuntime runtime(&log);
    for (const auto& c : kProviderCases) c.get(runtime);
    log.clear();
  }
  EXPECT_EQ(log, (EventLog{"uninit extension", "uninit view model", "uninit service",
                           "uninit model"}));

  // Providers never asked for are not made just to be released.
  log.clear();
  {
    TestRuntime runtime(&log);
    runtime.GetServiceProvider();
  }
  EXPECT_EQ(log, (EventLog{"init service", "uninit service"}));
}

TEST(ModuleRuntimeTest, NameComesFromTheManifest) {
  EventLog log;
  auto manifest = std::make_shared<ModuleManifest>();
  manifest->name = "meeting";
  TestRuntime named(&log, manifest);
  EXPECT_EQ(named.GetModuleName(), "meeting");
  EXPECT_EQ(named.manifest(), manifest);
  EXPECT_EQ(named.GetResourceProvider(), framework::Resource::GetInstance());

  TestRuntime unnamed(&log);
  EXPECT_EQ(unnamed.GetModuleName(), "");
}

}  // namespace
