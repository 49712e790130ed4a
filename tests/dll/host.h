// Run never returns, so each of these tests plays its part as a host in a process of its own.
#pragma once

#include <functional>
#include <sstream>

#include "harness/observe.h"
#include "vrl/vorel.h"

namespace vrl::test {

struct THostResult {
  int ExitCode = -1;
  TLines Output;  ///< Standard output and standard error.
};

/// Runs the function in a new process, which it has to end. A host that hangs is ended with code 99.
THostResult RunHost(const std::function<void()>& host);

/// In a host: the framework that MakeFramework made. Handlers have no other way to reach it.
extern Vorel* vorel;

/// Creates the framework and, as a game would, sets up a 320 x 200 window.
void MakeFramework(WNDPROC windowProc = DefWindowProcA, TRendererKind kind = 0, bool log = false);

HWND HostWindow();
void Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void PostQuit();

/// Writes one line of output, the values separated by spaces.
template <class... Values>
void Say(const char* word, Values... values) {
  std::ostringstream line;
  line << word;
  ((line << ' ' << values), ...);
  std::puts(line.str().c_str());
  std::fflush(stdout);
}

/// Expects the host to write exactly these lines and to exit with 0.
void ExpectHost(const std::function<void()>& host, const TLines& output);

}  // namespace vrl::test
