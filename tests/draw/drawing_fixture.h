#pragma once

#include "harness/font_file.h"
#include "harness/scratch_folder.h"
#include "harness/test_framework.h"

namespace vrl::test {

using TPoints = std::vector<std::pair<float, float>>;

inline constexpr TColor kColor1{0.25f, 0.5f, 0.75f, 0.125f};
inline constexpr TColor kColor2{1, 0, 0.5f, 0.875f};
inline constexpr float kAlpha = 0.5f;

/// Pixel (400, 300) is the origin of batch space here.
class TDrawingTest : public testing::Test {
 protected:
  /// Empties the batch and returns what was in it.
  std::vector<TVertex> Take() {
    return {batch.Vertices.get(), batch.Vertices.get() + std::exchange(batch.Count, 0)};
  }

  TPoints TakePoints() { return PointsOf(Take()); }

  static TPoints PointsOf(const std::vector<TVertex>& vertices) {
    TPoints points;
    for (const TVertex& vertex : vertices) points.emplace_back(vertex.x, vertex.y);
    return points;
  }

  /// One character for each vertex: '1' or '2' if it is untextured with that colour and kAlpha, else '?'.
  std::string TakeColors() {
    std::string colors;
    for (const TVertex& v : Take()) {
      const auto has = [&](TColor c) {
        return v.r == c.r && v.g == c.g && v.b == c.b && v.a == kAlpha && v.u == -1 && v.v == -1;
      };
      colors += has(kColor1) ? '1' : has(kColor2) ? '2' : '?';
    }
    return colors;
  }

  IFontDefinition& LoadFont(const std::string& bytes) {
    return *Keep(vorel.newFont(folder.Write("font", bytes)));
  }

  TScratchFolder folder;
  TTestFramework& vorel = TTestFramework::Make();
  TTestRenderer& renderer = vorel.Launch();
  TVertexBatch& batch = *renderer.GetVertexBatch();
  IGraphics2D& graphics = *Keep(vorel.newGraphics2D());
  IBrush& brush = *graphics.GetBrush();
};

}  // namespace vrl::test
