// Ellipses and rectangles: the shapes that are given by a box, and are filled or outlined.
#include <algorithm>
#include <cmath>

#include "core/framework.h"
#include "draw/graphics2d.h"

namespace vrl {
namespace {

constexpr uint32_t kMinSegments = 8;
constexpr float kFullTurn = 360;
constexpr uint32_t kSides = 4;

// Color1 on the outer edge, Color2 on the inner.
constexpr TColorCycle kRingCycle = {1, 2, 2, 1, 2, 1};
// Matches the vertex order in DrawFrame, whose second triangle ends on the inner edge, whereas the
// ring's ends on the outer one.
constexpr TColorCycle kFrameCycle = {1, 2, 2, 1, 1, 2};

// Wider ellipses get more segments, up to `most`, the number that the caller can fit in one batch.
// A half width of 100 with a shift of 2, say, gives 25 + 8 = 33.
uint32_t SegmentCount(float halfWidth, uint32_t most) {
  // The comparison also catches NaN, whose conversion would be undefined.
  const uint32_t pixels = halfWidth < 0x1p31f ? static_cast<uint32_t>(halfWidth) : INT32_MAX;
  return std::min((pixels >> TVorel::EllipseSegmentShift) + kMinSegments, most);
}

TPoint OnEllipse(TPoint centre, TPoint radii, TPoint direction) {
  return {direction.x * radii.x + centre.x, direction.y * radii.y + centre.y};
}

/// The corners of a rectangle, in order around it.
std::array<TPoint, kSides> Corners(TPoint from, TPoint to) {
  return {{from, {to.x, from.y}, to, {from.x, to.y}}};
}

}  // namespace

// A box in batch space, where y grows upwards. From and To are opposite corners in whichever order
// the caller gave them, so Radii drops the sign.
struct TGraphics2D::TBox {
  TPoint Centre() const { return Midpoint(From, To); }
  TPoint Radii() const { return {std::fabs(To.x - From.x) / 2, std::fabs(To.y - From.y) / 2}; }
  // An outline may be as thick as the smaller radius; otherwise the shape is filled. A box of 100
  // by 40 has radii 50 and 20, so 20 gives an outline, but 21, zero and NaN do not.
  bool HoldsOutline(float thickness) const {
    return thickness > 0 && thickness <= std::min(Radii().x, Radii().y);
  }

