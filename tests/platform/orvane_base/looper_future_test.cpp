/*
 * Checks that task loopers, and the futures built on them, run callbacks later on the UI thread
 * and drop them once their looper or guard is gone. Tests post work or complete a promise, confirm
 * that nothing ran inline, then pump Qt events by hand. RunUntil serves when something must
 * happen, Drain when something must not. Callbacks mostly write to locals captured by reference,
 * so a test has to pump or drop its pending work before it returns. Worker threads are joined
 * before their results are read, except in the deadlock test, which waits on a condition variable.
 */
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/threading/future.h"
#include "base/threading/looper.h"

namespace {

using base::threading::Future;
using base::threading::Looper;
using base::threading::LooperThread;
using base::threading::Promise;

// Runs the event loop until |done| holds; a bounded turn count keeps a broken
// implementation from hanging the suite.
template <class Predicate>
bool RunUntil(Predicate done) {
  // The limit counts turns, not time: processEvents returns as soon as nothing is pending, so
  // waiting for a timer spins through many short turns.
  for (int turn = 0; turn < 100000 && !done(); ++turn) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  // Asked again because the loop may have ended on its turn limit. The predicate therefore runs
  // once more after success and must not have side effects.
  return done();
}

// For tests that expect nothing to happen and so have no condition to wait for. It gives unwanted
// callbacks several turns in which to show up.
void Drain() {
  // Posted tasks, then the timers they start (a 0 ms timer fires on a later turn).
  for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
  // Outside exec() Qt holds deferred deletes back until asked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(LooperTest, MainLooperBelongsToTheUiThreadOnly) {
  Looper* main = LooperThread::MainLooper();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(LooperThread::MainLooper(), main);
  EXPECT_TRUE(main->BelongsToCurrentThread());
  EXPECT_EQ(LooperThread::CurrentLooper(), main);

  // Both start with the wrong answer, so the expectations below hold only if the worker really
  // overwrote them.
  bool belongs = true;
  Looper* current = main;
  std::thread worker([&] {
    belongs = main->BelongsToCurrentThread();
    current = LooperThread::CurrentLooper();
  });
  worker.join();
  EXPECT_FALSE(belongs);
  EXPECT_EQ(current, nullptr);
}

TEST(LooperTest, TasksRunLaterInPostingOrder) {
  Looper* main = LooperThread::MainLooper();
  std::vector<int> order;
  for (int i = 0; i < 500; ++i) {
    // The index is copied because the loop variable has moved on by the time the task runs. The
    // vector is shared by reference and outlives the pumping below.
    main->PostTask([&order, i] { order.push_back(i); });
  }
  EXPECT_TRUE(order.empty());  // never inline
  ASSERT_TRUE(RunUntil([&] { return order.size() == 500; }));
  // ASSERT stops at the first misplaced task instead of reporting up to 500 mismatches.
  for (int i = 0; i < 500; ++i) ASSERT_EQ(order[i], i);
}

TEST(LooperTest, PostsFromWorkerThreadsRunOnTheUiThread) {
  Looper* main = LooperThread::MainLooper();
  QThread* ui_thread = QThread::currentThread();
  constexpr int kThreads = 4;
  constexpr int kPosts = 100;
  std::mutex mutex;
  // Sized before the workers start, so no task ever grows the outer vector. The mutex covers the
  // inner ones.
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<int> off_thread{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      for (int i = 0; i < kPosts; ++i) {
        // The task outlives the worker's loop, so it takes its own copies of t and i. What it
        // holds by reference belongs to the test body.
        main->PostTask([&, t, i] {
          if (QThread::currentThread() != ui_thread) ++off_thread;
          std::lock_guard lock(mutex);
          seen[t].push_back(i);
        });
      }
    });
  }
  // The UI thread does not pump while it joins, so all 4 * 100 = 400 posts are queued before the
  // first one runs.
  for (auto& w : workers) w.join();
  ASSERT_TRUE(RunUntil([&] {
    std::lock_guard lock(mutex);
    size_t total = 0;
    for (const auto& s : seen) total += s.size();
    return total == kThreads * kPosts;
  }));
  EXPECT_EQ(off_thread.load(), 0);
  // Each worker's posts keep that worker's order.
  for (const auto& s : seen) {
    for (int i = 0; i < kPosts; ++i) EXPECT_EQ(s[i], i);
  }
}

