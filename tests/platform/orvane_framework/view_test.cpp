/*
 * Tests the tie between a view and its view model from the view's side. Binding a view model makes
 * the view register its property callbacks and state observer there; rebinding or destroying the
 * view has to remove them, since the callbacks capture the view itself. TestView records what
 * reaches it and offers hooks that run in the middle of a callback. The last tests use those hooks
 * to destroy the view, and in some cases its view model, while a notification is still running.
 */
#include "framework/view.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using base::variant::Variant;
using framework::StatefulViewModel;

constexpr int32_t kTitleProp = 1;
constexpr int32_t kCountProp = 2;

// Opens up members the tests call directly and keeps what the view receives in public vectors.
class TestView : public framework::View<> {
 public:
  void OnViewStatefulChanged(int32_t state, const Variant* data) override {
    states.push_back(state);
    state_data.push_back(data ? *data : Variant());
    // The hook comes last and from a local copy: it may destroy this view and with it on_state, so
    // no member may be touched after the call.
    if (on_state) {
      auto hook = on_state;  // may destroy this view
      hook();
    }
  }

  using View::AttachViewModel;
  using View::DetachViewModel;
  using View::UnbindAllProps;

  std::vector<std::string> titles;
  std::vector<int32_t> counts;
  std::vector<int32_t> states;
  std::vector<Variant> state_data;
  int bound_calls = 0;
  bool bound_with_null = false;
  // Runs inside the title callback, before it records.
  std::function<void()> on_title;
  std::function<void()> on_state;

 protected:
  // Called for each BindViewModel, also with a null view model; the BindProp calls below then have
  // to do nothing.
  void OnViewModelBoundEx(StatefulViewModel* vm) override {
    ++bound_calls;
    bound_with_null = vm == nullptr;
    BindProp(kTitleProp, [this](const Variant* value, const Variant*) {
      if (on_title) {
        // The callback may destroy this view: copy what it needs first.
        auto hook = on_title;
        hook();
        // Leaves at once after the hook, without recording the title: titles belongs to a view
        // that may be gone by now.
        return;
      }
      titles.push_back(value->ToString());
    });
    BindProp(kCountProp, [this](const Variant* value, const Variant*) {
      counts.push_back(value->ToInt32());
    });
  }
};

TEST(ViewTest, BoundViewReceivesItsProperties) {
  auto vm = std::make_shared<StatefulViewModel>();
  TestView view;
  view.BindViewModel(vm);
  EXPECT_EQ(view.bound_calls, 1);
  EXPECT_EQ(view.view_model(), vm.get());
  EXPECT_EQ(vm->BindingCount(), 2u);
  vm->SetPropValue(kTitleProp, "hello");
  vm->SetPropValue(kCountProp, 3);
  vm->SetPropValue(kCountProp, 4);
  EXPECT_EQ(view.titles, (std::vector<std::string>{"hello"}));
  EXPECT_EQ(view.counts, (std::vector<int32_t>{3, 4}));
}

// The callbacks hold a raw pointer to the view, so any binding or observer left behind would call
// into a destroyed object in the sets that follow.
TEST(ViewTest, DestroyedViewLeavesNoBindings) {
  auto vm = std::make_shared<StatefulViewModel>();
  {
    TestView view;
    view.BindViewModel(vm);
  }
  EXPECT_EQ(vm->BindingCount(), 0u);
  vm->SetPropValue(kTitleProp, "after");
  Variant data(1);
  vm->SetStatefulData(2, &data);
}

// Rebinding cleans up the old view model first-hand: its title and its state 1 no longer reach the
// view, so only "new" and state 2 are recorded.
TEST(ViewTest, RebindingMovesTheBindingsToTheNewViewModel) {
  auto first = std::make_shared<StatefulViewModel>();
  auto second = std::make_shared<StatefulViewModel>();
  TestView view;
  view.BindViewModel(first);
  view.BindViewModel(second);
  EXPECT_EQ(view.bound_calls, 2);
  EXPECT_EQ(first->BindingCount(), 0u);
  EXPECT_EQ(second->BindingCount(), 2u);
  first->SetPropValue(kTitleProp, "old");
  first->SetStatefulData(1, nullptr);
  second->SetPropValue(kTitleProp, "new");
  second->SetStatefulData(2, nullptr);
  EXPECT_EQ(view.titles, (std::vector<std::string>{"new"}));
  EXPECT_EQ(view.states, (std::vector<int32_t>{2}));
}

// Two views on one view model make four bindings. The leaving view removes its own two, not all
// bindings of the shared view model.
TEST(ViewTest, AnotherViewsBindingsStay) {
  auto vm = std::make_shared<StatefulViewModel>();
  TestView staying;
  staying.BindViewModel(vm);
  {
    TestView leaving;
    leaving.BindViewModel(vm);
    EXPECT_EQ(vm->BindingCount(), 4u);
  }
  EXPECT_EQ(vm->BindingCount(), 2u);
  vm->SetPropValue(kTitleProp, "still");
  EXPECT_EQ(staying.titles, (std::vector<std::string>{"still"}));
}

