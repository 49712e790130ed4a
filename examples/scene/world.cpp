/*
 * Paints the world from back to front: sky, lake, pier, wheel, balloon and fireworks. Positions
 * are worked out anew from the scene's clock in each frame, and nothing is kept here between
 * frames. DrawWheel serves twice, first mirrored in the lake and then upright. Shapes take their
 * colour from the shared brush, so it is set before they are drawn; DrawCircle leaves that to its
 * caller.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include "scene.h"

namespace {

using namespace vrl;

constexpr float kHorizon = 400;
constexpr TPosition kHub{800, 250};
constexpr float kWheelRadius = 112;
constexpr int kCabins = 12;

constexpr TColor kWhite{1, 1, 1, 1};
constexpr TColor kNight{0.09f, 0.06f, 0.18f, 1};
constexpr TColor kLamp{1, 0.84f, 0.5f, 1};
constexpr TColor kCabinColors[] = {{0.95f, 0.33f, 0.33f, 1}, {1, 0.75f, 0.27f, 1}, {0.2f, 0.72f, 0.75f, 1}};

void DrawCircle(IGraphics2D& graphics, TPosition centre, float radius, float thickness, float alpha) {
  graphics.DrawEllipse(kBlendAlpha, centre.x - radius, centre.y - radius, centre.x + radius,
                       centre.y + radius, thickness, alpha);
}

// As y grows downwards, angles run clockwise on the screen: 90 is straight below the centre.
TPosition Around(Vorel& vorel, TPosition centre, float radius, float degrees) {
  return {centre.x + radius * vorel.Cosine(degrees), centre.y + radius * vorel.Sine(degrees)};
}

/// A number below the limit. Seeded alike in every frame, the generator puts things in the same places.
float Below(std::minstd_rand& random, float limit) {
  return std::floor(std::uniform_real_distribution(0.0f, limit)(random));
}

void DrawSky(const TScene& scene) {
  IGraphics2D& graphics = *scene.Graphics;
  graphics.DrawImage(scene.Dusk, kFlipNone, 0, 0, 0, kWidth, kHorizon, 1);

  graphics.GetBrush()->SetSolid(kWhite);
  std::minstd_rand random;
  for (int star = 0; star < 220; ++star) {
    // Braces evaluate from left to right, so x is drawn before y. Each star takes three numbers in
    // a fixed order; one more or one fewer would move all the stars after it.
    const TPosition at{Below(random, kWidth), Below(random, 220)};
    // Swings between 0.4 and 1, with a random phase so that the stars do not blink together.
    const float twinkle = 0.7f + 0.3f * scene.Framework->Sine(scene.Seconds * 140 + Below(random, 360));
    // Stars fade towards the horizon: full strength at y = 0, half at 120. The added 0.5 aims at
    // the pixel's centre.
    graphics.DrawPixel(kBlendAlpha, at.x + 0.5f, at.y + 0.5f, twinkle * (1 - at.y / 240));
  }

  constexpr TPosition kMoon{170, 215};
  // Twelve faint discs with radii from 38 to 82. Next to the moon all of them overlap, for an
  // opacity of about 0.2, which falls to 0.018 at the rim.
  for (int halo = 1; halo <= 12; ++halo)
    DrawCircle(graphics, kMoon, 34 + 4 * static_cast<float>(halo), 0, 0.018f);
  graphics.GetBrush()->SetRadialGradient({1, 1, 0.95f, 1}, {1, 0.86f, 0.7f, 1});
  DrawCircle(graphics, kMoon, 34, 0, 1);
}

void DrawWheel(const TScene& scene, float alpha) {
  IGraphics2D& graphics = *scene.Graphics;
  IBrush& brush = *graphics.GetBrush();
  brush.SetRadialGradient(kLamp, {1, 0.45f, 0.4f, 1});
  DrawCircle(graphics, kHub, kWheelRadius + 2, 5, alpha);
  DrawCircle(graphics, kHub, kWheelRadius * 0.62f, 2, alpha);
  for (int cabin = 0; cabin < kCabins; ++cabin) {
    // The cabins sit 30 degrees apart and the wheel turns 10 degrees a second, so a full turn
    // takes 36 seconds.
    const float angle = scene.Seconds * 10 + 360.0f * static_cast<float>(cabin) / kCabins;
    const auto [x, y] = Around(*scene.Framework, kHub, kWheelRadius, angle);
    brush.SetLinearGradient(kWhite, kLamp, 0);
    graphics.DrawLine(kBlendAlpha, kHub.x, kHub.y, x, y, alpha);
    brush.SetSolid(kCabinColors[cabin % std::size(kCabinColors)]);
    // Only the point of suspension goes round; the cabin is drawn straight down from it and so
    // stays upright.
    graphics.DrawRectangle(kBlendAlpha, x - 10, y, x + 10, y + 18, 0, alpha);
    brush.SetSolid(kNight);
    graphics.DrawRectangle(kBlendAlpha, x - 11, y, x + 11, y + 19, 2, alpha);
  }
  brush.SetRadialGradient(kWhite, kLamp);
  DrawCircle(graphics, kHub, 9, 0, alpha);
}

void DrawPier(const TScene& scene) {
  IGraphics2D& graphics = *scene.Graphics;
  graphics.GetBrush()->SetSolid(kNight);
  graphics.DrawRectangle(kBlendAlpha, kHub.x - 140, kHorizon - 10, kHub.x + 140, kHorizon, 0, 1);
  // The legs differ only in the sign of the spread, and both pivot on the hub.
  for (const float spread : {-0.4f, 0.4f}) {
    graphics.Transform(kPivotPoint, kHub.x, kHub.y, 1, spread, 0, 1, 1);
    graphics.DrawRectangle(kBlendAlpha, kHub.x - 3, kHub.y, kHub.x + 3, kHorizon - 10, 0, 1);
  }
}

void DrawLake(const TScene& scene) {
  IGraphics2D& graphics = *scene.Graphics;
  // The lake is 240 pixels high and the sky 400, so reflections shrink to 0.6 of their height.
  constexpr float kSquash = (kHeight - kHorizon) / kHorizon;
  graphics.DrawImage(scene.Dusk, kFlipVertical, 0, 0, kHorizon, kWidth, kHeight, 1);
  // The negative scale mirrors about the horizon: the hub, 150 above it, lands 90 below, at y =
  // 490.
  graphics.Scale(kPivotPoint, 0, kHorizon, 1, -kSquash, 0);
  DrawWheel(scene, 0.5f);
  // Otherwise the water and what follows would be mirrored as well.
  graphics.ClearTransforms();

  // The tint goes over the mirrored sky and wheel, so that they seem to lie in the water. It grows
  // denser towards the viewer.
  graphics.GetBrush()->SetLinearGradient({0.1f, 0.12f, 0.3f, 0.25f}, {0.03f, 0.05f, 0.14f, 0.75f}, 90);
  graphics.DrawRectangle(kBlendAlpha, 0, kHorizon, kWidth, kHeight, 0, 1);

  graphics.GetBrush()->SetSolid(kLamp);
  std::minstd_rand random;
  for (int ripple = 0; ripple < 90; ++ripple) {
    const float depth = Below(random, 170);
    const float y = kHorizon + depth + 0.5f;
    const float x = Below(random, kWidth) + 8 * scene.Framework->Sine(scene.Seconds * 50 + depth * 9);
    // Ripples lengthen as they come nearer: 14 pixels at the horizon, 64 at a depth of 150.
    graphics.DrawLine(kBlendAlpha, x, y, x + 14 + depth / 3, y, 0.2f);
  }
}

void DrawFirework(const TScene& scene, const TFirework& firework) {
  IGraphics2D& graphics = *scene.Graphics;
  // The square root makes a fast burst that slows down: at an age of 0.25 the radius is already
  // 55, half of its full 110. The fade works the other way, staying near 1 early on and dropping
  // to 0 at the end.
  const float radius = 110 * std::sqrt(firework.Age);
  const float fade = 1 - firework.Age * firework.Age;
  // OpenGL adds without regard to alpha, so there the colour has to fade instead.
  const float dim = scene.Direct3D ? 1 : fade;
  const auto [r, g, b, a] = firework.Color;
  graphics.GetBrush()->SetSolid({r * dim, g * dim, b * dim, a});
  for (int spark = 0; spark < 40; ++spark) {
    const float angle = 9 * static_cast<float>(spark);
    // Every other spark stops at 0.7 of the radius, which makes an inner ring.
    const float reach = radius * (spark % 2 == 0 ? 1 : 0.7f);
    const TPosition tail = Around(*scene.Framework, firework.Centre, reach * 0.6f, angle);
    const auto [x, y] = Around(*scene.Framework, firework.Centre, reach, angle);
    graphics.DrawLine(kBlendAdd, tail.x, tail.y, x, y, fade);
    graphics.DrawEllipse(kBlendAdd, x - 2, y - 2, x + 2, y + 2, 0, fade);
  }
}

void DrawBalloon(const TScene& scene) {
  IGraphics2D& graphics = *scene.Graphics;
  const float x = scene.BalloonAt.x;
  const float y = scene.BalloonAt.y + 6 * scene.Framework->Sine(scene.Seconds * 70);
  // The corners come from the unscaled size, because the scale is applied about the shape's
  // centre.
  const float halfWidth = static_cast<float>(scene.Balloon->GetWidth()) / 2;
  const float halfHeight = static_cast<float>(scene.Balloon->GetHeight()) / 2;
  graphics.Scale(kPivotShapeCentre, 0, 0, scene.BalloonScale, scene.BalloonScale, 1);
  // Leans the balloon according to how far it has to go: 120 pixels give 10, and from 240 on it
  // stays at 20.
  graphics.Rotate(kPivotShapeCentre, 0, 0, std::clamp((scene.Pointer.x - x) / 12, -20.0f, 20.0f), 1);
  graphics.DrawImage(scene.Balloon, kFlipNone, 0, x - halfWidth, y - halfHeight, x + halfWidth,
                     y + halfHeight, 1);
}

}  // namespace

void DrawWorld(const TScene& scene) {
  DrawSky(scene);
  DrawLake(scene);
  DrawPier(scene);
  // Drawn after the pier, so that the wheel turns in front of its legs.
  DrawWheel(scene, 1);
  DrawBalloon(scene);
  for (const TFirework& firework : scene.Fireworks) DrawFirework(scene, firework);
}