TEST(LooperTest, DelayedTaskRunsOnALaterTurn) {
  Looper* main = LooperThread::MainLooper();
  std::vector<std::string> order;
  main->PostTask([&] { order.push_back("first"); });
  // A delay of 0 still goes behind a task posted in the same turn, so "first" has to come out
  // before "delayed".
  main->PostDelayedTask([&] { order.push_back("delayed"); }, 0);
  EXPECT_TRUE(order.empty());
  ASSERT_TRUE(RunUntil([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<std::string>{"first", "delayed"}));

  bool ran = false;
  main->PostDelayedTask([&] { ran = true; }, -5);  // a negative delay counts as 0
  ASSERT_TRUE(RunUntil([&] { return ran; }));
}

TEST(LooperTest, EmptyTaskIsIgnored) {
  Looper* main = LooperThread::MainLooper();
  main->PostTask(base::threading::Task());
  main->PostDelayedTask(base::threading::Task(), 0);
  Drain();  // must not crash
}

TEST(LooperTest, PendingTasksOfADestroyedLooperNeverRun) {
  auto looper = LooperThread::CreateUiLooper();
  ASSERT_NE(looper, nullptr);
  EXPECT_TRUE(looper->BelongsToCurrentThread());
  // Three owners exist once both tasks are posted: this local and one copy in each task. After the
  // local is reset, the weak pointer expires only when both closures have been destroyed, not
  // merely skipped.
  auto witness = std::make_shared<int>(0);
  std::weak_ptr<int> watch = witness;
  int runs = 0;
  looper->PostTask([&runs, witness] { ++runs; });
  looper->PostDelayedTask([&runs, witness] { ++runs; }, 0);
  witness.reset();
  // No event turn has passed yet, so the immediate task and the delayed one are both still pending
  // here.
  looper.reset();
  Drain();
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(watch.expired());  // the dropped tasks were destroyed
}

TEST(LooperTest, LooperDestroyedByItsOwnTask) {
  auto looper = LooperThread::CreateUiLooper();
  ASSERT_NE(looper, nullptr);
  int runs = 0;
  // Posted ahead of the destroying task on purpose: the order lets this delay get as far as a
  // running timer before the looper goes away.
  looper->PostDelayedTask([&runs] { ++runs; }, 0);
  looper->PostTask([&] { looper.reset(); });  // the delay's timer has started by now
  Drain();
  // A null looper proves that the destroying task ran, so the zero count below means the timer was
  // dropped, not that the queue stood still.
  EXPECT_EQ(looper, nullptr);
  EXPECT_EQ(runs, 0);
}

TEST(LooperTest, LooperDestroyedOnAWorkerThreadDropsItsTasks) {
  auto looper = LooperThread::CreateUiLooper();
  ASSERT_NE(looper, nullptr);
  int runs = 0;
  looper->PostTask([&runs] { ++runs; });
  // The UI thread is blocked in join while the looper dies, so the task cannot run before or
  // during the destruction. Drain then shows that it does not run afterwards either.
  std::thread worker([&] { looper.reset(); });
  worker.join();
  Drain();
  EXPECT_EQ(runs, 0);
}

// Future and Promise.

TEST(FutureTest, ThenRunsPostedOnItsLooperWithTheValue) {
  Promise<std::string> promise;
  Future<std::string> future = promise.GetFuture();
  std::vector<std::string> got;
  // Then returns another future that carries the same value, so one "ok" passes through both links
  // and gives "a:ok", then "b:ok". The first link names no looper and the second names the main
  // one.
  future.Then(nullptr, [&](const std::string& v) { got.push_back("a:" + v); })
      .Then(LooperThread::MainLooper(), [&](const std::string& v) { got.push_back("b:" + v); });
  // Pumping with the promise still open shows that attaching a continuation does not start it.
  Drain();
  EXPECT_TRUE(got.empty());
  EXPECT_FALSE(future.IsDone());

  EXPECT_TRUE(promise.SetValue("ok"));
  EXPECT_TRUE(got.empty());  // posted, not run inline
  // The future is done as soon as SetValue returns, even though its continuations are still
  // waiting in the queue.
  EXPECT_TRUE(future.IsDone());
  EXPECT_TRUE(future.HasValue());
  EXPECT_FALSE(future.HasError());
  ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
  EXPECT_EQ(got, (std::vector<std::string>{"a:ok", "b:ok"}));
}

TEST(FutureTest, ThenAttachedAfterCompletionStillRunsLater) {
  Promise<int> promise;
  promise.SetValue(7);
  int got = 0;
  promise.GetFuture().Then(nullptr, [&](const int& v) { got = v; });
  EXPECT_EQ(got, 0);
  ASSERT_TRUE(RunUntil([&] { return got == 7; }));
}

TEST(FutureTest, ErrorRunsNoContinuation) {
  Promise<int> promise;
  Future<int> future = promise.GetFuture();
  int runs = 0;
  // One continuation is attached before the error and one after it, as the two may be dropped by
  // different paths.
  future.Then(nullptr, [&](const int&) { ++runs; });
  EXPECT_TRUE(promise.SetError("gone"));
  future.Then(nullptr, [&](const int&) { ++runs; });
  Drain();
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(future.IsDone());
  EXPECT_TRUE(future.HasError());
  EXPECT_FALSE(future.HasValue());
}

// Error continuations run only on an error, posted, also when attached afterwards, and not
// once their guard has expired.
TEST(FutureTest, OnErrorRunsPostedOnlyWhenTheFutureFails) {
  for (bool fail : {true, false}) {
    SCOPED_TRACE(fail ? "error" : "value");
    Promise<int> promise;
    Future<int> future = promise.GetFuture();
    std::vector<std::string> errors;
    // Two guards with opposite fates: owner lives through the whole turn of the loop, gone is
    // released before the promise completes.
    auto owner = std::make_shared<int>(0);
    auto gone = std::make_shared<int>(0);
    future.OnError(nullptr, [&](const std::string& e) { errors.push_back("before:" + e); });
    future.OnError(nullptr, std::weak_ptr<int>(gone),
                   [&](const std::string&) { errors.push_back("guarded"); });
    gone.reset();
    if (fail) {
      promise.SetError("no route");
    } else {
      promise.SetValue(7);
    }
    // Attached after completion. On failure it must still run, behind the one attached earlier,
    // which gives "before:no route", "after:no route". On success it stays silent.
    future.OnError(nullptr, std::weak_ptr<int>(owner),
                   [&](const std::string& e) { errors.push_back("after:" + e); });
    EXPECT_TRUE(errors.empty());  // never inline
    Drain();
    std::vector<std::string> expected;
    if (fail) expected = {"before:no route", "after:no route"};
    EXPECT_EQ(errors, expected);
  }
}

TEST(FutureTest, ContinuationDroppedByAnErrorMayQueryTheFuture) {
  // The continuation owns an object whose destructor asks the future about itself; the
  // error runs on a worker so that a deadlock fails the test instead of hanging it.
  struct Shared {
    Promise<int> promise;
    std::shared_ptr<Future<int>> future;
    std::mutex mutex;
    std::condition_variable finished_cv;
    bool finished = false;
    bool answered = false;
  };
  // Exactly one instance is made and shared by pointer, so the destructor asks its question once.
  // The null check covers an instance whose shared was not filled in.
  struct Asks {
    std::shared_ptr<Shared> shared;
    ~Asks() {
      if (shared) shared->answered = shared->future->IsDone();
    }
  };
  // Held by shared pointers because the worker is detached: if the wait below times out, the
  // worker still has valid state to use.
  auto shared = std::make_shared<Shared>();
  shared->future = std::make_shared<Future<int>>(shared->promise.GetFuture());
  auto asks = std::make_shared<Asks>();
  asks->shared = shared;
  shared->future->Then(nullptr, [asks](const int&) {});
  // Leaves the continuation as the last owner, so dropping it inside SetError is what runs the
  // destructor. That also breaks the ownership loop from shared through the future and the
  // continuation back to shared.
  asks.reset();
  std::thread([shared] {
    shared->promise.SetError("gone");
    std::lock_guard lock(shared->mutex);
    shared->finished = true;
    shared->finished_cv.notify_all();
  }).detach();
  std::unique_lock lock(shared->mutex);
  // The predicate covers a worker that finished before the wait began, when its notification would
  // have been missed.
  ASSERT_TRUE(shared->finished_cv.wait_for(lock, std::chrono::seconds(30), [&] {
    return shared->finished;
  })) << "SetError deadlocked";
  // True means the future already counted as done when its dropped continuation was destroyed.
  EXPECT_TRUE(shared->answered);
}

TEST(FutureTest, DefaultFutureNeverCompletes) {
  Future<int> future;
  int runs = 0;
  future.Then(nullptr, [&](const int&) { ++runs; });
  Drain();
  EXPECT_FALSE(future.IsValid());
  EXPECT_FALSE(future.IsDone());
  EXPECT_FALSE(future.HasValue());
  EXPECT_FALSE(future.HasError());
  EXPECT_EQ(runs, 0);
}

TEST(FutureTest, OnlyTheFirstCompletionCounts) {
  // The two completions carry different values, 1 and 2, so the result shows which one won. For
  // "value then error" SetValue returns true, SetError returns false, and got ends as {1}.
  struct Case {
    const char* name;
    bool first_is_value;
    bool second_is_value;
  };
  const Case cases[] = {
      {"value then value", true, true},
      {"value then error", true, false},
      {"error then value", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Promise<int> promise;
    std::vector<int> got;
    // Attached before either completion, so a second one that wrongly went through would show up
    // as an extra entry.
    promise.GetFuture().Then(nullptr, [&](const int& v) { got.push_back(v); });
    EXPECT_TRUE(c.first_is_value ? promise.SetValue(1) : promise.SetError("first"));
    EXPECT_FALSE(c.second_is_value ? promise.SetValue(2) : promise.SetError("second"));
    EXPECT_TRUE(promise.IsDone());
    Drain();
    EXPECT_EQ(got, c.first_is_value ? std::vector<int>{1} : std::vector<int>{});
    EXPECT_EQ(promise.GetFuture().HasValue(), c.first_is_value);
  }
}

TEST(FutureTest, GuardedThenSkipsOnceTheOwnerIsGone) {
  struct Owner {
    int got = 0;
  };
  Promise<int> promise;
  auto kept = std::make_shared<Owner>();
  auto gone = std::make_shared<Owner>();
  int gone_runs = 0;
  Future<int> future = promise.GetFuture();
  // The lambda itself holds kept only by reference, so the weak pointer is the sole link between
  // the continuation and its owner's lifetime.
  future.Then(nullptr, std::weak_ptr<Owner>(kept), [&](const int& v) { kept->got = v; });
  future.Then(nullptr, std::weak_ptr<Owner>(gone), [&](const int&) { ++gone_runs; });
  promise.SetValue(5);
  gone.reset();  // after completion but before the continuation runs
  ASSERT_TRUE(RunUntil([&] { return kept->got == 5; }));
  // Extra turns after the kept continuation has run, so a late guarded one would still be counted.
  Drain();
  EXPECT_EQ(gone_runs, 0);
}

TEST(FutureTest, CompletionOnAWorkerRunsTheContinuationOnTheUiThread) {
  Promise<int> promise;
  QThread* ui_thread = QThread::currentThread();
  QThread* ran_on = nullptr;
  int got = 0;
  // Attached on the UI thread without a looper, while the completion comes from a plain thread
  // that has no event loop. The callback must return to the UI thread.
  promise.GetFuture().Then(nullptr, [&](const int& v) {
    ran_on = QThread::currentThread();
    got = v;
  });
  std::thread worker([&] { promise.SetValue(9); });
  worker.join();
  ASSERT_TRUE(RunUntil([&] { return got == 9; }));
  EXPECT_EQ(ran_on, ui_thread);
}

}  // namespace
