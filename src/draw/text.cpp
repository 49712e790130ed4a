/*
 * Draws text as filled triangles, one glyph after another, moving a pen to the right by each
 * glyph's advance. Characters without a glyph are skipped and leave the pen where it is.
 */
#include <algorithm>
#include <cmath>

#include "draw/font_definition.h"
#include "draw/graphics2d.h"

namespace vrl {
namespace {

constexpr float kTextDepth = 1;

constexpr uint32_t WholeTriangles(uint32_t vertexCount) {
  return vertexCount - vertexCount % kTriangleVertices;
}

}  // namespace

void TGraphics2D::DrawText(TBlendMode blendMode, float x, float y, std::string text, float alpha) {
  if (!Font) return;
  UseBlendMode(blendMode);
  const float scale = std::trunc(Font->GetSize());
  const TFontStyleData* style = Font->GetStyleData(Font->GetStyle());
  float pen = x;
  for (const char character : text) {
    const TFontGlyph* glyph = FindGlyph(style, character);
    if (!glyph) continue;
    DrawGlyph(*glyph, ToBatchSpace(pen, y), scale, alpha);
    // At scale 20, an Advance of 1 moves the pen by 15.
    pen = static_cast<float>(static_cast<double>(scale) * glyph->Advance * kAdvanceScale + pen);
  }
}

void TGraphics2D::DrawGlyph(const TFontGlyph& glyph, TPoint origin, float scale, float alpha) {
  const TColor color = Brush.GetColor();
  const float* point = glyph.Vertices;
  // A stray vertex would shift every later triangle in the batch.
  uint32_t left = WholeTriangles(glyph.VertexCount);
  do {
    // A glyph too big for the batch goes out in several loads of whole triangles: a capacity of
    // 100 takes 99 vertices at a time.
    const uint32_t count = std::min(left, WholeTriangles(Batch->Capacity));
    for (TVertex& vertex : Reserve(count)) {
      vertex.x = scale * point[0] + origin.x;
      vertex.y = origin.y - scale * point[1];
      vertex.z = kTextDepth;
      Paint(vertex, color, alpha);
      point += 2;
    }
    // Bypasses Commit, so transforms neither move text nor count it as a shape.
    Batch->Count += count;
    left -= count;
  } while (left > 0);
}

}  // namespace vrl
