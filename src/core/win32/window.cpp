/*
 * Creates the main window, readies the renderer and timer behind it, and later resizes the window
 * to suit the display settings. The window starts at a provisional size; SetupGraphicsRenderer
 * stores the wanted mode and UpdateRenderWindow applies it. Steps that fail on the way are
 * reported and end in a false result.
 */
#include <array>

#include "core/win32/framework_win32.h"
#include "support/c_strings.h"
#include "support/diagnostics.h"

namespace vrl {
namespace {

constexpr DWORD kCreationStyle = WS_POPUP | WS_SYSMENU;
constexpr DWORD kFullscreenStyle = WS_POPUP | WS_VISIBLE | WS_SYSMENU;
constexpr DWORD kWindowedStyle = WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
constexpr int kCreationWidth = 640;
constexpr int kCreationHeight = 480;

constexpr DWORD kConsoleTitleSize = 1024;
constexpr DWORD kConsoleRetitleMilliseconds = 40;

bool PlaceWindow(HWND window, DWORD style, const RECT& outer) {
  SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(style));
  // Windows caches the frame, so a new style takes full effect with SWP_FRAMECHANGED.
  return SetWindowPos(window, nullptr, outer.left, outer.top, outer.right - outer.left,
                      outer.bottom - outer.top, SWP_FRAMECHANGED);
}

// Centres the client area and lets the frame grow outwards from it. On a 1920 by 1080 screen, 800
// by 600 gives a client box from 560, 240 to 1360, 840.
bool CentreWindow(HWND window, int clientWidth, int clientHeight) {
  const int left = (GetSystemMetrics(SM_CXSCREEN) - clientWidth) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - clientHeight) / 2;
  RECT box{left, top, left + clientWidth, top + clientHeight};
  return AdjustWindowRect(&box, kWindowedStyle, FALSE) && PlaceWindow(window, kWindowedStyle, box);
}

}  // namespace

bool TVorel_WIN32::SetupGraphicsRenderer(TRendererKind rendererKind, uint16_t width, uint16_t height,
                                         bool fullscreen, bool vsync) {
  VRL_TRACE(LogCalls);
  RendererKind = rendererKind;
  // Stored before the call below, which reads its size and mode from here.
  Display = {0, width, height, kBitsPerPixel, fullscreen, vsync};
  return UpdateRenderWindow();
}

bool TVorel_WIN32::pd_OnAppLaunch() {
  VRL_TRACE(LogCalls);
  return PrepareRenderer();
}

bool TVorel_WIN32::PrepareRenderer() {
  VRL_TRACE(LogCalls);
  HWND console = GetConsoleWindowHandle();
  // The console stays visible while calls are logged.
  if (console && !LogCalls) ShowWindow(console, SW_HIDE);
  RegisterVorelClass();
  if (CreateVorelWindow() != S_OK) {
    ReportError(*this, LogCalls, kErrorWindow);
    return false;
  }
  // Must follow the window's creation, since the renderer is handed its handle.
  CreateRenderer();
  InitializeTimer();
  return true;
}

HWND TVorel_WIN32::GetConsoleWindowHandle() {
  VRL_TRACE(LogCalls);
  std::array<char, kConsoleTitleSize> saved{};
  std::array<char, kConsoleTitleSize> unique{};
  GetConsoleTitleA(saved.data(), kConsoleTitleSize - 1);
  // The tick count and process id make a title such as 51234/880 that other windows are unlikely
  // to have, so the search by title finds this console.
  wsprintfA(unique.data(), "%d/%d", GetTickCount(), GetCurrentProcessId());
  SetConsoleTitleA(unique.data());
  // A new console title can take a moment to reach the window; searching at once might miss it.
  Sleep(kConsoleRetitleMilliseconds);
  HWND console = FindWindowA(nullptr, unique.data());
  SetConsoleTitleA(saved.data());
  return console;
}

void TVorel_WIN32::RegisterVorelClass() {
  VRL_TRACE(LogCalls);
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_GLOBALCLASS;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  // CreateVorelWindow looks the class up by a copy of the same name, so the two must agree.
  windowClass.lpszClassName = Name.c_str();
  // The result is not read here: if the class is unavailable, creating the window fails and
  // PrepareRenderer reports that.
  RegisterClassExA(&windowClass);
}

HRESULT TVorel_WIN32::CreateVorelWindow() {
  VRL_TRACE(LogCalls);
  WindowName.reset(CopyCString(Name.c_str()));
  if (!WindowName) return E_FAIL;
  Window =
      CreateWindowExA(0, WindowName.get(), WindowName.get(), kCreationStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                      kCreationWidth, kCreationHeight, nullptr, nullptr, nullptr, nullptr);
  if (!Window) return E_FAIL;
  ShowWindow(Window, SW_SHOW);
  UpdateWindow(Window);
  return S_OK;
}

bool TVorel_WIN32::UpdateRenderWindow() {
  VRL_TRACE(LogCalls);
  // Fullscreen here means a borderless window from the top left corner at the requested size; the
  // screen's own mode is not changed.
  const bool placed = Display.Fullscreen
                          ? PlaceWindow(Window, kFullscreenStyle, {0, 0, Display.Width, Display.Height})
                          : CentreWindow(Window, Display.Width, Display.Height);
  if (!placed) ReportError(*this, LogCalls, kErrorWindow);
  return placed;
}

}  // namespace vrl
