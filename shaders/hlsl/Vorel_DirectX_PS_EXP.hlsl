// p0: width, height, x, y. p1: radius, strength.
#include "common.hlsli"

float4 main(TFragment fragment) : SV_Target {
  float2 offset = fragment.uv * p0.xy - p0.zw;
  float outward = min(length(offset) / max(p1.x, 0.001), 1.0);
  // Reading nearer to the centre magnifies it. The scale reaches 1 at the rim, so there is no seam.
  float scale = 1.0 / (1.0 + p1.y * (1.0 - outward));
  return SHADE(fragment, TEXEL((p0.zw + offset * scale) / p0.xy));
}
