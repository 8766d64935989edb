/*
 * Checks that a Subscriptions object undoes exactly what was made through it, once, on Clear or on
 * destruction. The tests publish through a model that exposes Publish and count handler calls. The
 * subscriber's address ties a subscription to its owner, so a second address shows that foreign
 * subscriptions survive.
 */
#include "framework/subscriptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using base::variant::Variant;

// Makes Publish callable from the tests, which fire the events themselves.
class TestModel : public framework::PriorityModel {
 public:
  using Model::Publish;
};

// Only the addresses of these two serve as subscriber identity; that both hold 0 does not matter.
const char kSubscriber = 0;
const char kOther = 0;
constexpr int32_t kEvent = 3;
constexpr int32_t kSecondEvent = 4;

TEST(SubscriptionsTest, AddedUndoRunsOnClearAndOnDestructionOnce) {
  int undone = 0;
  {
    framework::Subscriptions subscriptions(&kSubscriber);
    subscriptions.AddUndo([&] { ++undone; });
    EXPECT_TRUE(subscriptions.empty());  // bookkeeping is no subscription
    subscriptions.Clear();
    EXPECT_EQ(undone, 1);
    subscriptions.Clear();
    EXPECT_EQ(undone, 1);
    subscriptions.AddUndo([&] { ++undone; });
  }
  EXPECT_EQ(undone, 2);
}

TEST(SubscriptionsTest, ClearRemovesWhatWasSubscribedAndNothingElse) {
  auto model = std::make_shared<TestModel>();
  int mine = 0;
  int others = 0;
  model->Subscribe(kEvent, &kOther, [&](Variant*) { ++others; });
  {
    framework::Subscriptions subscriptions(&kSubscriber);
    subscriptions.Subscribe(model, kEvent, [&](Variant*) { ++mine; }, FROM_HERE);
    subscriptions.Subscribe(model, kSecondEvent, [&](Variant*) { ++mine; }, FROM_HERE);
    EXPECT_TRUE(subscriptions.PrioritySubscribe(model, kEvent, 5,
                                                [&](Variant*, bool&) { ++mine; }));
    EXPECT_EQ(subscriptions.size(), 3u);
    Variant payload;
    model->Publish(kEvent, &payload);
    // One plain and one priority handler listen to kEvent; the kSecondEvent handler stays silent,
    // so one publish adds 2.
    EXPECT_EQ(mine, 2);

    subscriptions.Clear();
    EXPECT_TRUE(subscriptions.empty());
    EXPECT_EQ(model->SubscriptionCount(&kSubscriber), 0u);
    // A second subscribe after a clear is undone by the destructor.
    subscriptions.Subscribe(model, kEvent, [&](Variant*) { ++mine; }, FROM_HERE);
  }
  EXPECT_EQ(model->SubscriptionCount(&kSubscriber), 0u);
  EXPECT_EQ(model->SubscriptionCount(&kOther), 1u);
  Variant payload;
  model->Publish(kEvent, &payload);
  EXPECT_EQ(mine, 2);
  // The foreign handler ran on both publishes, while mine stopped at the first.
  EXPECT_EQ(others, 2);
}

TEST(SubscriptionsTest, NullOrPlainModelsAndModelsGoneFirst) {
  framework::Subscriptions subscriptions(&kSubscriber);
  subscriptions.Subscribe(nullptr, kEvent, [](Variant*) {}, FROM_HERE);
  EXPECT_FALSE(subscriptions.PrioritySubscribe(nullptr, kEvent, 1, [](Variant*, bool&) {}));
  auto plain = std::make_shared<framework::ModelImpl>();
  // A refused priority subscription returns false and leaves no entry, as the empty check below
  // shows.
  EXPECT_FALSE(subscriptions.PrioritySubscribe(plain, kEvent, 1, [](Variant*, bool&) {}));
  EXPECT_TRUE(subscriptions.empty());

  auto model = std::make_shared<TestModel>();
  subscriptions.Subscribe(model, kEvent, [](Variant*) {}, FROM_HERE);
  EXPECT_TRUE(subscriptions.PrioritySubscribe(model, kEvent, 1, [](Variant*, bool&) {}));
  // Drops the test's own reference while two entries still name the model, so Clear has to cope
  // with a model that is gone.
  model.reset();
  subscriptions.Clear();  // must not touch the destroyed model
  EXPECT_TRUE(subscriptions.empty());
}

}  // namespace
