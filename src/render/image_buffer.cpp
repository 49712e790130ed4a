/*
 * Holds the logic that the back ends share: the hand-over of decoded pixels to the drawing thread,
 * and the lock cycle. SetReady publishes the pixels, and GetReady or WaitForReady then creates the
 * GPU objects through TakeOverIfReady. For later pictures, BeginLock allocates a block, SetPixel
 * fills it and EndLock gives it to the back end for upload.
 */
#include "render/image_buffer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <new>
#include <thread>
#include <utility>

#include "support/diagnostics.h"

namespace vrl {
namespace {

// 500 rounds of 2 ms sleep for at least one second in total; then WaitForReady returns, ready or
// not.
constexpr int kWaitRounds = 500;
constexpr std::chrono::milliseconds kWaitInterval{2};

}  // namespace

void TImageBuffer::Constructor(Vorel* framework, void* /*device*/, uint32_t width, uint32_t height,
                               bool isStatic, bool formatFlag, uint8_t* pixels, bool log) {
  VRL_TRACE(log);
  Log = log;
  Framework = framework;
  Width = width;
  Height = height;
  IsStatic = isStatic;
  FormatFlag = formatFlag;
  // Takes ownership, so the pixels must come from new[].
  InitialPixels.reset(pixels);
  IsReady = pixels != nullptr;
  Thread = static_cast<TThread*>(framework->newThread());
}

bool TImageBuffer::GetReady() {
  VRL_TRACE(Log);
  return TakeOverIfReady();
}

bool TImageBuffer::Release() {
  VRL_TRACE(Log);
  return DestroyBuffer();
}

void TImageBuffer::WaitForReady() {
  VRL_TRACE(Log);
  for (int round = 0; round < kWaitRounds && !TakeOverIfReady(); ++round) {
    std::this_thread::sleep_for(kWaitInterval);
  }
}

void TImageBuffer::SetReady() {
  VRL_TRACE(Log);
  IsReady.store(true, std::memory_order_release);
  if (Thread) Thread->Release();
}

bool TImageBuffer::TakeOverIfReady() {
  if (!PeekReady()) return false;
  // A failed creation still counts as ready, and the next call tries again.
  if (!IsCreated) CreateBuffer();
  // Comes after creation, so kErrorFile replaces an error from there; the exchange reports it
  // once.
  if (std::exchange(IsDamaged, false)) Framework->LastError = kErrorFile;
  return true;
}

void TImageBuffer::SetPixel(int32_t x, int32_t y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  VRL_TRACE(Log);
  // In an image 10 wide a row has 40 bytes, so pixel (3, 2) starts at 2 * 40 + 3 * 4 = 92.
  const size_t offset = static_cast<size_t>(y) * RowSize() + static_cast<size_t>(x) * kBytesPerPixel;
  std::ranges::copy(IsBGRA ? std::array{b, g, r, a} : std::array{r, g, b, a}, &LockedPixels[offset]);
}

bool TImageBuffer::BeginLock() {
  // A second lock first uploads the picture in progress.
  if (IsLocked) Unlock();
  LockedPixels = IsCreated ? NewBlankBlock() : nullptr;
  IsLocked = LockedPixels != nullptr;
  LockedPitch = IsLocked ? static_cast<int32_t>(RowSize()) : 0;
  return IsLocked;
}

TPixelBlock TImageBuffer::EndLock() {
  IsLocked = false;
  TPixelBlock pixels = std::move(LockedPixels);
  return IsCreated ? std::move(pixels) : nullptr;
}

bool TImageBuffer::Fail(TErrorCode code) {
  ReportError(*Framework, Log, code);
  return false;
}

TPixelBlock TImageBuffer::NewBlankBlock() const {
  return TPixelBlock(new (std::nothrow) uint8_t[size_t{RowSize()} * Height]());
}

}  // namespace vrl
