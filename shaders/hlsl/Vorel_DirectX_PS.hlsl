#include "common.hlsli"

float4 main(TFragment fragment) : SV_Target {
  return SHADE(fragment, TEXEL(fragment.uv));
}
