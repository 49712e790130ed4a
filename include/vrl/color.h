#pragma once

namespace vrl {

/// 1.0 is full intensity and full opacity. Values are not clamped.
struct TColor {
  float r, g, b, a;
};

struct TColorPair {
  TColor Color1;
  TColor Color2;
};

}  // namespace vrl
