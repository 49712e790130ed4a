#include "common.hlsli"

float4 main(TFragment fragment) : SV_Target {
  float4 plain = SHADE(fragment, TEXEL(fragment.uv));
  return float4(saturate(2.0 * plain.rgb - dot(plain.rgb, LUMA)), plain.a);
}
