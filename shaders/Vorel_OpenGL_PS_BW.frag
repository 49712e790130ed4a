#version 330

uniform sampler2D u_texture;
uniform vec4 p0;  // width, height, amount

in vec4 color;
in vec2 uv;

out vec4 result;

void main() {
  vec4 texel = texture(u_texture, uv);
  vec4 full = uv.x < -0.5 ? color : color * texel;
  float grey = dot(full.rgb, vec3(0.299, 0.587, 0.114));
  result = vec4(mix(full.rgb, vec3(grey), p0.z), full.a);
}
