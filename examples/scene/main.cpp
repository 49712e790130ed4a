// A lake at dusk, with a balloon to steer. It runs on OpenGL, or on Direct3D 10 if given "d3d".
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "scene.h"

namespace {

using vrl::IRenderer;

// Sets the window's frequency and also the fixed step that Advance takes. If frames come more
// slowly than this, the scene slows down with them.
constexpr float kFramesPerSecond = 60;
constexpr float kStickSpeed = 500;  // Pixels a second.
constexpr float kStickDeadZone = 0.2f;

// The handlers are free functions and lambdas without captures, so they share their state through
// this.
TScene scene;

// The order matters: it decides which number key selects which effect. The two for Direct3D go at
// the end, so the first five keep their keys on either back end. The lambdas capture nothing, as
// TEffect holds plain function pointers.
std::vector<TEffect> ListEffects(bool direct3D) {
  std::vector<TEffect> effects = {
      {"Smooth", [](IRenderer& r, TPosition) { r.SetPostProcess_FXAA(6, 1); }},
      {"Plain", [](IRenderer& r, TPosition) { r.SetPostProcess_NoFX(); }},
      {"Grey", [](IRenderer& r, TPosition) { r.SetPostProcess_BW(1); }},
      {"Bulge", [](IRenderer& r, TPosition at) { r.SetPostProcess_EXP(at.x, at.y, 240, 1.2f); }},
      {"Pinch", [](IRenderer& r, TPosition at) { r.SetPostProcess_IMP(at.x, at.y, 240, 1.2f); }},
  };
  if (direct3D) {
    effects.push_back({"Torch", [](IRenderer& r, TPosition at) {
                         r.SetPostProcess_FOVMASK(at.x, at.y, 480, -60, 20, 0.02f, 0.02f, 0.08f, 0.75f);
                       }});
    effects.push_back({"Vivid", [](IRenderer& r, TPosition) { r.SetPostProcess_SATURATE(); }});
  }
  return effects;
}

// Library calls leave their failures in LastError, so one check covers all the calls before it.
// `what` completes the sentence that is printed.
void ExitIfFailed(const char* what) {
  if (scene.Framework->LastError == vrl::kErrorNone) return;
  std::fprintf(stderr, "Cannot %s (error %d). Is this the folder with the shaders and assets?\n", what,
               scene.Framework->LastError);
  std::exit(EXIT_FAILURE);
}

void OnLaunch() {
  vrl::Vorel& vorel = *scene.Framework;
  ExitIfFailed("set up the renderer");
  scene.Graphics = vorel.newGraphics2D();
  scene.Graphics->SetFont(vorel.newFont("assets/sans.vfnt"));
  scene.Dusk = vorel.LoadJPEG("assets/dusk.jpg", true, false);
  scene.Balloon = vorel.LoadPNG("assets/balloon.png", true, false);
  scene.Canvas = vorel.newImageBuffer(kWidth, kHeight, false, false, nullptr);
  // Catches errors recorded so far. The images may still be loading, which is why OnFrame asks for
  // them again.
  ExitIfFailed("load the assets");
  // Looks for controllers just once, at launch.
  for (uint32_t id = 0; id < vorel.GetControllerCount(); ++id) {
    if (vorel.GetControllerConnectionStatus(id)) vorel.CaptureController(id);
  }
}

void LaunchFirework(TPosition at) {
  constexpr vrl::TColor kColors[] = {{1, 0.8f, 0.3f, 1}, {0.4f, 0.9f, 1, 1}, {1, 0.5f, 0.7f, 1}};
  // Counts launches so that the colours take turns: the fourth firework has the first colour
  // again.
  static size_t launched = 0;
  scene.Fireworks.push_back({at, kColors[launched++ % std::size(kColors)], 0});
}

void Advance(float seconds) {
  scene.Seconds += seconds;
  // A stick held fully over moves the pointer 500 / 60, or about 8.3 pixels, a frame. The clamp
  // keeps it inside the window.
  scene.Pointer.x = std::clamp(scene.Pointer.x + scene.Stick.x * kStickSpeed * seconds, 0.0f, kWidth);
  scene.Pointer.y = std::clamp(scene.Pointer.y + scene.Stick.y * kStickSpeed * seconds, 0.0f, kHeight);
  // Covers a thirtieth of the remaining way each frame: 300 pixels off, the balloon moves 10, then
  // a little less each time. It eases in without overshooting.
  scene.BalloonAt.x = std::lerp(scene.BalloonAt.x, scene.Pointer.x, 2 * seconds);
  scene.BalloonAt.y = std::lerp(scene.BalloonAt.y, scene.Pointer.y, 2 * seconds);
  // Half a unit a second gives a firework two seconds. Removing it at 1 keeps Age in the range
  // that DrawFirework needs, as its fade would turn negative beyond that.
  for (TFirework& firework : scene.Fireworks) firework.Age += seconds / 2;
  std::erase_if(scene.Fireworks, [](const TFirework& firework) { return firework.Age >= 1; });
}

void OnFrame() {
  // Until both images are ready, nothing is drawn and the scene's clock stands still.
  if (!scene.Dusk->GetReady() || !scene.Balloon->GetReady()) return;
  Advance(1 / kFramesPerSecond);

  IRenderer& renderer = *scene.Framework->GetRenderer();
  // The world goes to the canvas first, so that an effect can treat it as one image.
  renderer.DrawToBuffer(scene.Canvas);
  DrawWorld(scene);
  renderer.DrawToScreen();
  renderer.Clear(0, 0, 0);

  // An image takes the blend mode of the shape before it. Added to black, the canvas shows as it is even
  // where OpenGL's blending has thinned its alpha.
  scene.Graphics->DrawPixel(vrl::kBlendAdd, -1, -1, 0);
  scene.Effects[scene.Effect].Select(renderer, scene.BalloonAt);
  scene.Graphics->DrawImage(scene.Canvas, vrl::kFlipNone, 0, 0, 0, kWidth, kHeight, 1);
  // Without this, the effect would still be selected for the overlay, and for the world in the
  // next frame.
  renderer.SetPostProcess_NoFX();

  DrawOverlay(scene);
  renderer.Present();
}

void OnKeyDown(vrl::TKeyCode key) {
  // Relies on the number keys having consecutive codes: 3 gives index 2, "Grey". A key below 1
  // wraps round to a huge index, so the single comparison turns it away as well.
  const auto effect = static_cast<size_t>(key - vrl::kKey1);
  if (effect < scene.Effects.size()) scene.Effect = effect;
  if (key == vrl::kKeyQ) PostMessageA(GetActiveWindow(), WM_CLOSE, 0, 0);
}

void OnStick(uint8_t, float x, float y, float, float, float, float) {
  // The axes come in as 0 to 1 with 0.5 at rest. 0.75 becomes 0.5, while 0.58 becomes 0.16 and
  // counts as centred, so a worn stick does not drift.
  const auto centred = [](float axis) { return std::fabs(2 * axis - 1) < kStickDeadZone ? 0 : 2 * axis - 1; };
  scene.Stick = {centred(x), centred(y)};
}

void OnControllerButton(uint8_t, uint32_t button) {
  if (button == 0) LaunchFirework(scene.Pointer);
  // Wraps from the last effect to the first. The list has at least five, so the remainder is
  // defined.
  if (button == 1) scene.Effect = (scene.Effect + 1) % scene.Effects.size();
}

}  // namespace

