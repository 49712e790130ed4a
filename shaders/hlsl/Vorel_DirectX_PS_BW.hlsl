// p0: width, height, amount.
#include "common.hlsli"

float4 main(TFragment fragment) : SV_Target {
  float4 full = SHADE(fragment, TEXEL(fragment.uv));
  float grey = dot(full.rgb, LUMA);
  return float4(lerp(full.rgb, float3(grey, grey, grey), p0.z), full.a);
}
