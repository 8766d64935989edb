#include "framework/module/module_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using framework::Model;
using framework::module::GetModuleService;
using framework::module::IModuleRuntime;
using framework::module::ModuleHost;
using framework::module::ModuleServiceCall;

class PlainRuntime : public framework::module::ModuleRuntimeBaseImpl {
 public:
  PlainRuntime() : ModuleRuntimeBaseImpl(nullptr, framework::Resource::GetInstance()) {}
  void Activate() override {
    ++activations;
    ModuleRuntimeBaseImpl::Activate();
  }
  int activations = 0;
};

std::vector<std::string> Describe(const std::vector<ModuleServiceCall>& calls) {
  std::vector<std::string> out;
  for (const auto& call : calls) out.push_back(call.operation + " " + call.argument);
  return out;
}

class ModuleServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { ModuleHost::Instance().Reset(); }
  void TearDown() override { ModuleHost::Instance().Reset(); }

  framework::module::RuntimeCreator CreatorOf(PlainRuntime* runtime) {
    return [runtime]() -> IModuleRuntime* { return runtime; };
  }

  ModuleHost& host_ = ModuleHost::Instance();
};

TEST_F(ModuleServiceTest, RecordsEveryCallInOrder) {
  PlainRuntime first;
  PlainRuntime second;
  GetModuleService()->RegisterModule("meeting", nullptr, nullptr);
  GetModuleService()->RegisterRuntimeCreator("meeting", CreatorOf(&first));
  GetModuleService()->RegisterRuntimeCreator("meeting", CreatorOf(&second));
  GetModuleService()->MarkScene("join");

  EXPECT_EQ(Describe(host_.Calls()),
            (std::vector<std::string>{"RegisterModule meeting", "RegisterRuntimeCreator meeting",
                                      "RegisterRuntimeCreator meeting", "MarkScene join"}));
  EXPECT_TRUE(host_.HasModule("meeting"));
  EXPECT_FALSE(host_.HasModule("other"));
  // The latest creator wins.
  EXPECT_EQ(host_.CreateRuntime("meeting"), &second);
}

TEST_F(ModuleServiceTest, SetUpActivatesThenInitsWithTheRuntime) {
  PlainRuntime runtime;
  std::vector<IModuleRuntime*> inits;
  bool active_at_init = false;
  GetModuleService()->RegisterModule(
      "meeting",
      [&](IModuleRuntime* r) {
        inits.push_back(r);
        active_at_init = r->IsActivated();
      },
      nullptr);
  GetModuleService()->RegisterRuntimeCreator("meeting", CreatorOf(&runtime));

  EXPECT_EQ(host_.SetUpModule("meeting"), &runtime);
  EXPECT_EQ(inits, std::vector<IModuleRuntime*>{&runtime});
  EXPECT_TRUE(active_at_init);
  EXPECT_EQ(runtime.activations, 1);

  // An already active runtime is not activated again.
  EXPECT_EQ(host_.SetUpModule("meeting"), &runtime);
  EXPECT_EQ(runtime.activations, 1);
  EXPECT_EQ(inits.size(), 2u);
}

TEST_F(ModuleServiceTest, SetUpWithoutCreatorAnswersNullAndSkipsInit) {
  int inits = 0;
  GetModuleService()->RegisterModule("meeting", [&](IModuleRuntime*) { ++inits; }, nullptr);
  EXPECT_EQ(host_.CreateRuntime("meeting"), nullptr);
  EXPECT_EQ(host_.SetUpModule("meeting"), nullptr);
  EXPECT_EQ(inits, 0);
}

TEST_F(ModuleServiceTest, ReRegisteringAModuleReplacesItsCallbacks) {
  PlainRuntime runtime;
  std::vector<std::string> seen;
  GetModuleService()->RegisterModule(
      "meeting", [&](IModuleRuntime*) { seen.push_back("old init"); },
      [&] { seen.push_back("old uninit"); });
  GetModuleService()->RegisterModule(
      "meeting", [&](IModuleRuntime*) { seen.push_back("new init"); },
      [&] { seen.push_back("new uninit"); });
  GetModuleService()->RegisterRuntimeCreator("meeting", CreatorOf(&runtime));

  host_.SetUpModule("meeting");
  host_.TearDownModule("meeting");
  host_.TearDownModule("unknown");  // harmless
  EXPECT_EQ(seen, (std::vector<std::string>{"new init", "new uninit"}));
}

TEST_F(ModuleServiceTest, ResetForgetsRegistrationsCallsAndModels) {
  PlainRuntime runtime;
  GetModuleService()->RegisterModule("meeting", nullptr, nullptr);
  GetModuleService()->RegisterRuntimeCreator("meeting", CreatorOf(&runtime));
  framework::module::RegisterAppModuleModel(539, std::make_shared<Model>());

  host_.Reset();
  EXPECT_TRUE(host_.Calls().empty());
  EXPECT_FALSE(host_.HasModule("meeting"));
  EXPECT_EQ(host_.CreateRuntime("meeting"), nullptr);
  EXPECT_EQ(framework::module::GetAppModuleModel(539), nullptr);
}

TEST_F(ModuleServiceTest, AppRuntimeAnswersTheHostModels) {
  IModuleRuntime* app = GetModuleService()->GetAppRuntime();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app, GetModuleService()->GetAppRuntime());
  EXPECT_EQ(app->GetModuleName(), "app");
  ASSERT_NE(app->GetModelProvider(), nullptr);

  auto model = std::make_shared<Model>();
  framework::module::RegisterAppModuleModel(539, model);
  EXPECT_EQ(app->GetModelProvider()->ModelOf(539), model);
  EXPECT_EQ(framework::module::GetAppModuleModel(539), model);
  EXPECT_EQ(app->GetModelProvider()->ModelOf(540), nullptr);

  framework::module::UnregisterAppModuleModel(539);
  EXPECT_EQ(app->GetModelProvider()->ModelOf(539), nullptr);
}

TEST_F(ModuleServiceTest, AppModelRegistrationReplacesAndRemoves) {
  auto first = std::make_shared<Model>();
  auto second = std::make_shared<Model>();
  framework::module::RegisterAppModuleModel(1, first);
  framework::module::RegisterAppModuleModel(1, second);
  EXPECT_EQ(framework::module::GetAppModuleModel(1), second);

  framework::module::RegisterAppModuleModel(1, nullptr);
  EXPECT_EQ(framework::module::GetAppModuleModel(1), nullptr);

  framework::module::RegisterAppModuleModel(1, first);
  framework::module::RegisterAppModuleModel(2, second);
  framework::module::ClearAppModuleModels();
  EXPECT_EQ(framework::module::GetAppModuleModel(1), nullptr);
  EXPECT_EQ(framework::module::GetAppModuleModel(2), nullptr);
  // The registry let go of them.
  EXPECT_EQ(first.use_count(), 1);
  EXPECT_EQ(second.use_count(), 1);
}

}  // namespace
