// Images, lines and pixels: the shapes that are a single quad.
#include <cmath>

#include "draw/graphics2d.h"

namespace vrl {
namespace {

constexpr float kHalfPixel = 0.5f;

/// Color1 at the line's start, Color2 at its end.
constexpr TColorCycle kLineCycle = {1, 1, 2, 1, 2, 2};

/// Which side of an image, 0 or 1 along each axis, each vertex of its quad is on.
struct TImageCorner {
  bool Right, Bottom;
};

// Two triangles that share the diagonal from the first corner to the opposite one.
constexpr TImageCorner kImageCorners[kQuadVertices] = {{false, false}, {true, true},  {false, true},
                                                       {false, false}, {true, false}, {true, true}};

}  // namespace

void TGraphics2D::DrawImage(IImageBuffer* image, TFlip flip, uint32_t /*unused*/, float x1, float y1,
                            float x2, float y2, float alpha) {
  if (!image) return;
  // A draw call takes one image for the whole batch, so earlier shapes must go out first, and the
  // quad is then drawn alone with its texture by the last Flush.
  Flush();
  const TPoint from = ToBatchSpace(x1, y1);
  const TPoint to = ToBatchSpace(x2, y2);
  const bool mirrorU = flip == kFlipHorizontal || flip == kFlipBoth;
  const bool mirrorV = flip == kFlipVertical || flip == kFlipBoth;

  const std::span<TVertex> run = Reserve(kQuadVertices);
  for (size_t i = 0; i < run.size(); ++i) {
    const auto [right, bottom] = kImageCorners[i];
    Place(run.subspan(i), {{right ? to.x : from.x, bottom ? to.y : from.y}});
    Paint(run[i], kWhite, alpha);
    // Comes after Paint, which sets u and v to -1. With a horizontal flip, a right-hand corner
    // compares true with true and gets u = 0, the image's left edge.
    run[i].u = right != mirrorU ? 1 : 0;
    run[i].v = bottom != mirrorV ? 1 : 0;
  }
  Commit(run, Midpoint(from, to));
  Flush(image);
}

void TGraphics2D::DrawLine(TBlendMode blendMode, float x1, float y1, float x2, float y2, float alpha) {
  UseBlendMode(blendMode);
  const TPoint from = ToBatchSpace(x1, y1);
  const TPoint to = ToBatchSpace(x2, y2);
  // Widening across the longer axis covers one pixel at every step along it.
  const bool shallow = std::fabs(x2 - x1) > std::fabs(y2 - y1);
  // Moves an end half a pixel to either side. A line from (0, 0) to (10, 0) is shallow and becomes
  // a quad 10 wide and 1 high; one at exactly 45 degrees is widened along x.
  const auto widen = [shallow](TPoint end, float by) {
    return shallow ? TPoint{end.x, end.y + by} : TPoint{end.x + by, end.y};
  };

  const std::span<TVertex> run = Reserve(kQuadVertices, kQuadVertices);
  // The order has to match kLineCycle: both points at `from` take Color1 and both at `to` take
  // Color2, in either triangle.
  Place(run, {widen(from, kHalfPixel), widen(from, -kHalfPixel), widen(to, kHalfPixel),  //
              widen(from, -kHalfPixel), widen(to, kHalfPixel), widen(to, -kHalfPixel)});
  switch (Brush.GetType()) {
    case kBrushLinear:
      Paint(run, Brush.GetColors(), kLineCycle, alpha);
      break;
    case kBrushRadial:
      Paint(run, Brush.GetColors(), kFanCycle, alpha);
      break;
    default:
      Paint(run, Brush.GetColor(), alpha);
  }
  Commit(run, Midpoint(from, to));
}

void TGraphics2D::DrawPixel(TBlendMode blendMode, float x, float y, float alpha) {
  UseBlendMode(blendMode);
  const TPoint centre = ToBatchSpace(x, y);
  const float left = centre.x - kHalfPixel;
  const float right = centre.x + kHalfPixel;
  // Bottom is the smaller y, because ToBatchSpace turns the axis upwards.
  const float bottom = centre.y - kHalfPixel;
  const float top = centre.y + kHalfPixel;

  const std::span<TVertex> run = Reserve(kQuadVertices);
  Place(run, {{right, top}, {left, top}, {left, bottom}, {right, top}, {left, bottom}, {right, bottom}});
  // The filter mode paints white whatever the brush colour is.
  Paint(run, blendMode == kBlendFilter ? kWhite : Brush.GetColor(), alpha);
  Commit(run, centre);
}

}  // namespace vrl
