/*
 * These tests check how window messages become key and mouse events, with input from the X server
 * and with messages posted straight to the queue. Handlers print what they receive, and the host's
 * output is compared line by line. A message taken from the queue raises its handler first and
 * then goes on to the window procedure.
 */
#include <algorithm>

#include "dll/host.h"

namespace vrl::test {
namespace {

void SayButtonsAndKeys() {
  vorel->SetKeyDownHandler([](TKeyCode key) { Say("key down", key); });
  vorel->SetKeyUpHandler([](TKeyCode key) { Say("key up", key); });
  vorel->SetMouseDownHandler([](TMouseButton button, float x, float y) { Say("down", button, x, y); });
  vorel->SetMouseUpHandler([](TMouseButton button, float x, float y) { Say("up", button, x, y); });
  vorel->SetMouseWheelHandler([](float value) { Say("wheel", value); });
}

/// Has the X server generate input, as devices would. Wine starts the Unix program without waiting for it.
void Xdotool(const std::string& arguments) {
  std::string command = "xdotool " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // Wine maps drive Z: to the Unix root. If the start fails, the host prints a line and quits, so
  // the test fails at once instead of waiting for the time limit.
  if (!CreateProcessA("Z:" XDOTOOL_PATH, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    Say("cannot start xdotool", GetLastError());
    PostQuit();
  }
}

TEST(Input, RealKeysClicksAndWheelReachTheHandlers) {
  ExpectHost(
      [] {
        MakeFramework();
        SayButtonsAndKeys();
        vorel->SetMouseMoveHandler([](float x, float y) {
          if (x != 30 || y != 40) return;  // The pointer was somewhere before.
          Say("move", x, y);
          // The handler removes itself, so only the first arrival at this point is printed.
          vorel->SetMouseMoveHandler(nullptr);
        });
        // Replaces the handler set just above, so that Return, the last key sent, ends the host.
        vorel->SetKeyUpHandler([](TKeyCode key) {
          Say("key up", key);
          if (key == kKeyReturn) PostQuit();
        });
        vorel->SetAppLaunchHandler([] {
          vorel->SetupGraphicsRenderer(0, 320, 200, false, false);
          // xdotool needs screen coordinates, whereas the handlers report positions within the
          // window.
          POINT point{30, 40};
          ClientToScreen(HostWindow(), &point);
          // X numbers the buttons 1 left, 2 middle and 3 right, and 4 and 5 are the wheel. F10
          // prints nothing because Windows sends it as a system key message.
          Xdotool("mousemove " + std::to_string(point.x) + " " + std::to_string(point.y) +
                  " click 1 click 3 click 2 click 4 click 5 key a Left Tab F10 Return mousemove 1279 799");
        });
        vorel->Run();
      },
      {"move 30 40", "down 0 30 40", "up 0 30 40", "down 1 30 40", "up 1 30 40", "down 2 30 40", "up 2 30 40",
       "wheel 120", "wheel -120", "key down 28", "key up 28", "key down 57", "key up 57", "key down 77",
       "key up 77", "key down 0", "key up 0"});
}

TEST(Input, EveryVirtualKeyHasItsCode) {
  // A key's position in this list is the code expected for it: 0x0D is 0, and 0x41 comes after 18
  // + 10 entries and so is 28.
  std::vector<int> keyOfCode = {0x0D, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0x20, 0x21,
                                0x22, 0x24, 0x23, 0x2D, 0x2E, 0x91, 0x2C, 0x13, 0x14};
  const auto add = [&](std::initializer_list<int> keys) { keyOfCode.insert(keyOfCode.end(), keys); };
  const auto addRange = [&](int first, int last) {
    for (int key = first; key <= last; ++key) keyOfCode.push_back(key);
  };
  addRange(0x30, 0x39);
  addRange(0x41, 0x5D);
  add({0x25, 0x27, 0x26, 0x28, 0x90});
  addRange(0x60, 0x69);
  add({0x6F, 0x6A, 0x6D, 0x6B, 0x6E, 0x1B});
  addRange(0x70, 0x7B);
  add({0xAF, 0xAE, 0xAD});
  ASSERT_EQ(keyOfCode.size(), 93U);

  // Goes past 255, the highest virtual key, to cover values outside any table.
  constexpr int kKeyCount = 300;
  TLines expected;
  for (int key = 0; key < kKeyCount; ++key) {
    const auto found = std::ranges::find(keyOfCode, key);
    // Keys that are not in the list share code 77 with 0x1B, which stands at that position.
    expected.push_back("key up " + std::to_string(found == keyOfCode.end() ? 77 : found - keyOfCode.begin()));
  }
  ExpectHost(
      [] {
        MakeFramework();
        SayButtonsAndKeys();
        vorel->SetAppLaunchHandler([] {
          for (int key = 0; key < kKeyCount; ++key) Post(WM_KEYUP, key);
          PostQuit();
        });
        vorel->Run();
      },
      expected);
}

TEST(Input, QueuedMessagesRaiseHandlersAndThenReachTheWindowProcedure) {
  // It marks the test's messages among those of the system.
  static constexpr LPARAM kMark = MAKELPARAM(-1, 7);
  ExpectHost(
      [] {
        MakeFramework([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
          if (lParam != kMark) return DefWindowProcA(window, message, wParam, lParam);
          // Printing only marked messages keeps the system's own traffic out of the expected
          // lines.
          Say("procedure", message);
          return 0;
        });
        SayButtonsAndKeys();
        vorel->SetAppActivationHandler([] { Say("activate"); });
        vorel->SetAppDeactivationHandler([] { Say("deactivate"); });
        vorel->SetLoopFunction([] {
          // A sent message bypasses the queue, so it reaches the procedure without raising a
          // handler.
          SendMessageA(HostWindow(), WM_ACTIVATEAPP, 1, kMark);
          Post(WM_ACTIVATEAPP, 1, kMark);
          // Only a wParam of 1 counts as activation; 2 raises the deactivation handler.
          Post(WM_ACTIVATEAPP, 2, kMark);
          // The mark doubles as the position: its low word, -1, is read unsigned as 65535, and its
          // high word is 7.
          Post(WM_LBUTTONDOWN, 0, kMark);
          // A double click and a system key raise no handler and show up only in the procedure.
          Post(WM_LBUTTONDBLCLK, 0, kMark);
          Post(WM_SYSKEYUP, 'A', kMark);
          Post(WM_USER, 0, kMark);
          PostQuit();
        });
        vorel->Run();
      },
      {"procedure 28", "activate", "procedure 28", "deactivate", "procedure 28", "down 0 65535 7",
       "procedure 513", "procedure 515", "procedure 261", "procedure 1024"});
}

}  // namespace
}  // namespace vrl::test
