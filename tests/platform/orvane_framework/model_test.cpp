/*
 * Checks how a model delivers an event to its subscribers. Publish runs the priority handlers from
 * the highest number to the lowest, then the plain handlers in subscription order, and hands them
 * all the same payload pointer. Other tests cover delivery to one subscriber, removal, changes
 * made by a handler during delivery, and FireEvent, which works on a copy. Many handlers append a
 * name to a vector, so one comparison checks both the order and the number of calls.
 */
#include "framework/model.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using base::variant::Variant;
using framework::SubscriberId;

constexpr int32_t kEvent = 7;
constexpr int32_t kOtherEvent = 8;

// Opens the protected delivery calls to the tests.
class TestModel : public framework::PriorityModel {
 public:
  using Model::Publish;
  using Model::PublishTo;
};

// Distinct subscriber ids.
const char kSubscribers[8] = {};
// The id is the address of an array element, which makes the ids distinct. The index must stay
// within 0 to 7.
SubscriberId Sub(int index) { return &kSubscribers[index]; }

// One subscription of a table: a priority one when |priority| is set.
struct Entry {
  std::string name;
  std::optional<int32_t> priority;
};

void SubscribeAll(TestModel& model, const std::vector<Entry>& entries,
                  std::vector<std::string>& calls) {
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    // Keeps the index inside the eight ids; a ninth entry would share the id of the first, since 8
    // % 8 is 0.
    SubscriberId subscriber = Sub(static_cast<int>(i % 8));
    if (entry.priority) {
      // The name is copied into the handler, while calls is captured by reference and must outlive
      // the last delivery.
      model.PrioritySubscribe(kEvent, *entry.priority, subscriber,
                              [&calls, name = entry.name](Variant*, bool&) { calls.push_back(name); });
    } else {
      model.Subscribe(kEvent, subscriber, [&calls, name = entry.name](Variant*) { calls.push_back(name); });
    }
  }
}

struct OrderCase {
  const char* label;
  std::vector<Entry> subscriptions;  // in subscription order
  std::vector<std::string> expected;
};

class ModelDeliveryOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ModelDeliveryOrderTest, DeliversInPriorityThenSubscriptionOrder) {
  const OrderCase& c = GetParam();
  TestModel model;
  std::vector<std::string> calls;
  SubscribeAll(model, c.subscriptions, calls);
  Variant payload;
  model.Publish(kEvent, &payload);
  EXPECT_EQ(calls, c.expected);
}

// In the second case a and c share priority 7 and b and d share 5, so a, c, b, d comes out only if
// equal priorities keep their order. In the third, neg has priority -5 and was subscribed last,
// yet it runs before both plain handlers: any priority handler precedes the plain ones, whatever
// its number.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelDeliveryOrderTest,
    ::testing::Values(
        OrderCase{"ShuffledPriorities",
                  {{"3", 3}, {"101", 101}, {"1", 1}, {"102", 102}, {"2", 2}},
                  {"102", "101", "3", "2", "1"}},
        OrderCase{"EqualPrioritiesKeepSubscriptionOrder",
                  {{"a", 7}, {"b", 5}, {"c", 7}, {"d", 5}},
                  {"a", "c", "b", "d"}},
        OrderCase{"PriorityBeforePlain",
                  {{"plain1", std::nullopt}, {"p1", 1}, {"plain2", std::nullopt}, {"neg", -5}},
                  {"p1", "neg", "plain1", "plain2"}},
        OrderCase{"PlainInSubscriptionOrder",
                  {{"x", std::nullopt}, {"y", std::nullopt}, {"z", std::nullopt}},
                  {"x", "y", "z"}}),
    [](const auto& info) { return std::string(info.param.label); });

struct HandledCase {
  const char* label;
  // The value 0 matches none of the priorities 1 to 3, so no handler sets the flag.
  int32_t handling_priority;  // the priority handler that sets handled
  std::vector<std::string> expected;
};

class ModelHandledTest : public ::testing::TestWithParam<HandledCase> {};

