/*
 * Draws image buffers on both back ends and reads the screen back, so each claim about a buffer is
 * tested by pixels as well as return values. The fixture puts an image over blue, which makes a
 * transparent pixel read as blue. The tests follow a buffer from upload through lock, unlock and
 * release.
 */
#include "render/image_buffer.h"

#include "harness/win32/stage.h"

namespace vrl::test {
namespace {

class ImageBuffer : public TStageTest {
 protected:
  /// The image's first two pixels, drawn over blue.
  std::array<TPixel, 2> OverBlue(IImageBuffer* image) {
    // A test may have left the renderer aimed at a buffer, so the screen is selected again before
    // clearing and reading.
    renderer.DrawToScreen();
    renderer.Clear(0, 0, 1);
    Show(image);
    const TPicture result = Read();
    return {result.At(0, 0), result.At(1, 0)};
  }

  static auto Are(TPixel first, TPixel second) { return testing::ElementsAre(Looks(first), Looks(second)); }
};
ON_BOTH_BACK_ENDS(ImageBuffer);

TEST_P(ImageBuffer, HostPixelsAreUploadedOnceAndBlankOnesAreTransparent) {
  IImageBuffer* image = Upload({2, 1, {kRedPixel, kGreenPixel}});
  EXPECT_THAT(OverBlue(image), Are(kRedPixel, kGreenPixel));
  EXPECT_TRUE(image->Release());
  EXPECT_TRUE(image->Release());
  image->WaitForReady();
  EXPECT_THAT(OverBlue(image), Are(kBluePixel, kBluePixel));

  IImageBuffer* blank = vorel.newImageBuffer(3, 2, false, true, nullptr);
  blank->WaitForReady();
  EXPECT_FALSE(blank->GetReady());
  renderer.DrawToBuffer(blank);
  EXPECT_EQ(Read(), (TPicture{3, 2, std::vector(6, kClearPixel)}));
  EXPECT_EQ(vorel.LastError, 0);
}

TEST_P(ImageBuffer, RefusedSizesAreErrors) {
  for (const auto& [width, height] : {std::pair{0, 4}, {4, 0}, {100000, 1}, {100000000, 1}, {1, 100000000}}) {
    for (const bool isStatic : {false, true}) {
      IImageBuffer* image = vorel.newImageBuffer(width, height, isStatic, false, nullptr);
      EXPECT_EQ(TakeError(vorel), 10) << width << " x " << height;
      Show(image);
      EXPECT_EQ(TakeError(vorel), 10);
    }
  }
  // At four bytes a pixel this takes 32768 * 32768 * 4 = 4294967296 bytes, one more than 32 bits
  // can hold.
  EXPECT_EQ(vorel.newImageBuffer(32768, 32768, false, false, nullptr), nullptr);
  EXPECT_EQ(TakeError(vorel), 2);
}

TEST_P(ImageBuffer, UnlockUploadsAndLeavesATargetATarget) {
  for (const bool isStatic : {true, false}) {
    auto* image = static_cast<TImageBuffer*>(Upload({2, 1, {kWhitePixel, kWhitePixel}}, isStatic));
    ASSERT_TRUE(image->Lock());
    EXPECT_EQ(image->GetPitch(), 8);
    image->SetPixel(0, 0, 0, 255, 0, 255);
    // A lock starts from transparent pixels, not from the image's old ones. The white second pixel
    // was not set again, so it shows blue here, and the green first pixel is gone after the next
    // unlock.
    ASSERT_TRUE(image->Lock());
    EXPECT_THAT(OverBlue(image), Are(kGreenPixel, kBluePixel)) << "a second lock ends the first";
    image->SetPixel(1, 0, 255, 0, 0, 255);
    EXPECT_TRUE(image->Unlock());
    // With no lock open, Unlock still succeeds and leaves the image as it is.
    EXPECT_TRUE(image->Unlock());
    EXPECT_THAT(OverBlue(image), Are(kBluePixel, kRedPixel));
    if (!isStatic) {
      renderer.DrawToBuffer(image);
      Fill({0, 1, 0, 1});
      EXPECT_THAT(OverBlue(image), Are(kGreenPixel, kGreenPixel));
    }
    EXPECT_EQ(vorel.LastError, 0);

    // Release ends an open lock: the Unlock after it still succeeds, but a new Lock is refused.
    image->Lock();
    image->Release();
    EXPECT_TRUE(image->Unlock());
    EXPECT_FALSE(image->Lock());
    // Drops any error left by using a released image, since the next round expects LastError to be
    // 0.
    TakeError(vorel);
  }
}

TEST_P(ImageBuffer, IsMadeOnlyForTheRunningBackEnd) {
  for (TRendererKind kind = 0; kind < 15; ++kind) {
    // Selects another kind while the stage's back end goes on running. Direct3D accepts kind 2
    // alone, and OpenGL accepts 4 to 13.
    vorel.SetupGraphicsRenderer(kind, kWidth, kHeight, false, false);
    EXPECT_EQ(vorel.newImageBuffer(1, 1, true, false, nullptr) != nullptr,
              IsDirect3D() ? kind == 2 : kind >= 4 && kind <= 13)
        << kind;
  }
}

}  // namespace
}  // namespace vrl::test
