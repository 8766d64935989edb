/*
 * Checks the runtime object of the join_meeting module and the providers it hands out for models,
 * view models and extensions. The tests share a fixture that owns a scripted host, whose log shows
 * whether a request was refused with an error. The model provider keeps what it makes and answers
 * the same object again, while view models and extensions are built afresh for each request. An id
 * that a provider does not know gives a null pointer; view model and extension requests also log
 * an error then, model requests do not.
 */
#include "runtime/join_meeting_module_runtime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/resource.h"
#include "model/join_meeting_model.h"
#include "model/warmup_media_model.h"
#include "module/join_meeting/join_meeting_test_util.h"
#include "orvane_common/utils/common_utils.h"
#include "runtime/in_meeting_extensions.h"
#include "runtime/join_meeting_providers.h"
#include "runtime/module_entry.h"
#include "runtime/zy_join_meeting_module_runtime.h"
#include "support/scripted_host.h"
#include "viewmodel/disaster_recovery_view_model.h"
#include "viewmodel/in_meeting_top_operation_waiting_room_view_model.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/meeting_web_activity_card_view_model.h"
#include "viewmodel/select_account_join_view_model.h"
#include "viewmodel/select_join_mode_view_model.h"
#include "viewmodel/user_change_name_view_model.h"
#include "viewmodel/waiting_room_chat_bullet_view_model.h"
#include "viewmodel/waiting_room_view_model.h"
#include "viewmodel/warmup_media_view_model.h"
#include "zyui/ext/zy_module_runtime.h"

namespace {

using join_meeting_test::InstallManifest;
using join_meeting_test::Runtime;

// GoogleTest builds a new fixture for each test, so host_ exists before the body runs and is
// destroyed after it. Log records are therefore read from the current test's own host object.
class ModuleRuntimeTest : public ::testing::Test {
 protected:
  testing_support::ScriptedHost host_;
};

TEST_F(ModuleRuntimeTest, CreatorAlwaysAnswersTheSameRuntime) {
  auto* first = join_meeting::CreateJoinMeetingModuleRuntime();
  // This has to stop the test: with a null pointer here, both comparisons below could pass by
  // comparing null with null.
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(join_meeting::CreateJoinMeetingModuleRuntime(), first);
  EXPECT_EQ(join_meeting::GetJoinMeetingModuleRuntime(), first);
}

TEST_F(ModuleRuntimeTest, AnswersItsNameAndTheHostsResources) {
  auto* runtime = Runtime();
  EXPECT_EQ(runtime->GetModuleName(), "join_meeting");
  EXPECT_EQ(runtime->GetZYModuleRuntime(), join_meeting::ZYJoinMeetingZYModuleRuntime::GetInstance());
  EXPECT_EQ(runtime->GetResourceProvider(), framework::Resource::GetInstance());
  // ASSERT rather than EXPECT, because the next line dereferences the provider. The provider
  // object exists even though it has no custom service to offer.
  ASSERT_NE(runtime->GetServiceProvider(), nullptr);
  EXPECT_EQ(runtime->GetServiceProvider()->GetCustomService(), nullptr);
}

// Two different steps share a name here. The free Activate() is the module's entry point and works
// on the manifest, so the manifest is installed first; runtime->Activate() then brings up the
// declarative runtime, whose config and host page are checked afterwards.
TEST_F(ModuleRuntimeTest, ActivateInitialisesTheDeclarativeRuntimeWithTheHostPage) {
  InstallManifest();
  Activate();
  auto* runtime = Runtime();
  runtime->Activate();

  auto* zy_runtime = join_meeting::ZYJoinMeetingZYModuleRuntime::GetInstance();
  EXPECT_TRUE(runtime->IsActivated());
  EXPECT_TRUE(zy_runtime->IsInitialized());
  EXPECT_EQ(zy_runtime->module_runtime(), runtime);
  EXPECT_EQ(zy_runtime->host_page(), "orvane://page/zyui/host");
  EXPECT_EQ(zy_runtime->config().module_name, "join_meeting");
  EXPECT_EQ(zy_runtime->config().resource_root, "/join_meeting");
  // The same singleton, with what the library registered while loading.
  EXPECT_EQ(zyui::ext::FindEntry("orvane://page/premeeting/select_join_account"),
            zy_runtime->GetEntryManager()->Find("orvane://page/premeeting/select_join_account"));
  // The comparison above would also hold if both lookups found nothing, so this check is what
  // proves that the entry exists.
  EXPECT_NE(zyui::ext::FindEntry("orvane://page/premeeting/select_join_account"), nullptr);
}

// The switch is kept per module name: turning it on for "join_meeting" leaves "other_module" off.
// Switching it back is both the second half of the check and what leaves it off when the test
// ends.
TEST_F(ModuleRuntimeTest, DeclarativeRuntimeFollowsTheZipResourceSwitch) {
  auto* zy_runtime = join_meeting::ZYJoinMeetingZYModuleRuntime::GetInstance();
  orvane_common::utils::abilityswitch::SetZipResModeEnable("join_meeting", true);
  EXPECT_TRUE(zy_runtime->IsZipResMode("join_meeting"));
  EXPECT_FALSE(zy_runtime->IsZipResMode("other_module"));
  orvane_common::utils::abilityswitch::SetZipResModeEnable("join_meeting", false);
  EXPECT_FALSE(zy_runtime->IsZipResMode("join_meeting"));
}

// ---- Models ----

// Records which models the provider makes, and when.
class RecordingModelProvider : public join_meeting::JoinMeetingModelProvider {
 public:
  using JoinMeetingModelProvider::JoinMeetingModelProvider;
  // Ids in the order the models were made. A request answered from a kept model adds nothing,
  // which is how the test tells lazy creation and reuse apart.
  std::vector<int32_t> created;

