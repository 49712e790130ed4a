#pragma once

#include "vrl/thread.h"

namespace vrl {

/// The base of each platform's thread. It lets the image loaders learn what IThread::Run keeps to itself.
class TThread : public IThread {
 public:
  /// Whether the latest Run started a thread.
  bool HasStarted() const { return Started; }

 protected:
  ~TThread() = default;

  bool Started = false;
};

}  // namespace vrl
