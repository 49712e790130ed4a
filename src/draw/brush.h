/*
 * Holds the colours, angle and type that the drawing code reads when it paints a shape. The
 * setters for colours and type go through Set, which replaces all of these together, so each
 * passes on the current value of whatever it means to keep. AutoGradient lies outside Set and
 * survives every such change.
 */
#pragma once

#include "vrl/brush.h"

namespace vrl {

class TBrush final : public IBrush {
 public:
  // Frees nothing, because the brush is a member of TGraphics2D and lives as long as it does.
  void Release() override {}
  float GetAngle() override { return Angle; }
  bool GetAutoGradient() override { return AutoGradient; }
  TColor GetColor() override { return Color1; }
  TColorPair GetColors() override { return {Color1, Color2}; }
  TBrushType GetType() override { return Type; }

  void SetSolid(TColor color) override { Set(kBrushSolid, {color, color}, 0); }
  void SetLinearGradient(TColor color1, TColor color2, float angle) override {
    SetLinearGradient({color1, color2}, angle);
  }
  void SetLinearGradient(TColorPair colors, float angle) override { Set(kBrushLinear, colors, angle); }
  void SetRadialGradient(TColor color1, TColor color2) override { SetRadialGradient({color1, color2}); }
  void SetRadialGradient(TColorPair colors) override { Set(kBrushRadial, colors, 0); }

  void SetAngle(float angle) override {
    Angle = angle;
    if (AutoGradient) Type = kBrushLinear;
  }
  void SetAutoGradient(bool on) override { AutoGradient = on; }
  void SetColor(float a, float r, float g, float b) override { SetColor({r, g, b, a}); }
  void SetColor(TColor color) override { SetColors(color, color); }
  void SetColors(TColor color1, TColor color2) override { SetColors({color1, color2}); }
  void SetColors(TColorPair colors) override { Set(Type, colors, Angle); }
  // Turning solid overwrites Color2. A red and blue gradient set to solid and back to linear runs
  // from red to red.
  void SetType(TBrushType type) override {
    Set(type, {Color1, type == kBrushSolid ? Color1 : Color2}, Angle);
  }

 private:
  void Set(TBrushType type, TColorPair colors, float angle) {
    Angle = angle;
    Color1 = colors.Color1;
    Color2 = colors.Color2;
    Type = type;
  }

  float Angle = 0;
  bool AutoGradient = false;
  TColor Color1{1, 1, 1, 1};
  TColor Color2{1, 1, 1, 1};
  TBrushType Type = kBrushSolid;
};

}  // namespace vrl