 protected:
  // Wraps the base class's creation hook, so real models are still made. A null result is not
  // recorded, so created lists successful creations and not mere attempts.
  framework::Model* CreateModel(int32_t model_id) override {
    framework::Model* model = JoinMeetingModelProvider::CreateModel(model_id);
    if (model) created.push_back(model_id);
    return model;
  }
};

// Init makes the join model at once, and the warmup model waits for its first request. The list of
// created ids therefore grows from one entry after Init to two after the first warmup request, and
// a second warmup request returns the same pointer.
TEST_F(ModuleRuntimeTest, ModelProviderMakesTheJoinModelAtInitAndTheWarmupModelOnRequest) {
  RecordingModelProvider provider(Runtime());
  provider.Init();
  EXPECT_EQ(provider.created, std::vector<int32_t>{join_meeting::kJoinMeetingModelId});

  auto join_model = provider.ModelOf(join_meeting::kJoinMeetingModelId);
  EXPECT_NE(std::dynamic_pointer_cast<join_meeting::JoinMeetingModel>(join_model), nullptr);
  // Still one entry: the lookup returned the model that Init had made.
  EXPECT_EQ(provider.created.size(), 1u);

  auto warmup = provider.ModelOf(join_meeting::kWarmupMediaModelId);
  EXPECT_NE(std::dynamic_pointer_cast<join_meeting::WarmupMediaModel>(warmup), nullptr);
  EXPECT_EQ(provider.ModelOf(join_meeting::kWarmupMediaModelId), warmup);
  EXPECT_EQ(provider.created, (std::vector<int32_t>{join_meeting::kJoinMeetingModelId,
                                                    join_meeting::kWarmupMediaModelId}));

  // The id directly after the join model's is included, so a provider that matched a range of ids
  // instead of exact values would fail.
  for (int32_t other : {0, 539, join_meeting::kJoinMeetingModelId + 1}) {
    EXPECT_EQ(provider.ModelOf(other), nullptr) << other;
  }
  // Unknown model ids are refused quietly, unlike the unknown view model and extension ids further
  // down, which must log an error.
  EXPECT_FALSE(host_.log().Contains(base::log::kLevelError, ""));
  provider.UnInit();
}

// Repeats the essential lookups on the provider that the runtime itself owns. The test does not
// call Init, so that provider has to be ready to serve as the runtime hands it out.
TEST_F(ModuleRuntimeTest, RuntimesModelProviderServesTheModulesOwnModels) {
  auto* models = Runtime()->GetModelProvider();
  ASSERT_NE(models, nullptr);
  auto join_model = models->ModelOf(join_meeting::kJoinMeetingModelId);
  EXPECT_NE(std::dynamic_pointer_cast<join_meeting::JoinMeetingModel>(join_model), nullptr);
  EXPECT_EQ(models->ModelOf(join_meeting::kJoinMeetingModelId), join_model);
  EXPECT_NE(std::dynamic_pointer_cast<join_meeting::WarmupMediaModel>(
                models->ModelOf(join_meeting::kWarmupMediaModelId)),
            nullptr);
}

// ---- View models ----

struct ViewModelCase {
  int32_t type_id;
  // Held by reference because type_info cannot be copied. The object that typeid yields lives
  // until the program ends, so the reference stays valid.
  const std::type_info& type;
};

// Pairs each type id with the exact class it must produce. A new view model type needs a row here,
// or its id goes untested.
TEST_F(ModuleRuntimeTest, ViewModelFactoryBuildsEveryKnownTypeWithItsId) {
  const ViewModelCase cases[] = {
      {0x00DAC483, typeid(join_meeting::JoinViewModel)},
      {0x01A50827, typeid(join_meeting::SelectAccountJoinViewModel)},
      {0x0CA3E5A5, typeid(join_meeting::WaitingRoomChatBulletViewModel)},
      {0x177A3330, typeid(join_meeting::InMeetingTopOperationWaitingRoomViewModel)},
      {0x1A47C0AC, typeid(join_meeting::UserChangeNameViewModel)},
      {0x1D15E356, typeid(join_meeting::WarmupMediaViewModel)},
      {0x1D54A3F3, typeid(join_meeting::DisasterRecoveryViewModel)},
      {0x30C62FFF, typeid(join_meeting::WaitingRoomViewModel)},
      {0x31D452D1, typeid(join_meeting::SelectJoinModeViewModel)},
      {0x45A409E7, typeid(join_meeting::MeetingWebActivityCardViewModel)},
  };
  auto* view_models = Runtime()->GetViewModelProvider();
  ASSERT_NE(view_models, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type.name());
    auto view_model = view_models->BuildViewModel(c.type_id);
    ASSERT_NE(view_model, nullptr);
    // Going through a reference makes typeid report the dynamic class; applied to the pointer it
    // would name the pointer type. The comparison is exact, so a subclass of the expected type
    // fails where a dynamic_cast would let it pass.
    const framework::StatefulViewModel& object = *view_model;
    EXPECT_TRUE(typeid(object) == c.type) << typeid(object).name();
    EXPECT_EQ(view_model->GetType(), c.type_id);
    // The weak self-reference is set by the shared creation.
    EXPECT_EQ(view_model->weak_from_this().lock(), view_model);
    // Nothing is kept: every request gets its own.
    EXPECT_NE(view_models->BuildViewModel(c.type_id), view_model);
  }
  EXPECT_FALSE(host_.log().Contains(base::log::kLevelError, "vm can not be null!"));
}

