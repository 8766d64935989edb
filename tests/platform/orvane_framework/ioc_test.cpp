#include "framework/controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/module/module_runtime.h"

namespace {

using framework::Controller;
using Ioc = framework::IocContainer<Controller>;

// Two otherwise empty types, so that a dynamic_cast can tell which registration produced a
// controller.
class FirstController : public Controller {};
class SecondController : public Controller {};

const char kUriA[] = "ioc-test://a";
const char kUriB[] = "ioc-test://b";
const char kUriC[] = "ioc-test://c";

// The registry is process-wide: keep only this suite's URIs when comparing.
std::vector<std::string> OwnUris() {
  std::vector<std::string> uris = Ioc::Uris();
  // With position 0, rfind can match only at the start, so this erases each URI that lacks the
  // prefix.
  std::erase_if(uris, [](const std::string& uri) { return uri.rfind("ioc-test://", 0) != 0; });
  return uris;
}

class IocContainerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const char* uri : {kUriA, kUriB, kUriC}) Ioc::IocUnregister(uri);
  }

  // A creator that counts its calls.
  Ioc::Creator Counting() {
    return [this] {
      ++creations_;
      return std::make_shared<FirstController>();
    };
  }

  int creations_ = 0;
};

TEST_F(IocContainerTest, SecondRegistrationOfAUriIsRefused) {
  // Only a recognisable value to compare with runtime(); no object lives at this address, so it
  // must not be dereferenced.
  auto* runtime = reinterpret_cast<framework::module::IModuleRuntime*>(0x10);
  EXPECT_TRUE(Ioc::Register<FirstController>(runtime, kUriA));
  EXPECT_FALSE(Ioc::Register<SecondController>(nullptr, kUriA));
  EXPECT_FALSE(Ioc::RegisterCreator(kUriA, Counting()));

  std::shared_ptr<Controller> controller = Ioc::IocGet(kUriA);
  EXPECT_NE(dynamic_cast<FirstController*>(controller.get()), nullptr);
  EXPECT_EQ(controller->runtime(), runtime);
  EXPECT_EQ(creations_, 0);
  EXPECT_EQ(OwnUris(), std::vector<std::string>{kUriA});
}

TEST_F(IocContainerTest, ControllerIsCreatedOnceAndKept) {
  ASSERT_TRUE(Ioc::RegisterCreator(kUriA, Counting()));
  EXPECT_TRUE(Ioc::HasUri(kUriA));
  // With false as the second argument IocGet only looks up, and returns null until a controller
  // exists.
  EXPECT_EQ(Ioc::IocGet(kUriA, false), nullptr);
  EXPECT_EQ(creations_, 0);

  std::shared_ptr<Controller> created = Ioc::IocGet(kUriA);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(Ioc::IocGet(kUriA), created);
  EXPECT_EQ(Ioc::IocGet(kUriA, false), created);
  EXPECT_EQ(creations_, 1);
}

TEST_F(IocContainerTest, UnknownUriAnswersNull) {
  EXPECT_FALSE(Ioc::HasUri(kUriC));
  EXPECT_EQ(Ioc::IocGet(kUriC), nullptr);
  EXPECT_EQ(Ioc::IocGet(kUriC, false), nullptr);
  Ioc::IocUnregister(kUriC);  // harmless
}

TEST_F(IocContainerTest, UnregisterDropsCreatorAndControllerSoTheUriCanBeReused) {
  ASSERT_TRUE(Ioc::Register<FirstController>(nullptr, kUriA));
  std::weak_ptr<Controller> first = Ioc::IocGet(kUriA);
  ASSERT_FALSE(first.expired());

  Ioc::IocUnregister(kUriA);
  // IocGet's temporary pointer ended with its statement and a weak pointer does not own, so this
  // holds only if the container has let go of the controller.
  EXPECT_TRUE(first.expired());
  EXPECT_FALSE(Ioc::HasUri(kUriA));
  EXPECT_EQ(Ioc::IocGet(kUriA), nullptr);
  EXPECT_TRUE(OwnUris().empty());

  EXPECT_TRUE(Ioc::Register<SecondController>(nullptr, kUriA));
  EXPECT_NE(dynamic_cast<SecondController*>(Ioc::IocGet(kUriA).get()), nullptr);
}

TEST_F(IocContainerTest, UrisKeepRegistrationOrder) {
  // Neither ascending nor descending, so a sorted registry would fail the comparison.
  for (const char* uri : {kUriB, kUriA, kUriC}) {
    ASSERT_TRUE(Ioc::Register<FirstController>(nullptr, uri));
  }
  EXPECT_EQ(OwnUris(), (std::vector<std::string>{kUriB, kUriA, kUriC}));
  Ioc::IocUnregister(kUriA);
  EXPECT_EQ(OwnUris(), (std::vector<std::string>{kUriB, kUriC}));
}

TEST_F(IocContainerTest, ControllerMayRegisterFurtherUrisWhileCreated) {
  ASSERT_TRUE(Ioc::RegisterCreator(kUriA, [] {
    // Enough registrations to move the registry's storage.
    for (int i = 0; i < 64; ++i) {
      Ioc::RegisterCreator("ioc-test://x" + std::to_string(i), nullptr);
    }
    Ioc::Register<SecondController>(nullptr, kUriB);
    return std::make_shared<FirstController>();
  }));
  // The creator adds 65 URIs while this call is still running, so IocGet must not rely on a
  // reference into the storage taken beforehand. The lookup after it shows that the result was
  // still stored under kUriA.
  std::shared_ptr<Controller> created = Ioc::IocGet(kUriA);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(Ioc::IocGet(kUriA, false), created);
  EXPECT_TRUE(Ioc::HasUri(kUriB));
  // TearDown does not know these URIs.
  for (int i = 0; i < 64; ++i) Ioc::IocUnregister("ioc-test://x" + std::to_string(i));
}

}  // namespace
