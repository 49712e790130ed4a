#pragma once

#include <cstdint>

#include "vrl/color.h"

namespace vrl {

/// Any other value colours as kBrushSolid.
using TBrushType = int32_t;

enum : TBrushType {
  kBrushSolid = 0,   ///< Color1.
  kBrushLinear = 1,  ///< Color1 on the side that the angle points to, Color2 opposite.
  kBrushRadial = 2,  ///< Color1 in the middle and Color2 at the rim; Color1 outside for rings and frames.
};

/// What a drawing context paints with. It starts solid white.
///
/// A shape's opacity is the alpha argument of the call that draws it. The colours' own alpha counts only in
/// a linear gradient over an ellipse or a rectangle, where it replaces that argument.
class IBrush {
 public:
  /// Does nothing; the brush belongs to its context.
  virtual void Release() = 0;

  virtual float GetAngle() = 0;
  virtual bool GetAutoGradient() = 0;

  /// Color1.
  virtual TColor GetColor() = 0;
  virtual TColorPair GetColors() = 0;
  virtual TBrushType GetType() = 0;

  /// Sets both colours and resets the angle to 0.
  virtual void SetSolid(TColor color) = 0;

  /// The angle is in degrees, counter-clockwise: 0 puts Color1 on the right, 90 at the top.
  virtual void SetLinearGradient(TColor color1, TColor color2, float angle) = 0;
  virtual void SetLinearGradient(TColorPair colors, float angle) = 0;

  /// Also resets the angle to 0.
  virtual void SetRadialGradient(TColor color1, TColor color2) = 0;
  virtual void SetRadialGradient(TColorPair colors) = 0;

  /// With auto-gradient on, this also makes the brush linear.
  virtual void SetAngle(float angle) = 0;
  virtual void SetAutoGradient(bool on) = 0;

  /// Set both colours and keep the type. Mind the order of the four floats: alpha comes *first*.
  virtual void SetColor(float a, float r, float g, float b) = 0;
  virtual void SetColor(TColor color) = 0;

  /// Keep the type and the angle.
  virtual void SetColors(TColor color1, TColor color2) = 0;
  virtual void SetColors(TColorPair colors) = 0;

  /// kBrushSolid also copies Color1 to Color2.
  virtual void SetType(TBrushType type) = 0;

 protected:
  ~IBrush() = default;
};

}  // namespace vrl
