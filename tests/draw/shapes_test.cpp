/*
 * Checks the vertices each shape adds to the batch: their order, their number, their colours and
 * the moment the batch is flushed. Tests draw through the context and then take the batch's
 * contents, or look at the draws the test renderer recorded. Pixel coordinates have y pointing
 * down and batch space has it pointing up, so expected y values change sign.
 */
#include <cmath>
#include <functional>

#include "draw/drawing_fixture.h"

namespace vrl::test {
namespace {

using Shapes = TDrawingTest;

// Recursion stops at zero, so the count must not be negative.
std::string Repeat(const std::string& text, int times) { return times ? text + Repeat(text, times - 1) : ""; }

TEST_F(Shapes, StraightShapesHaveTheirVerticesInOrder) {
  // A pixel is a unit square centred on the point given.
  graphics.DrawPixel(1, 400, 300, 1);
  EXPECT_EQ(TakePoints(), (TPoints{{.5, .5}, {-.5, .5}, {-.5, -.5}, {.5, .5}, {-.5, -.5}, {.5, -.5}}));

  graphics.DrawLine(1, 400, 300, 410, 290, 1);  // A diagonal counts as steep.
  EXPECT_EQ(TakePoints(), (TPoints{{.5, 0}, {-.5, 0}, {10.5, 10}, {-.5, 0}, {10.5, 10}, {9.5, 10}}));
  // Ten across and two down is a flat line, so its width is laid off in y instead of x.
  graphics.DrawLine(1, 400, 300, 390, 298, 1);
  EXPECT_EQ(TakePoints(), (TPoints{{0, .5}, {0, -.5}, {-10, 2.5}, {0, -.5}, {-10, 2.5}, {-10, 1.5}}));

  // Two sides of 3.1 exceed the height of 6, so the rectangle is filled.
  graphics.DrawRectangle(1, 400, 300, 408, 306, 3.1f, 1);  // Too thick for a frame.
  EXPECT_EQ(TakePoints(), (TPoints{{0, 0}, {8, -6}, {0, -6}, {0, 0}, {8, 0}, {8, -6}}));

  // The corners come in swapped, so the outline starts on the right. Each side takes two triangles
  // between the outer and inner edge.
  graphics.DrawRectangle(1, 408, 300, 400, 306, 1, 1);
  EXPECT_EQ(TakePoints(), (TPoints{{8, 0},  {1, -1}, {7, -1}, {8, 0},  {0, 0},  {1, -1},  //
                                   {0, 0},  {1, -5}, {1, -1}, {0, 0},  {0, -6}, {1, -5},  //
                                   {0, -6}, {7, -5}, {1, -5}, {0, -6}, {8, -6}, {7, -5},  //
                                   {8, -6}, {7, -1}, {7, -5}, {8, -6}, {8, 0},  {7, -1}}));

  // A radial brush needs a vertex in the centre, which makes four triangles instead of two.
  brush.SetType(kBrushRadial);
  graphics.DrawRectangle(1, 400, 300, 408, 306, 0, 1);
  EXPECT_EQ(TakePoints(), (TPoints{{4, -3},
                                   {0, -6},
                                   {0, 0},
                                   {4, -3},
                                   {0, 0},
                                   {8, 0},  //
                                   {4, -3},
                                   {8, 0},
                                   {8, -6},
                                   {4, -3},
                                   {8, -6},
                                   {0, -6}}));
}

TEST_F(Shapes, EllipsesAndRingsFollowTheAngleTable) {
  // The box is 100 by 60 around (60, -40). A width of 100 gives 33 segments.
  const auto at = [&](int index, float rx, float ry) {
    const float angle = static_cast<float>(index) * (360.0f / 33);
    return std::pair(vorel.Cosine(angle) * rx + 60, vorel.Sine(angle) * ry - 40);
  };
  TPoints fan = {{60, -40}, at(1, 50, 30), at(0, 50, 30)};
  TPoints ring;
  for (int i = 0; i < 33; ++i) {
    // The first round repeats point 1 and gives an empty triangle. With the opening triangle that
    // makes 34, or 102 vertices.
    fan.insert(fan.end(), {{60, -40}, at(i + 1, 50, 30), at(std::max(i, 1), 50, 30)});
    ring.insert(ring.end(), {at(i, 50, 30), at(i, 20, 0), at(i + 1, 20, 0),  //
                             at(i, 50, 30), at(i + 1, 20, 0), at(i + 1, 50, 30)});
  }
  graphics.DrawEllipse(1, 410, 310, 510, 370, 0, 1);
  EXPECT_EQ(TakePoints(), fan);
  // A thickness of 31 is more than the smaller radius, so the ring becomes a full ellipse. At
  // exactly 30 it stays a ring whose inner height is zero.
  graphics.DrawEllipse(1, 510, 370, 410, 310, 31, 1);
  EXPECT_EQ(TakePoints(), fan);
  graphics.DrawEllipse(1, 410, 310, 510, 370, 30, 1);
  EXPECT_EQ(TakePoints(), ring);
}

TEST_F(Shapes, SegmentsFollowTheWidthUpToWhatFits) {
  const struct {
    float Width, Thickness;
    // The counts fit 8 segments plus one for each 4 units of width: 10882 gives 2728, and three
    // vertices for each of 2729 triangles make 8187. Both kinds stop at 8190, the last multiple of
    // 3, and of 6, that fits in 8192.
    size_t Vertices;
  } kCases[] = {{0, 0, 27},      {10, 0, 33},     {10882, 0, 8187}, {10886, 0, 8190}, {10888, 0, 8190},
                {5426, 1, 8184}, {5430, 1, 8190}, {1e30f, 0, 8190}, {1e30f, 1, 8190}, {INFINITY, 1, 8190}};
  for (const auto& [width, thickness, vertices] : kCases) {
    graphics.DrawEllipse(1, 400, 0, 400 + width, 1000, thickness, 1);
    EXPECT_EQ(Take().size(), vertices) << width;
  }
}

TEST_F(Shapes, BrushesColourEachShapeByItsRule) {
  const struct {
    std::function<void()> Draw;
    // The first colour goes to the centre of a filled shape or the outer edge of a frame, the
    // second to the other edge.
    std::string Radial;
  } kCases[] = {
      {[&] { graphics.DrawPixel(1, 0, 0, kAlpha); }, "111111"},
      {[&] { graphics.DrawLine(1, 0, 0, 9, 1, kAlpha); }, "122122"},
      {[&] { graphics.DrawRectangle(1, 0, 0, 9, 9, 0, kAlpha); }, Repeat("122", 4)},
      {[&] { graphics.DrawRectangle(1, 0, 0, 9, 9, 1, kAlpha); }, Repeat("122112", 4)},
      {[&] { graphics.DrawEllipse(1, 0, 0, 3, 3, 0, kAlpha); }, Repeat("122", 9)},
      {[&] { graphics.DrawEllipse(1, 0, 0, 3, 3, 1, kAlpha); }, Repeat("122121", 8)},
  };
  for (const auto& [draw, radial] : kCases) {
    brush.SetRadialGradient(kColor1, kColor2);
    draw();
    EXPECT_EQ(TakeColors(), radial);
    // A type the shapes don't know draws in the first colour alone.
    brush.SetType(7);
    draw();
    EXPECT_EQ(TakeColors(), std::string(radial.size(), '1'));
  }

  brush.SetLinearGradient(kColor1, kColor2, 135);
  graphics.DrawLine(1, 0, 0, 9, 1, kAlpha);
  // A line runs from the first colour at its start to the second at its end, whatever the angle of
  // 135 says.
  EXPECT_EQ(TakeColors(), "112122");
  graphics.DrawPixel(kBlendFilter, 0, 0, kAlpha);
  // The filter mode replaces the brush colour with white and keeps the alpha passed in.
  EXPECT_THAT(Take()[0], testing::FieldsAre(-399.5, 300.5, 0, 1, 1, 1, kAlpha, -1, -1));
}

TEST_F(Shapes, ALinearGradientSpansTheUntransformedShapeAndBringsItsOwnAlpha) {
  const auto expectColor = [](const TVertex& vertex, TColor color) {
    EXPECT_THAT((std::array{vertex.r, vertex.g, vertex.b, vertex.a, vertex.u}),
                testing::Pointwise(testing::FloatNear(1e-5f), {color.r, color.g, color.b, color.a, -1.0f}));
  };
  brush.SetLinearGradient(kColor1, kColor2, 0);
  graphics.Rotate(kPivotShapeCentre, 0, 0, 180, 1);
  graphics.DrawRectangle(1, 350, 280, 450, 320, 0, kAlpha);
  std::vector<TVertex> vertices = Take();
  // The half turn has carried the first corner from the left side to the right and the fifth the
  // other way, and the colours follow the places they reach.
  expectColor(vertices[0], kColor2);
  expectColor(vertices[4], kColor1);

  brush.SetAngle(90);
  graphics.DrawRectangle(1, 350, 280, 450, 320, 10, kAlpha);
  vertices = Take();
  expectColor(vertices[0], kColor1);
  // The inner corner is 10 of 40 down: red is 0.25 + 0.25 * 0.75 = 0.4375. Alpha is blended in the
  // same way, and kAlpha is not used.
  expectColor(vertices[1], {0.4375f, 0.375f, 0.6875f, 0.3125f});  // A quarter of the way down.

  graphics.DrawRectangle(1, 400, 300, 400, 300, 0, kAlpha);
  // With no extent there is nothing to span, and the colour comes out as all zeros.
  expectColor(Take()[0], {0, 0, 0, 0});
}

TEST_F(Shapes, FlushExactlyWhenTheyMayNotFit) {
  graphics.SetFont(&LoadFont(FontFile(FontSection("[Re]"))));
  const auto with = [&](TBrushType type) -> IGraphics2D& {
    brush.SetType(type);
    return graphics;
  };
  // The number is the largest free space at which the shape still flushes. For most it equals the
  // vertices added, so an exact fit flushes too; a line asks for 12 though it adds 6.
  const std::pair<std::function<void()>, uint32_t> kRoomThatFlushes[] = {
      {[&] { graphics.DrawLine(1, 0, 0, 9, 9, 1); }, 12},
      {[&] { graphics.DrawPixel(1, 0, 0, 1); }, 6},
      {[&] { with(kBrushLinear).DrawRectangle(1, 0, 0, 9, 9, 0, 1); }, 6},
      {[&] { with(kBrushRadial).DrawRectangle(1, 0, 0, 9, 9, 0, 1); }, 12},
      {[&] { graphics.DrawRectangle(1, 0, 0, 9, 9, 1, 1); }, 24},
      {[&] { graphics.DrawEllipse(1, 0, 0, 100, 60, 0, 1); }, 102},
      {[&] { graphics.DrawEllipse(1, 0, 0, 100, 60, 10, 1); }, 198},
      {[&] { graphics.DrawText(1, 0, 0, "A", 1); }, 3},
  };
  for (const auto& [draw, room] : kRoomThatFlushes) {
    for (const uint32_t extra : {0, 1}) {
      renderer.Draws.clear();
      // Pretends the batch is filled to this point. With one more vertex free, no flush may
      // happen.
      batch.Count = 8192 - room - extra;
      draw();
      EXPECT_EQ(renderer.Draws.size(), 1 - extra) << room;
    }
  }
}

TEST_F(Shapes, ContextsShareABatchUntilTheBlendModeChanges) {
  graphics.DrawPixel(3, 0, 0, 1);
  Keep(vorel.newGraphics2D())->DrawPixel(3, 0, 0, 1);
  graphics.DrawLine(77, 0, 0, 1, 1, 1);
  ASSERT_EQ(renderer.Draws.size(), 1U);
  // Two pixels from two contexts leave together, and the line in mode 77 waits for the next flush.
  EXPECT_THAT(renderer.Draws[0], testing::FieldsAre(3, nullptr, testing::SizeIs(12)));
  EXPECT_EQ(batch.BlendMode, 77);
}

TEST_F(Shapes, AnImageIsDrawnAtOnceInTheLastBlendMode) {
  IImageBuffer* image = vorel.newImageBuffer(1, 1, true, false, nullptr);
  brush.SetSolid(kColor1);
  graphics.DrawPixel(0, 0, 0, 1);
  graphics.DrawImage(nullptr, 0, 0, 400, 300, 408, 306, 1);
  EXPECT_THAT(renderer.Draws, testing::IsEmpty());

  // Bit 0 mirrors u and bit 1 mirrors v; flips outside 0 to 3 count as none.
  for (const auto& [flip, u, v] :
       {std::array{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 1, 1}, {7, 0, 0}, {-1, 0, 0}}) {
    renderer.Draws.clear();
    graphics.DrawImage(image, flip, 0, 400, 300, 408, 306, kAlpha);
    // After the first round nothing new is in the batch, yet an untextured draw is still expected
    // before the image.
    ASSERT_THAT(renderer.Draws, testing::ElementsAre(testing::FieldsAre(0, nullptr, testing::_),
                                                     testing::FieldsAre(0, image, testing::_)));
    const std::vector<TVertex>& quad = renderer.Draws[1].Vertices;
    EXPECT_EQ(PointsOf(quad), (TPoints{{0, 0}, {8, -6}, {0, -6}, {0, 0}, {8, 0}, {8, -6}}));
    EXPECT_THAT(quad[0], testing::FieldsAre(0, 0, 0, 1, 1, 1, kAlpha, u, v));
    EXPECT_THAT(quad[4], testing::FieldsAre(8, 0, 0, 1, 1, 1, kAlpha, 1 - u, v));
  }
}

TEST_F(Shapes, WildNumbersStayWithinTheBatch) {
  graphics.SetFont(&LoadFont(FontFile(FontSection("[Re]", 3e38f))));
  renderer.Recording = false;
  for (const float a : {NAN, INFINITY, -3e38f, 5e9f, 0.0f}) {
    for (const float b : {NAN, -INFINITY, 3e38f, 1.0f}) {
      brush.SetLinearGradient(kColor1, kColor2, a);
      // A count of 4 covers the two ellipses, the rectangle and the line; text does not use it up.
      graphics.Rotate(kPivotShapeCentre, a, b, a, 4);
      graphics.DrawEllipse(1, a, a, b, b, 1, 1);
      graphics.DrawEllipse(1, b, 0, a, 9, b, 1);
      graphics.DrawRectangle(1, a, b, b, a, a, 1);
      graphics.DrawLine(1, a, b, b, a, 1);
      graphics.DrawText(1, a, b, "AAA", 1);
      ASSERT_LE(batch.Count, batch.Capacity);
      ASSERT_EQ(batch.Count % 3, 0U);
    }
  }
}

TEST(ShapeLog, ShowsEveryLookupAndFlush) {
  TTestFramework& vorel = TTestFramework::Make(true);
  vorel.Launch();
  IGraphics2D& graphics = *Keep(vorel.newGraphics2D());
  const auto lookups = [](TLines names, int pairs) {
    while (pairs-- > 0) names.insert(names.end(), {"TVorel::Cosine", "TVorel::Sine"});
    return Calls(names);
  };
  // A width of 3 gives 8 segments. The fan looks up two points for its first triangle and one for
  // each segment, while the ring looks up two for each segment.
  EXPECT_EQ(LogOf([&] { graphics.DrawEllipse(1, 0, 0, 3, 3, 0, 1); }), lookups({}, 10));
  // Going from mode 1 to mode 0 flushes, which shows as the GetRenderer call in front.
  EXPECT_EQ(LogOf([&] { graphics.DrawEllipse(0, 0, 0, 3, 3, 1, 1); }), lookups({"TVorel::GetRenderer"}, 16));
}

}  // namespace
}  // namespace vrl::test
