/*
 * Draws with both real back ends and reads the pixels back, to check coverage, gradients, flips
 * and text as they end up in the picture. The fixture starts with a black target and a red brush,
 * and reading the picture clears it again, so each check sees only what was drawn since the one
 * before.
 */
#include <cmath>
#include <numbers>

#include "harness/font_file.h"
#include "harness/scratch_folder.h"
#include "harness/win32/stage.h"

namespace vrl::test {
namespace {

constexpr TColor kRed{1, 0, 0, 1};
constexpr TColor kBlue{0, 0, 1, 1};

class Drawing : public TStageTest {
 protected:
  Drawing() {
    renderer.Clear(0, 0, 0);
    brush.SetSolid(kRed);
  }

  /// What has been drawn since the last call.
  TPicture Take() {
    TPicture picture = Read();
    renderer.Clear(0, 0, 0);
    return picture;
  }

  /// Expects red exactly where `inside(x, y)` holds.
  template <class Predicate>
  void ExpectRedWhere(Predicate inside) {
    const auto pixelAt = [&](int x, int y) { return inside(x, y) ? kRedPixel : kBlackPixel; };
    // No tolerance is given, so a single stray or missing pixel fails the check.
    EXPECT_EQ(Take().DistanceTo(TPicture::Make(kWidth, kHeight, pixelAt)), 0);
  }

  IBrush& brush = *graphics.GetBrush();
};
ON_BOTH_BACK_ENDS(Drawing);

auto Box(int left, int top, int right, int bottom) {
  // Right and bottom are left out, so a box from 10 to 50 is 40 pixels wide.
  return [=](int x, int y) { return x >= left && x < right && y >= top && y < bottom; };
}

TEST_P(Drawing, ShapesCoverThePixelsTheyShould) {
  graphics.DrawRectangle(kBlendAlpha, 10, 20, 50, 40, 0, 1);
  ExpectRedWhere(Box(10, 20, 50, 40));
  graphics.DrawRectangle(kBlendAlpha, 50, 40, 10, 20, 3, 1);
  ExpectRedWhere([](int x, int y) { return Box(10, 20, 50, 40)(x, y) && !Box(13, 23, 47, 37)(x, y); });
  // The point is the middle of pixel (7, 9), so the unit square around it covers that pixel
  // exactly.
  graphics.DrawPixel(kBlendAlpha, 7.5f, 9.5f, 1);
  ExpectRedWhere(Box(7, 9, 8, 10));
  graphics.Rotate(kPivotShapeCentre, 0, 0, 90, 1);
  graphics.Scale(kPivotPoint, 0, 0, 2, 1, 1);
  graphics.DrawRectangle(kBlendAlpha, 10, 20, 50, 40, 0, 1);
  // The turn about (30, 30) gives 20 to 40 across and 10 to 50 down; doubling x then gives 40 to
  // 80.
  ExpectRedWhere(Box(40, 10, 80, 50));

  // A polygon of 33 sides has 99.4% of its ellipse's area.
  graphics.DrawEllipse(kBlendAlpha, 20, 30, 120, 90, 0, 1);
  EXPECT_NEAR(Take().Count(kRedPixel), 0.994 * std::numbers::pi * 50 * 30, 20);
  graphics.DrawEllipse(kBlendAlpha, 20, 30, 120, 90, 10, 1);
  const TPicture ring = Take();
  EXPECT_NEAR(ring.Count(kRedPixel), 0.994 * std::numbers::pi * (50 * 30 - 40 * 20), 20);
  // The ring's upper band runs from 30 to 40 in this column, and the hole starts below it.
  EXPECT_THAT(ring.At(70, 35), Looks(kRedPixel));
  EXPECT_THAT(ring.At(70, 45), Looks(kBlackPixel));
}

TEST_P(Drawing, LinesHaveNoGapsInAnyDirection) {
  for (int degrees = 0; degrees < 360; degrees += 15) {
    // Doubling a rounded number keeps the length even, so the midpoint tested below is a whole
    // number of pixels away.
    const int dx = 2 * std::lround(20 * vorel.Cosine(degrees));
    const int dy = 2 * std::lround(20 * vorel.Sine(degrees));
    // A little off the middle of a pixel, so that none lies right on an end of the line.
    graphics.DrawLine(kBlendAlpha, 100.625f, 60.625f, 100.625f + dx, 60.625f + dy, 1);
    const TPicture line = Take();
    // One pixel for each step along the longer axis: at 45 degrees both are 28, so 28 pixels.
    EXPECT_EQ(line.Count(kRedPixel), std::max(std::abs(dx), std::abs(dy))) << degrees;
    EXPECT_THAT(line.At(100 + dx / 2, 60 + dy / 2), Looks(kRedPixel)) << degrees;
  }
}

TEST_P(Drawing, GradientsRunFromColor1ToColor2) {
  brush.SetLinearGradient(kRed, kBlue, 90);
  // The half pixel puts the middle of row 25 exactly a quarter of the way down, hence 191 red and
  // 64 blue.
  graphics.DrawRectangle(kBlendAlpha, 0, 0.5f, 50, 100.5f, 0, 1);
  brush.SetRadialGradient(kRed, kBlue);
  graphics.DrawEllipse(kBlendAlpha, 80.5f, 0.5f, 180.5f, 100.5f, 0, 1);
  const TPicture picture = Take();
  EXPECT_THAT(picture.At(20, 25), Looks(TPixel{191, 0, 64, 0}));
  EXPECT_THAT(picture.At(130, 50), Looks(kRedPixel));
  // This pixel's middle is 40 of 50 from the centre, so blue is 80% of 255.
  EXPECT_THAT(picture.At(170, 50), Looks(TPixel{51, 0, 204, 0}));
}

TEST_P(Drawing, ImagesFlip) {
  const TPicture corners{2, 2, {kRedPixel, kGreenPixel, kBluePixel, kWhitePixel}};
  IImageBuffer* image = Upload(corners);
  for (const TFlip flip : {kFlipNone, kFlipHorizontal, kFlipVertical, kFlipBoth}) {
    graphics.DrawImage(image, flip, 0, 10, 10, 50, 50, 1);
    const TPicture picture = Take();
    // Bit 0 of an index is the column and bit 1 the row, so a flip moves that very pixel to the
    // top left and its opposite to the bottom right.
    EXPECT_THAT(picture.At(10, 10), Looks(corners.Pixels[flip]));
    EXPECT_THAT(picture.At(49, 49), Looks(corners.Pixels[3 - flip]));
  }
}

TEST_P(Drawing, TextHangsFromThePen) {
  const TScratchFolder folder;
  const std::vector<float> bar = {0, 0, 0.5f, 0, 0.5f, 1, 0, 0, 0.5f, 1, 0, 1};
  graphics.SetFont(vorel.newFont(folder.Write("font", FontFile(FontSection("[Re]", 1, bar)))));
  graphics.DrawText(kBlendAlpha, 10, 30, "A A", 1);
  // At size 20 the bar is 10 wide and 20 high, reaching down from the pen. The second starts 30
  // further on: 20 for 'A' and 10 for the space.
  ExpectRedWhere([](int x, int y) { return Box(10, 30, 20, 50)(x, y) || Box(40, 30, 50, 50)(x, y); });
}

}  // namespace
}  // namespace vrl::test
