#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "core/thread.h"
#include "vrl/vorel.h"

namespace vrl {

inline constexpr uint32_t kBytesPerPixel = 4;

/// R, G, B, A for each pixel, top row first, with no gap between rows.
using TPixelBlock = std::unique_ptr<uint8_t[]>;

/// Whether the pixel block of such an image, and each of its rows, has a size that fits in 32 bits.
constexpr bool FitsPixelBlock(uint32_t width, uint32_t height) {
  constexpr uint32_t kMaxPixels = UINT32_MAX / kBytesPerPixel;
  return width <= kMaxPixels && uint64_t{width} * height <= kMaxPixels;
}

/// What the back ends share: the size, the CPU pixels, and their hand-over from a decoder thread.
///
/// A decoder thread may write the initial pixels and call GetIsBGRA, MarkDamaged and, last, SetReady.
/// Everything else belongs to the drawing thread.
class TImageBuffer : public IImageBuffer {
 public:
  TImageBuffer(const TImageBuffer&) = delete;
  TImageBuffer& operator=(const TImageBuffer&) = delete;

  uint32_t GetHeight() final { return Height; }
  bool GetIsBGRA() final { return IsBGRA; }
  bool GetReady() final;
  uint32_t GetWidth() final { return Width; }
  bool Release() final;
  void WaitForReady() final;

  virtual bool CreateBuffer() = 0;
  virtual bool DestroyBuffer() = 0;
  /// Starts a whole new picture, transparent black, which Unlock uploads. Needs the texture to exist.
  virtual bool Lock() = 0;
  virtual bool Unlock() = 0;

  /// Takes back the readiness of a buffer made with pixels, until SetReady.
  void BeginLoading() { IsReady = false; }
  /// Frees the pixels of a load whose decoder never started.
  void AbandonLoading() { InitialPixels.reset(); }
  /// Has the call that first finds the buffer ready record kErrorFile.
  void MarkDamaged() { IsDamaged = true; }
  void SetReady();
  /// As GetReady, but leaves the upload for later.
  bool PeekReady() const { return IsReady.load(std::memory_order_acquire); }

  /// Only while locked, and only inside the image: neither is checked.
  void SetPixel(int32_t x, int32_t y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

  /// NULL if there was no memory for it.
  TThread* GetThread() const { return Thread; }
  uint8_t* GetPixels() const { return LockedPixels.get(); }
  int32_t GetPitch() const { return LockedPitch; }

  bool CanBeTarget() const { return IsCreated && !IsStatic; }
  /// Changes each time the GPU objects are created.
  uint32_t GetGeneration() const { return Generation; }

 protected:
  TImageBuffer() = default;
  ~TImageBuffer() = default;

  void Constructor(Vorel* framework, void* device, uint32_t width, uint32_t height, bool isStatic,
                   bool formatFlag, uint8_t* pixels, bool log);

  /// The frame of CreateBuffer. `create(pixels)` makes all the GPU objects, or returns false and leaves none.
  template <class Create>
  bool CreateWith(Create create) {
    const TPixelBlock blank = InitialPixels ? nullptr : NewBlankBlock();
    const uint8_t* pixels = InitialPixels ? InitialPixels.get() : blank.get();
    if (!pixels) return Fail(kErrorMemory);
    IsCreated = create(pixels);
    if (!IsCreated) return Fail(kErrorGraphics);
    InitialPixels.reset();
    ++Generation;
    return true;
  }

  /// False, with no error, if there is no texture or no memory.
  bool BeginLock();
  /// The pixels to upload; NULL if the buffer was not locked or has lost its texture since.
  TPixelBlock EndLock();

  /// Reports the error and returns false.
  bool Fail(TErrorCode code);

  uint32_t RowSize() const { return Width * kBytesPerPixel; }

  bool Log = false;
  Vorel* Framework = nullptr;
  TThread* Thread = nullptr;
  uint32_t Height = 0;
  uint32_t Width = 0;
  bool IsStatic = false;
  bool FormatFlag = false;
  bool IsLocked = false;
  TPixelBlock LockedPixels;
  int32_t LockedPitch = 0;
  bool IsBGRA = false;
  std::atomic<bool> IsReady = false;  ///< Publishes InitialPixels and IsDamaged.
  TPixelBlock InitialPixels;
  bool IsCreated = false;

 private:
  /// If the buffer is ready, does the drawing thread's half of the hand-over and returns true.
  bool TakeOverIfReady();
  TPixelBlock NewBlankBlock() const;

  bool IsDamaged = false;
  uint32_t Generation = 0;
};

}  // namespace vrl
