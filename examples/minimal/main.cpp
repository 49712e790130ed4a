/*
 * Turns a gradient square about its centre in the middle of a window. The handlers are registered
 * before Run; OnLaunch checks the setup and makes the graphics object that OnFrame then uses.
 */
#include <vrl/vorel.h>

#include <cstdlib>

namespace {

vrl::Vorel* vorel;
vrl::IGraphics2D* graphics;
float angle = 0;

void OnLaunch() {
  if (vorel->LastError != vrl::kErrorNone) std::exit(1);  // No device, or the shaders are missing.
  graphics = vorel->newGraphics2D();
  graphics->GetBrush()->SetLinearGradient({1.0f, 0.7f, 0.2f, 1}, {0.9f, 0.1f, 0.5f, 1}, 45);
}

void OnFrame() {
  vrl::IRenderer* renderer = vorel->GetRenderer();
  renderer->Clear(0.08f, 0.09f, 0.16f);
  // At 60 frames a second this adds 90 a second.
  angle += 1.5f;
  graphics->Rotate(vrl::kPivotShapeCentre, 0, 0, angle, 1);
  graphics->DrawRectangle(vrl::kBlendAlpha, 220, 140, 420, 340, 0, 1);
  renderer->Present();
}

void OnKeyDown(vrl::TKeyCode key) {
  if (key == vrl::kKeyQ) PostMessageA(GetActiveWindow(), WM_CLOSE, 0, 0);
}

}  // namespace

int main() {
  vorel = CreateVorel("Hello, Vorel", DefWindowProcA, false);
  vorel->SetupGraphicsRenderer(vrl::kRendererOpenGL33, 640, 480, false, true);
  vorel->SetFrequency(60);
  vorel->SetAppLaunchHandler(OnLaunch);
  vorel->SetLoopFunction(OnFrame);
  vorel->SetKeyDownHandler(OnKeyDown);
  vorel->Run();
}
