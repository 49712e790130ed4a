/*
 * Checks on the real screen that a presented frame arrives, once for each renderer. The loop
 * function draws, presents and reads back pixels frame after frame, and closes the window only
 * once they match.
 */
#include "dll/host.h"

namespace vrl::test {
namespace {

COLORREF ScreenPixel(int x, int y) {
  POINT point{x, y};
  ClientToScreen(HostWindow(), &point);
  HDC screen = GetDC(nullptr);
  const COLORREF color = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  return color;
}

/// Draws until the screen shows the frame, right into its corners.
void DrawUntilShown() {
  // Made on the first frame and kept, since the loop calls this again until the picture shows.
  static IGraphics2D* graphics = vorel->newGraphics2D();
  vorel->GetRenderer()->Clear(0, 0, 1);
  graphics->GetBrush()->SetSolid({1, 0, 0, 1});
  graphics->DrawRectangle(kBlendAlpha, 0, 0, 10, 10, 0, 1);
  vorel->GetRenderer()->Present();
  // Pixels (9, 9) and (10, 10) lie on either side of the red square's corner, and (319, 199) is
  // the far corner of a 320 by 200 client area.
  if (ScreenPixel(0, 0) == RGB(255, 0, 0) && ScreenPixel(9, 9) == RGB(255, 0, 0) &&
      ScreenPixel(10, 10) == RGB(0, 0, 255) && ScreenPixel(319, 199) == RGB(0, 0, 255)) {
    Say("shown", vorel->LastError);
    SendMessageA(HostWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
  }
}

TEST(Presenting, PutsTheFrameOnTheScreenAndClosesCleanly) {
  for (const TRendererKind kind : {kRendererDirect3D10, kRendererOpenGL33}) {
    SCOPED_TRACE(kind);
    ExpectHost(
        [kind] {
          MakeFramework(DefWindowProcA, kind);
          vorel->SetLoopFunction(DrawUntilShown);
          vorel->Run();
        },
        {"shown 0"});
  }
}

}  // namespace
}  // namespace vrl::test