  TPoint From;
  TPoint To;
};

// Has to run between Place and Commit: the gradient reads the positions just written, and finds
// them from Batch->Count, which Commit moves past them. A linear brush takes its alpha from its
// own two colours, not from `alpha`.
inline void TGraphics2D::PaintWithBrush(std::span<TVertex> run, const TColorCycle& radialCycle, float alpha) {
  const TColorPair colors = Brush.GetColors();
  switch (Brush.GetType()) {
    case kBrushLinear:
      return ApplyGradient(Batch->Count, static_cast<uint32_t>(run.size()), colors.Color1, colors.Color2);
    case kBrushRadial:
      return Paint(run, colors, radialCycle, alpha);
    default:
      return Paint(run, colors.Color1, alpha);
  }
}

void TGraphics2D::DrawEllipse(TBlendMode blendMode, float x1, float y1, float x2, float y2, float thickness,
                              float alpha) {
  UseBlendMode(blendMode);
  const TBox box{ToBatchSpace(x1, y1), ToBatchSpace(x2, y2)};
  return box.HoldsOutline(thickness) ? DrawRing(box, thickness, alpha) : DrawFilledEllipse(box, alpha);
}

void TGraphics2D::DrawFilledEllipse(const TBox& box, float alpha) {
  const TPoint centre = box.Centre();
  const TPoint radii = box.Radii();
  // Leaves room for the extra triangle below: a capacity of 300 vertices allows 300 / 3 - 1 = 99
  // segments, which take (99 + 1) * 3 = 300 vertices.
  const uint32_t segments = SegmentCount(radii.x, Batch->Capacity / kTriangleVertices - 1);
  const float step = kFullTurn / static_cast<float>(segments);
  const auto rimAt = [&](uint32_t index) {
    return OnEllipse(centre, radii, Direction(static_cast<float>(index) * step));
  };

  // The first segment is written ahead of the loop, whose own first triangle is then empty.
  const std::span<TVertex> run = Reserve(kTriangleVertices * (segments + 1));
  TPoint previous = rimAt(1);
  std::span<TVertex> rest = Place(run, {centre, previous, rimAt(0)});
  for (uint32_t index = 1; index <= segments; ++index) {
    const TPoint next = rimAt(index);
    rest = Place(rest, {centre, next, previous});
    previous = next;
  }
  PaintWithBrush(run, kFanCycle, alpha);
  Commit(run, centre);
}

void TGraphics2D::DrawRing(const TBox& box, float thickness, float alpha) {
  const TPoint centre = box.Centre();
  const TPoint outer = box.Radii();
  const TPoint inner{outer.x - thickness, outer.y - thickness};
  const uint32_t segments = SegmentCount(outer.x, Batch->Capacity / kQuadVertices);
  const float step = kFullTurn / static_cast<float>(segments);

  const std::span<TVertex> run = Reserve(kQuadVertices * segments);
  std::span<TVertex> rest = run;
  // Each segment is a quad between the two rims. Its end angle is computed exactly as the next
  // segment's start, so neighbours share their points and leave no gap.
  for (uint32_t index = 0; index < segments; ++index) {
    const TPoint start = Direction(static_cast<float>(index) * step);
    const TPoint end = Direction(static_cast<float>(index + 1) * step);
    const TPoint outerStart = OnEllipse(centre, outer, start);
    const TPoint innerEnd = OnEllipse(centre, inner, end);
    rest = Place(rest, {outerStart, OnEllipse(centre, inner, start), innerEnd,  //
                        outerStart, innerEnd, OnEllipse(centre, outer, end)});
  }
  PaintWithBrush(run, kRingCycle, alpha);
  Commit(run, centre);
}

void TGraphics2D::DrawRectangle(TBlendMode blendMode, float x1, float y1, float x2, float y2, float thickness,
                                float alpha) {
  UseBlendMode(blendMode);
  const TBox box{ToBatchSpace(x1, y1), ToBatchSpace(x2, y2)};
  return box.HoldsOutline(thickness) ? DrawFrame(box, thickness, alpha) : DrawFilledRectangle(box, alpha);
}

inline void TGraphics2D::DrawFilledRectangle(const TBox& box, float alpha) {
  const TPoint centre = box.Centre();
  const auto [a, b, c, d] = Corners(box.From, box.To);
  // Each form is compiled for its own vertex count, which games that draw many rectangles notice.
  const auto draw = [&]<size_t Count>(const TPoint(&points)[Count]) {
    const std::span<TVertex> run = Reserve(Count);
    Place(run, points);
    PaintWithBrush(run, kFanCycle, alpha);
    Commit(run, centre);
  };
  if (Brush.GetType() == kBrushSolid || Brush.GetType() == kBrushLinear) {
    draw({a, c, d, a, b, c});
  } else {
    // A radial brush needs a vertex in the middle to carry Color1, so four triangles fan out from
    // the centre. The six entries of kFanCycle are then used twice.
    draw({centre, d, a, centre, a, b, centre, b, c, centre, c, d});
  }
}

void TGraphics2D::DrawFrame(const TBox& box, float thickness, float alpha) {
  // The step inwards from From. A box given from its top left has From.y above To.y in batch
  // space, so inY is negative: y from 100 to -100 with thickness 10 has inner edges at 90 and -90.
  const float inX = box.To.x > box.From.x ? thickness : -thickness;
  const float inY = box.To.y > box.From.y ? thickness : -thickness;
  const auto outer = Corners(box.From, box.To);
  const auto inner = Corners({box.From.x + inX, box.From.y + inY}, {box.To.x - inX, box.To.y - inY});

  const std::span<TVertex> run = Reserve(kSides * kQuadVertices);
  std::span<TVertex> rest = run;
  // The sides meet along the corner diagonals without overlapping, so a translucent frame is not
  // blended twice there. The remainder joins the last side to the first corner.
  for (uint32_t side = 0; side < kSides; ++side) {
    const uint32_t next = (side + 1) % kSides;
    rest = Place(rest, {outer[side], inner[next], inner[side], outer[side], outer[next], inner[next]});
  }
  PaintWithBrush(run, kFrameCycle, alpha);
  Commit(run, box.Centre());
}

}  // namespace vrl
