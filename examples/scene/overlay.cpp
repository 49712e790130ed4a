/*
 * Draws the title and the bottom panel over the finished scene. The translucent panel comes before
 * its contents, since later shapes cover earlier ones. All text goes through Write, whose result
 * tells DrawEffectKeys where the next item can begin. The brush and the font's style and size are
 * shared state that Write changes, so shapes drawn after it must set their colour again.
 */
#include <cmath>
#include <string>

#include "scene.h"

namespace {

using namespace vrl;

constexpr float kMargin = 32;
constexpr float kPanelTop = kHeight - 92;

constexpr TColor kInk{1, 0.98f, 0.95f, 1};
constexpr TColor kMutedInk{0.8f, 0.8f, 0.92f, 1};
constexpr TColor kAccent{1, 0.78f, 0.35f, 1};

/// Draws a text and returns where it ends. Triangles have hard edges, so it is drawn several times, faintly
/// and a fraction of a pixel apart: that smooths even small sizes.
float Write(IGraphics2D& graphics, TPosition at, TFontStyle style, float size, TColor color,
            const std::string& text) {
  // The eight offsets step by 0.1 from -0.35 to 0.35, and no two share a row or a column, so
  // upright and level edges are both smoothed in eight steps.
  constexpr TPosition kSamples[] = {{-0.35f, -0.05f}, {-0.25f, 0.25f}, {-0.15f, -0.35f}, {-0.05f, 0.05f},
                                    {0.05f, 0.35f},   {0.15f, -0.15f}, {0.25f, 0.15f},   {0.35f, -0.25f}};
  IFontDefinition& font = *graphics.GetFont();
  font.SetStyle(style);
  font.SetSize(size);
  graphics.GetBrush()->SetSolid(color);
  // Where all eight copies overlap, opacity reaches 1 - 0.75^8, about 0.9; where only four do,
  // about 0.68.
  for (const auto [dx, dy] : kSamples) graphics.DrawText(kBlendAlpha, at.x + dx, at.y + dy, text, 0.25f);
  // Measured while the style and size set above still apply.
  return at.x + font.GetTextWidth(text);
}

void DrawEffectKeys(const TScene& scene) {
  IGraphics2D& graphics = *scene.Graphics;
  constexpr float kTop = kPanelTop + 18;
  float x = kMargin;
  for (size_t index = 0; index < scene.Effects.size(); ++index) {
    const bool chosen = index == scene.Effect;
    const TColor color = chosen ? kAccent : kMutedInk;
    graphics.GetBrush()->SetSolid(color);
    graphics.DrawRectangle(kBlendAlpha, x, kTop, x + 22, kTop + 22, chosen ? 2 : 1, 1);
    // Labels count from 1 to match the number keys in OnKeyDown.
    Write(graphics, {x + 7, kTop + 4}, kFontBold, 14, color, std::to_string(index + 1));
    // Rounding up starts every box on a whole pixel, which keeps its thin outline even.
    x = std::ceil(Write(graphics, {x + 29, kTop + 3}, kFontRegular, 16, color, scene.Effects[index].Name)) +
        14;
  }
}

/// One disc in each blend mode, half over a bar.
void DrawBlendModes(IGraphics2D& graphics) {
  constexpr float kStep = 42;
  // Five steps of 42 back from the right margin: 1024 - 32 - 210 = 782.
  constexpr float kLeft = kWidth - kMargin - 5 * kStep;
  constexpr float kTop = kPanelTop + 12;
  graphics.GetBrush()->SetSolid({0.3f, 0.65f, 0.85f, 1});
  graphics.DrawRectangle(kBlendAlpha, kLeft, kTop + 15, kLeft + 5 * kStep, kTop + 36, 0, 1);
  graphics.GetBrush()->SetSolid({0.9f, 0.4f, 0.3f, 1});
  // Needs the modes to be consecutive values, as the value also sets each disc's place.
  for (TBlendMode mode = kBlendAdd; mode <= kBlendSubtract; ++mode) {
    const float x = kLeft + 6 + kStep * static_cast<float>(mode);
    graphics.DrawEllipse(mode, x, kTop, x + 30, kTop + 30, 0, 0.8f);
  }
  Write(graphics, {kLeft + 26, kPanelTop + 56}, kFontItalic, 16, kMutedInk, "the five blend modes");
}

}  // namespace

void DrawOverlay(const TScene& scene) {
  IGraphics2D& graphics = *scene.Graphics;
  Write(graphics, {kMargin, 24}, kFontBold, 56, kInk, "Vorel");
  Write(graphics, {kMargin, 86}, kFontItalic, 20, kMutedInk,
        scene.Direct3D ? "An evening on Direct3D 10" : "An evening on OpenGL 3.3");

  graphics.GetBrush()->SetSolid({0.03f, 0.03f, 0.1f, 1});
  graphics.DrawRectangle(kBlendAlpha, 0, kPanelTop, kWidth, kHeight, 0, 0.7f);
  DrawEffectKeys(scene);
  Write(graphics, {kMargin, kPanelTop + 56}, kFontRegular, 16, kInk,
        "Steer with the mouse or a stick. Click for fireworks, scroll to resize, press Q to quit.");
  DrawBlendModes(graphics);
}
