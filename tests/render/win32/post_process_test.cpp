/*
 * Draws small known pictures through the post-process modes and checks the resulting pixels
 * against values worked out by hand or by a formula. A mode is set on the renderer first and then
 * acts on what is drawn until another is chosen, so each test selects its mode before it calls
 * Apply or Fill. The last test runs the shared modes on one back end after the other and compares
 * the pictures.
 */
#include <cmath>
#include <functional>
#include <numbers>

#include "harness/win32/stage.h"

namespace vrl::test {
namespace {

using TSetter = std::function<void(IRenderer&)>;

// These modes must look alike on both back ends. NoFX has to stay first, because the comparison at
// the end uses picture 0 as its unprocessed baseline.
const TSetter kSharedModes[] = {
    [](IRenderer& r) { r.SetPostProcess_NoFX(); },
    [](IRenderer& r) { r.SetPostProcess_FXAA(8, 1); },
    [](IRenderer& r) { r.SetPostProcess_BW(0.7f); },
    [](IRenderer& r) { r.SetPostProcess_EXP(60, 40, 35, 2); },
    [](IRenderer& r) { r.SetPostProcess_IMP(60, 40, 35, 2); },
};

/// Each pixel's red and green are twice its x and y, so a colour tells where it was read from.
TPicture Ruler() {
  // The largest values are 2 * 119 = 238 and 2 * 99 = 198, so neither colour wraps round in its
  // byte.
  return TPicture::Make(120, 100, [](int x, int y) {
    return TPixel{uint8_t(2 * x), uint8_t(2 * y), 0, 255};
  });
}

/// White below a line that drops one pixel in every four.
TPicture Staircase() {
  // Integer division makes steps four pixels wide. The 80 columns give 20 levels and therefore 19
  // drops, the number the FXAA test counts on.
  return TPicture::Make(80, 40, [](int x, int y) { return y > x / 4 ? kWhitePixel : kBlackPixel; });
}

class PostProcess : public TStageTest {
 protected:
  // The mode must already be set. Whatever the picture does not cover stays black.
  TPicture Apply(const TPicture& picture) {
    renderer.Clear(0, 0, 0);
    Show(Upload(picture));
    return Read();
  }
};
ON_BOTH_BACK_ENDS(PostProcess);

TEST_P(PostProcess, BWGoesPartOfTheWayToGrey) {
  renderer.SetPostProcess_BW(1);
  // Red weighs 0.299 in the grey value, and 0.299 * 255 is about 76.
  EXPECT_THAT(Apply({1, 1, {kRedPixel}}).At(0, 0), Looks(TPixel{76, 76, 76, 0}));
  renderer.SetPostProcess_BW(0.5f);
  Fill({0, 1, 0, 1});
  // Green's grey is 0.587 * 255, about 149.7. Half of the way there, red and blue rise from 0 to
  // 75 and green falls from 255 to 202.
  EXPECT_THAT(Read().At(0, 0), Looks(TPixel{75, 202, 75, 0}));
}

TEST_P(PostProcess, EXPAndIMPMoveOnlyWhatIsWithinTheRadius) {
  // Halfway out at strength 1, EXP reads from a third of the radius and IMP from two thirds.
  renderer.SetPostProcess_EXP(50.5f, 40.5f, 30, 1);
  TPicture result = Apply(Ruler());
  EXPECT_THAT(result.At(65, 40), Looks(Ruler().At(60, 40)));
  EXPECT_THAT(result.At(50, 25), Looks(Ruler().At(50, 30)));
  EXPECT_THAT(result.At(85, 40), Looks(Ruler().At(85, 40)));

  renderer.SetPostProcess_IMP(50.5f, 40.5f, 30, 1);
  result = Apply(Ruler());
  EXPECT_THAT(result.At(65, 40), Looks(Ruler().At(70, 40)));
  EXPECT_THAT(result.At(50, 25), Looks(Ruler().At(50, 20)));
  EXPECT_THAT(result.At(85, 40), Looks(Ruler().At(85, 40)));

  // With a radius of zero, even the pixel next to the centre lies outside and must not move.
  renderer.SetPostProcess_EXP(50.5f, 40.5f, 0, 1);
  EXPECT_THAT(Apply(Ruler()).At(51, 40), Looks(Ruler().At(51, 40)));
}

TEST_P(PostProcess, FXAASoftensSlantedEdgesOnly) {
  const auto greyCount = [&](const TPicture& picture, float reach, float strength) {
    renderer.SetPostProcess_FXAA(reach, strength);
    const TPicture result = Apply(picture);
    // Counts over the whole screen, so grey that appears outside the picture is noticed too.
    return kWidth * kHeight - result.Count(kWhitePixel) - result.Count(kBlackPixel);
  };
  EXPECT_GE(greyCount(Staircase(), 8, 1), 2 * 19) << "each of the steps gets a grey pixel on either side";
  EXPECT_LE(greyCount(Staircase(), 8, 1), 3 * 80) << "and the grey stays at the edge";
  EXPECT_EQ(greyCount(Staircase(), 8, 0), 0);
  EXPECT_EQ(greyCount(Staircase(), 0, 1), 0);
  // The line and the picture's own sides against the black ground run straight, so no pixel may
  // turn grey.
  const TPicture level = TPicture::Make(40, 40, [](int, int y) { return y > 9 ? kWhitePixel : kBlackPixel; });
  EXPECT_EQ(greyCount(level, 8, 1), 0);
}

TEST_P(PostProcess, FOVMASKShowsASectorOnDirect3D) {
  const TPicture white = TPicture::Make(100, 100, [](int, int) { return kWhitePixel; });
  for (const auto& [from, to] : {std::pair{20, 110}, {-40, 15}, {300, 170}, {0, 360}}) {
    renderer.SetPostProcess_FOVMASK(50, 50, 40, from, to, 1, 0, 0, 0.5f);
    const TPicture result = Apply(white);
    int wrong = 0;
    for (int i = 0; i < 100 * 100; ++i) {
      // Offsets run from the pixel's middle to the centre at 50, as in x + 0.5 - 50. The vertical
      // one is flipped so that angles grow anticlockwise.
      const double dx = i % 100 - 49.5;
      const double dy = 49.5 - i / 100;
      // Degrees past the smaller angle, with 720 added to keep the value positive for fmod. For
      // -40 to 15, a pixel at 10 degrees gives 770, which leaves 50 and lies within the sector's
      // 55. For 300 and 170 the sector runs from 170 up to 300.
      const double turned =
          std::fmod(std::atan2(dy, dx) * 180 / std::numbers::pi - std::min(from, to) + 720, 360);
      const bool shown = !IsDirect3D() || (std::hypot(dx, dy) <= 40 && turned <= std::abs(to - from));
      // Hidden pixels go half of the way from white to red, which gives 255, 128, 128. OpenGL is
      // expected to leave the picture white.
      wrong += Distance(result.At(i % 100, i / 100), shown ? kWhitePixel : TPixel{255, 128, 128, 0}) > 2;
    }
    EXPECT_LE(wrong, 6) << from << " to " << to << ": only pixels right on a border may differ";
  }
}

TEST_P(PostProcess, SATURATEDoublesTheDistanceFromGreyOnDirect3D) {
  const TPixel dull{150, 100, 80, 255};  // Its grey is 112.7.
  renderer.SetPostProcess_SATURATE();
  // Each channel moves to grey plus twice its distance from grey: 112.7 + 2 * (150 - 112.7) is
  // about 187.
  EXPECT_THAT(Apply({1, 1, {dull}}).At(0, 0), Looks(IsDirect3D() ? TPixel{187, 87, 47, 0} : dull));
}

TEST_P(PostProcess, ShapesStayVisibleInEveryMode) {
  std::vector<TSetter> modes(std::begin(kSharedModes), std::end(kSharedModes));
  // A mask with a radius of one pixel at the corner and full strength would blacken nearly the
  // whole screen if it applied to shapes.
  modes.emplace_back([](IRenderer& r) { r.SetPostProcess_FOVMASK(0, 0, 1, 0, 1, 0, 0, 0, 1); });
  modes.emplace_back([](IRenderer& r) { r.SetPostProcess_SATURATE(); });
  for (const TSetter& select : modes) {
    select(renderer);
    renderer.Clear(0, 0, 0);
    Fill({1, 1, 1, 1});
    EXPECT_EQ(Read().Count(kWhitePixel), kWidth * kHeight) << &select - modes.data();
  }
}

TEST(BackEnds, AgreeInTheModesTheyShare) {
  const auto drawEachMode = [](TRendererKind kind) {
    // The stage ends with this call, so the two back ends never run side by side.
    TStage stage(kind);
    IImageBuffer* image = stage.Upload(TPicture::Make(120, 100, [](int x, int y) {
      return TPixel{uint8_t(2 * x), uint8_t(std::hypot(x - 50, y - 50) < 30 ? 220 : 40), uint8_t(2 * y), 255};
    }));
    std::vector<TPicture> results;
    for (const TSetter& select : kSharedModes) {
      select(stage.renderer);
      stage.Fill({0.2f, 0.3f, 0.6f, 1});
      stage.graphics.DrawImage(image, kFlipNone, 0, 10, 10, 130, 110, 0.9f);
      results.push_back(stage.Read());
    }
    return results;
  };
  const std::vector<TPicture> direct3D = drawEachMode(kRendererDirect3D10);
  const std::vector<TPicture> openGL = drawEachMode(kRendererOpenGL33);
  for (size_t mode = 0; mode < direct3D.size(); ++mode) {
    EXPECT_LE(direct3D[mode].DistanceTo(openGL[mode]), 3) << mode;
    // Each mode must also differ clearly from NoFX, or two back ends that both ignored it would
    // pass as agreeing.
    EXPECT_EQ(direct3D[mode].DistanceTo(direct3D[0]) > 20, mode != 0) << mode;
  }
}

}  // namespace
}  // namespace vrl::test
