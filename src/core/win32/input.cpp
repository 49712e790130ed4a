/*
 * Translates window messages into calls of the host's input and application handlers. The main
 * loop picks the method by message range, so each method also receives messages it has no event
 * for and lets them pass. Virtual keys and mouse buttons are looked up in tables, which is where a
 * new one is added.
 */
#include <cstdlib>

#include "core/win32/framework_win32.h"
#include "support/diagnostics.h"

namespace vrl {
namespace {

/// Consecutive virtual keys that have consecutive key codes.
struct TKeyRun {
  uint32_t VirtualKey;
  TKeyCode Code;
  uint32_t Length = 1;
};

// A run longer than one needs both sides in the same order. The six from VK_LSHIFT are left and
// right Shift, left and right Control, then left and right Alt.
constexpr TKeyRun kKeyRuns[] = {
    {VK_RETURN, kKeyReturn},
    {VK_LSHIFT, kKeyLeftShift, 6},
    {VK_SPACE, kKeySpace},
    {VK_PRIOR, kKeyPageUp},
    {VK_NEXT, kKeyPageDown},
    {VK_HOME, kKeyHome},
    {VK_END, kKeyEnd},
    {VK_INSERT, kKeyInsert},
    {VK_DELETE, kKeyDelete},
    {VK_SCROLL, kKeyScrollLock},
    {VK_SNAPSHOT, kKeyPrintScreen},
    {VK_PAUSE, kKeyPause},
    {VK_CAPITAL, kKeyCapsLock},
    {'0', kKey0, 10},
    {'A', kKeyA, 26},
    {VK_LWIN, kKeyLeftWindows},
    {VK_RWIN, kKeyRightWindows},
    {VK_APPS, kKeyMenu},
    {VK_LEFT, kKeyLeft},
    {VK_RIGHT, kKeyRight},
    {VK_UP, kKeyUp},
    {VK_DOWN, kKeyDown},
    {VK_NUMLOCK, kKeyNumLock},
    {VK_NUMPAD0, kKeyPad0, 10},
    {VK_DIVIDE, kKeyPadDivide},
    {VK_MULTIPLY, kKeyPadMultiply},
    {VK_SUBTRACT, kKeyPadSubtract},
    {VK_ADD, kKeyPadAdd},
    {VK_DECIMAL, kKeyPadDecimal},
    {VK_F1, kKeyF1, 12},
    {VK_VOLUME_UP, kKeyVolumeUp},
    {VK_VOLUME_DOWN, kKeyVolumeDown},
    {VK_VOLUME_MUTE, kKeyVolumeMute},
};

struct TButtonMessages {
  TMouseButton Button;
  UINT Down;
  UINT Up;
};

constexpr TButtonMessages kButtonMessages[] = {
    {kMouseLeft, WM_LBUTTONDOWN, WM_LBUTTONUP},
    {kMouseRight, WM_RBUTTONDOWN, WM_RBUTTONUP},
    {kMouseMiddle, WM_MBUTTONDOWN, WM_MBUTTONUP},
};

}  // namespace

TKeyCode TVorel_WIN32::DetermineKey(uint32_t virtualKey) {
  VRL_TRACE(LogCalls);
  for (const TKeyRun& run : kKeyRuns) {
    // Unsigned on purpose: a key below the run wraps to a huge offset and fails the test. For 'C'
    // the run from 'A' gives offset 2 and so kKeyA + 2, while Return (13) gives 4294967244 there.
    const uint32_t offset = virtualKey - run.VirtualKey;
    if (offset < run.Length) return static_cast<TKeyCode>(run.Code + static_cast<int32_t>(offset));
  }
  // Keys outside the table end up here, VK_ESCAPE among them.
  return kKeyEscape;
}

void TVorel_WIN32::HandleKeyboard(MSG message) {
  VRL_TRACE(LogCalls);
  const auto virtualKey = static_cast<uint32_t>(message.wParam);
  if (message.message == WM_KEYDOWN) Raise(KeyDownHandler, DetermineKey(virtualKey));
  if (message.message == WM_KEYUP) Raise(KeyUpHandler, DetermineKey(virtualKey));
}

void TVorel_WIN32::HandleMouse(MSG message) {
  VRL_TRACE(LogCalls);
  const float x = LOWORD(message.lParam);
  const float y = HIWORD(message.lParam);
  if (message.message == WM_MOUSEMOVE) Raise(MouseMoveHandler, x, y);
  if (message.message == WM_MOUSEWHEEL) {
    // The delta is signed, and one notch of a standard wheel is 120 either way.
    Raise(MouseWheelHandler, static_cast<float>(GET_WHEEL_DELTA_WPARAM(message.wParam)));
  }
  for (const auto& [button, down, up] : kButtonMessages) {
    if (message.message == down) Raise(MouseDownHandler, button, x, y);
    if (message.message == up) Raise(MouseUpHandler, button, x, y);
  }
}

void TVorel_WIN32::HandleAppMessages(MSG message) {
  VRL_TRACE(LogCalls);
  if (message.message == WM_CLOSE) {
    // The host is told first, because the exit below does not return and the message is not
    // dispatched.
    Raise(AppTerminateHandler);
    std::exit(0);
  }
  if (message.message == WM_ACTIVATEAPP) {
    Raise(message.wParam == TRUE ? AppActivationHandler : AppDeactivationHandler);
  }
}

}  // namespace vrl
