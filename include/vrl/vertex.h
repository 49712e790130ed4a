#pragma once

namespace vrl {

/// What the shaders receive for each corner of a triangle. Only hosts that bring their own shaders need it.
struct TVertex {
  float x, y;        ///< Pixels from the middle of the target, y upwards.
  float z;           ///< 1 for text, otherwise 0.
  float r, g, b, a;  ///< Multiplied with the texel, if there is one.
  float u, v;        ///< 0..1 across an image, from its top left; both -1 when untextured.
};

static_assert(sizeof(TVertex) == 36);

}  // namespace vrl
