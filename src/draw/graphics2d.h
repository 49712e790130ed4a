#pragma once

#include <span>

#include "draw/brush.h"
#include "draw/vertex_run.h"
#include "render/vertex_batch.h"
#include "support/list.h"
#include "vrl/vorel.h"

namespace vrl {

struct TTransform {
  TPivot Type;
  float PivotX, PivotY;  ///< In batch space.
  float M00, M01, M10, M11;
  int32_t Remaining;  ///< Shapes still to be transformed. Not positive: all of them.
};

/// Every shape takes the same steps: UseBlendMode, Reserve, Place, Paint, Commit.
class TGraphics2D final : public IGraphics2D {
 public:
  TGraphics2D(Vorel* framework, TVertexBatch* batch) : Transforms(framework) {
    Constructor(framework, batch);
  }
  ~TGraphics2D() { Destructor(); }

  void Rotate(TPivot type, float x, float y, float angle, int32_t count) override;
  void Scale(TPivot type, float x, float y, float sx, float sy, int32_t count) override;
  void Transform(TPivot type, float x, float y, float m00, float m01, float m10, float m11,
                 int32_t count) override;
  IBrush* GetBrush() override { return &Brush; }
  void ClearTransforms() override;
  void DrawImage(IImageBuffer* image, TFlip flip, uint32_t unused, float x1, float y1, float x2, float y2,
                 float alpha) override;
  void DrawEllipse(TBlendMode blendMode, float x1, float y1, float x2, float y2, float thickness,
                   float alpha) override;
  void DrawLine(TBlendMode blendMode, float x1, float y1, float x2, float y2, float alpha) override;
  void DrawPixel(TBlendMode blendMode, float x, float y, float alpha) override;
  void DrawRectangle(TBlendMode blendMode, float x1, float y1, float x2, float y2, float thickness,
                     float alpha) override;
  void DrawText(TBlendMode blendMode, float x, float y, std::string text, float alpha) override;
  IFontDefinition* GetFont() override { return Font; }
  void SetFont(IFontDefinition* font) override { Font = font; }

 private:
  struct TBox;

  void Constructor(Vorel* framework, TVertexBatch* batch) {
    Framework = framework;
    Batch = batch;
  }

  void Destructor() { ClearTransforms(); }

  /// Has the renderer draw the batch, which is always empty afterwards.
  void Flush(IImageBuffer* image = nullptr) { Framework->GetRenderer()->Render(image); }

  void UseBlendMode(TBlendMode blendMode) {
    if (Batch->Count > 0 && Batch->BlendMode != blendMode) Flush();
    Batch->BlendMode = blendMode;
  }

  TPoint ToBatchSpace(float x, float y) const { return {x - Batch->HalfWidth, Batch->HalfHeight - y}; }

  /// The next `count` vertices of the batch, at most its capacity. Flushes first unless more than `spare`
  /// would be left after them.
  std::span<TVertex> Reserve(uint32_t count, uint32_t spare = 0) {
    if (Batch->Count + count + spare >= Batch->Capacity) Flush();
    return Run(Batch->Count, count);
  }

  std::span<TVertex> Run(uint32_t first, size_t count) const { return {&Batch->Vertices[first], count}; }

  /// Transforms the reserved run and adds it to the batch.
  void Commit(std::span<TVertex> run, TPoint centre) {
    const auto count = static_cast<uint32_t>(run.size());
    if (Transforms.GetCount() > 0) ApplyTransforms(Batch->Count, count, centre.x, centre.y);
    Batch->Count += count;
  }

  void ApplyGradient(uint32_t first, uint32_t n, TColor c1, TColor c2);
  void ApplyTransforms(uint32_t first, uint32_t n, float cx, float cy);
  void RemoveTransform(uint32_t index);

  /// The unit vector at that angle, counter-clockwise from the right.
  TPoint Direction(float degrees) { return {Framework->Cosine(degrees), Framework->Sine(degrees)}; }

  void DrawFilledEllipse(const TBox& box, float alpha);
  void DrawRing(const TBox& box, float thickness, float alpha);
  void DrawFilledRectangle(const TBox& box, float alpha);
  void DrawFrame(const TBox& box, float thickness, float alpha);
  void PaintWithBrush(std::span<TVertex> run, const TColorCycle& radialCycle, float alpha);
  void DrawGlyph(const TFontGlyph& glyph, TPoint origin, float scale, float alpha);

  Vorel* Framework = nullptr;
  TBrush Brush;
  IFontDefinition* Font = nullptr;
  TList Transforms;  ///< Of TTransform, oldest first.
  TVertexBatch* Batch = nullptr;
};

}  // namespace vrl
