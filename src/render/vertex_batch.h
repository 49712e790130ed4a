#pragma once

#include <cstdint>
#include <memory>

#include "vrl/renderer.h"
#include "vrl/vertex.h"

namespace vrl {

/// The triangles that drawing contexts have written and the renderer has not yet drawn.
///
/// Their positions are in *batch space*: pixels from the middle of the display, y upwards.
struct TVertexBatch {
  TBlendMode BlendMode = kBlendAlpha;
  uint32_t Count = 0;
  uint32_t Capacity = 0;
  std::unique_ptr<TVertex[]> Vertices;  ///< Capacity of them and one to spare.
  float HalfHeight = 0;                 ///< The display's, also while an image is the target.
  float HalfWidth = 0;
};

}  // namespace vrl
