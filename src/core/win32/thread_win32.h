#pragma once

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
  void Detach() override;

 private:
  /// True if a thread was started and has ended.
  bool Wait(DWORD milliseconds);
  void CloseThreadHandle();

  [[maybe_unused]] Vorel* Framework;
  HANDLE Thread = nullptr;  ///< Of the latest Run, until a wait sees that thread end.
  bool Log;
};

}  // namespace vrl
