#include "harness/win32/stage.h"

namespace vrl::test {
namespace {

using Frame = TStageTest;
ON_BOTH_BACK_ENDS(Frame);

TEST_P(Frame, BlendModesFollowTheirEquations) {
  // The source is (0.8, 0.2, 0.6) with alpha 0.25, over (0.4, 0.6, 0.2). Alpha is as on a cleared image.
  const struct {
    TBlendMode Mode;
    TPixel Direct3D, OpenGL;
  } kCases[] = {
      {0, {128, 128, 77, 64}, {255, 204, 204, 255}},
      {1, {128, 128, 77, 64}, {128, 128, 77, 207}},
      {2, {122, 20, 122, 64}, {41, 92, 10, 255}},
      {3, {0, 82, 0, 0}, {0, 102, 0, 191}},
      {4, {122, 0, 82, 64}, {102, 0, 102, 0}},
      {7, {122, 0, 82, 64}, {102, 0, 102, 0}},  // Unknown, so as before.
  };
  renderer.DrawToBuffer(vorel.newImageBuffer(8, 8, false, false, nullptr));
  for (const auto& [mode, direct3D, openGL] : kCases) {
    renderer.Clear(0.4f, 0.6f, 0.2f);
    Fill({0.8f, 0.2f, 0.6f, 0.25f}, mode);
    const TPixel actual = Read().At(4, 4);
    const TPixel expected = IsDirect3D() ? direct3D : openGL;
    EXPECT_THAT(actual, Looks(expected)) << mode;
    EXPECT_NEAR(actual.a, expected.a, 2) << mode;
  }
  EXPECT_EQ(vorel.LastError, 0);
}

TEST_P(Frame, ShapesIgnoreTheLastImageAndOutliveAClear) {
  renderer.Clear(0, 0, 0);
  Show(Upload({2, 1, {kRedPixel, {0, 0, 255, 128}}}));
  const TPicture textured = Read();
  EXPECT_THAT(textured.At(0, 0), Looks(kRedPixel));
  EXPECT_THAT(textured.At(1, 0), Looks(TPixel{0, 0, 128, 0}));

  Fill({0, 1, 0, 1});
  renderer.Clear(1, 1, 1);
  EXPECT_EQ(Read().Count(kGreenPixel), kWidth * kHeight);
}

TEST_P(Frame, ARenderTargetIsUprightAndCentredOnTheDisplay) {
  IImageBuffer* target = vorel.newImageBuffer(40, 20, false, false, nullptr);
  Fill({0, 0, 1, 1});
  renderer.DrawToBuffer(target);
  renderer.Clear(0, 0, 0);
  Fill({0, 1, 0, 1});
  graphics.GetBrush()->SetSolid({1, 0, 0, 1});
  graphics.DrawRectangle(kBlendAlpha, 80, 50, 90, 55, 0, 1);
  renderer.DrawToScreen();
  Show(target);
  EXPECT_EQ(Read().DistanceTo(TPicture::Make(kWidth, kHeight,
                                             [](int x, int y) {
                                               if (x < 10 && y < 5) return kRedPixel;
                                               return x < 40 && y < 20 ? kGreenPixel : kBluePixel;
                                             })),
            0);
}

TEST_P(Frame, TheTargetSurvivesBadTargetsAndNewOnes) {
  IImageBuffer* released = vorel.newImageBuffer(4, 4, false, false, nullptr);
  released->Release();
  IImageBuffer* target = vorel.newImageBuffer(8, 8, false, false, nullptr);
  renderer.DrawToBuffer(target);
  for (IImageBuffer* bad : {static_cast<IImageBuffer*>(nullptr), Upload({1, 1, {kRedPixel}}), released}) {
    renderer.DrawToBuffer(bad);
    EXPECT_EQ(TakeError(vorel), 10);
  }
  vorel.newImageBuffer(4, 4, false, false, nullptr);
  Fill({0, 1, 0, 1});
  Show(released);
  EXPECT_EQ(TakeError(vorel), 10);

  renderer.DrawToScreen();
  renderer.Clear(0, 0, 0);
  Show(target);
  EXPECT_EQ(Read().Count(kGreenPixel), 64);
}

TEST_P(Frame, DrawingIntoAReleasedTargetGoesNowhere) {
  renderer.Clear(0, 0, 1);
  IImageBuffer* target = Upload({1, 1, {kWhitePixel}}, false);
  renderer.DrawToBuffer(target);
  target->Release();
  for (int round = 0; round < 2; ++round) {
    renderer.Clear(1, 0, 0);
    Fill({1, 0, 0, 1});
    renderer.Render(nullptr);
    EXPECT_EQ(TakeError(vorel), 10);
    target->GetReady();  // A new texture, but not the one that was chosen.
  }
  renderer.DrawToScreen();
  EXPECT_EQ(Read().Count(kBluePixel), kWidth * kHeight);
}

}  // namespace
}  // namespace vrl::test
