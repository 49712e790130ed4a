// p0: width, height, x, y. p1: radius, strength.
#include "common.hlsli"

float4 main(TFragment fragment) : SV_Target {
  float2 offset = fragment.uv * p0.xy - p0.zw;
  float outward = min(length(offset) / max(p1.x, 0.001), 1.0);
  // The inverse of EXP's mapping, so the image never folds over itself at any strength.
  float scale = (1.0 + p1.y) / (1.0 + p1.y * outward);
  return SHADE(fragment, TEXEL((p0.zw + offset * scale) / p0.xy));
}
