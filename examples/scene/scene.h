#pragma once

#include <vrl/vorel.h>

#include <vector>

inline constexpr float kWidth = 1024;
inline constexpr float kHeight = 640;

struct TPosition {
  float x, y;
};

struct TFirework {
  TPosition Centre;
  vrl::TColor Color;
  float Age;  ///< From 0 to 1.
};

/// A post-processing mode, which may centre on a point.
struct TEffect {
  const char* Name;
  void (*Select)(vrl::IRenderer& renderer, TPosition at);
};

struct TScene {
  vrl::Vorel* Framework = nullptr;
  vrl::IGraphics2D* Graphics = nullptr;
  vrl::IImageBuffer* Dusk = nullptr;
  vrl::IImageBuffer* Balloon = nullptr;
  vrl::IImageBuffer* Canvas = nullptr;  ///< The world is drawn into this, and this through the effect.
  bool Direct3D = false;
  std::vector<TEffect> Effects;

  size_t Effect = 0;
  float Seconds = 0;
  TPosition Pointer{470, 210};  ///< Where the balloon is heading.
  TPosition Stick{0, 0};        ///< From -1 to 1.
  TPosition BalloonAt = Pointer;
  float BalloonScale = 0.8f;
  std::vector<TFirework> Fireworks;
};

void DrawWorld(const TScene& scene);
void DrawOverlay(const TScene& scene);
