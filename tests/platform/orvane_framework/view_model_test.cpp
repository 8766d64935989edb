/*
 * Exercises the view model on its own, without a view. Property sets, actions, life cycle hooks
 * and state changes are recorded in vectors as they happen, so the tests compare order as well as
 * content. Several cases change the bindings, the property or the state from inside a running
 * notification, where the order of nested calls matters most. Time and the analytics sink are
 * process-wide hooks, replaced for a test and put back afterwards.
 */
#include "framework/view_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/analytics/analytics.h"
#include "framework/context.h"
#include "util/time.h"

namespace {

using base::variant::Variant;
using framework::BindingId;
using framework::ViewModel;

constexpr int32_t kProp = 1;
constexpr int32_t kOtherProp = 2;

// One notification: the new and the old value, null pointers kept apart from null values.
struct Notice {
  std::string label;
  std::optional<Variant> new_value;
  std::optional<Variant> old_value;
};

// Turns a null pointer into nullopt and copies the value otherwise, so a notice stays readable
// after the callback has returned.
std::optional<Variant> Copy(const Variant* value) {
  return value ? std::optional<Variant>(*value) : std::nullopt;
}

// The returned callback holds the vector by reference, so the vector has to be alive for every
// later notification. The label is copied and may be a temporary.
framework::PropCallback Recorder(std::vector<Notice>& notices, std::string label) {
  return [&notices, label](const Variant* new_value, const Variant* old_value) {
    notices.push_back({label, Copy(new_value), Copy(old_value)});
  };
}

// The values are set one after another; the list must not be empty, because the test reads its
// last element.
struct SetSequenceCase {
  const char* label;
  std::vector<Variant> values;
};

class PropNotificationTest : public ::testing::TestWithParam<SetSequenceCase> {};

// Equal values are not filtered out. Setting 5, 5, 5 gives three notices with the old values null,
// 5 and 5, so a listener that only cares about changes has to compare the two itself.
TEST_P(PropNotificationTest, EverySetNotifiesWithNewAndOldValue) {
  const SetSequenceCase& c = GetParam();
  auto vm = std::make_shared<ViewModel>();
  std::vector<Notice> notices;
  vm->BindProp(kProp, Recorder(notices, "a"));
  for (const Variant& value : c.values) vm->SetPropValue(kProp, value);

  // Stops the test on a wrong count, since the loop below indexes both vectors with the same i.
  ASSERT_EQ(notices.size(), c.values.size());
  Variant previous;  // a property never set reads as a null old value
  for (size_t i = 0; i < c.values.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(notices[i].new_value && notices[i].old_value);
    EXPECT_EQ(*notices[i].new_value, c.values[i]);
    EXPECT_EQ(*notices[i].old_value, previous);
    previous = c.values[i];
  }
  ASSERT_NE(vm->GetPropValue(kProp), nullptr);
  EXPECT_EQ(*vm->GetPropValue(kProp), c.values.back());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PropNotificationTest,
    ::testing::Values(SetSequenceCase{"Changing", {Variant(1), Variant(2), Variant("three")}},
                      SetSequenceCase{"EqualValues", {Variant(5), Variant(5), Variant(5)}},
                      SetSequenceCase{"NullValues", {Variant(), Variant(1), Variant(), Variant()}},
                      SetSequenceCase{"Maps", {Variant{{"k", 1}}, Variant{{"k", 1}}, Variant{{"k", 2}}}}),
    [](const auto& info) { return std::string(info.param.label); });

// Reading a property that was never set gives a null pointer, not a pointer to a null value. Its
// first notification differs: there the old value is a real Variant holding null.
TEST(ViewModelPropTest, NeverSetPropertyReadsNull) {
  ViewModel vm;
  EXPECT_EQ(vm.GetPropValue(kProp), nullptr);
  vm.SetPropValue(kOtherProp, 3);
  EXPECT_EQ(vm.GetPropValue(kProp), nullptr);
}

// A new binding hears only later sets, so code that needs the current value has to read it after
// binding. The value 10 set beforehand still shows up, as the old value of the next notice.
TEST(ViewModelPropTest, BindDoesNotReplayTheCurrentValue) {
  ViewModel vm;
  vm.SetPropValue(kProp, 10);
  std::vector<Notice> notices;
  vm.BindProp(kProp, Recorder(notices, "a"));
  EXPECT_TRUE(notices.empty());
  vm.SetPropValue(kProp, 11);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(*notices[0].old_value, Variant(10));
}

TEST(ViewModelPropTest, CallbacksRunInBindOrderForTheirPropertyOnly) {
  ViewModel vm;
  std::vector<Notice> notices;
  vm.BindProp(kProp, Recorder(notices, "a"));
  vm.BindProp(kOtherProp, Recorder(notices, "other"));
  vm.BindProp(kProp, Recorder(notices, "b"));
  vm.BindProp(kProp, Recorder(notices, "c"));
  vm.SetPropValue(kProp, 1);
  std::vector<std::string> labels;
  for (const auto& n : notices) labels.push_back(n.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"a", "b", "c"}));
  // The count covers the bindings of all properties: three on kProp and one on kOtherProp.
  EXPECT_EQ(vm.BindingCount(), 4u);
}

