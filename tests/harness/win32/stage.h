#pragma once

#include <gtest/gtest.h>

#include "core/win32/framework_win32.h"
#include "harness/observe.h"
#include "harness/picture.h"

namespace vrl::test {

/// A framework that has launched with a real window and renderer, and whose target can be read back.
class TStage {
 public:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 120;

  explicit TStage(TRendererKind kind, bool log = false, bool vsync = false);
  TStage(const TStage&) = delete;
  TStage& operator=(const TStage&) = delete;
  ~TStage();

  /// Draws what is pending and returns the current target, top row first.
  TPicture Read();

  /// Covers the display with a rectangle.
  void Fill(TColor color, TBlendMode blendMode = kBlendAlpha);

  /// Draws the image at the top left, one texel to a pixel.
  void Show(IImageBuffer* image);

  /// An image with its texture made.
  IImageBuffer* Upload(const TPicture& picture, bool isStatic = true);

  TVorel_WIN32& vorel;
  IRenderer& renderer;
  IGraphics2D& graphics;
};

/// Runs each of its tests once for each back end.
class TBackEndTest : public testing::TestWithParam<TRendererKind> {
 protected:
  static bool IsDirect3D() { return GetParam() == kRendererDirect3D10; }
};

class TStageTest : public TBackEndTest, protected TStage {
 protected:
  TStageTest() : TStage(GetParam()) {}
  void SetUp() override { ASSERT_EQ(vorel.LastError, 0); }
};

#define ON_BOTH_BACK_ENDS(suite)                                                             \
  INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(kRendererDirect3D10, kRendererOpenGL33), \
                           [](const auto& run) { return run.index == 0 ? "Direct3D" : "OpenGL"; })

}  // namespace vrl::test
