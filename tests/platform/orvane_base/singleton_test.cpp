/*
 * Checks the list of release callbacks that registration fills and ending the scope empties,
 * newest first. The list outlives a single test, so the fixture ends the scope before and after
 * each one. The callbacks refer to a test's locals, so a test ends the scope itself before it
 * returns.
 */
#include "base/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using base::ScopeSingletonContext;

class SingletonScopeTest : public ::testing::Test {
 protected:
  // Whatever earlier tests left registered is not this test's business.
  void SetUp() override { base::EndSingletonScope(); }
  void TearDown() override { base::EndSingletonScope(); }
};

TEST_F(SingletonScopeTest, ReleasesNewestFirstWithTheirContext) {
  ScopeSingletonContext first;
  ScopeSingletonContext second;
  ScopeSingletonContext third;
  std::vector<ScopeSingletonContext*> released;
  // Stores the pointer it is handed, so the comparison below checks both the order and that each
  // callback gets its own context.
  auto record = [&released](ScopeSingletonContext* context) { released.push_back(context); };
  base::RegisterScopeSingleton(&first, record);
  base::RegisterScopeSingleton(&second, record);
  base::RegisterScopeSingleton(&third, record);
  EXPECT_TRUE(released.empty());
  base::EndSingletonScope();
  EXPECT_EQ(released, (std::vector<ScopeSingletonContext*>{&third, &second, &first}));
}

TEST_F(SingletonScopeTest, EndingTwiceReleasesOnce) {
  ScopeSingletonContext context;
  int releases = 0;
  base::RegisterScopeSingleton(&context, [&releases](ScopeSingletonContext*) { ++releases; });
  base::EndSingletonScope();
  base::EndSingletonScope();
  EXPECT_EQ(releases, 1);
  // The second half registers a callable with no target. Ending the scope must pass over it, as
  // calling an empty std::function would throw.
  base::RegisterScopeSingleton(&context, base::ScopeSingletonRelease());  // empty: skipped
  base::EndSingletonScope();
}

TEST_F(SingletonScopeTest, ReleaseMayRegisterForTheNextScope) {
  ScopeSingletonContext context;
  std::vector<std::string> calls;
  base::RegisterScopeSingleton(&context, [&](ScopeSingletonContext* c) {
    calls.push_back("first");
    // What a release makes again belongs to the next scope.
    base::RegisterScopeSingleton(c, [&](ScopeSingletonContext*) { calls.push_back("again"); });
  });
  // The callback registers another one while the scope is being ended. Only "first" may appear
  // now; "again" waits for the next call.
  base::EndSingletonScope();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  base::EndSingletonScope();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "again"}));
}

}  // namespace