// Each case lists the callbacks expected in the set during which the unbinding happens, and in the
// set after it.
struct UnbindCase {
  const char* label;
  // Which bindings (0: a, 1: b, 2: c) the first callback unbinds; -1 for all.
  std::vector<int> unbind;
  std::vector<std::string> first_round;
  std::vector<std::string> second_round;
};

class UnbindDuringNotificationTest : public ::testing::TestWithParam<UnbindCase> {};

// An unbind takes effect at once, even in the middle of a notification: with "Later", a removes b
// before b's turn, so the first round is a, c. A callback that removes itself does not make the
// walk skip the next one: "Self" still gives a, b, c.
TEST_P(UnbindDuringNotificationTest, UnboundCallbacksAreNotCalledAgain) {
  const UnbindCase& c = GetParam();
  ViewModel vm;
  std::vector<std::string> calls;
  // Sized up front, because the first callback indexes it when it runs, after all three ids have
  // been filled in.
  std::vector<BindingId> ids(3);
  ids[0] = vm.BindProp(kProp, [&](const Variant*, const Variant*) {
    calls.push_back("a");
    for (int index : c.unbind) {
      if (index < 0) {
        vm.UnbindAllProps();
      } else {
        // In the "Later" case a runs in both rounds, so the same id is unbound twice; the second
        // time must change nothing.
        vm.UnbindProp(ids[index]);
      }
    }
  });
  ids[1] = vm.BindProp(kProp, [&](const Variant*, const Variant*) { calls.push_back("b"); });
  ids[2] = vm.BindProp(kProp, [&](const Variant*, const Variant*) { calls.push_back("c"); });

  vm.SetPropValue(kProp, 1);
  EXPECT_EQ(calls, c.first_round);
  calls.clear();
  vm.SetPropValue(kProp, 2);
  EXPECT_EQ(calls, c.second_round);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnbindDuringNotificationTest,
    ::testing::Values(UnbindCase{"Self", {0}, {"a", "b", "c"}, {"b", "c"}},
                      UnbindCase{"Later", {1}, {"a", "c"}, {"a", "c"}},
                      UnbindCase{"SelfAndLater", {0, 2}, {"a", "b"}, {"b"}},
                      UnbindCase{"All", {-1}, {"a"}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// A set from inside a callback runs as a complete nested notification. With 1 set, a sees 1 and
// sets 2, so a and b both hear 2 (old value 1), and only then does b hear the outer 1 (old value
// null). A later listener thus sees the newest value first, and the last notice it gets may be
// stale.
TEST(ViewModelPropTest, SetFromACallbackKeepsEachNotificationsValues) {
  ViewModel vm;
  std::vector<Notice> notices;
  vm.BindProp(kProp, [&](const Variant* new_value, const Variant* old_value) {
    notices.push_back({"a", Copy(new_value), Copy(old_value)});
    // The test for 1 ends the recursion: the nested call arrives with 2 and sets nothing.
    if (new_value->ToInt32() == 1) vm.SetPropValue(kProp, 2);
  });
  vm.BindProp(kProp, Recorder(notices, "b"));
  vm.SetPropValue(kProp, 1);

  ASSERT_EQ(notices.size(), 4u);
  struct Expected {
    const char* label;
    Variant new_value;
    Variant old_value;
  };
  const Expected expected[] = {
      {"a", 1, Variant()}, {"a", 2, 1}, {"b", 2, 1}, {"b", 1, Variant()}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(notices[i].label, expected[i].label);
    EXPECT_EQ(*notices[i].new_value, expected[i].new_value);
    EXPECT_EQ(*notices[i].old_value, expected[i].old_value);
  }
  // The outer notification finishes last but does not write its 1 back over the 2.
  EXPECT_EQ(*vm.GetPropValue(kProp), Variant(2));
}

// Ids that were never given out, including 0, and an id already unbound leave the other bindings
// alone.
TEST(ViewModelPropTest, UnknownBindingUnbindIsHarmless) {
  ViewModel vm;
  BindingId id = vm.BindProp(kProp, [](const Variant*, const Variant*) {});
  vm.UnbindProp(id + 100);
  vm.UnbindProp(0);
  EXPECT_EQ(vm.BindingCount(), 1u);
  vm.UnbindProp(id);
  vm.UnbindProp(id);
  EXPECT_EQ(vm.BindingCount(), 0u);
}

// --- actions ---

class RecordingViewModel : public ViewModel {
 public:
  // The log is borrowed and has to outlive the view model, which writes to it from its hooks.
  explicit RecordingViewModel(std::vector<std::string>* log) : log_(log) {}
  // Logs before answering. The checks let a null param, a non-map and a map without a question
  // pass through with only the log entry.
  void HandleAction(int32_t action, const Variant* param) override {
    log_->push_back("action:" + std::to_string(action));
    if (param && param->IsMap() && param->HasKey("question")) {
      // The param arrives const, so the answer is written through AnswerInPlace and lands in the
      // caller's own map.
      AnswerInPlace(param)->Set("answer", param->GetInt32("question") * 2);
    }
  }
  // Logging the attached flag next to the hook name shows on which side of the flag change the
  // hook runs.
  void OnNewParams(const Variant* params) override {
    log_->push_back(std::string("new_params:") + (IsViewAttached() ? "attached" : "detached") +
                    ":" + (params ? params->GetString("page") : "none"));
  }
  void OnViewAttached(const Variant* params) override {
    log_->push_back(std::string("attached:") + (IsViewAttached() ? "attached" : "detached") +
                    ":" + (params ? params->GetString("page") : "none"));
  }
  void OnViewDetached() override {
    log_->push_back(std::string("detached:") + (IsViewAttached() ? "attached" : "detached"));
  }

 private:
  std::vector<std::string>* log_;
};

// Redirects analytics events into the log for the length of a scope. Its destructor puts the
// former sink back, so the log has to be declared before it and later tests are not affected.
class AnalyticsToLog {
 public:
  explicit AnalyticsToLog(std::vector<std::string>* log) {
    previous_ = base::analytics::SetAnalyticsSink(
        [log](const base::analytics::AnalyticsEvent& e) { log->push_back("event:" + e.name); });
  }
  ~AnalyticsToLog() { base::analytics::SetAnalyticsSink(previous_); }

 private:
  base::analytics::AnalyticsSink previous_;
};

// An empty param stands for a null pointer passed to Handle, as opposed to a null value.
struct ReportCase {
  const char* label;
  std::optional<Variant> param;
  std::vector<std::string> expected;
};

class HandleReportTest : public ::testing::TestWithParam<ReportCase> {};

// Handle reports first and calls HandleAction second, and both write to the same log, so a swapped
// order fails the comparison.
TEST_P(HandleReportTest, ReportsBeforeHandlingWhenTheParamNamesAnId) {
  const ReportCase& c = GetParam();
  std::vector<std::string> log;
  AnalyticsToLog capture(&log);
  auto vm = std::make_shared<RecordingViewModel>(&log);
  vm->Handle(4, c.param ? &*c.param : nullptr);
  EXPECT_EQ(log, c.expected);
}

// Only a non-empty string under "statistics_report_id" is reported. An empty string, the number
// 12, or a param that is itself that string sends no event, but the action is handled in each
// case.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandleReportTest,
    ::testing::Values(
        ReportCase{"ReportId", Variant{{"statistics_report_id", "click_join"}, {"x", 1}},
                   {"event:click_join", "action:4"}},
        ReportCase{"EmptyReportId", Variant{{"statistics_report_id", ""}}, {"action:4"}},
        ReportCase{"NumericReportId", Variant{{"statistics_report_id", 12}}, {"action:4"}},
        ReportCase{"NoReportId", Variant{{"x", 1}}, {"action:4"}},
        ReportCase{"NotAMap", Variant("statistics_report_id"), {"action:4"}},
        ReportCase{"NullParam", std::nullopt, {"action:4"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ViewModelActionTest, HandlerAnswersInPlaceForTheCaller) {
  std::vector<std::string> log;
  RecordingViewModel vm(&log);
  Variant param{{"question", 21}};
  vm.Handle(1, &param);
  EXPECT_EQ(param.GetInt32("answer"), 42);
}

// Replaces the clock with now_, so tests move time by assignment instead of sleeping.
class ThresholdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = util::time::SetClockForTesting([this] { return now_; });
  }
  // The installed clock captures this fixture, so it has to be removed before the fixture is
  // destroyed.
  void TearDown() override { util::time::SetClockForTesting(previous_); }
  // Well above zero, so a test can turn the clock back by 60'000 without wrapping the unsigned
  // value.
  uint64_t now_ = 1'000'000;
  util::time::Clock previous_;
};

// The default window is 300 ms with an open end: 299 ms after the record still hits, 300 does not.
// An action without a record never hits, and asking does not record anything.
TEST_F(ThresholdTest, HitsOnlyWithinTheThresholdOfTheRecordedAction) {
  ViewModel vm;
  EXPECT_FALSE(vm.IsHitActionThreshold(1, nullptr)) << "nothing recorded yet";
  vm.RecordLastAction4Threshold(1);
  const uint64_t start = now_;
  struct Step {
    uint64_t elapsed_ms;
    bool hit;
  };
  for (Step step : {Step{0, true}, Step{299, true}, Step{300, false}, Step{5000, false}}) {
    SCOPED_TRACE(step.elapsed_ms);
    now_ = start + step.elapsed_ms;
    EXPECT_EQ(vm.IsHitActionThreshold(1, nullptr), step.hit);
    EXPECT_FALSE(vm.IsHitActionThreshold(2, nullptr)) << "other actions are separate";
  }
  // At 150 ms, a window of 100 has passed, one of 1000 has not, and one of 0 gives no hit.
  now_ = start + 150;
  EXPECT_FALSE(vm.IsHitActionThreshold(1, nullptr, 100));
  EXPECT_TRUE(vm.IsHitActionThreshold(1, nullptr, 1000));
  EXPECT_FALSE(vm.IsHitActionThreshold(1, nullptr, 0));
}

// 500 ms after the first record but 250 ms after the second, the action still hits, so the window
// counts from the latest one.
TEST_F(ThresholdTest, RecordingAgainRestartsTheWindow) {
  ViewModel vm;
  vm.RecordLastAction4Threshold(1);
  now_ += 250;
  vm.RecordLastAction4Threshold(1);
  now_ += 250;
  EXPECT_TRUE(vm.IsHitActionThreshold(1, nullptr));
}

// With the clock 60 seconds before the record, a signed difference would be negative and thus
// below 300. It must not count as a hit, or the action would stay blocked until the clock caught
// up.
TEST_F(ThresholdTest, ClockSetBackDoesNotBlock) {
  ViewModel vm;
  vm.RecordLastAction4Threshold(1);
  now_ -= 60'000;
  EXPECT_FALSE(vm.IsHitActionThreshold(1, nullptr));
}

// --- life cycle ---

TEST(ViewModelLifeCycleTest, AttachAndDetachRunTheHooksInOrder) {
  std::vector<std::string> log;
  auto vm = std::make_shared<RecordingViewModel>(&log);
  EXPECT_FALSE(vm->IsViewAttached());
  Variant params{{"page", "home"}};
  vm->AttachView(&params);
  EXPECT_TRUE(vm->IsViewAttached());
  vm->DetachView();
  EXPECT_FALSE(vm->IsViewAttached());
  // New params arrive while the view still counts as detached, the attached hook runs after the
  // flag is set, and the detached hook after it is cleared.
  EXPECT_EQ(log, (std::vector<std::string>{"new_params:detached:home", "attached:attached:home",
                                           "detached:detached"}));
}

TEST(ViewModelLifeCycleTest, EachViewModelHasItsOwnContext) {
  ViewModel first;
  ViewModel second;
  ASSERT_NE(first.context(), nullptr);
  EXPECT_GT(first.view_context(), 0);
  EXPECT_NE(first.view_context(), second.view_context());
  EXPECT_EQ(first.context()->page_id(), 0);
}

// A record is matched by model, subscriber and kind. Clearing the plain record of a on model
// leaves its priority record and the records of b and of the other model in place.
TEST(ViewModelSubscriptionRecordTest, ClearsOnlyMatchingRecords) {
  ViewModel vm;
  auto model = std::make_shared<framework::Model>();
  auto other = std::make_shared<framework::Model>();
  int a = 0;
  int b = 0;
  vm.RecordSubscribe(model, &a);
  vm.RecordPrioritySubscribe(model, &a);
  vm.RecordSubscribe(other, &a);
  vm.RecordSubscribe(model, &b);
  EXPECT_EQ(vm.RecordedSubscriptionCount(), 4u);
  vm.RecordClearSubscribe(model, &a);
  EXPECT_EQ(vm.RecordedSubscriptionCount(), 3u);
  vm.RecordClearPrioritySubscribe(model, &a);
  EXPECT_EQ(vm.RecordedSubscriptionCount(), 2u);
  vm.RecordClearPrioritySubscribe(other, &a);  // no priority record there
  EXPECT_EQ(vm.RecordedSubscriptionCount(), 2u);
  // The record for the destroyed model still counts: after b's record is cleared, it is the one
  // left.
  other.reset();
  vm.RecordClearSubscribe(model, &b);
  EXPECT_EQ(vm.RecordedSubscriptionCount(), 1u);
}

// --- stateful ---

class RecordingObserver : public framework::IStatefulObserver {
 public:
  void OnViewStatefulChanged(int32_t state, const Variant* data) override {
    states.push_back(state);
    // A marker string stands in for a null pointer, so a test can tell it from a pointer to a null
    // value.
    data_seen.push_back(data ? *data : Variant("<nullptr>"));
    // Runs after recording, so a nested change made by the hook is recorded after the one that
    // caused it.
    if (on_change) on_change();
  }
  std::vector<int32_t> states;
  std::vector<Variant> data_seen;
  std::function<void()> on_change;
};

TEST(StatefulViewModelTest, ObserversGetTheStateAndItIsKept) {
  auto vm = std::make_shared<framework::StatefulViewModel>();
  RecordingObserver first;
  RecordingObserver second;
  vm->AddStatefulObserver(&first);
  vm->AddStatefulObserver(&second);
  vm->AddStatefulObserver(&first);  // no duplicate

  Variant data{{"k", "v"}};
  vm->SetStatefulData(3, &data);
  EXPECT_EQ(vm->GetCurrentState(), 3);
  EXPECT_EQ(vm->GetCurrentStateData(), data);
  // Null data is stored as a null value, and observers get a pointer to that value rather than a
  // null pointer. The old data does not linger.
  vm->SetStatefulData(4, nullptr);
  EXPECT_EQ(vm->GetCurrentState(), 4);
  EXPECT_TRUE(vm->GetCurrentStateData().IsNull());

  for (RecordingObserver* o : {&first, &second}) {
    EXPECT_EQ(o->states, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(o->data_seen, (std::vector<Variant>{data, Variant()}));
  }
  vm->RemoveStatefulObserver(&first);
  vm->SetStatefulData(5, nullptr);
  EXPECT_EQ(first.states.size(), 2u);
  EXPECT_EQ(second.states.size(), 3u);
}

// The second observer is registered when the notification starts but removed before its turn, so
// it must not be called: it may already have been destroyed.
TEST(StatefulViewModelTest, ObserverRemovedDuringNotificationIsSkipped) {
  framework::StatefulViewModel vm;
  RecordingObserver first;
  RecordingObserver second;
  first.on_change = [&] { vm.RemoveStatefulObserver(&second); };
  vm.AddStatefulObserver(&first);
  vm.AddStatefulObserver(&second);
  vm.SetStatefulData(1, nullptr);
  EXPECT_EQ(first.states.size(), 1u);
  EXPECT_TRUE(second.states.empty());
}

// The state version of the nested set: the second observer hears 2 before 1, each with its own
// data. The outer data has to survive the inner change, although the stored state has moved on to
// 2.
TEST(StatefulViewModelTest, NestedStateChangeKeepsEachObserversData) {
  framework::StatefulViewModel vm;
  RecordingObserver first;
  RecordingObserver second;
  first.on_change = [&] {
    // The new state is stored before observers run, so this reads 1 in the outer call and 2 in the
    // nested one, which stops the recursion.
    if (vm.GetCurrentState() == 1) {
      Variant next("two");
      vm.SetStatefulData(2, &next);
    }
  };
  vm.AddStatefulObserver(&first);
  vm.AddStatefulObserver(&second);
  Variant one("one");
  vm.SetStatefulData(1, &one);
  EXPECT_EQ(second.states, (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(second.data_seen, (std::vector<Variant>{Variant("two"), Variant("one")}));
  EXPECT_EQ(vm.GetCurrentState(), 2);
}

}  // namespace
