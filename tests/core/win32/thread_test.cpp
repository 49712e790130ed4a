#include <gmock/gmock.h>

#include <atomic>

#include "core/win32/thread_win32.h"
#include "harness/observe.h"
#include "harness/win32/stand_in.h"

namespace vrl::test {
namespace {

/// A routine that runs until it is let go.
struct TGate {
  static DWORD Wait(void* argument) {
    auto& gate = *static_cast<TGate*>(argument);
    while (!gate.Open) Sleep(1);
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

  static TGate first;
  static TGate second;
  thread.Run(TGate::Wait, &first);
  thread.Run(TGate::Wait, &second);
  thread.Release();
  EXPECT_FALSE(thread.IsRunning());
  second.Open = true;
  thread.WaitTillFinished();
  EXPECT_TRUE(second.Passed);
  EXPECT_TRUE(thread.IsRunning());
  EXPECT_FALSE(first.Passed);
  first.Open = true;
}

TEST(Thread, SeesARoutineThatCallsExitThread) {
  TThread_WIN32 thread(nullptr, false);
  thread.Run([](void*) -> DWORD { ExitThread(0); }, nullptr);
  thread.WaitTillFinished();
  EXPECT_TRUE(thread.IsRunning());
}

TEST(Thread, IsIdleAfterAFailedStart) {
  TThread_WIN32 thread(nullptr, false);
  thread.Run(DoNothing, nullptr);
  thread.WaitTillFinished();
  const TStandIn noThreads("CreateThread", []() -> HANDLE { return nullptr; });
  thread.Run(DoNothing, nullptr);
  EXPECT_FALSE(thread.IsRunning());
  EXPECT_FALSE(thread.HasStarted());
}

TEST(Thread, ClosesItsHandleWithoutBeingWaitedOn) {
  static HANDLE handle = nullptr;
  const TStandIn watch("CreateThread", [](SECURITY_ATTRIBUTES* security, SIZE_T stack, TThreadRoutine routine,
                                          void* argument, DWORD flags, DWORD* id) {
    EXPECT_EQ(stack, 0x20000U);
    const auto create = SystemFunction<decltype(CreateThread)>("kernel32", "CreateThread");
    return handle = create(security, stack, routine, argument, flags, id);
  });
  TThread_WIN32 thread(nullptr, false);
  thread.Run(DoNothing, nullptr);
  ASSERT_NE(handle, nullptr);
  DWORD flags = 0;
  for (int wait = 0; wait < 10000 && GetHandleInformation(handle, &flags); ++wait) Sleep(1);
  EXPECT_FALSE(GetHandleInformation(handle, &flags));
  EXPECT_TRUE(thread.IsRunning());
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
