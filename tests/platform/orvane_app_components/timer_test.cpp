/*
 * Checks timers on two clocks: a ManualTimers object, whose time is moved by Advance and which
 * runs due ticks inside that call, and Qt's event loop once no such object is alive.
 */
#include "orvane_common/utils/timer.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

namespace timer = orvane_common::utils::timer;

TEST(TimerTest, ManualClockTicksInExpiryOrderAndRepeats) {
  timer::testing::ManualTimers clock;
  std::vector<int> ticks;
  auto repeating = timer::CreateTimer([&] { ticks.push_back(1); }, FROM_HERE);
  auto single = timer::CreateTimer([&] { ticks.push_back(2); }, FROM_HERE);
  repeating->Start(100, true);
  single->Start(150, false);
  clock.Advance(99);
  EXPECT_TRUE(ticks.empty());
  // The repeating timer is due at 100, 200 and 300 and the single one at 150, hence 1, 2, 1, 1. An
  // expiry exactly at the new time still ticks.
  clock.Advance(201);  // now 300
  EXPECT_EQ(ticks, (std::vector<int>{1, 2, 1, 1}));
  EXPECT_FALSE(single->IsActive());
  EXPECT_TRUE(repeating->IsActive());
  repeating->Stop();
  clock.Advance(1000);
  EXPECT_EQ(ticks.size(), 4u);
}

TEST(TimerTest, RestartingPushesTheExpiryBackAndDestroyingCancels) {
  timer::testing::ManualTimers clock;
  int ticks = 0;
  auto t = timer::CreateTimer([&] { ++ticks; }, FROM_HERE);
  t->Start(2000, false);
  clock.Advance(1500);
  t->Start(2000, false);
  // Restarted at 1500, the timer is due at 3500, so 3499 is still silent.
  clock.Advance(1999);
  EXPECT_EQ(ticks, 0);
  clock.Advance(1);
  EXPECT_EQ(ticks, 1);
  t->Start(10, false);
  t.reset();
  clock.Advance(100);
  EXPECT_EQ(ticks, 1);
}

TEST(TimerTest, ATickMayDestroyItsOwnTimer) {
  // On the manual clock and on the event loop alike.
  {
    timer::testing::ManualTimers clock;
    std::unique_ptr<timer::Timer> t;
    int ticks = 0;
    t = timer::CreateTimer([&] { ++ticks; t.reset(); }, FROM_HERE);
    t->Start(10, true);
    clock.Advance(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(t, nullptr);
  }
  std::unique_ptr<timer::Timer> t;
  int ticks = 0;
  t = timer::CreateTimer([&] { ++ticks; t.reset(); }, FROM_HERE);
  t->Start(1, true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return t == nullptr; }, 2000));
  // Runs the deletions Qt has deferred; the wait after it would let a surviving 1 ms repeat show
  // up as a second tick.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QTest::qWait(10);
  EXPECT_EQ(ticks, 1);
}

}  // namespace
