// What the vertex shader hands to the pixel shaders.
struct TFragment {
  float4 position : SV_Position;
  float4 color : COLOR;
  float2 uv : TEXCOORD;
};