TEST(ViewTest, ViewCanUnbindItsOwnProperties) {
  auto vm = std::make_shared<StatefulViewModel>();
  TestView view;
  view.BindViewModel(vm);
  view.UnbindAllProps();
  EXPECT_EQ(vm->BindingCount(), 0u);
  vm->SetPropValue(kTitleProp, "x");
  EXPECT_TRUE(view.titles.empty());
}

// Binding null releases the former view model, and the bound hook still runs. Attaching and
// detaching without a view model must do nothing.
TEST(ViewTest, EmptyViewModelCanBeBound) {
  auto vm = std::make_shared<StatefulViewModel>();
  TestView view;
  view.BindViewModel(vm);
  view.BindViewModel(nullptr);
  EXPECT_EQ(view.bound_calls, 2);
  EXPECT_TRUE(view.bound_with_null);
  EXPECT_EQ(view.view_model(), nullptr);
  EXPECT_EQ(vm->BindingCount(), 0u);
  view.AttachViewModel(nullptr);
  view.DetachViewModel();
}

// Attaches are not counted: after two of them, a single detach leaves the view model detached.
TEST(ViewTest, AttachAndDetachReachTheViewModelOnce) {
  auto vm = std::make_shared<StatefulViewModel>();
  TestView view;
  view.BindViewModel(vm);
  Variant params{{"page", "p"}};
  view.AttachViewModel(&params);
  view.AttachViewModel(&params);
  EXPECT_TRUE(vm->IsViewAttached());
  view.DetachViewModel();
  EXPECT_FALSE(vm->IsViewAttached());
}

TEST(ViewTest, StatefulChangesReachTheView) {
  auto vm = std::make_shared<StatefulViewModel>();
  TestView view;
  view.BindViewModel(vm);
  Variant data{{"reason", "network"}};
  vm->SetStatefulData(7, &data);
  EXPECT_EQ(view.states, (std::vector<int32_t>{7}));
  EXPECT_EQ(view.state_data, (std::vector<Variant>{data}));
}

// The view is held only here; its own callback destroys it. With |keep_vm| false the view
// held the last reference to its view model as well.
struct SelfDestroyCase {
  const char* label;
  bool keep_vm;
};

class ViewDestroyedInCallbackTest : public ::testing::TestWithParam<SelfDestroyCase> {};

// The view destroys itself in its title callback. With "LastReference" this also drops the last
// owner of the view model, in the middle of its own SetPropValue, which therefore has to keep
// itself alive until the remaining callbacks have run.
TEST_P(ViewDestroyedInCallbackTest, PropertyCallback) {
  auto vm = std::make_shared<StatefulViewModel>();
  StatefulViewModel* raw_vm = vm.get();
  auto view = std::make_unique<TestView>();
  view->BindViewModel(vm);
  // From here the view is the only owner, so the test goes on through the raw pointer and a weak
  // one, which don't extend the lifetime.
  if (!GetParam().keep_vm) vm.reset();

  // Another binding after the view's, to check the notification goes on safely.
  int later_calls = 0;
  std::weak_ptr<StatefulViewModel> weak_vm = view->shared_view_model();
  raw_vm->BindProp(kTitleProp, [&later_calls](const Variant*, const Variant*) { ++later_calls; });
  view->on_title = [&view] { view.reset(); };

  raw_vm->SetPropValue(kTitleProp, "bye");
  EXPECT_EQ(view, nullptr);
  // The view model lives until the notification is over.
  EXPECT_EQ(later_calls, 1);
  if (GetParam().keep_vm) {
    // The view's two bindings are gone, and the one added by the test remains and still gets the
    // next title.
    EXPECT_EQ(vm->BindingCount(), 1u);
    vm->SetPropValue(kTitleProp, "again");
    EXPECT_EQ(later_calls, 2);
  } else {
    EXPECT_TRUE(weak_vm.expired());
  }
}

// The same for a state change: the first observer destroys itself, and the one after it must still
// hear state 9, even if the view model has lost its last owner.
TEST_P(ViewDestroyedInCallbackTest, StatefulCallback) {
  // An observer after the view, which holds no reference to the view model.
  TestView later;
  auto vm = std::make_shared<StatefulViewModel>();
  StatefulViewModel* raw_vm = vm.get();
  auto view = std::make_unique<TestView>();
  view->BindViewModel(vm);
  raw_vm->AddStatefulObserver(&later);
  std::weak_ptr<StatefulViewModel> weak_vm = vm;
  if (!GetParam().keep_vm) vm.reset();

  view->on_state = [&view] { view.reset(); };
  raw_vm->SetStatefulData(9, nullptr);
  EXPECT_EQ(view, nullptr);
  EXPECT_EQ(later.states, (std::vector<int32_t>{9}));
  if (GetParam().keep_vm) {
    // This observer was added by hand, not through BindViewModel, so it is also taken off by hand.
    raw_vm->RemoveStatefulObserver(&later);
  } else {
    EXPECT_TRUE(weak_vm.expired());
  }
}

// Both tests run with both cases, which makes four runs.
INSTANTIATE_TEST_SUITE_P(Cases, ViewDestroyedInCallbackTest,
                         ::testing::Values(SelfDestroyCase{"ViewModelKept", true},
                                           SelfDestroyCase{"LastReference", false}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