int main(int argc, char** argv) {
  // Without this exact argument, the example runs on OpenGL.
  scene.Direct3D = argc > 1 && std::string_view(argv[1]) == "d3d";
  scene.Effects = ListEffects(scene.Direct3D);

  scene.Framework = CreateVorel("Vorel", DefWindowProcA, false);
  vrl::Vorel& vorel = *scene.Framework;
  vorel.SetupGraphicsRenderer(scene.Direct3D ? vrl::kRendererDirect3D10 : vrl::kRendererOpenGL33, kWidth,
                              kHeight, false, true);
  vorel.SetFrequency(kFramesPerSecond);
  vorel.SetAppLaunchHandler(OnLaunch);
  vorel.SetLoopFunction(OnFrame);
  vorel.SetKeyDownHandler(OnKeyDown);
  // The mouse sets the same pointer that the stick nudges, so either can take over at any time.
  vorel.SetMouseMoveHandler([](float x, float y) { scene.Pointer = {x, y}; });
  vorel.SetMouseDownHandler([](vrl::TMouseButton, float x, float y) { LaunchFirework({x, y}); });
  // A turn of 120 changes the scale by 0.1.
  vorel.SetMouseWheelHandler(
      [](float turn) { scene.BalloonScale = std::clamp(scene.BalloonScale + turn / 1200, 0.3f, 1.5f); });
  vorel.SetControllerMoveHandler(OnStick);
  vorel.SetControllerButtonDownHandler(OnControllerButton);
  vorel.Run();
}
