/*
 * Times whole frames, and tessellation by itself, against code that does the same job by hand.
 * Record swaps out the renderer's Render to capture the batches that a scene produces; the bare
 * loop replays them while Compare times it against the real frame. Both frames end in the same
 * present and wait, so what differs is the work before that. Further runs check that cost grows in
 * step with the number of shapes and that memory does not grow over many frames.
 * MeasureTessellation leaves the GPU out altogether.
 */
#include <utility>

#include "bench.h"
#include "harness/win32/stand_in.h"
#include "render/renderer.h"

namespace vrl::bench {
namespace {

// The names printed in MeasureFrames and MeasureTessellation spell these counts out, so change
// them together.
constexpr int kRectangles = 20000;
constexpr int kImages = 2000;
constexpr float kSide = 8;  // Small, so that filling pixels does not hide the cost of everything else.

// Spreads shapes without a random generator: index 18 gives 666 % 640 = 26. As 37 shares no factor
// with 640, nor 11 with 480, a position comes round again only after 1,920 shapes.
float XOf(int index) { return static_cast<float>(index * 37 % kWidth); }
float YOf(int index) { return static_cast<float>(index * 11 % kHeight); }

TVertexBatch& BatchOf(IRenderer* renderer) { return *static_cast<TRenderer*>(renderer)->GetVertexBatch(); }

void DrawRectangles(IGraphics2D& graphics, int count) {
  for (int i = 0; i < count; ++i) {
    graphics.DrawRectangle(kBlendAlpha, XOf(i), YOf(i), XOf(i) + kSide, YOf(i) + kSide, 0, 1);
  }
}

void DrawImages(IGraphics2D& graphics, IImageBuffer* image, int count) {
  for (int i = 0; i < count; ++i) {
    graphics.DrawImage(image, kFlipNone, 0, XOf(i), YOf(i), XOf(i) + kSide, YOf(i) + kSide, 1);
  }
}

/// Fifty glyphs to a line, none of them a space.
void DrawLinesOfText(IGraphics2D& graphics, int count) {
  for (int i = 0; i < count; ++i) {
    graphics.DrawText(kBlendAlpha, 0, YOf(i), "Pack-my-box-with-five-dozen-liquor-jugs,0123456789", 1);
  }
}

void DrawMixedShapes(IGraphics2D& graphics, int count) {
  // Each pass draws four shapes, hence the step. A count that is not a multiple of four rounds up:
  // 10 draws 12.
  for (int i = 0; i < count; i += 4) {
    const float x = XOf(i);
    const float y = YOf(i);
    graphics.DrawRectangle(kBlendAlpha, x, y, x + kSide, y + kSide, 1, 1);
    graphics.DrawEllipse(kBlendAlpha, x, y, x + kSide, y + kSide, 0, 1);
    graphics.DrawLine(kBlendAlpha, x, y, x + kSide, y + 3, 1);
    graphics.DrawPixel(kBlendAlpha, x, y, 1);
  }
}

/// The draws that the work asks of the renderer.
std::vector<TDraw> Record(IRenderer* renderer, const TWork& work) {
  // Static because the lambda below captures nothing and can reach no local variable.
  static std::vector<TDraw> draws;
  const test::TStandIn recorder(renderer, &IRenderer::Render, [](IRenderer* self, IImageBuffer* image) {
    TVertexBatch& batch = BatchOf(self);
    // Copies the vertices out, since the batch is filled again afterwards. Setting Count to 0
    // below does what a real draw would: without it, the next batch would contain these vertices
    // too.
    if (batch.Count > 0)
      draws.push_back({{&batch.Vertices[0], &batch.Vertices[batch.Count]}, image != nullptr});
    batch.Count = 0;
  });
  work();
  // Collects what the work left in the batch; with a null image, it is recorded as untextured.
  renderer->Render(nullptr);
  // Hands the list over and leaves the static one empty for the next scene.
  return std::exchange(draws, {});
}

[[gnu::noinline]] void WriteRectangles(TVertexBatch& batch, TColor color, float alpha) {
  uint32_t count = 0;
  for (int i = 0; i < kRectangles; ++i) {
    // Nothing draws these vertices, so a full batch is simply overwritten from the start: with a
    // capacity of 600, a count of 594 gives 600 >= 600 and goes back to 0. The capacity must be at
    // least 6. `count` is local, so batch.Count stays as it was.
    if (count + 6 >= batch.Capacity) count = 0;
    const float left = XOf(i) - batch.HalfWidth;
    const float right = XOf(i) + kSide - batch.HalfWidth;
    // Moves the origin to the centre and turns y upwards: with a half height of 240, a shape at y
    // = 11 runs from 229 down to 221.
    const float top = batch.HalfHeight - YOf(i);
    const float bottom = batch.HalfHeight - (YOf(i) + kSide);
    const auto put = [&](float x, float y) {
      batch.Vertices[count++] = {x, y, 0, color.r, color.g, color.b, alpha, -1, -1};
    };
    // Two triangles that share the diagonal from top left to bottom right, both wound the same
    // way.
    put(left, top), put(right, bottom), put(left, bottom);
    put(left, top), put(right, top), put(right, bottom);
  }
}

}  // namespace

void MeasureFrames(Vorel& vorel, const std::string& backEnd) {
  IRenderer& renderer = *vorel.GetRenderer();
  IGraphics2D& graphics = *vorel.newGraphics2D();
  IImageBuffer* image = vorel.LoadPNG("assets/balloon.png", true, false);
  while (!image->GetReady()) image->WaitForReady();
  graphics.SetFont(vorel.newFont("assets/sans.vfnt"));
  const std::unique_ptr<IBareLoop> bare = MakeBareLoop(renderer, [&] { DrawImages(graphics, image, 1); });

  // Both sides present through the renderer, which then makes that one call and no other.
  const auto show = [&] {
    renderer.Present();
    bare->WaitForGPU();
  };
  // `draw` is copied because the parameter is gone once this returns. The rest is held by
  // reference, so the result must not outlive MeasureFrames.
  const auto frameOf = [&](const TWork& draw) -> TWork {
    return [&, draw] {
      renderer.Clear(0, 0, 0);
      draw();
      show();
    };
  };
  const std::pair<const char*, TWork> kFrames[] = {
      {": 20,000 rectangles", [&] { DrawRectangles(graphics, kRectangles); }},
      {": 2,000 images", [&] { DrawImages(graphics, image, kImages); }},
      {": 10,000 glyphs", [&] { DrawLinesOfText(graphics, 200); }},
  };
  for (const auto& [name, draw] : kFrames) {
    // Recorded ahead of the timing, so that copying vertices does not count against the bare side.
    const std::vector<TDraw> draws = Record(&renderer, draw);
    Compare(backEnd + name, 1.15, frameOf(draw), [&] {
      bare->DrawFrame(draws);
      show();
    });
  }
  // Ten times the shapes may take at most eleven times as long.
  Compare(backEnd + ": 20,000 shapes against 2,000", 11, frameOf([&] { DrawMixedShapes(graphics, 20000); }),
          frameOf([&] { DrawMixedShapes(graphics, 2000); }));

  WatchGrowth(backEnd + ": growth over 5,000 frames", 5000, 0, frameOf([&] {
                graphics.Rotate(kPivotShapeCentre, 0, 0, 30, 3);
                DrawMixedShapes(graphics, 40);
                DrawImages(graphics, image, 2);
                DrawLinesOfText(graphics, 1);
              }));
}

void MeasureTessellation(Vorel& vorel) {
  IRenderer* renderer = vorel.GetRenderer();
  IGraphics2D& graphics = *vorel.newGraphics2D();
  const test::TStandIn noGPU(renderer, &IRenderer::Render, [](IRenderer* self) { BatchOf(self).Count = 0; });
  Compare(
      "Tessellating 20,000 rectangles", 3, [&] { DrawRectangles(graphics, kRectangles); },
      [&] { WriteRectangles(BatchOf(renderer), graphics.GetBrush()->GetColor(), 1); },
      [&] { renderer->Render(nullptr); });
}

}  // namespace vrl::bench
