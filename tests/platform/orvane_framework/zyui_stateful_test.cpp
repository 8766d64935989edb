/*
 * Checks how a stateful block creates a view model by type id, offers it to its content and
 * detaches it when the node tree goes. Runtime supplies the Provider, Provider makes the view
 * model, and the three write to one log, so a single vector shows the order of calls across them.
 * The content picks up the current view model while it is being built and binds a property and a
 * click to it.
 */
#include "zyui/zy_stateful.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/module/module_runtime.h"
#include "zyui/zy_view.h"

namespace {

using base::variant::Variant;

// Writes down its life cycle; property 1 is a map {"title", ...}.
class LoggingViewModel : public framework::StatefulViewModel {
 public:
  explicit LoggingViewModel(std::vector<std::string>* log) : log_(log) {}
  void InitState() override { log_->push_back("init"); }
  void OnNewParams(const Variant* params) override {
    // A null pointer is logged as "null" and parameters without a "code" entry as "none", so the
    // log tells the two apart.
    log_->push_back("params " + (params ? params->GetString("code", "none") : "null"));
  }
  void OnViewAttached(const Variant*) override {
    log_->push_back("attach");
    // The value is set after the content has bound to property 1, so the test also shows that a
    // late change reaches the button text.
    SetPropValue(1, Variant{{"title", "attached"}});
  }
  void OnViewDetached() override { log_->push_back("detach"); }
  void HandleAction(int32_t action, const Variant* param) override {
    log_->push_back("action " + std::to_string(action) + " " + (param ? param->ToString() : ""));
  }

 private:
  // Borrowed from the test, which declares the log before the runtime and the root so that it
  // outlives both; "detach" is still written while the root is destroyed.
  std::vector<std::string>* log_;
};

class Provider : public framework::ViewModelProviderBaseImpl {
 public:
  Provider(framework::module::IModuleRuntime* runtime, std::vector<std::string>* log)
      : ViewModelProviderBaseImpl(runtime), log_(log) {}

 protected:
  std::shared_ptr<framework::StatefulViewModel> CreateViewModel(int32_t type_id) override {
    log_->push_back("create " + std::to_string(type_id));
    // Type 7 is the one id that yields a view model; type 8, for example, is logged as created and
    // then gets null.
    return type_id == 7 ? std::make_shared<LoggingViewModel>(log_) : nullptr;
  }

 private:
  std::vector<std::string>* log_;
};

class Runtime : public framework::module::ModuleRuntimeBaseImpl {
 public:
  explicit Runtime(std::vector<std::string>* log)
      : ModuleRuntimeBaseImpl(nullptr, nullptr), log_(log) {}

 protected:
  framework::ViewModelProviderBaseImpl* CreateViewModelProvider() override { return new Provider(this, log_); }

 private:
  std::vector<std::string>* log_;
};

TEST(ZYStatefulTest, BindsTheViewModelForTheContentsLifetime) {
  std::vector<std::string> log;
  Runtime runtime(&log);
  auto root = std::make_unique<zyui::Node>("Root");
  zyui::ZYValue<std::string> title;
  root->Build([&] {
    zyui::ZYStateful({7, &runtime, Variant{{"code", "42"}}}, [&] {
      log.push_back("content");
      zyui::ZYViewModel vm = zyui::ZYGetVM();
      ASSERT_TRUE(vm);
      title = vm.PropField<std::string>(1, "title");
      zyui::OVTextButton(title, zyui::uikit::OVButtonModifier().Tag("b"),
                         [vm](zyui::View) {
                           // The parameter lives on the stack of the click handler, and
                           // HandleAction turns it into text before the handler returns.
                           Variant param("clicked");
                           vm.InnerHandle(9, &param);
                         });
    });
  });
  // The parameters reach the view model before it attaches, after its content exists.
  EXPECT_EQ(log, (std::vector<std::string>{"create 7", "init", "content", "params 42", "attach"}));
  EXPECT_EQ(title.Value(), "attached");
  EXPECT_EQ(root->FindByTag("b")->Text(), "attached");
  root->FindByTag("b")->Click();
  EXPECT_EQ(log.back(), "action 9 clicked");

  root.reset();
  EXPECT_EQ(log.back(), "detach");
  // The current view model is there for the content while it builds; outside a build the lookup
  // comes back empty.
  EXPECT_FALSE(zyui::ZYGetVM());
}

TEST(ZYStatefulTest, NullParametersAndUnknownTypes) {
  std::vector<std::string> log;
  Runtime runtime(&log);
  auto root = std::make_unique<zyui::Node>("Root");
  bool built = false;
  root->Build([&] {
    zyui::ZYStateful({7, &runtime, Variant()}, [] {});
    // A type without a view model still builds its content, so content code has to check the
    // result of ZYGetVM.
    zyui::ZYStateful({8, &runtime, Variant()}, [&] {
      built = true;
      EXPECT_FALSE(zyui::ZYGetVM());
    });
  });
  // The first block logs "create 7", "init" and then its parameters, at index 2. An empty Variant
  // arrives as a non-null pointer, hence "none" and not "null".
  EXPECT_EQ(log[2], "params none");
  EXPECT_TRUE(built);
}

}  // namespace
