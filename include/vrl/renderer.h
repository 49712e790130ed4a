#pragma once

#include <cstdint>

#include "vrl/image_buffer.h"

namespace vrl {

/// How a shape's colour (src, with alpha a) meets the target's (dst). Only kBlendAlpha gives the same colour
/// on both back ends. Any other value keeps the blending of the draw before.
///
///                           Direct3D 10               OpenGL
///   kBlendAdd               as kBlendAlpha            src + dst
///   kBlendAlpha             src * a + dst * (1 - a)   the same
///   kBlendFilter            src * (1 - dst)           dst * dst
///   kBlendReverseSubtract   dst * dst - src * src     dst - src
///   kBlendSubtract          src * src - dst * dst     src - dst
///
/// OpenGL treats alpha like the other channels. Direct3D adds the two alphas, or subtracts them in the
/// subtracting modes.
using TBlendMode = int32_t;

enum : TBlendMode {
  kBlendAdd = 0,
  kBlendAlpha = 1,
  kBlendFilter = 2,
  kBlendReverseSubtract = 3,
  kBlendSubtract = 4,
};

/// Draws the triangles that IGraphics2D collects. Use it only on the thread that runs Vorel::Run.
///
/// Shapes are *pending* until something draws them: Render, Present, a change of target or blend mode, an
/// image, or a full batch. Clear and the post-processing setters do not, so they act before shapes that were
/// given earlier. Call Render(nullptr) first where that matters.
///
/// If set-up failed, Vorel::LastError says so in the launch handler. Everything here stays safe to call, but
/// shapes are dropped with kErrorGraphics.
class IRenderer {
 public:
  /// Fills the target. Its alpha becomes 0 on Direct3D and 1 on OpenGL.
  virtual void Clear(float r, float g, float b) = 0;

  /// Draws what is pending, then makes the image the target. NULL, a static image or one without a texture
  /// records kErrorGraphics and leaves the target as it was. An image cannot be drawn into itself.
  ///
  /// Coordinates stay the display's: the middle of the display falls on the middle of the image. For an image
  /// of another size, add half the difference (display less image) to reach the image's own pixels.
  virtual void DrawToBuffer(IImageBuffer* image) = 0;

  /// Draws what is pending, then makes the window the target.
  virtual void DrawToScreen() = 0;

  /// Draws what is pending, then shows the frame. Direct3D records kErrorGraphics if it cannot be shown, as
  /// when the window is covered.
  virtual void Present() = 0;

  /// Draws what is pending, textured with the image if one is given. An image without a texture records
  /// kErrorGraphics. Nothing is pending afterwards, whatever happened.
  virtual void Render(IImageBuffer* image) = 0;

  /// The vertex colour, times the texel for images. This is the mode at launch.
  ///
  /// A mode applies to each draw until the next setter. To apply one to a whole scene, draw the scene into an
  /// image buffer and then draw that. Positions and distances below are pixels of the image being drawn.
  virtual void SetPostProcess_NoFX() = 0;

  /// Smooths jagged edges in images, blending along an edge for up to `reach` pixels (4 to 8 is usual).
  /// `strength` runs from 0, no effect, to 1. Shapes are drawn as they are.
  virtual void SetPostProcess_FXAA(float reach, float strength) = 0;

  /// Takes images and shapes `amount` of the way from colour (0) to grey (1).
  virtual void SetPostProcess_BW(float amount) = 0;

  /// Bulges images out from (x, y) within the radius; the middle is magnified 1 + strength times. A negative
  /// radius or strength counts as 0. Shapes are drawn as they are.
  virtual void SetPostProcess_EXP(float x, float y, float radius, float strength) = 0;

  /// The inverse of SetPostProcess_EXP: pulls images in toward (x, y).
  virtual void SetPostProcess_IMP(float x, float y, float radius, float strength) = 0;

  /// Does nothing; the current mode stays.
  virtual void SetPostProcess_Distort() = 0;

  /// Shows the part of an image that is within `distance` of (x, y) and between the two angles, and lays the
  /// colour over the rest with opacity a. Angles are degrees, counter-clockwise from the right, in either
  /// order: -30 and 30 look right. Shapes are drawn as they are. Direct3D only; OpenGL draws as with NoFX.
  virtual void SetPostProcess_FOVMASK(float x, float y, float distance, float angle1, float angle2, float r,
                                      float g, float b, float a) = 0;

  /// Doubles each colour's distance from grey, in images and shapes. Direct3D only; OpenGL draws as with
  /// NoFX.
  virtual void SetPostProcess_SATURATE() = 0;

 protected:
  ~IRenderer() = default;
};

}  // namespace vrl
