/*
 * Runs a test's host function in a child process, through a GoogleTest death test, and hands its
 * output and exit code back to the parent. The child works with the global framework and must end
 * itself; the helpers find its window by name and post messages to it.
 */
#include "dll/host.h"

#include <io.h>

#include <chrono>
#include <thread>

namespace vrl::test {
namespace {

constexpr const char* kHostName = "Vorel test host";

void PlayHost(const std::function<void()>& host) {
  // GoogleTest hands back only what a dying process wrote to standard error.
  std::fflush(stdout);
  _dup2(_fileno(stderr), _fileno(stdout));
  // Detached, since host() is not expected to return and nobody could join it.
  std::thread([] {
    std::this_thread::sleep_for(std::chrono::seconds(60));
    TerminateProcess(GetCurrentProcess(), 99);
  }).detach();
  host();
}

}  // namespace

Vorel* vorel = nullptr;

THostResult RunHost(const std::function<void()>& host) {
  THostResult result;
  // Both matchers accept everything: they serve to carry the values out, and ExpectHost does the
  // judging.
  const auto keepExitCode = [&](int code) {
    result.ExitCode = code;
    return true;
  };
  const auto keepOutput = [&](const std::string& text) {
    result.Output = SplitLines(text);
    return true;
  };
  EXPECT_EXIT(PlayHost(host), keepExitCode, testing::Truly(keepOutput));
  return result;
}

void MakeFramework(WNDPROC windowProc, TRendererKind kind, bool log) {
  vorel = CreateVorel(kHostName, windowProc, log);
  vorel->SetupGraphicsRenderer(kind, 320, 200, false, false);
}

HWND HostWindow() { return FindWindowA(kHostName, kHostName); }

void Post(UINT message, WPARAM wParam, LPARAM lParam) { PostMessageA(HostWindow(), message, wParam, lParam); }

void PostQuit() { Post(WM_QUIT); }

void ExpectHost(const std::function<void()>& host, const TLines& output) {
  const THostResult result = RunHost(host);
  EXPECT_EQ(result.Output, output);
  EXPECT_EQ(result.ExitCode, 0);
}

}  // namespace vrl::test
