/*
 * Runs the framework's message loop in a host process and compares the lines it says, and in one
 * case its exit code, with those expected. Each test body makes the framework, sets handlers,
 * calls Run last and ends the loop from inside a frame, except where the clock fails. Pacing is
 * tested first on a counter that moves by one tick a reading, then on the real one.
 */
#include <cmath>

#include "dll/host.h"
#include "harness/win32/stand_in.h"

namespace vrl::test {
namespace {

LRESULT CALLBACK SayClosing(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SYSCOMMAND) Say("WM_SYSCOMMAND");
  if (message == WM_CLOSE) Say("WM_CLOSE");
  // DefWindowProcA answers SC_CLOSE by sending WM_CLOSE and ignores the low four bits of wParam,
  // so both lines come out, in that order.
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(MainLoop, EveryWayOfClosingExitsWithZero) {
  const struct {
    const char* Name;
    TLoopFunction Close;
    TLines Output;
  } kWays[] = {
      {"WM_CLOSE", [] { Post(WM_CLOSE); }, {"terminate"}},
      {"WM_QUIT", [] { PostQuitMessage(3); }, {}},
      {"SC_CLOSE", [] { Post(WM_SYSCOMMAND, SC_CLOSE); }, {}},
      {"SC_CLOSE with a low bit", [] { Post(WM_SYSCOMMAND, SC_CLOSE | 1); }, {"WM_SYSCOMMAND", "WM_CLOSE"}},
      {"the close button",
       [] { SendMessageA(HostWindow(), WM_SYSCOMMAND, SC_CLOSE, 0); },
       {"WM_SYSCOMMAND", "WM_CLOSE"}},
      {"DestroyWindow", [] { DestroyWindow(HostWindow()); }, {}},
  };
  // A posted WM_SYSCOMMAND with exactly SC_CLOSE never reaches SayClosing, while one with a low
  // bit set, or one sent straight to the window, does. Only the posted WM_CLOSE calls the
  // terminate handler.
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.Name);
    ExpectHost(
        [&] {
          MakeFramework(SayClosing);
          vorel->SetAppTerminateHandler([] { Say("terminate"); });
          vorel->SetLoopFunction(way.Close);
          vorel->Run();
        },
        way.Output);
  }
}

// The first reading is just short of a carry into the counter's high half.
constexpr LONGLONG kClockStart = 0xFFFFFFC0;
// Counts the readings taken, so a wait of 100 ticks takes 100 readings, and the carry comes at the
// 64th.
LONGLONG ticks = 0;

TEST(MainLoop, PacesFramesByTheCounter) {
  ExpectHost(
      [] {
        MakeFramework();
        const TStandIn frequency("QueryPerformanceFrequency", [](LARGE_INTEGER* value) {
          value->QuadPart = 1000;
          return TRUE;
        });
        const TStandIn counter("QueryPerformanceCounter", [](LARGE_INTEGER* value) {
          value->QuadPart = kClockStart + ++ticks;
          return TRUE;
        });
        vorel->SetLoopFunction([] {
          static void (*const kAfterFrame[])() = {
              [] {},  // No rate is set yet.
              [] { vorel->SetFrequency(10); },
              [] { ticks += 250; },  // A slow frame, which is not made up for.
              [] {},
              [] { vorel->SetFrequency(30); },
              [] { vorel->SetFrequency(0); },
              [] { vorel->SetFrequency(-5); },
              [] { vorel->SetFrequency(NAN); },
              PostQuit,
          };
          static size_t frame = 0;
          // Reads the count without moving the clock. At 1000 ticks a second, a rate of 10 puts
          // frames 100 apart, as from 2 to 102. The 250 lost ticks push the next frame to 353, and
          // the one after it still waits a full 100. A rate of 30 gives 33 ticks, and zero,
          // negative and NaN rates give no wait.
          Say("at", ticks);
          kAfterFrame[frame++]();
        });
        vorel->Run();
      },
      {"at 1", "at 2", "at 102", "at 353", "at 453", "at 486", "at 487", "at 488", "at 489"});
}

TEST(MainLoop, FramesNeverComeFasterThanTheRateOnTheRealClock) {
  ExpectHost(
      [] {
        static LARGE_INTEGER start;
        MakeFramework();
        vorel->SetFrequency(50);
        vorel->SetAppLaunchHandler([] { QueryPerformanceCounter(&start); });
        vorel->SetLoopFunction([] {
          static int frames = 0;
          if (++frames <= 10) return;
          LARGE_INTEGER now, second;
          QueryPerformanceCounter(&now);
          QueryPerformanceFrequency(&second);
          // Ten intervals of 20 ms lie between the first frame and the eleventh, hence the fifth
          // of a second.
          Say(now.QuadPart - start.QuadPart >= second.QuadPart / 5 ? "paced" : "too fast");
          PostQuit();
        });
        vorel->Run();
      },
      {"paced"});
}

TEST(MainLoop, ABrokenClockEndsTheProcess) {
  const THostResult result = RunHost([] {
    MakeFramework();
    const TStandIn frequency("QueryPerformanceFrequency", [](LARGE_INTEGER*) { return FALSE; });
    const TStandIn counter("QueryPerformanceCounter", [](LARGE_INTEGER*) { return FALSE; });
    // Cleared here so that the 8 seen by the launch handler must come from Run. The process then
    // ends without calling the terminate handler.
    vorel->LastError = 0;
    vorel->SetAppLaunchHandler([] { Say("launch", vorel->LastError); });
    vorel->SetAppTerminateHandler([] { Say("terminate"); });
    vorel->Run();
  });
  EXPECT_EQ(result.Output, TLines{"launch 8"});
  EXPECT_EQ(result.ExitCode, -1000);
}

}  // namespace
}  // namespace vrl::test
