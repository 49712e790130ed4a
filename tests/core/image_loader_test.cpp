#include "core/image_loader.h"

#include "harness/image_files.h"
#include "harness/scratch_folder.h"
#include "harness/test_framework.h"

namespace vrl::test {
namespace {

constexpr int kRGBA = 6;

/// A file that is still open cannot be deleted on Windows, and shows in /proc on Linux.
bool IsClosed(const std::string& path) {
  std::error_code error;
  for (const auto& open : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    if (std::filesystem::read_symlink(open, error) == path) return false;
  }
  return std::remove(path.c_str()) == 0;
}

class Loader : public testing::Test {
 protected:
  Loader() { vorel.Launch(); }

  TTestImage* Start(const TImageFile& file, const std::string& bytes) {
    return static_cast<TTestImage*>(file.Load(vorel, folder.Write(file.Name, bytes)));
  }

  static const TPicture& Finish(TTestImage& image) {
    image.GetThread()->WaitTillFinished();
    EXPECT_TRUE(image.GetReady());
    return image.Texture;
  }

  TTestFramework& vorel = TTestFramework::Make();
  TScratchFolder folder;
  const TImageFile png = MakePNG({kRGBA, 8});
  const TImageFile jpeg = MakeJPEG(TJPEGFormat::kBaseline);
};

TEST_F(Loader, EveryKindComesOutAsRGBAWithAllLoadingAtOnce) {
  const std::vector<TImageFile> files = EveryImageKind();
  std::vector<TTestImage*> images;
  for (const TImageFile& file : files) images.push_back(Start(file, file.Bytes));
  for (size_t i = 0; i < files.size(); ++i) {
    ASSERT_NE(images[i], nullptr) << files[i].Name;
    EXPECT_TRUE(files[i].Matches(Finish(*images[i])));
    EXPECT_TRUE(IsClosed(folder.Path(files[i].Name)));
  }
  EXPECT_EQ(vorel.LastError, 0);
}

TEST_F(Loader, TheImageHasItsSizeAtOnceAndIsReadyOnlyWhenDecoded) {
  vorel.ThreadStart = TTestThread::TStart::kWhenWaitedFor;
  TTestImage& image = *Start(png, png.Bytes);
  EXPECT_EQ(image.GetWidth(), 19U);
  EXPECT_EQ(image.GetHeight(), 13U);
  EXPECT_FALSE(image.GetReady());
  EXPECT_TRUE(image.Release());
  EXPECT_TRUE(png.Matches(Finish(image)));
}

TEST_F(Loader, SwapsRedAndBlueForABGRABuffer) {
  vorel.MakesBGRA = true;
  const auto [r, g, b, a] = png.Expected.At(18, 12);
  EXPECT_EQ(Finish(*Start(png, png.Bytes)).At(18, 12), (TPixel{b, g, r, a}));
}

TEST_F(Loader, WhatCannotBeStartedGivesNullAndItsCode) {
  const auto expectRefusal = [&](Vorel& framework, const TImageFile& as, const std::string& bytes, int code) {
    const std::string path = folder.Write(as.Name, bytes);
    EXPECT_EQ(as.Load(framework, path), nullptr);
    EXPECT_EQ(TakeError(framework), code) << as.Name << " of " << bytes.size();
    EXPECT_TRUE(IsClosed(path));
  };
  expectRefusal(vorel, png, png.Bytes.substr(0, 7), 12);
  expectRefusal(vorel, png, jpeg.Bytes, 12);
  expectRefusal(vorel, png, png.Bytes.substr(0, 20), 5);
  expectRefusal(vorel, png, WithSize(png, 32768, 32768), 2);
  expectRefusal(vorel, png, WithSize(png, 0x40000000, 1), 2);
  expectRefusal(vorel, png, WithSize(png, 1000001, 1), 2);
  expectRefusal(vorel, png, WithSize(png, 1, 1000001), 2);
  expectRefusal(vorel, jpeg, "", 5);
  expectRefusal(vorel, jpeg, png.Bytes, 5);
  expectRefusal(vorel, jpeg, MakeJPEG(TJPEGFormat::kCMYK).Bytes, 5);
  expectRefusal(vorel, jpeg, WithSize(jpeg, 40000, 40000), 2);

  vorel.ThreadStart = TTestThread::TStart::kNever;
  for (const TImageFile& file : {png, jpeg}) {
    expectRefusal(vorel, file, file.Bytes, 2);
    expectRefusal(TTestFramework::Make(), file, file.Bytes, -1);
    EXPECT_EQ(file.Load(vorel, folder.Path("missing")), nullptr);
    EXPECT_EQ(TakeError(vorel), 5);
  }
}

TEST_F(Loader, ACutPNGKeepsItsFirstRowsAndReportsOnceOnTheHostsThread) {
  const TImageFile large = MakePNG({kRGBA, 8}, 100, 100);
  testing::internal::CaptureStderr();
  TTestImage& image = *Start(large, large.Bytes.substr(0, large.Bytes.size() / 2));
  image.GetThread()->WaitTillFinished();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("libpng error"));
  EXPECT_EQ(vorel.LastError, 0);
  image.WaitForReady();
  EXPECT_EQ(TakeError(vorel), 5);
  EXPECT_TRUE(image.GetReady());
  EXPECT_EQ(vorel.LastError, 0);

