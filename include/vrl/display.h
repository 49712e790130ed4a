#pragma once

#include <cstdint>

namespace vrl {

/// The graphics API to draw with. Any other value opens a window without a renderer.
using TRendererKind = int32_t;

enum : TRendererKind {
  kRendererDirect3D10 = 2,
  kRendererOpenGL33 = 9,
};

/// The display that Vorel::SetupGraphicsRenderer asks for.
struct TDisplayMode {
  uint8_t Adapter;
  uint16_t Width;
  uint16_t Height;
  uint8_t BitsPerPixel;  ///< Always 32.
  bool Fullscreen;
  bool VSync;
};

static_assert(sizeof(TDisplayMode) == 10);

/// One display mode of a graphics adapter.
struct TAdapterMode {
  uint32_t Width;
  uint32_t Height;
  uint32_t BitsPerPixel;
};

}  // namespace vrl
