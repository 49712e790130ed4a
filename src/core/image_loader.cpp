/*
 * Runs one image load in two halves: the caller's thread opens the file, reads the header and
 * creates the image, then a decoder thread fills in the pixels. The job carries the state from one
 * half to the other and has one owner at a time. The caller gets the image before its pixels are
 * done, so readiness is signalled last.
 */
#include "core/image_loader.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "support/allocation.h"

namespace vrl {
namespace {

/// Opens the file and gives the job an image to fill.
TErrorCode Prepare(TVorel& framework, TDecodeJob& job, const std::string& fileName, bool isStatic,
                   bool formatFlag) {
  job.File = OpenFile(framework, fileName, "rb");
  if (!job.File) return kErrorFile;
  if (const TErrorCode error = job.ReadHeader()) return error;
  // The size must pass before rows are prepared or pixels allocated, since both grow with what the
  // header claims.
  if (!FitsPixelBlock(job.Width, job.Height)) return kErrorMemory;
  if (const TErrorCode error = job.PrepareRows()) return error;

  // Multiplied as size_t, because in 32 bits a 65536 by 65536 image would wrap to 0 bytes.
  auto pixels = std::make_unique_for_overwrite<uint8_t[]>(size_t{job.Width} * job.Height * kBytesPerPixel);
  job.Image = static_cast<TImageBuffer*>(
      framework.newImageBuffer(job.Width, job.Height, isStatic, formatFlag, pixels.get()));
  if (!job.Image) return kErrorCreation;
  // Ownership passes to the image here. On the return above, the smart pointer still frees the
  // block.
  job.Pixels = pixels.release();
  job.Image->BeginLoading();
  return kErrorNone;
}

/// On success the thread has taken the job.
TErrorCode StartDecoder(std::unique_ptr<TDecodeJob> job, TThreadRoutine decode) {
  TThread* thread = job->Image->GetThread();
  if (thread) thread->Run(decode, job.get());
  if (!thread || !thread->HasStarted()) {
    job->Image->AbandonLoading();
    return kErrorMemory;
  }
  // The thread may have freed the job already, so nothing from here on may read through it.
  std::ignore = job.release();
  thread->Detach();
  return kErrorNone;
}

}  // namespace

IImageBuffer* StartLoading(TVorel& framework, std::unique_ptr<TDecodeJob> job, TThreadRoutine decode,
                           const std::string& fileName, bool isStatic, bool formatFlag) {
  return GuardAllocation(framework, [&]() -> IImageBuffer* {
    if (!job) throw std::bad_alloc();
    TErrorCode error = Prepare(framework, *job, fileName, isStatic, formatFlag);
    // Read before the move below, which leaves `job` empty.
    TImageBuffer* image = job->Image;
    if (error == kErrorNone) error = StartDecoder(std::move(job), decode);
    if (error == kErrorNone) return image;
    framework.LastError = error;
    return nullptr;
  });
}

TThreadResult FinishLoading(void* job) {
  std::unique_ptr<TDecodeJob> load(static_cast<TDecodeJob*>(job));
  TImageBuffer& image = *load->Image;
  uint8_t* const end = load->Row(load->Height);
  // Whatever a damaged file leaves unwritten stays transparent black.
  std::fill(load->Pixels, end, 0);
  if (load->ReadRows() != kErrorNone) image.MarkDamaged();
  if (image.GetIsBGRA()) {
    // Red and blue trade places in memory: 10, 20, 30, 40 becomes 30, 20, 10, 40.
    for (uint8_t* pixel = load->Pixels; pixel != end; pixel += kBytesPerPixel) std::swap(pixel[0], pixel[2]);
  }
  // A host that finds the image ready may delete the file at once.
  load.reset();
  image.SetReady();
  return 0;
}

TImageType DetermineImageType(const std::string& fileName) {
  const auto has = [&](const char* extension) { return fileName.find(extension) != std::string::npos; };
  if (has(".png")) return kImagePNG;
  return has(".jpg") || has(".jpeg") ? kImageJPEG : kImageUnknown;
}

}  // namespace vrl
