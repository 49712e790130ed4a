#pragma once

#include <cstdint>

namespace vrl {

/// An RGBA texture, which is also a render target unless it was made static.
///
/// A buffer that is loaded or made from pixels gets its texture from the first GetReady or WaitForReady that
/// finds it ready, so wait for GetReady to answer true before drawing it. A buffer made without pixels has
/// its texture at once, yet is never "ready".
class IImageBuffer {
 public:
  /// In pixels; known from the start, also while the image loads.
  virtual uint32_t GetHeight() = 0;

  /// Always false: pixels are R, G, B, A.
  virtual bool GetIsBGRA() = 0;

  /// True once the pixels are complete, and then makes the texture if there is none. It is true even if the
  /// device refuses the texture, which records kErrorGraphics. If the file turned out to be damaged, the
  /// first true answer records kErrorFile, and what could not be decoded is transparent black.
  virtual bool GetReady() = 0;

  virtual uint32_t GetWidth() = 0;

  /// Frees the texture and returns true. The object stays valid; if it is ready, the next GetReady gives it a
  /// transparent black texture. Pixels that were not uploaded yet are kept for that GetReady instead. Safe
  /// while the image loads. If the buffer is the render target, drawing is dropped until a target is chosen.
  virtual bool Release() = 0;

  /// Like calling GetReady until it is true, but gives up silently after 500 sleeps of 2 ms. That is a second
  /// only where the system's timer is that fine; at Windows' default tick of 15.6 ms it would be about eight.
  virtual void WaitForReady() = 0;

 protected:
  ~IImageBuffer() = default;
};

}  // namespace vrl
