/*
 * Drives the module's Activate and Deactivate entry points against a module host that records the
 * calls made to it, and checks what loading the library registers by itself. Activate writes an
 * identifier into the manifest, registers the module and its runtime creator and initialises the
 * module group; Deactivate takes back the module group and leaves the registrations, the runtime
 * and the page routes in place. The host, the group counters and the manifest are shared between
 * tests, so the fixture resets them. The load tests need no fixture, because they look at
 * registrations that exist without any activation.
 */
#include "runtime/module_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/controller.h"
#include "framework/module/module_service.h"
#include "module/join_meeting/join_meeting_test_util.h"
#include "module_group/module_group.h"
#include "runtime/join_meeting_module_runtime.h"
#include "runtime/qt_router.h"
#include "runtime/zy_join_meeting_module_runtime.h"
#include "support/scripted_host.h"
#include "zyui/ext/zy_module_runtime.h"
#include "zyui/qt_view_factory.h"

namespace {

using framework::module::ModuleHost;
using join_meeting_test::InstallManifest;
using join_meeting_test::Runtime;

// Accepts exactly 32 lower-case hexadecimal digits. The value "from-the-host" used below has 13
// characters, so a manifest whose identifier was left untouched cannot pass.
bool IsModuleIdentifier(const std::string& text) {
  return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// Lists the operations recorded for one module in call order. Calls with another argument are
// dropped, so a test that must rule them out checks the total number of calls as well.
std::vector<std::string> CallsFor(const std::string& module_name) {
  std::vector<std::string> operations;
  for (const auto& call : ModuleHost::Instance().Calls()) {
    if (call.argument == module_name) operations.push_back(call.operation);
  }
  return operations;
}

class ModuleEntryTest : public ::testing::Test {
 protected:
  // Resets before the test too, since the call counts are compared with exact numbers and must
  // start from zero.
  void SetUp() override {
    ModuleHost::Instance().Reset();
    inmeeting::ResetModuleGroupForTesting();
  }
  void TearDown() override {
    // A test may set the module up and stop at a failed ASSERT before tearing it down, so the
    // routes are removed here in any case.
    join_meeting::UninitQtRouterManager();
    ModuleHost::Instance().Reset();
    inmeeting::ResetModuleGroupForTesting();
    // One test replaces the manifest with null; this puts a usable one back for whatever runs
    // next.
    InstallManifest();
  }

  testing_support::ScriptedHost host_;
};

TEST_F(ModuleEntryTest, ActivateRegistersTheModuleThenTheRuntimeCreatorTwice) {
  InstallManifest();
  Activate();

  EXPECT_EQ(CallsFor("join_meeting"),
            (std::vector<std::string>{"RegisterModule", "RegisterRuntimeCreator",
                                      "RegisterRuntimeCreator"}));
  // Together with the three operations above, a total of three shows that no call was made under
  // another module name.
  EXPECT_EQ(ModuleHost::Instance().Calls().size(), 3u);
  EXPECT_TRUE(ModuleHost::Instance().HasModule("join_meeting"));
  EXPECT_EQ(ModuleHost::Instance().CreateRuntime("join_meeting"), Runtime());
  EXPECT_EQ(inmeeting::InitModuleGroupCount(), 1);
  EXPECT_TRUE(inmeeting::IsModuleGroupInitialized());
  EXPECT_FALSE(host_.log().Contains(base::log::kLevelError, ""));
}

TEST_F(ModuleEntryTest, ActivateWritesTheModuleIdentifierOverTheHostsValue) {
  auto manifest = InstallManifest("from-the-host");
  Activate();

  auto held = join_meeting::GetModuleManifest();
  // The module holds the very object that the host installed, not a copy, so the identifier is
  // written into the host's own manifest.
  ASSERT_EQ(held, manifest);
  EXPECT_TRUE(IsModuleIdentifier(held->module_id)) << held->module_id;
  // The other fields stay the host's.
  EXPECT_EQ(held->name, "join_meeting");
  EXPECT_EQ(held->version, "1.0");
}

// Activation is not guarded against repetition: three host calls each time make six, and the group
// is initialised twice. The manifest handed out earlier still refers to the first object after the
// module has moved on to the second.
TEST_F(ModuleEntryTest, SecondActivateReplacesTheManifestAndRegistersAgain) {
  auto first = InstallManifest();
  Activate();
  auto earlier_copy = join_meeting::GetModuleManifest();
  auto second = InstallManifest();
  Activate();

  EXPECT_EQ(join_meeting::GetModuleManifest(), second);
  EXPECT_EQ(earlier_copy, first);
  EXPECT_TRUE(IsModuleIdentifier(second->module_id));
  EXPECT_EQ(CallsFor("join_meeting").size(), 6u);
  EXPECT_EQ(inmeeting::InitModuleGroupCount(), 2);
}

TEST_F(ModuleEntryTest, DeactivateOnlyUninitialisesTheModuleGroup) {
  InstallManifest();
  Activate();
  auto* runtime = ModuleHost::Instance().SetUpModule("join_meeting");
  ASSERT_EQ(runtime, Runtime());
  // Taken after SetUpModule, so that calls recorded during activation and setup are not blamed on
  // Deactivate.
  const size_t calls_before = ModuleHost::Instance().Calls().size();

  Deactivate();

  EXPECT_EQ(inmeeting::UninitModuleGroupCount(), 1);
  EXPECT_EQ(inmeeting::InitModuleGroupCount(), 1);
  EXPECT_FALSE(inmeeting::IsModuleGroupInitialized());
  EXPECT_EQ(ModuleHost::Instance().Calls().size(), calls_before);
  EXPECT_TRUE(ModuleHost::Instance().HasModule("join_meeting"));
  EXPECT_EQ(ModuleHost::Instance().CreateRuntime("join_meeting"), runtime);
  EXPECT_EQ(join_meeting::CreateJoinMeetingModuleRuntime(), runtime);
  auto held = join_meeting::GetModuleManifest();
  ASSERT_TRUE(held);
  EXPECT_TRUE(IsModuleIdentifier(held->module_id));
  // The routes belong to the uninit callback, not to Deactivate.
  for (const std::string& uri : join_meeting::PageRoutes()) {
    EXPECT_TRUE(framework::IocContainer<framework::Controller>::HasUri(uri)) << uri;
  }

  // This is the step that removes the routes; the join page stands for all of them here.
  ModuleHost::Instance().TearDownModule("join_meeting");
  EXPECT_FALSE(framework::IocContainer<framework::Controller>::HasUri(join_meeting::kJoinPageUri));
}

// Deactivate does not check for an earlier Activate: the uninit count reaches 1 while the init
// count stays 0.
TEST_F(ModuleEntryTest, DeactivateWithoutActivateOnlyUninitialisesTheModuleGroup) {
  Deactivate();

  EXPECT_EQ(inmeeting::UninitModuleGroupCount(), 1);
  EXPECT_EQ(inmeeting::InitModuleGroupCount(), 0);
  EXPECT_TRUE(ModuleHost::Instance().Calls().empty());
}

// A null manifest is reported as an error but does not cut activation short; the same three
// registrations and the group initialisation still follow.
TEST_F(ModuleEntryTest, ActivateWithoutManifestLogsAndStillRegisters) {
  orvane::SetModuleConfig("join_meeting", nullptr);
  Activate();

  EXPECT_TRUE(host_.log().Contains(base::log::kLevelError, "manifest"));
  EXPECT_FALSE(join_meeting::GetModuleManifest());
  EXPECT_EQ(CallsFor("join_meeting"),
            (std::vector<std::string>{"RegisterModule", "RegisterRuntimeCreator",
                                      "RegisterRuntimeCreator"}));
  EXPECT_EQ(inmeeting::InitModuleGroupCount(), 1);
}

// What loading the library registered, before anything activated the module.
TEST(ModuleLoadTest, DeclarativeRuntimeHoldsTheSelectAccountEntryAndTheWaitingRoomWidget) {
  auto* zy_runtime = join_meeting::ZYJoinMeetingZYModuleRuntime::GetInstance();
  ASSERT_NE(zy_runtime, nullptr);
  EXPECT_EQ(join_meeting::ZYJoinMeetingZYModuleRuntime::GetInstance(), zy_runtime);

  const auto& entries = zy_runtime->GetEntryManager()->entries();
  // Counting shows that the entry was registered exactly once, which a lookup by URI alone could
  // not tell.
  ASSERT_EQ(std::count_if(entries.begin(), entries.end(),
                          [](const zyui::ext::EntryItem& e) {
                            return e.config.uri == "orvane://page/premeeting/select_join_account";
                          }),
            1);
  const auto* entry =
      zy_runtime->GetEntryManager()->Find("orvane://page/premeeting/select_join_account");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->config.launch_mode, 1);
  EXPECT_TRUE(entry->entry);

  const auto& widgets = zy_runtime->GetWidgetManager()->widgets();
  EXPECT_EQ(std::count_if(widgets.begin(), widgets.end(),
                          [](const zyui::WidgetItem& w) {
                            // Building a std::string makes this a comparison of text, not of
                            // character pointers.
                            return std::string(w.id) ==
                                   "join_meeting:extension:join_meeting.top_operation_waiting_room";
                          }),
            1);
}

TEST(ModuleLoadTest, WaitingRoomNativeViewCreatorIsRegistered) {
  auto& factory = zyui::ZYQtViewCustomizableFactory::Instance();
  ASSERT_TRUE(factory.HasCreator("in_meeting_waiting_room.native_extension"));
  // Create answers a plain pointer and no parent is given that could own the view, so the
  // unique_ptr deletes it.
  std::unique_ptr<zyui::NativeView> view(
      factory.Create("in_meeting_waiting_room.native_extension", nullptr, 0));
  EXPECT_NE(view, nullptr);
}

}  // namespace