TEST_P(ModelHandledTest, HandledStopsLaterPriorityHandlersOnly) {
  const HandledCase& c = GetParam();
  TestModel model;
  std::vector<std::string> calls;
  // Subscribed as 1, 3, 2 so that the delivery order 3, 2, 1 cannot come from the subscription
  // order.
  for (int32_t priority : {1, 3, 2}) {
    model.PrioritySubscribe(kEvent, priority, Sub(priority),
                            [&calls, priority, &c](Variant*, bool& handled) {
                              calls.push_back("p" + std::to_string(priority));
                              if (priority == c.handling_priority) handled = true;
                            });
  }
  model.Subscribe(kEvent, Sub(5), [&calls](Variant*) { calls.push_back("plain"); });
  Variant payload;
  model.Publish(kEvent, &payload);
  EXPECT_EQ(calls, c.expected);
}

// For Middle, p3 runs, p2 sets handled, p1 is skipped and plain still runs. For Last the flag is
// set by the final priority handler, so the calls are the same as for Nobody.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelHandledTest,
    ::testing::Values(HandledCase{"First", 3, {"p3", "plain"}},
                      HandledCase{"Middle", 2, {"p3", "p2", "plain"}},
                      HandledCase{"Last", 1, {"p3", "p2", "p1", "plain"}},
                      HandledCase{"Nobody", 0, {"p3", "p2", "p1", "plain"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ModelTest, PayloadIsSharedAndWritableAcrossHandlersAndPublisher) {
  TestModel model;
  // Its address serves as the subscriber id, so the token can be compared with a pointer value
  // known here.
  int dummy = 0;
  SubscriberId subscriber = &dummy;
  bool plain_saw_handled = false;
  // Here "handled" is a key in the payload. The bool parameter is left alone, so it has no part in
  // what the plain handler sees.
  model.PrioritySubscribe(kEvent, 1, Sub(0), [](Variant* payload, bool&) {
    payload->Set("handled", true);
  });
  model.Subscribe(kEvent, subscriber, [&](Variant* payload) {
    plain_saw_handled = payload->GetBool("handled");
    payload->Set("subscriber_token", framework::SubscriberToken(subscriber));
  });
  Variant payload = Variant::MakeMap();
  payload.Set("in", 1);
  model.Publish(kEvent, &payload);
  EXPECT_TRUE(plain_saw_handled);
  EXPECT_TRUE(payload.GetBool("handled"));
  EXPECT_EQ(payload.GetUint64("subscriber_token"), reinterpret_cast<uintptr_t>(&dummy));
  // Checks how the token is stored, in addition to the value that GetUint64 reads.
  EXPECT_EQ(payload.Get("subscriber_token").kind(), Variant::Kind::kUint64);
  EXPECT_EQ(payload.GetInt32("in"), 1);
}

TEST(ModelTest, SameEventOnTwoModelsDoesNotCross) {
  TestModel first;
  TestModel second;
  int first_calls = 0;
  int second_calls = 0;
  first.Subscribe(kEvent, Sub(0), [&](Variant*) { ++first_calls; });
  // Event number and subscriber id match those on the first model, so only the model itself can
  // keep the deliveries apart.
  second.Subscribe(kEvent, Sub(0), [&](Variant*) { ++second_calls; });
  second.PrioritySubscribe(kEvent, 1, Sub(0), [&](Variant*, bool&) { ++second_calls; });
  Variant payload;
  first.Publish(kEvent, &payload);
  EXPECT_EQ(first_calls, 1);
  EXPECT_EQ(second_calls, 0);
}

TEST(ModelTest, OtherEventsAreNotDelivered) {
  TestModel model;
  int calls = 0;
  model.Subscribe(kOtherEvent, Sub(0), [&](Variant*) { ++calls; });
  model.PrioritySubscribe(kOtherEvent, 1, Sub(0), [&](Variant*, bool&) { ++calls; });
  Variant payload;
  model.Publish(kEvent, &payload);
  EXPECT_EQ(calls, 0);
}

struct RemovalCase {
  const char* label;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*remove)(TestModel&, SubscriberId);
  std::vector<std::string> expected;
  // Counts the target's subscriptions of both kinds over all events; it starts at 3.
  size_t remaining;
};

class ModelRemovalTest : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(ModelRemovalTest, RemovesOnlyItsKindOfSubscription) {
  const RemovalCase& c = GetParam();
  TestModel model;
  std::vector<std::string> calls;
  SubscriberId target = Sub(0);
  // The target holds two plain subscriptions and one priority one. Unsubscribe without an event
  // removes both plain ones and leaves 1; with kEvent it removes one and leaves 2;
  // PriorityUnsubscribe also leaves 2. The bystander must come through each case.
  model.Subscribe(kEvent, target, [&](Variant*) { calls.push_back("plain"); });
  model.Subscribe(kOtherEvent, target, [&](Variant*) { calls.push_back("plain-other"); });
  model.PrioritySubscribe(kEvent, 1, target, [&](Variant*, bool&) { calls.push_back("priority"); });
  model.Subscribe(kEvent, Sub(1), [&](Variant*) { calls.push_back("bystander"); });

  c.remove(model, target);
  Variant payload;
  model.Publish(kEvent, &payload);
  // Published second, so "plain-other" comes last wherever it is expected.
  model.Publish(kOtherEvent, &payload);
  EXPECT_EQ(calls, c.expected);
  EXPECT_EQ(model.SubscriptionCount(target), c.remaining);
  EXPECT_EQ(model.SubscriptionCount(Sub(1)), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModelRemovalTest,
    ::testing::Values(
        RemovalCase{"Unsubscribe",
                    [](TestModel& m, SubscriberId s) { m.Unsubscribe(s); },
                    {"priority", "bystander"},
                    1},
        RemovalCase{"UnsubscribeOneEvent",
                    [](TestModel& m, SubscriberId s) { m.Unsubscribe(kEvent, s); },
                    {"priority", "bystander", "plain-other"},
                    2},
        RemovalCase{"PriorityUnsubscribe",
                    [](TestModel& m, SubscriberId s) { m.PriorityUnsubscribe(s); },
                    {"plain", "bystander", "plain-other"},
                    2},
        RemovalCase{"Both",
                    [](TestModel& m, SubscriberId s) {
                      m.Unsubscribe(s);
                      m.PriorityUnsubscribe(s);
                    },
                    {"bystander"},
                    0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ModelTest, SubscriberRemovedDuringDeliveryIsSkipped) {
  TestModel model;
  std::vector<std::string> calls;
  // Priority 2 runs ahead of priority 1 and of the plain handler, so both removals happen before
  // their targets' turn. Delivery must therefore notice that a handler was removed after Publish
  // began, for either kind.
  model.PrioritySubscribe(kEvent, 2, Sub(0), [&](Variant*, bool&) {
    calls.push_back("first");
    model.PriorityUnsubscribe(Sub(1));
    model.Unsubscribe(Sub(2));
  });
  model.PrioritySubscribe(kEvent, 1, Sub(1), [&](Variant*, bool&) { calls.push_back("second"); });
  model.Subscribe(kEvent, Sub(2), [&](Variant*) { calls.push_back("plain"); });
  Variant payload;
  model.Publish(kEvent, &payload);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(ModelTest, SubscriberAddedDuringDeliveryWaitsForTheNextOne) {
  TestModel model;
  std::vector<std::string> calls;
  bool added = false;
  model.Subscribe(kEvent, Sub(0), [&](Variant*) {
    calls.push_back("first");
    // Keeps the second Publish from subscribing the late handlers again.
    if (added) return;
    added = true;
    model.Subscribe(kEvent, Sub(1), [&](Variant*) { calls.push_back("late"); });
    model.PrioritySubscribe(kEvent, 9, Sub(1), [&](Variant*, bool&) { calls.push_back("late-priority"); });
  });
  Variant payload;
  model.Publish(kEvent, &payload);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  model.Publish(kEvent, &payload);
  // The first delivery logs only "first". In the second, "late-priority" runs ahead of it as a
  // priority handler and "late" follows it as the newer plain one.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late-priority", "first", "late"}));
}

TEST(ModelTest, HandlerMayUnsubscribeItselfAndKeepUsingItsCaptures) {
  TestModel model;
  std::vector<std::string> calls;
  // The capture lives in the handler being removed; ASan flags any use after its removal.
  std::string name(64, 'n');
  // The string is captured by copy, so it belongs to the handler. At 64 characters it exceeds the
  // small-string buffer of the common standard libraries and lies on the heap, where a use after
  // its release can be detected.
  model.Subscribe(kEvent, Sub(0), [&model, &calls, name](Variant*) {
    model.Unsubscribe(Sub(0));
    calls.push_back(name);
  });
  model.Subscribe(kEvent, Sub(1), [&](Variant*) { calls.push_back("next"); });
  Variant payload;
  model.Publish(kEvent, &payload);
  model.Publish(kEvent, &payload);
  // The name appears once because the handler is gone by the second Publish. Removing it in the
  // middle of a delivery must not make that delivery pass over the following handler.
  EXPECT_EQ(calls, (std::vector<std::string>{name, "next", "next"}));
  EXPECT_EQ(model.SubscriptionCount(), 1u);
}

TEST(ModelTest, PublishToReachesOnlyThatSubscribersPlainSubscriptions) {
  TestModel model;
  std::vector<std::string> calls;
  model.Subscribe(kEvent, Sub(0), [&](Variant* p) { calls.push_back("target:" + p->GetString("v")); });
  model.Subscribe(kOtherEvent, Sub(0), [&](Variant*) { calls.push_back("target-other-event"); });
  model.PrioritySubscribe(kEvent, 5, Sub(0), [&](Variant*, bool&) { calls.push_back("target-priority"); });
  model.Subscribe(kEvent, Sub(1), [&](Variant*) { calls.push_back("other"); });
  Variant payload{{"v", "answer"}};
  // Each of the other three subscriptions misses by one property: a different event, the priority
  // kind or a different subscriber.
  model.PublishTo(Sub(0), kEvent, &payload);
  EXPECT_EQ(calls, (std::vector<std::string>{"target:answer"}));
}

TEST(ModelTest, EmptyHandlersAreNotSubscribed) {
  TestModel model;
  model.Subscribe(kEvent, Sub(0), nullptr);
  model.PrioritySubscribe(kEvent, 1, Sub(0), nullptr);
  EXPECT_EQ(model.SubscriptionCount(), 0u);
  Variant payload;
  // An empty handler kept in a list would be called here, so this goes beyond checking the count.
  model.Publish(kEvent, &payload);
}

TEST(ModelTest, BaseCallsAnswerFalse) {
  framework::Model model;
  Variant in{{"a", 1}};
  Variant out;
  EXPECT_FALSE(model.SyncCall(1, &in, &out));
  EXPECT_FALSE(model.P2PCall(Sub(0), 1, &in, &out));
  // The base calls must leave the output as it was, besides returning false.
  EXPECT_TRUE(out.IsNull());
}

TEST(ModelImplTest, FireEventWithoutSubscribersDoesNothing) {
  framework::ModelImpl model;
  model.FireEvent(kEvent, Variant{{"a", 1}});
  EXPECT_EQ(model.SubscriptionCount(), 0u);
}

TEST(ModelImplTest, FireEventDeliversACopyTheHandlersMayWrite) {
  framework::ModelImpl model;
  std::vector<std::string> seen;
  // The second handler sees "changed", so the handlers of one FireEvent share a single copy; a
  // copy for each would show "original" twice. The caller's payload keeps its value.
  model.Subscribe(kEvent, Sub(0), [&](Variant* p) {
    seen.push_back(p->GetString("v"));
    p->Set("v", "changed");
  });
  model.Subscribe(kEvent, Sub(1), [&](Variant* p) { seen.push_back(p->GetString("v")); });
  const Variant payload{{"v", "original"}};
  model.FireEvent(kEvent, payload);
  EXPECT_EQ(seen, (std::vector<std::string>{"original", "changed"}));
  EXPECT_EQ(payload.GetString("v"), "original");
}

}  // namespace

namespace {

// The fuzz targets deliver exactly the events a view model subscribed to, from this list.
TEST(ModelTest, SubscribedEventsNameEachLiveEventOnce) {
  TestModel model;
  model.Subscribe(kEvent, Sub(0), [](Variant*) {});
  model.Subscribe(kEvent, Sub(0), [](Variant*) {});
  model.PrioritySubscribe(kOtherEvent, 1, Sub(0), [](Variant*, bool&) {});
  model.Subscribe(9, Sub(1), [](Variant*) {});
  // kEvent was subscribed twice but is listed once, and a priority subscription counts as well as
  // a plain one.
  EXPECT_EQ(model.SubscribedEvents(Sub(0)), (std::vector<int32_t>{kEvent, kOtherEvent}));

  // One call removes both subscriptions to kEvent; if one of them stayed, the event would still be
  // listed.
  model.Unsubscribe(kEvent, Sub(0));
  EXPECT_EQ(model.SubscribedEvents(Sub(0)), (std::vector<int32_t>{kOtherEvent}));
  model.PriorityUnsubscribe(Sub(0));
  EXPECT_TRUE(model.SubscribedEvents(Sub(0)).empty());
  // The removals above name Sub(0), so the event of the other subscriber stays.
  EXPECT_EQ(model.SubscribedEvents(Sub(1)), (std::vector<int32_t>{9}));
}

}  // namespace
