// Writing the positions and colours of a run of vertices: one shape's stretch of the batch.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "vrl/color.h"
#include "vrl/vertex.h"

namespace vrl {

/// A position in batch space.
struct TPoint {
  float x, y;
};

inline TPoint Midpoint(TPoint a, TPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

inline constexpr uint32_t kTriangleVertices = 3;
inline constexpr uint32_t kQuadVertices = 6;
inline constexpr TColor kWhite{1, 1, 1, 1};

/// Which colour, 1 or 2, each vertex of every two triangles takes.
using TColorCycle = std::array<int, kQuadVertices>;

/// Each triangle's first vertex is the centre.
inline constexpr TColorCycle kFanCycle = {1, 2, 2, 1, 2, 2};

/// Writes the points at the start of the run and returns the rest of it.
template <size_t Count>
std::span<TVertex> Place(std::span<TVertex> run, const TPoint (&points)[Count]) {
  for (size_t i = 0; i < Count; ++i) {
    run[i].x = points[i].x;
    run[i].y = points[i].y;
    run[i].z = 0;
  }
  return run.subspan(Count);
}

/// Makes the vertex untextured, in the colour's r, g and b and the given alpha.
inline void Paint(TVertex& vertex, TColor color, float alpha) {
  vertex.r = color.r;
  vertex.g = color.g;
  vertex.b = color.b;
  vertex.a = alpha;
  vertex.u = vertex.v = -1;
}

inline void Paint(std::span<TVertex> run, TColor color, float alpha) {
  for (TVertex& vertex : run) Paint(vertex, color, alpha);
}

inline void Paint(std::span<TVertex> run, TColorPair colors, const TColorCycle& cycle, float alpha) {
  for (size_t i = 0; i < run.size(); ++i) {
    Paint(run[i], cycle[i % cycle.size()] == 1 ? colors.Color1 : colors.Color2, alpha);
  }
}

}  // namespace vrl
