// The few Windows types that cross the interface.
#pragma once

#include <cstdint>

#ifdef _WIN32
#include <windows.h>

// windows.h makes DrawText a macro, which would rename IGraphics2D::DrawText. Two overloads take its
// place, so that a host can still call the Win32 function by that name.
#ifdef DrawText
#undef DrawText
inline int DrawText(HDC dc, LPCSTR text, int length, LPRECT box, UINT format) {
  return DrawTextA(dc, text, length, box, format);
}
inline int DrawText(HDC dc, LPCWSTR text, int length, LPRECT box, UINT format) {
  return DrawTextW(dc, text, length, box, format);
}
#endif
#endif

namespace vrl {

#ifdef _WIN32
using TWindowHandle = HWND;
using TWindowProc = WNDPROC;
using TThreadResult = DWORD;
#else
// The platform-independent code also compiles on other systems, where no window ever exists.
using TWindowHandle = void*;
using TWindowProc = void (*)();
using TThreadResult = uint32_t;
#endif

}  // namespace vrl
