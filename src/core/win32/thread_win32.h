#pragma once

#include <memory>

#include "core/thread.h"
#include "vrl/vorel.h"

namespace vrl {

class TThread_WIN32 final : public TThread {
 public:
  TThread_WIN32(Vorel* framework, bool log);
  ~TThread_WIN32();

  void Release() override;
  bool IsRunning() override;
  void Run(TThreadRoutine routine, void* argument) override;
  void WaitTillFinished() override;

 private:
  struct TRun;

  static DWORD WINAPI RunRoutine(void* run);

  /// True if a routine was started and has finished.
  bool Wait(DWORD milliseconds);

  [[maybe_unused]] Vorel* Framework;
  /// Thread objects are never destroyed and need not be waited on, so the running thread owns its handle.
  std::weak_ptr<TRun> Thread;
  bool Log;
};

}  // namespace vrl
