/*
 * Colours a run of vertices by how far each lies along the brush's direction. A first pass finds
 * the lowest and highest projections, and a second blends the two colours between them.
 */
#include <algorithm>

#include "draw/graphics2d.h"

namespace vrl {
namespace {

constexpr float kFarAway = 1.0e10f;

}  // namespace

void TGraphics2D::ApplyGradient(uint32_t first, uint32_t n, TColor c1, TColor c2) {
  const TPoint direction = Direction(Brush.GetAngle());
  // Worked out again in the second pass, so that drawing allocates nothing.
  const auto along = [direction](const TVertex& vertex) {
    return vertex.x * direction.x + vertex.y * direction.y;
  };

  float low = kFarAway;
  float high = -kFarAway;
  for (const TVertex& vertex : Run(first, n)) {
    low = std::min(low, along(vertex));
    high = std::max(high, along(vertex));
  }
  const float range = high - low == 0 ? 1 : high - low;

  // The highest vertex gets c1 and the lowest c2: between 0 and 10, a vertex at 10 has weights 10
  // and 0.
  for (TVertex& vertex : Run(first, n)) {
    const float weight1 = along(vertex) - low;
    const float weight2 = high - along(vertex);
    const auto mix = [=](float value1, float value2) {
      return (value1 * weight1 + value2 * weight2) / range;
    };
    const TColor color{mix(c1.r, c2.r), mix(c1.g, c2.g), mix(c1.b, c2.b), mix(c1.a, c2.a)};
    Paint(vertex, color, color.a);
  }
}

}  // namespace vrl
