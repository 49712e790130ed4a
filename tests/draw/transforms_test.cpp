/*
 * Follows one corner of a rectangle through rotations, scalings and matrices to check their
 * pivots, order and lifetime. Each call of Corner draws a shape and so uses up one count of the
 * transforms in force.
 */
#include <cmath>

#include "draw/drawing_fixture.h"

namespace vrl::test {
namespace {

class Transforms : public TDrawingTest {
 protected:
  /// Draws a rectangle centred on (20, 10) in batch space, and returns where its corner (10, 14) ends up.
  std::pair<long, long> Corner() {
    graphics.DrawRectangle(1, 410, 286, 430, 294, 0, 1);
    const TVertex corner = Take()[0];
    return {std::lround(corner.x), std::lround(corner.y)};
  }

  const std::pair<long, long> kUnmoved{10, 14};
};

TEST_F(Transforms, ApplyTheirMatrixAboutTheirPivotOldestFirst) {
  graphics.Rotate(kPivotShapeCentre, 0, 0, 90, 1);
  // The corner is (-10, 4) from the centre, and a clockwise quarter turn makes that (4, 10).
  EXPECT_EQ(Corner(), std::pair(24L, 20L));
  graphics.Scale(kPivotPoint, 402, 296, 2, 3, 1);
  EXPECT_EQ(Corner(), std::pair(18L, 34L));
  // Pivot kind 9 acts as the given point: 1 * 10 + 2 * 14 = 38 and 3 * 10 + 4 * 14 = 86.
  graphics.Transform(9, 400, 300, 1, 2, 3, 4, 1);
  EXPECT_EQ(Corner(), std::pair(38L, 86L));

  graphics.Scale(kPivotPoint, 400, 300, 2, 1, 1);
  graphics.Rotate(kPivotShapeCentre, 0, 0, 90, 1);
  // Scaling gives (20, 14), which turns about (20, 10). About the scaled centre (40, 10) it would
  // land on (44, 30).
  EXPECT_EQ(Corner(), std::pair(24L, 10L)) << "the centre is the one before the scaling";
}

TEST_F(Transforms, LastForTheirCountOfShapesOrUntilCleared) {
  graphics.SetFont(&LoadFont(FontFile(FontSection("[Re]"))));
  graphics.Scale(kPivotPoint, 400, 300, 2, 1, 1);
  graphics.Scale(kPivotPoint, 400, 300, 1, 2, 0);
  graphics.Scale(kPivotPoint, 400, 300, 3, 1, 6);
  graphics.Scale(kPivotPoint, 400, 300, 1, 5, INT32_MIN);
  graphics.DrawText(1, 401, 299, "A", 1);
  Keep(vorel.newGraphics2D())->DrawRectangle(1, 401, 299, 402, 302, 0, 1);
  // One match from the text and two from the other context's rectangle, all unmoved.
  EXPECT_THAT(TakePoints(), testing::Contains(std::pair(1.0f, 1.0f)).Times(3));

  // Counts of zero and below last until cleared. All four apply here: 10 * 2 * 3 = 60 and 14 * 2 *
  // 5 = 140.
  EXPECT_EQ(Corner(), std::pair(60L, 140L));
  graphics.DrawPixel(1, 0, 0, 1);
  graphics.DrawLine(1, 0, 0, 1, 1, 1);
  graphics.DrawEllipse(1, 0, 0, 1, 1, 0, 1);
  graphics.DrawImage(vorel.newImageBuffer(1, 1, true, false, nullptr), 0, 0, 0, 0, 1, 1, 1);
  EXPECT_EQ(Corner(), std::pair(30L, 140L));
  EXPECT_EQ(Corner(), std::pair(10L, 140L));
  graphics.ClearTransforms();
  EXPECT_EQ(Corner(), kUnmoved);
  EXPECT_EQ(vorel.LastError, 0);
}

}  // namespace
}  // namespace vrl::test
