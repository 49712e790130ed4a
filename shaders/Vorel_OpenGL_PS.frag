#version 330

uniform sampler2D u_texture;

in vec4 color;
in vec2 uv;

out vec4 result;

void main() {
  vec4 texel = texture(u_texture, uv);
  result = uv.x < -0.5 ? color : color * texel;
}
