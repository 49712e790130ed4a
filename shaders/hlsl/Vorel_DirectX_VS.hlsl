#include "fragment.hlsli"

cbuffer Camera : register(b0) {
  row_major float4x4 projection;
};

TFragment main(float3 position : POSITION, float4 color : COLOR, float2 uv : TEXCOORD) {
  TFragment fragment;
  // Text has z = 1, right on the far plane. Nothing uses depth, so it is dropped rather than risk clipping.
  fragment.position = mul(float4(position.xy, 0, 1), projection);
  fragment.color = color;
  fragment.uv = uv;
  return fragment;
}