TEST_F(ModuleRuntimeTest, ViewModelFactoryAnswersEmptyForUnknownTypes) {
  auto* view_models = Runtime()->GetViewModelProvider();
  // Picks values around the valid ones: 0x00DAC484 is one above the id of JoinViewModel, and
  // 0x7FFFFFFF is the largest int32_t.
  for (int32_t type_id : {0, -1, 0x00DAC484, 0x1F4C1C20, 0x7FFFFFFF}) {
    SCOPED_TRACE(type_id);
    // Without clearing, the error logged for the previous id would satisfy the check for this one.
    host_.log().Clear();
    EXPECT_EQ(view_models->BuildViewModel(type_id), nullptr);
    EXPECT_TRUE(host_.log().Contains(base::log::kLevelError, "vm can not be null!"));
  }
}

// ---- Extensions ----

TEST_F(ModuleRuntimeTest, ExtensionProviderBuildsTheTwoExtensionsByExactId) {
  auto* extensions = Runtime()->GetExtensionProvider();
  ASSERT_NE(extensions, nullptr);

  // The two ids have different shapes: this one begins with "extension:", the other one below
  // carries the module name in front of that.
  framework::ExtensionBuilderParam waiting_room{"extension:joinmeeting.waiting_room", {}};
  auto first = extensions->BuildExtension(waiting_room);
  auto as_waiting_room = std::dynamic_pointer_cast<join_meeting::WaitingRoomExtension>(first);
  ASSERT_NE(as_waiting_room, nullptr);
  EXPECT_EQ(as_waiting_room->weak_from_this().lock(), as_waiting_room);
  // first is still held, so its address cannot be reused and the inequality really means a second
  // object.
  EXPECT_NE(extensions->BuildExtension(waiting_room), first);

  framework::ExtensionBuilderParam top_operation{
      "join_meeting:extension:join_meeting.top_operation_waiting_room", {}};
  EXPECT_NE(std::dynamic_pointer_cast<join_meeting::InMeetingTopOperationWaitingRoomExtension>(
                extensions->BuildExtension(top_operation)),
            nullptr);
  EXPECT_FALSE(host_.log().Contains(base::log::kLevelError, "extension_id: "));
}

// Matching is exact and sensitive to case. The rows vary the case, cut the id short, add a
// trailing space or leave out the "join_meeting:" prefix, and each must be refused with a log
// record that names the id.
TEST_F(ModuleRuntimeTest, ExtensionProviderRefusesNearMissesAndLogsThem) {
  const char* near_misses[] = {
      "EXTENSION:JOINMEETING.WAITING_ROOM",
      "Extension:joinmeeting.waiting_room",
      "extension:joinmeeting.waiting",
      "extension:",
      "extension:joinmeeting.waiting_room ",
      "extension:join_meeting.top_operation_waiting_room",
      "JOIN_MEETING:extension:join_meeting.top_operation_waiting_room",
      "",
  };
  auto* extensions = Runtime()->GetExtensionProvider();
  for (const char* id : near_misses) {
    SCOPED_TRACE(id);
    host_.log().Clear();
    EXPECT_EQ(extensions->BuildExtension({id, {}}), nullptr);
    EXPECT_TRUE(host_.log().Contains(base::log::kLevelError, std::string("extension_id: ") + id));
  }
}

}  // namespace
