/*
 * Wraps a Windows thread handle. Started and the handle together hold the state: a started thread
 * without a handle is one that a wait has seen end.
 */
#include "core/win32/thread_win32.h"

#include <utility>

#include "support/diagnostics.h"

namespace vrl {
namespace {

constexpr SIZE_T kStackSize = 0x20000;

}  // namespace

TThread_WIN32::TThread_WIN32(Vorel* framework, bool log) : Framework(framework), Log(log) { VRL_TRACE(Log); }

TThread_WIN32::~TThread_WIN32() {
  VRL_TRACE(Log);
  Release();
  CloseThreadHandle();
}

void TThread_WIN32::Release() { VRL_TRACE(Log); }

bool TThread_WIN32::IsRunning() {
  VRL_TRACE(Log);
  return Wait(1);
}

void TThread_WIN32::Run(TThreadRoutine routine, void* argument) {
  VRL_TRACE(Log);
  // Closing the handle of an earlier thread does not stop that thread.
  CloseThreadHandle();
  Thread = CreateThread(nullptr, kStackSize, routine, argument, 0, nullptr);
  Started = Thread != nullptr;
}

void TThread_WIN32::WaitTillFinished() {
  VRL_TRACE(Log);
  Wait(INFINITE);
}

void TThread_WIN32::Detach() {
  CloseThreadHandle();
  // Without this reset, the missing handle would read as a thread that has ended.
  Started = false;
}

bool TThread_WIN32::Wait(DWORD milliseconds) {
  if (Thread && WaitForSingleObject(Thread, milliseconds) == WAIT_OBJECT_0) CloseThreadHandle();
  return Started && !Thread;
}

void TThread_WIN32::CloseThreadHandle() {
  if (Thread) CloseHandle(std::exchange(Thread, nullptr));
}

}  // namespace vrl
