#version 330

uniform mat4 u_Projection;

in vec3 in_Position;
in vec4 in_Color;
in vec2 in_TexCoord;

out vec4 color;
out vec2 uv;

void main() {
  // Text has z = 1, right on the far plane. Nothing uses depth, so it is dropped rather than risk clipping.
  gl_Position = u_Projection * vec4(in_Position.xy, 0.0, 1.0);
  color = in_Color;
  uv = in_TexCoord;
}
