/*
 * Registers one declarative page under a test URI and drives it through the navigator, from push
 * to window to release. A push builds the entry's content with the pushed parameters, after which
 * the page can be found by URI, its node tree read by tag and its widget inspected. The page
 * registry and the navigator are process-wide, so the fixture resets them around each test.
 */
#include "zyui/ext/zy_host_window.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "framework/module/navigator.h"
#include "support/scripted_host.h"
#include "zyui/ext/zy_module_runtime.h"
#include "zyui/zy_view.h"

namespace {

namespace fm = framework::module;
using base::variant::Variant;

constexpr char kUri[] = "orvane://page/test/declarative";

// A declarative runtime with one entry that shows the "code" it was pushed with.
class TestRuntime : public zyui::ext::ZYModuleRuntimeBase {
 public:
  void CreateResources() override { AddString(1, "Title"); }
};

class DeclarativePageTest : public ::testing::Test {
 protected:
  // Passing null makes PageNavigator the active backend, and the call returns the backend that was
  // set before. The entry must be registered before a test pushes its URI.
  void SetUp() override {
    fm::PageNavigator::Instance().Reset();
    previous_ = fm::SetNavigatorBackend(nullptr);
    runtime_.RegisterEntry({{kUri, 1}, [](const zyui::ext::EntryContext& context) {
                              zyui::ZYWindow(zyui::WindowModifier().Title(std::string("t")), [&] {
                                zyui::ZYText(context.params.GetString("code"),
                                             zyui::Modifier().Tag("code"));
                                zyui::ZYText(zyui::ResourceString(1), zyui::Modifier().Tag("res"));
                              });
                            }});
    runtime_.Init(nullptr, {}, "orvane://page/zyui/host");
  }
  // The page is closed before the navigator forgets its open pages. If PageNavigator itself was
  // the earlier backend, null is passed back, since null already selects it.
  void TearDown() override {
    zyui::ext::CloseEntryPage(kUri);
    fm::PageNavigator::Instance().Reset();
    fm::SetNavigatorBackend(previous_ == &fm::PageNavigator::Instance() ? nullptr : previous_);
  }

  TestRuntime runtime_;
  fm::INavigatorBackend* previous_ = nullptr;
};

TEST_F(DeclarativePageTest, APushOpensTheEntryWithItsParamsAndAPopClosesIt) {
  auto future = fm::Navigator::Of(fm::Navigator::application_context)
                    .Push(kUri, Variant{{"code", "42"}});
  EXPECT_FALSE(future.HasError());
  auto* page = zyui::ext::FindEntryPage(kUri);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->root()->FindByTag("code")->Text(), "42");
  EXPECT_EQ(page->root()->FindByTag("res")->Text(), "Title");
  EXPECT_TRUE(page->widget()->isVisible());
  EXPECT_EQ(page->widget()->windowTitle(), "t");
  EXPECT_TRUE(fm::PageNavigator::Instance().IsOpen(kUri));

  fm::Navigator::Of(fm::Navigator::application_context).PopOther(kUri);
  // The pop may leave work on the event queue, so the page is looked up after the events have run.
  testing_support::ScriptedHost::ProcessEvents();
  EXPECT_EQ(zyui::ext::FindEntryPage(kUri), nullptr);
  EXPECT_FALSE(fm::PageNavigator::Instance().IsOpen(kUri));
}

TEST_F(DeclarativePageTest, AnUnknownUriIsNoDeclarativePage) {
  // The direct call reports an unregistered URI as false, while the same kind of URI pushed
  // through the navigator yields a future with an error.
  EXPECT_FALSE(zyui::ext::OpenEntryPage("orvane://page/test/none", Variant()));
  EXPECT_TRUE(fm::Navigator::Of(fm::Navigator::application_context)
                  .Push("orvane://page/test/none")
                  .HasError());
}

TEST_F(DeclarativePageTest, ClosingTheWindowReleasesThePage) {
  fm::Navigator::Of(fm::Navigator::application_context).Push(kUri, Variant::MakeMap());
  auto* page = zyui::ext::FindEntryPage(kUri);
  ASSERT_NE(page, nullptr);
  page->widget()->close();
  testing_support::ScriptedHost::ProcessEvents();
  EXPECT_EQ(zyui::ext::FindEntryPage(kUri), nullptr);
  EXPECT_FALSE(fm::PageNavigator::Instance().IsOpen(kUri));
}

}  // namespace
