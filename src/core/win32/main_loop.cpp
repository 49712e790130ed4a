/*
 * Drives the program from launch to exit. Each turn either handles one window message or, when
 * none is waiting, checks the frame timer and polls the controllers. Frames are paced by comparing
 * the performance counter with the tick at which the last frame began.
 */
#include <cstdlib>

#include "core/win32/framework_win32.h"
#include "support/diagnostics.h"

namespace vrl {
namespace {

constexpr int kExitCounterFailed = -1000;

/// Intervals are counted in 32 bits. Zero, which means no pacing, for a rate that is not positive.
uint32_t FrameInterval(uint32_t ticksPerSecond, float framesPerSecond) {
  // At 10,000,000 ticks and 60 frames per second this is 166,666.67, cut to 166,666 below.
  const double ticks = framesPerSecond > 0 ? ticksPerSecond / static_cast<double>(framesPerSecond) : 0;
  // Converting a double too large for the integer type is undefined, hence the check before the
  // cast.
  return ticks < 0x1p64 ? static_cast<uint32_t>(static_cast<uint64_t>(ticks)) : 0;
}

}  // namespace

void TVorel_WIN32::Run() {
  VRL_TRACE(LogCalls);
  ProcessMessage(kMessageLaunch, {});
  while (RunTurn()) {
  }
  std::exit(0);
}

bool TVorel_WIN32::RunTurn() {
  MSG message;
  if (!PeekMessageA(&message, Window, 0, 0, PM_REMOVE | PM_NOYIELD)) {
    // A filter on a destroyed window matches nothing, not even WM_QUIT.
    if (Window && !IsWindow(Window)) return false;
    CheckTimer();
    HandleController();
    return true;
  }

  const UINT id = message.message;
  if (id == WM_QUIT || (id == WM_SYSCOMMAND && message.wParam == SC_CLOSE)) return false;
  if (id >= WM_MOUSEMOVE && id <= WM_MOUSEHWHEEL) {
    HandleMouse(message);
  } else if (id >= WM_KEYDOWN && id <= WM_UNICHAR) {
    HandleKeyboard(message);
  } else if (id == WM_ACTIVATEAPP || id == WM_CLOSE) {
    HandleAppMessages(message);
  }
  TranslateMessage(&message);
  DispatchMessageA(&message);
  return true;
}

void TVorel_WIN32::InitializeTimer() {
  VRL_TRACE(LogCalls);
  LARGE_INTEGER frequency;
  if (!QueryPerformanceFrequency(&frequency)) {
    LastError = kErrorWindow;
    return;
  }
  TimerFrequency = static_cast<uint32_t>(frequency.QuadPart);
  LastTick = 0;
}

void TVorel_WIN32::CheckTimer() {
  VRL_TRACE(LogCalls);
  LARGE_INTEGER counter;
  if (!QueryPerformanceCounter(&counter)) {
    LastError = kErrorWindow;
    std::exit(kExitCounterFailed);
  }
  const auto now = static_cast<uint64_t>(counter.QuadPart);
  if (LastTick != 0) {
    TicksPerFrame = FrameInterval(TimerFrequency, Frequency);
    ElapsedTicks = static_cast<uint32_t>(now - LastTick);
    // LastTick is left alone, so the elapsed time keeps growing until the interval is reached.
    if (ElapsedTicks < TicksPerFrame) return;
  }
  if (!LoopFunction) return;
  // Taken before the frame runs, so the time spent in the frame counts towards the next interval.
  LastTick = now;
  ProcessMessage(kMessageLoop, {});
}

}  // namespace vrl
