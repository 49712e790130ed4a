// Only compiled, as C++17: with and without UNICODE, and with windows.h before and after the headers.
#ifdef WINDOWS_H_FIRST
#include <windows.h>
#endif

#include <vrl/vorel.h>

#include <windows.h>

void UseBothDrawTexts(HDC dc, RECT* box) {
  CreateVorel("host", DefWindowProcA, false)->newGraphics2D()->DrawText(vrl::kBlendAlpha, 0, 0, "text", 1);
  DrawText(dc, TEXT("text"), -1, box, DT_LEFT);
}
