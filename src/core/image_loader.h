// What the PNG and JPEG loaders share: the way from a file name to an image that is being decoded.
#pragma once

#include <cerrno>
#include <csetjmp>
#include <memory>
#include <string>

#include "render/image_buffer.h"
#include "support/file.h"

namespace vrl {

/// One load. It belongs to the loader until the decoder thread starts, and to that thread afterwards.
struct TDecodeJob {
  virtual ~TDecodeJob() = default;

  /// On the caller's thread: sets Width and Height, and does nothing that depends on them.
  virtual TErrorCode ReadHeader() = 0;
  /// On the caller's thread, once the size is known to be acceptable.
  virtual TErrorCode PrepareRows() = 0;
  /// On the decoder thread: writes R, G, B, A into Pixels, as far as the file allows.
  virtual TErrorCode ReadRows() = 0;

  uint8_t* Row(uint32_t y) const { return Pixels + size_t{y} * Width * kBytesPerPixel; }

  TFile File;
  TImageBuffer* Image = nullptr;
  uint32_t Height = 0;
  uint32_t Width = 0;
  uint8_t* Pixels = nullptr;  ///< The image owns them.
};

/// Makes calls into a library that reports failure by a longjmp to `onError`. That skips destructors, so the
/// calls must keep no local that has one.
template <class Calls>
TErrorCode Attempt(std::jmp_buf& onError, Calls calls) {
  errno = 0;
  if (setjmp(onError)) return errno == ENOMEM ? kErrorMemory : kErrorFile;
  calls();
  return kErrorNone;
}

/// Reads the header and starts `decode` on the new image's thread. NULL and an error if any of that fails, or
/// if there was no memory for the job.
IImageBuffer* StartLoading(TVorel& framework, std::unique_ptr<TDecodeJob> job, TThreadRoutine decode,
                           const std::string& fileName, bool isStatic, bool formatFlag);

/// The body of a decoder thread. It frees the job, and the image becomes ready whatever happens.
TThreadResult FinishLoading(void* job);

enum TImageType : int32_t {
  kImageUnknown = 0,
  kImagePNG = 1,
  kImageJPEG = 2,
};

/// Goes by a lower-case extension anywhere in the name.
TImageType DetermineImageType(const std::string& fileName);

}  // namespace vrl
