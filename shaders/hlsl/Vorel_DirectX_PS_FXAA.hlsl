// p0: width, height, strength, reach.
#include "common.hlsli"

#define TEXEL_AT(offset) image.Sample(imageSampler, fragment.uv + (offset) / p0.xy)

float4 main(TFragment fragment) : SV_Target {
  // The edge runs across the slope of the brightness.
  float falling = dot((TEXEL_AT(float2(0.5, 0.5)) - TEXEL_AT(float2(-0.5, -0.5))).rgb, LUMA);
  float rising = dot((TEXEL_AT(float2(0.5, -0.5)) - TEXEL_AT(float2(-0.5, 0.5))).rgb, LUMA);
  float2 edge = float2(rising - falling, rising + falling);

  // Stretch it to one step of its staircase, within the reach. The bias keeps faint edges short.
  float2 span = edge / (min(abs(edge.x), abs(edge.y)) + 0.0625);
  span *= saturate(p0.w / max(length(span), 0.001));

  float4 blurred = 0.25 * (TEXEL_AT(span * -0.375) + TEXEL_AT(span * -0.125) +
                           TEXEL_AT(span * 0.125) + TEXEL_AT(span * 0.375));
  return SHADE(fragment, lerp(TEXEL(fragment.uv), blurred, saturate(p0.z)));
}
