#version 330

uniform sampler2D u_texture;
uniform vec4 p0;  // width, height, strength, reach

in vec4 color;
in vec2 uv;

out vec4 result;

vec4 texelAt(vec2 offset) { return texture(u_texture, uv + offset / p0.xy); }

float greyAt(float x, float y) { return dot(texelAt(vec2(x, y)).rgb, vec3(0.299, 0.587, 0.114)); }

void main() {
  // The edge runs across the slope of the brightness.
  float falling = greyAt(0.5, 0.5) - greyAt(-0.5, -0.5);
  float rising = greyAt(0.5, -0.5) - greyAt(-0.5, 0.5);
  vec2 edge = vec2(rising - falling, rising + falling);

  // Stretch it to one step of its staircase, within the reach. The bias keeps faint edges short.
  vec2 span = edge / (min(abs(edge.x), abs(edge.y)) + 0.0625);
  span *= clamp(p0.w / max(length(span), 0.001), 0.0, 1.0);

  vec4 blurred = 0.25 * (texelAt(span * -0.375) + texelAt(span * -0.125) +
                         texelAt(span * 0.125) + texelAt(span * 0.375));
  vec4 texel = mix(texelAt(vec2(0.0)), blurred, clamp(p0.z, 0.0, 1.0));
  result = uv.x < -0.5 ? color : color * texel;
}
