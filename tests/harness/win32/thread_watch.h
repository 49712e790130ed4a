#pragma once

#include <algorithm>
#include <set>

#include "harness/win32/stand_in.h"

namespace vrl::test {

/// Notes the handle of each thread that the framework starts while it lives. Their stack size tells them from
/// the test library's own.
class TThreadWatch {
 public:
  TThreadWatch() { Handles.clear(); }

  int OpenHandles() const {
    // A closed handle's value may have gone to something else since, but that has no thread id.
    return std::ranges::count_if(Handles, [](HANDLE handle) { return GetThreadId(handle) != 0; });
  }

 private:
  static HANDLE Create(SECURITY_ATTRIBUTES* security, SIZE_T stack, LPTHREAD_START_ROUTINE routine,
                       void* argument, DWORD flags, DWORD* id) {
    const auto create = SystemFunction<decltype(CreateThread)>("kernel32", "CreateThread");
    const HANDLE thread = create(security, stack, routine, argument, flags, id);
    if (stack == 0x20000) Handles.insert(thread);
    return thread;
  }

  static inline std::set<HANDLE> Handles;
  TStandIn StandIn{"CreateThread", Create};
};

}  // namespace vrl::test
