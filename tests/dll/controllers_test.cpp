/*
 * These tests replace the winmm joystick functions with fake devices and check which controller
 * events the framework raises. RunWithControllers installs the fakes and handlers, then runs one
 * step per frame; a step changes the shared state or captures a device, and the poll after that
 * frame turns the change into events. Each handler prints a line, and ExpectHost compares the
 * lines.
 */
#include <cstring>
#include <iomanip>

#include "dll/host.h"
#include "harness/win32/stand_in.h"

namespace vrl::test {
namespace {

// Slot 0 is empty, slot 1 has a two-axis pad, and slot 2 has a device that claims too much.
constexpr UINT kPad = 1;
constexpr UINT kLiar = 2;

// Steps write this and Poll hands it out for whichever device is asked. Each test changes it only
// in its own host process, so it starts zeroed every time.
JOYINFOEX state{};
MMRESULT pollResult = JOYERR_NOERROR;

MMRESULT Describe(UINT_PTR id, JOYCAPSA* caps, UINT size) {
  if (size != sizeof *caps) return MMSYSERR_INVALPARAM;
  std::strcpy(caps->szPname, id == kPad ? "Pad" : "Liar");
  caps->wNumButtons = id == kPad ? 4 : 200;
  // A poll carries 32 button bits and six axes, so 200 buttons and 9 axes are more than there is
  // to read.
  caps->wNumAxes = id == kPad ? 2 : 9;
  caps->wPeriodMin = 10;
  caps->wXmax = caps->wZmax = caps->wRmax = 100;
  // Y runs from 100 to 300, while U has the same minimum and maximum and so an empty range.
  caps->wYmin = caps->wUmin = caps->wUmax = 100;
  caps->wYmax = 300;
  caps->wVmax = 1000;
  return JOYERR_NOERROR;
}

MMRESULT Poll(UINT, JOYINFOEX* info) {
  // The copy below also clears dwSize and dwFlags, so the caller has to fill them in again before
  // every poll.
  if (info->dwSize != sizeof *info || info->dwFlags != JOY_RETURNALL) return MMSYSERR_INVALPARAM;
  *info = state;
  return pollResult;
}

MMRESULT Capture(HWND window, UINT id, UINT period, BOOL changed) {
  return window == HostWindow() && id == kPad && period == 10 && changed ? JOYERR_NOERROR : JOYERR_NOCANDO;
}

/// Runs one step in each frame. The controllers are polled once after each.
void RunWithControllers(std::vector<TLoopFunction> frames) {
  const TStandIn standIns[] = {
      {"joyGetNumDevs", [] { return 3U; }},
      {"joyGetPos", [](UINT id, JOYINFO*) -> MMRESULT { return id ? JOYERR_NOERROR : JOYERR_UNPLUGGED; }},
      {"joyGetDevCapsA", Describe},
      {"joyGetPosEx", Poll},
      {"joySetCapture", Capture},
      {"joyReleaseCapture", [](UINT id) -> MMRESULT { return id == kPad ? JOYERR_NOERROR : JOYERR_PARMS; }},
  };
  // Static, because the loop function captures nothing and still has to reach the steps.
  static std::vector<TLoopFunction> steps = std::move(frames);
  steps.push_back(PostQuit);
  MakeFramework();
  Say("slots", vorel->GetControllerCount());
  vorel->SetAppLaunchHandler([] { Say("slots", vorel->GetControllerCount()); });
  vorel->SetControllerButtonDownHandler([](uint8_t id, uint32_t button) { Say("down", +id, button); });
  vorel->SetControllerButtonUpHandler([](uint8_t id, uint32_t button) { Say("up", +id, button); });
  vorel->SetControllerMoveHandler([](uint8_t id, float x, float y, float z, float r, float u, float v) {
    Say("move", +id, x, y, z, r, u, v);
  });
  vorel->SetControllerPOVMoveHandler(
      [](uint8_t id, bool centred, uint32_t degrees) { Say("hat", +id, centred, degrees); });
  vorel->SetLoopFunction([] {
    static size_t frame = 0;
    // PostQuit is the last step; at() would throw if another frame followed it.
    steps.at(frame++)();
  });
  vorel->Run();
}

TEST(Controllers, AnswerQueriesFromTheLaunchOn) {
  ExpectHost(
      [] {
        RunWithControllers({[] {
          // There are three slots, so id 3 is one past the last.
          for (uint32_t id = 0; id < 4; ++id) {
            const bool captured = vorel->CaptureController(id);
            Say("id", id, std::quoted(vorel->GetControllerName(id), '\''),
                vorel->GetControllerConnectionStatus(id), captured, vorel->ReleaseController(id));
          }
        }});
      },
      {"slots 0", "slots 3", "id 0 '' 0 0 0", "id 1 'Pad' 1 1 1", "id 2 'Liar' 1 0 0", "id 3 '' 0 0 1"});
}

TEST(Controllers, ReportChangesWhileCaptured) {
  ExpectHost(
      [] {
        RunWithControllers({
            [] {
              // Bits 0, 3 and 4 are set, but the pad has 4 buttons, so bit 4 is never reported. X
              // gives 25 / 100 = 0.25 and Y gives (200 - 100) / (300 - 100) = 0.5. Nothing is
              // reported until the pad itself is captured.
              state.dwButtons = 0b11001;
              state.dwXpos = 25;
              state.dwYpos = 200;
              state.dwPOV = JOY_POVCENTERED;
              vorel->CaptureController(0);
            },
            [] {
              Say("capture");
              vorel->CaptureController(kPad);
            },
            [] { state.dwZpos = 70; },
            [] {
              // The failed poll hides these changes until it recovers. Then button 0 goes up and
              // button 1 goes down, while button 3 stays held and is not repeated. The hat angle
              // is in hundredths of a degree, so 9050 becomes 90.
              state.dwButtons = 0b01010;
              state.dwPOV = 9050;
              pollResult = JOYERR_UNPLUGGED;
            },
            [] {
              Say("recover");
              pollResult = JOYERR_NOERROR;
            },
            [] {
              // Released first, so letting go of the buttons raises no events.
              vorel->ReleaseController(kPad);
              state.dwButtons = 0;
            },
        });
      },
      {"slots 0", "slots 3", "capture", "down 1 0", "down 1 3", "move 1 0.25 0.5 0 0 0 0", "hat 1 1 0",
       "recover", "up 1 0", "down 1 1", "hat 1 0 90"});
}

TEST(Controllers, KeepABadDeviceWithinBounds) {
  ExpectHost(
      [] {
        RunWithControllers({[] {
          // Bits 0 and 31 are the lowest and highest a poll can carry. Positions are held between
          // 0 and 1, and the empty range gives 0.
          state.dwButtons = 0x80000001;
          state.dwXpos = 5000;  // Above its range.
          state.dwYpos = 50;    // Below its range.
          state.dwZpos = 10;
          state.dwRpos = 20;
          state.dwUpos = 100;  // On an empty range.
          state.dwVpos = 750;
          vorel->CaptureController(kLiar);
        }});
      },
      {"slots 0", "slots 3", "down 2 0", "down 2 31", "move 2 1 0 0.1 0.2 0 0.75"});
}

}  // namespace
}  // namespace vrl::test
