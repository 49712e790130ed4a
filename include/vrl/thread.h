#pragma once

#include "vrl/platform.h"

namespace vrl {

/// A Win32 thread routine. Its result is ignored.
using TThreadRoutine = TThreadResult (*)(void* argument);

/// Starts a routine on a thread of its own. Use each object from one thread at a time.
///
/// The object holds the thread's handle until IsRunning or WaitTillFinished sees it end, or until the next
/// Run.
class IThread {
 public:
  /// Does nothing: the thread runs on and the object stays usable.
  virtual void Release() = 0;

  /// Despite its name: true once the thread has *finished*; false while it runs or before Run. Blocks for up
  /// to 1 ms.
  virtual bool IsRunning() = 0;

  /// Starts the routine on a new thread with a 128 KiB stack. A thread started earlier runs on unobserved. If
  /// no thread can be started, nothing is recorded and the object is as before its first Run.
  virtual void Run(TThreadRoutine routine, void* argument) = 0;

  /// Blocks until the thread has finished, its thread_local destructors included. Returns at once if none was
  /// started.
  virtual void WaitTillFinished() = 0;

 protected:
  ~IThread() = default;
};

}  // namespace vrl
