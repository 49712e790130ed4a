#pragma once

#include "vrl/thread.h"

namespace vrl {

/// The base of each platform's thread. It lets the image loaders learn what IThread::Run keeps to itself.
class TThread : public IThread {
 public:
  /// Whether the latest Run started a thread.
  bool HasStarted() const { return Started; }

  /// Lets a thread that nobody will wait for run on unobserved. The object is as before its first Run.
  virtual void Detach() = 0;

 protected:
  ~TThread() = default;

  bool Started = false;
};

}  // namespace vrl
