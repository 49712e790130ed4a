#version 330

uniform sampler2D u_texture;
uniform vec4 p0;  // width, height, x, y
uniform vec4 p1;  // radius, strength

in vec4 color;
in vec2 uv;

out vec4 result;

void main() {
  vec2 offset = uv * p0.xy - p0.zw;
  float outward = min(length(offset) / max(p1.x, 0.001), 1.0);
  // The inverse of EXP's mapping, so the image never folds over itself at any strength.
  float scale = (1.0 + p1.y) / (1.0 + p1.y * outward);
  vec4 texel = texture(u_texture, (p0.zw + offset * scale) / p0.xy);
  result = uv.x < -0.5 ? color : color * texel;
}
