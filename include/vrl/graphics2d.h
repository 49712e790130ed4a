#pragma once

#include <cstdint>
#include <string>

#include "vrl/brush.h"
#include "vrl/font_definition.h"
#include "vrl/image_buffer.h"
#include "vrl/platform.h"
#include "vrl/renderer.h"

namespace vrl {

/// What a transform turns or scales about. Any other value acts as kPivotPoint.
using TPivot = int32_t;

enum : TPivot {
  kPivotPoint = 0,        ///< The point given with the transform.
  kPivotShapeCentre = 5,  ///< The centre of each shape before any transform; the given point is unused.
};

/// Any other value acts as kFlipNone.
using TFlip = int32_t;

enum : TFlip {
  kFlipNone = 0,
  kFlipHorizontal = 1,
  kFlipVertical = 2,
  kFlipBoth = 3,
};

/// Draws shapes, images and text with its own brush, font and transforms.
///
/// Coordinates are pixels from the top left, y downwards, and the middle of a pixel is at (x + 0.5, y + 0.5).
/// A box is two opposite corners. Angles are degrees. All contexts fill the renderer's one batch, in the
/// order of the calls; see IRenderer for when it is drawn. Use them only on the thread that runs Vorel::Run.
class IGraphics2D {
 public:
  /// Turns the next `count` shapes and images clockwise; with a count of 0 or less, all of them until
  /// ClearTransforms. Transforms apply in the order they were added. Text is neither transformed nor counted.
  /// If there is no memory for the transform, kErrorMemory is recorded and it has no effect.
  virtual void Rotate(TPivot type, float x, float y, float angle, int32_t count) = 0;

  /// Scales about the pivot; otherwise as Rotate.
  virtual void Scale(TPivot type, float x, float y, float sx, float sy, int32_t count) = 0;

  /// Takes each offset (dx, dy) from the pivot to (m00 dx + m01 dy, m10 dx + m11 dy), where dy points
  /// *upwards*; otherwise as Rotate.
  virtual void Transform(TPivot type, float x, float y, float m00, float m01, float m10, float m11,
                         int32_t count) = 0;

  /// The context's own brush; always the same object.
  virtual IBrush* GetBrush() = 0;

  virtual void ClearTransforms() = 0;

  /// Stretches the image over the box, its top left at (x1, y1), in the blend mode of the last shape or text
  /// (kBlendAlpha before any). Each image is a draw call of its own. NULL draws nothing; an image that has no
  /// texture yet records kErrorGraphics.
  virtual void DrawImage(IImageBuffer* image, TFlip flip, uint32_t unused, float x1, float y1, float x2,
                         float y2, float alpha) = 0;

  /// The ellipse in the box: a ring if the thickness is above 0 and at most half the shorter side, otherwise
  /// filled. Its smoothness follows its width alone, so a narrow, tall ellipse shows corners.
  virtual void DrawEllipse(TBlendMode blendMode, float x1, float y1, float x2, float y2, float thickness,
                           float alpha) = 0;

  /// A line one pixel wide. A linear brush runs from Color1 at (x1, y1) to Color2, whatever its angle.
  /// Whole-number coordinates lie between pixels, so add 0.5 as for DrawPixel.
  virtual void DrawLine(TBlendMode blendMode, float x1, float y1, float x2, float y2, float alpha) = 0;

  /// A square of one pixel *centred* on the point, in Color1; white with kBlendFilter.
  ///
  /// Add 0.5 to whole-number coordinates: they lie exactly between pixels, and the back ends choose
  /// differently. (10, 10) lights pixel (9, 9) on Direct3D and (9, 10) in an OpenGL window, and (0, 0) lights
  /// nothing.
  virtual void DrawPixel(TBlendMode blendMode, float x, float y, float alpha) = 0;

  /// The box: a frame inside its edges, or filled, by the same rule as DrawEllipse.
  virtual void DrawRectangle(TBlendMode blendMode, float x1, float y1, float x2, float y2, float thickness,
                             float alpha) = 0;

  /// One line of text in Color1, with the pen starting at (x, y). The font's size counts in whole pixels.
  /// Without a font it does nothing.
  virtual void DrawText(TBlendMode blendMode, float x, float y, std::string text, float alpha) = 0;

  /// NULL until SetFont.
  virtual IFontDefinition* GetFont() = 0;
  virtual void SetFont(IFontDefinition* font) = 0;

 protected:
  ~IGraphics2D() = default;
};

}  // namespace vrl
