#include "core/win32/thread_win32.h"

#include <atomic>

#include "support/diagnostics.h"

namespace vrl {
namespace {

constexpr SIZE_T kStackSize = 0x20000;

}  // namespace

struct TThread_WIN32::TRun {
  TRun(TThreadRoutine routine, void* argument) : Routine(routine), Argument(argument) {}
  TRun(const TRun&) = delete;
  TRun& operator=(const TRun&) = delete;
  ~TRun() {
    if (Handle) CloseHandle(Handle);
  }

  TThreadRoutine Routine;
  void* Argument;
  HANDLE Handle = nullptr;
  std::shared_ptr<TRun> Self;  ///< The running thread's share.
};

TThread_WIN32::TThread_WIN32(Vorel* framework, bool log) : Framework(framework), Log(log) { VRL_TRACE(Log); }

TThread_WIN32::~TThread_WIN32() {
  VRL_TRACE(Log);
  Release();
}

void TThread_WIN32::Release() { VRL_TRACE(Log); }

bool TThread_WIN32::IsRunning() {
  VRL_TRACE(Log);
  return Wait(1);
}

void TThread_WIN32::Run(TThreadRoutine routine, void* argument) {
  VRL_TRACE(Log);
  Started = false;
  std::shared_ptr<TRun> run;
  try {
    run = std::make_shared<TRun>(routine, argument);
  } catch (const std::bad_alloc&) {
    return;
  }
  Thread = run;
  run->Self = run;
  run->Handle = CreateThread(nullptr, kStackSize, RunRoutine, run.get(), 0, nullptr);
  Started = run->Handle != nullptr;
  if (!Started) run->Self.reset();
}

void TThread_WIN32::WaitTillFinished() {
  VRL_TRACE(Log);
  Wait(INFINITE);
}

DWORD WINAPI TThread_WIN32::RunRoutine(void* run) {
  const std::shared_ptr<TRun> self = std::move(static_cast<TRun*>(run)->Self);
  return self->Routine(self->Argument);
}

bool TThread_WIN32::Wait(DWORD milliseconds) {
  if (!Started) return false;
  if (const std::shared_ptr<TRun> run = Thread.lock()) {
    return WaitForSingleObject(run->Handle, milliseconds) == WAIT_OBJECT_0;
  }
  // Unlike a wait, a failed lock does not by itself make the routine's writes visible.
  std::atomic_thread_fence(std::memory_order_acquire);
  return true;
}

}  // namespace vrl
