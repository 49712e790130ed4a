/*
 * These tests check the built DLL's exports and imports, and what happens between creating the
 * framework and leaving Run. The window comes into being inside Run, before the launch handler is
 * called, so arranging it earlier fails with error 8 and the same call works from that handler.
 * The tests watch this through the log, the window's style and position, and the lines that the
 * handlers print.
 */
#include <algorithm>

#include "dll/host.h"
#include "harness/win32/stand_in.h"

namespace vrl::test {
namespace {

void SayWindow() {
  HWND window = HostWindow();
  POINT origin{};
  RECT client{};
  ClientToScreen(window, &origin);
  GetClientRect(window, &client);
  // WS_CAPTION is made of two bits, one of which a plain border also sets, so the whole mask has
  // to match.
  const bool captioned = (GetWindowLongA(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
  Say(captioned ? "windowed" : "borderless", origin.x, origin.y, client.right, client.bottom);
}

TEST(Dll, ExportsOneFunctionAndNeedsOnlyWindows) {
  EXPECT_THAT(ExportedNames(FrameworkModule()), testing::ElementsAre("CreateVorel"));
  // A library outside this list would have to be present on every machine that loads the DLL.
  EXPECT_THAT(ImportedLibraries(FrameworkModule()),
              testing::Each(testing::AnyOf("kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll",
                                           "winmm.dll", "dxgi.dll", "d3d10.dll", "opengl32.dll")));
}

TEST(Launch, LogsFromCreationToExit) {
  THostResult result = RunHost([] {
    MakeFramework(DefWindowProcA, 0, true);
    // WM_CLOSE takes the path of a user closing the window, unlike PostQuit, which ends the loop
    // directly.
    vorel->SetLoopFunction([] { Post(WM_CLOSE); });
    vorel->Run();
  });
  // These depend on the machine's display modes and on where its pointer is.
  std::erase_if(result.Output, [](const std::string& line) {
    return line.find("GetGraphicsAdapterMode") != line.npos || line.ends_with("HandleMouse");
  });
  // The order matters here. Error 8 comes from MakeFramework, which arranges the window before Run
  // has created it.
  EXPECT_EQ(result.Output, Calls({"TVorel_WIN32::TVorel_WIN32",
                                  "TVorel::Constructor",
                                  "TVorel::newList",
                                  "TVorel::InitCosinTable",
                                  "TVorel_WIN32::RetrieveAdapterInfo",
                                  "TVorel::SetToNativeMode",
                                  "TVorel::GetNativeMode",
                                  "TVorel::GetGraphicsAdapterCount",
                                  "TVorel::newList",
                                  "TVorel_WIN32::SetupGraphicsRenderer",
                                  "TVorel_WIN32::UpdateRenderWindow",
                                  "ERROR: 8",
                                  "TVorel::SetLoopFunction",
                                  "TVorel_WIN32::Run",
                                  "TVorel::ProcessMessage",
                                  "TVorel_WIN32::pd_OnAppLaunch",
                                  "TVorel_WIN32::PrepareRenderer",
                                  "TVorel_WIN32::GetConsoleWindowHandle",
                                  "TVorel_WIN32::RegisterVorelClass",
                                  "TVorel_WIN32::CreateVorelWindow",
                                  "TVorel_WIN32::InitializeTimer",
                                  "TVorel_WIN32::InitializeControllers",
                                  "TVorel_WIN32::CheckTimer",
                                  "TVorel::ProcessMessage",
                                  "TVorel_WIN32::HandleController",
                                  "TVorel_WIN32::HandleAppMessages"}));
  EXPECT_EQ(result.ExitCode, 0);
}

TEST(Launch, TheWindowCanBeArrangedOnlyOnceItExists) {
  // The client area is centred: on a screen 1280 wide, left is (1280 - 800) / 2 = 240.
  const int left = (GetSystemMetrics(SM_CXSCREEN) - 800) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - 600) / 2;
  ExpectHost(
      [] {
        MakeFramework();
        // Clears the error that MakeFramework's own early setup left behind.
        vorel->LastError = 0;
        Say("before", vorel->SetupGraphicsRenderer(7, 800, 600, false, false));
        Say("error", TakeError(*vorel));
        vorel->SetAppLaunchHandler([] {
          // Still 640 x 480 without a border, so the sizes asked for before the launch were not
          // kept.
          SayWindow();
          // No renderer was made for kind 7, so there is nothing to draw with; these calls return
          // null and leave LastError at 0.
          Say("made", !!vorel->GetRenderer(), !!vorel->newGraphics2D(),
              !!vorel->newImageBuffer(4, 4, false, false, nullptr));
          Say("after", vorel->SetupGraphicsRenderer(7, 800, 600, false, false));
          SayWindow();
          vorel->SetupGraphicsRenderer(7, 500, 400, true, false);
          SayWindow();
          Say("error", vorel->LastError);
          PostQuit();
        });
        vorel->Run();
      },
      {"before 0", "error 8", "borderless 0 0 640 480", "made 0 0 0", "after 1",
       "windowed " + std::to_string(left) + " " + std::to_string(top) + " 800 600", "borderless 0 0 500 400",
       "error 0"});
}

TEST(Launch, TheLoopRunsEvenWithoutAWindow) {
  ExpectHost(
      [] {
        // Returning FALSE for WM_NCCREATE makes Windows give up creating the window.
        MakeFramework([](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return FALSE; });  // Refuses WM_NCCREATE.
        vorel->LastError = 0;
        vorel->SetFrequency(60);
        vorel->SetAppLaunchHandler([] { Say("launch", vorel->LastError); });
        vorel->SetLoopFunction([] {
          static int frames = 0;
          Say("frame");
          // PostQuitMessage addresses the thread, so it works without a window.
          if (++frames == 2) PostQuitMessage(0);
        });
        vorel->Run();
      },
      {"launch 8", "frame", "frame"});
}

TEST(Launch, HidesTheConsoleUnlessLogging) {
  for (const bool log : {false, true}) {
    const THostResult result = RunHost([log] {
      // An ordinary window plays the console, so that its visibility can be checked.
      static HWND console = CreateWindowA("STATIC", "console", WS_VISIBLE, 0, 0, 50, 50, 0, 0, 0, 0);
      // Passes the title on to that window. The title is the framework's only link to it, so this
      // is how it gets found and hidden.
      const TStandIn retitle("SetConsoleTitleA", [](LPCSTR title) { return SetWindowTextA(console, title); });
      MakeFramework(DefWindowProcA, 0, log);
      vorel->SetAppLaunchHandler([] {
        Say(IsWindowVisible(console) ? "visible" : "hidden");
        PostQuit();
      });
      vorel->Run();
    });
    // Logging adds lines of its own, so only the presence of the word is checked.
    EXPECT_THAT(result.Output, testing::Contains(log ? "visible" : "hidden"));
  }
}

}  // namespace
}  // namespace vrl::test
