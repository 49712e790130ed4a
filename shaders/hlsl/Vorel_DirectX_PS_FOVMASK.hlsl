// p0: width, height, x, y. p1: distance, lower angle, higher angle. p2: the covering colour.
#include "common.hlsli"

float4 main(TFragment fragment) : SV_Target {
  float2 offset = fragment.uv * p0.xy - p0.zw;

  // There is no atan2: a cubic gives the first octant to a tenth of a degree, and mirroring gives the others.
  float2 size = abs(offset);
  float slope = min(size.x, size.y) / max(max(size.x, size.y), 0.001);
  float angle = slope * (45.0 + (1.0 - slope) * (14.02 + 3.8 * slope));
  angle = lerp(angle, 90.0 - angle, (float)(size.y > size.x));
  angle = lerp(angle, 180.0 - angle, (float)(offset.x < 0.0));
  angle = lerp(angle, 360.0 - angle, (float)(offset.y > 0.0));

  float turned = angle - p1.y;
  turned -= 360.0 * floor(turned / 360.0);
  float shown = (float)(turned <= p1.z - p1.y) * (float)(length(offset) <= p1.x);

  // The cover lies over the image, and the two are drawn together with the image's vertex colour.
  float cover = (1.0 - shown) * saturate(p2.a);
  float4 texel = TEXEL(fragment.uv);
  float alpha = lerp(texel.a, 1.0, cover);
  float3 color = lerp(texel.rgb * texel.a, p2.rgb, cover) / max(alpha, 0.0001);
  return SHADE(fragment, float4(color, alpha));
}
