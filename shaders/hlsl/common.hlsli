#include "fragment.hlsli"

cbuffer Parameters : register(b0) {
  float4 p0;
  float4 p1;
  float4 p2;
  float4 p3;
};

Texture2D image : register(t0);
SamplerState imageSampler : register(s0);

#define TEXEL(uv) image.Sample(imageSampler, uv)
#define LUMA float3(0.299, 0.587, 0.114)

// 1 for an image; 0 for shapes and text, whose u is -1.
#define TEXTURED(fragment) ((float)(fragment.uv.x > -0.5))

// The vertex colour, times the texel if there is an image.
#define SHADE(fragment, texel) (fragment.color * lerp(float4(1, 1, 1, 1), texel, TEXTURED(fragment)))
