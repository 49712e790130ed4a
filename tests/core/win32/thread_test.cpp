/*
 * These tests pin down how the thread wrapper starts, follows and forgets its threads. Gates hold
 * a routine at a known point, so each check is made while the thread is surely unfinished or
 * surely done. IsRunning returns true once the latest run has finished, and false before a run,
 * during it and after a failed start.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "core/win32/thread_win32.h"
#include "harness/observe.h"
#include "harness/win32/stand_in.h"
#include "harness/win32/thread_watch.h"

namespace vrl::test {
namespace {

/// A routine that runs until it is let go.
struct TGate {
  static DWORD Wait(void* argument) {
    auto& gate = *static_cast<TGate*>(argument);
    while (!gate.Open) Sleep(1);
    // Set last, so a true value shows that the routine got past the gate.
    gate.Passed = true;
    return 0;
  }

  std::atomic<bool> Open = false;
  std::atomic<bool> Passed = false;
};

DWORD DoNothing(void*) { return 0; }

TEST(Thread, IsRunningMeansFinishedAndFollowsTheLatestRun) {
  TThread_WIN32 thread(nullptr, false);
  EXPECT_FALSE(thread.IsRunning());
  thread.WaitTillFinished();

  // The gates are static because the first thread is never waited for and may still read its gate
  // after the test returns.
  static TGate first;
  static TGate second;
  thread.Run(TGate::Wait, &first);
  thread.Run(TGate::Wait, &second);
  // Release during a run must not lose track of it: the wait below still works.
  thread.Release();
  EXPECT_FALSE(thread.IsRunning());
  second.Open = true;
  thread.WaitTillFinished();
  EXPECT_TRUE(second.Passed);
  EXPECT_TRUE(thread.IsRunning());
  // The first routine is still held, so the wait was for the second one alone.
  EXPECT_FALSE(first.Passed);
  first.Open = true;
}

TEST(Thread, HasNotFinishedWhileThreadLocalsAreDestroyed) {
  static std::atomic<bool> ending = false;
  static TGate gate;
  struct TSlowToEnd {
    ~TSlowToEnd() {
      ending = true;
      TGate::Wait(&gate);
    }
  };
  TThread_WIN32 thread(nullptr, false);
  thread.Run(
      [](void*) -> DWORD {
        // Its destructor runs after the routine has returned, while the thread is still shutting
        // down.
        thread_local const TSlowToEnd local;
        return 0;
      },
      nullptr);
  while (!ending) Sleep(1);
  EXPECT_FALSE(thread.IsRunning());
  gate.Open = true;
  thread.WaitTillFinished();
  EXPECT_TRUE(gate.Passed);
}

TEST(Thread, IsIdleAfterAFailedStart) {
  TThread_WIN32 thread(nullptr, false);
  thread.Run(DoNothing, nullptr);
  thread.WaitTillFinished();
  // The earlier run has finished, so a stale result would make IsRunning true after this failed
  // start.
  const TStandIn noThreads("CreateThread", []() -> HANDLE { return nullptr; });
  thread.Run(DoNothing, nullptr);
  EXPECT_FALSE(thread.IsRunning());
  EXPECT_FALSE(thread.HasStarted());
}

TEST(Thread, PilesUpNoHandlesHoweverTheRoutineEnds) {
  // The plus turns the lambda into a function pointer, giving both list entries the same type.
  // ExitThread never returns to whatever called the routine.
  for (const TThreadRoutine routine : {DoNothing, +[](void*) -> DWORD { ExitThread(0); }}) {
    const TThreadWatch watch;
    TThread_WIN32 thread(nullptr, false);
    for (int run = 0; run < 5; ++run) thread.Run(routine, nullptr);
    // Five runs leave one handle, because each Run gives up the handle of the run before it.
    EXPECT_EQ(watch.OpenHandles(), 1);
    thread.WaitTillFinished();
    EXPECT_EQ(watch.OpenHandles(), 0);
    EXPECT_TRUE(thread.IsRunning());
  }
}

TEST(Thread, LogsEachOperation) {
  const TLines log = LogOf([] {
    TThread_WIN32 thread(nullptr, true);
    thread.Run(DoNothing, nullptr);
    thread.WaitTillFinished();
    thread.IsRunning();
  });
  EXPECT_EQ(log,
            Calls({"TThread_WIN32::TThread_WIN32", "TThread_WIN32::Run", "TThread_WIN32::WaitTillFinished",
                   "TThread_WIN32::IsRunning", "TThread_WIN32::~TThread_WIN32", "TThread_WIN32::Release"}));
}

}  // namespace
}  // namespace vrl::test