  const std::vector<TPixel>& pixels = image.Texture.Pixels;
  const auto lost = std::ranges::mismatch(pixels, large.Expected.Pixels).in1;
  EXPECT_THAT(lost - pixels.begin(), testing::AllOf(testing::Gt(3000), testing::Lt(5500)));
  EXPECT_THAT(std::vector(lost, pixels.end()), testing::Each(kClearPixel));
}

TEST_F(Loader, ACutJPEGStillLoadsWithTheLibrarysWarning) {
  testing::internal::CaptureStderr();
  const TPicture& picture = Finish(*Start(jpeg, jpeg.Bytes.substr(0, jpeg.Bytes.size() - 40)));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Premature end"));
  EXPECT_LE(Distance(picture.At(30, 2), jpeg.Expected.At(30, 2)), 4);
  EXPECT_EQ(vorel.LastError, 0);
}

TEST_F(Loader, AnyDamageEndsInAnErrorOrAnImage) {
  std::mt19937 random(1);
  int refused = 0;
  int damaged = 0;
  testing::internal::CaptureStderr();
  for (const TImageFile& file : {png, MakePNG({3, 4, true, true}), MakePNG({0, 16}), jpeg,
                                 MakeJPEG(TJPEGFormat::kProgressive), MakeJPEG(TJPEGFormat::kGrey)}) {
    for (int round = 0; round < 300; ++round) {
      std::string bytes = file.Bytes;
      if (round % 3 == 0) bytes.resize(1 + random() % bytes.size());
      for (int hit = 0; hit < round % 4; ++hit) bytes[random() % bytes.size()] = static_cast<char>(random());
      if (TTestImage* image = Start(file, bytes)) {
        Finish(*image);
        image->Release();
        damaged += vorel.LastError == 5;
        EXPECT_THAT(TakeError(vorel), testing::AnyOf(0, 5));
      } else {
        ++refused;
        EXPECT_THAT(TakeError(vorel), testing::AnyOf(2, 5, 12));
      }
      ASSERT_TRUE(IsClosed(folder.Path(file.Name)));
    }
  }
  testing::internal::GetCapturedStderr();
  EXPECT_GT(refused, 100);
  EXPECT_GT(damaged, 100);
}

TEST(ImageType, GoesByTheName) {
  EXPECT_EQ(DetermineImageType("x.png.jpg"), 1);
  EXPECT_EQ(DetermineImageType("a.jpg.bak"), 2);
  EXPECT_EQ(DetermineImageType("photo.jpeg"), 2);
  EXPECT_EQ(DetermineImageType("x.PNG"), 0);
}

}  // namespace
}  // namespace vrl::test
