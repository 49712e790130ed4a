/*
 * These tests load image files through decoder threads, on each back end, and compare what is
 * drawn with what the file should show. Loading returns an image at once, the decoder finishes in
 * the background, and GetReady on the test's thread then makes the texture and reports decoding
 * errors.
 */
#include "harness/image_files.h"
#include "harness/scratch_folder.h"
#include "harness/win32/stage.h"
#include "harness/win32/stand_in.h"
#include "harness/win32/thread_watch.h"
#include "render/image_buffer.h"

namespace vrl::test {
namespace {

using Loading = TStageTest;
ON_BOTH_BACK_ENDS(Loading);

// Polls PeekReady instead of GetReady, so that a test can look at an image that is decoded but has
// no texture yet.
void WaitForDecoder(IImageBuffer* image) {
  while (!static_cast<TImageBuffer*>(image)->PeekReady()) Sleep(1);
}

TEST_P(Loading, EveryKindReachesItsTextureWithAllLoadingAtOnce) {
  const TScratchFolder folder;
  const std::vector<TImageFile> files = EveryImageKind();
  const TThreadWatch watch;
  std::vector<IImageBuffer*> images;
  for (const TImageFile& file : files)
    images.push_back(file.Load(vorel, folder.Write(file.Name, file.Bytes), false));
  // Loading leaves no thread handle open, even though decoders may still be at work.
  EXPECT_EQ(watch.OpenHandles(), 0);
  for (size_t i = 0; i < files.size(); ++i) {
    WaitForDecoder(images[i]);
    ASSERT_TRUE(images[i]->GetReady());
    renderer.DrawToBuffer(images[i]);
    EXPECT_TRUE(files[i].Matches(Read()));
  }
  EXPECT_EQ(vorel.LastError, 0);
}

TEST_P(Loading, DamageAndAFailedThreadAreErrors) {
  const TScratchFolder folder;
  const TImageFile png = MakePNG({2, 8});
  IImageBuffer* cut = vorel.LoadPNG(folder.Write("cut", png.Bytes.substr(0, 100)), false, false);
  WaitForDecoder(cut);
  Show(cut);
  EXPECT_EQ(TakeError(vorel), 10) << "there is no texture before GetReady";
  // A damaged image also becomes ready, so only the error tells it from a good one.
  EXPECT_TRUE(cut->GetReady());
  EXPECT_EQ(TakeError(vorel), 5);
  renderer.DrawToBuffer(cut);
  EXPECT_THAT(Read().Pixels, testing::Each(kClearPixel));

  // The file is whole this time, so the null result can only come from the thread that failed to
  // start.
  const TStandIn noThreads("CreateThread", []() -> HANDLE { return nullptr; });
  EXPECT_EQ(vorel.LoadPNG(folder.Write("whole", png.Bytes), true, false), nullptr);
  EXPECT_EQ(vorel.LastError, 2);
}

}  // namespace
}  // namespace vrl::test
