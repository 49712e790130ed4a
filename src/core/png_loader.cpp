/*
 * Decodes PNG files through libpng for the shared loader. The header and the conversion settings
 * are handled on the caller's thread, the rows on the decoder thread, all with the same reader
 * that the job keeps until it is destroyed. Calls that may fail by longjmp run inside Attempt,
 * which turns the jump into an error code.
 */
#include <png.h>

#include <array>

#include "core/image_loader.h"
#include "support/allocation.h"
#include "support/diagnostics.h"

namespace vrl {
namespace {

constexpr size_t kSignatureSize = 8;
constexpr png_uint_32 kOpaque = 0xFF;
constexpr png_uint_32 kMaxSide = 1'000'000;  // The library's default limit.

struct TPNGDecodeJob final : TDecodeJob {
  // Also right for a job that stopped early: libpng does nothing when the reader is null.
  ~TPNGDecodeJob() override { png_destroy_read_struct(&Reader, &Info, nullptr); }

  TErrorCode ReadHeader() override {
    std::array<png_byte, kSignatureSize> signature{};
    // A file shorter than eight bytes is reported as not being a PNG too.
    if (std::fread(signature.data(), 1, kSignatureSize, File.get()) != kSignatureSize ||
        png_sig_cmp(signature.data(), 0, kSignatureSize) != 0) {
      return kErrorNotPNG;
    }
    Reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // Given a null reader this returns null, so the one check below covers both calls.
    Info = png_create_info_struct(Reader);
    if (!Info) return kErrorCreation;

    const TErrorCode error = Attempt(png_jmpbuf(Reader), [this] {
      png_init_io(Reader, File.get());
      // The signature has been consumed above; without this the library would look for it again.
      png_set_sig_bytes(Reader, kSignatureSize);
      // Left to the library, the limit would make a large image look like a damaged one.
      png_set_user_limits(Reader, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
      png_read_info(Reader, Info);
      Width = png_get_image_width(Reader, Info);
      Height = png_get_image_height(Reader, Info);
    });
    // The size is judged first, so a width of 2,000,000 gives a memory error. If the header could
    // not be read, both sides are still 0 and the error passes through.
    return Width > kMaxSide || Height > kMaxSide ? kErrorMemory : error;
  }

  TErrorCode PrepareRows() override {
    // Each of these acts only on the files that need it. Together they make 8-bit RGBA of any PNG.
    return Attempt(png_jmpbuf(Reader), [this] {
      // A white 1-bit grey pixel becomes 255 here, then 255, 255, 255, and with the alpha 255,
      // 255, 255, 255.
      png_set_expand(Reader);
      png_set_strip_16(Reader);
      png_set_gray_to_rgb(Reader);
      png_set_add_alpha(Reader, kOpaque, PNG_FILLER_AFTER);
      // Seven for an interlaced file, otherwise one. It has to be asked before the update below,
      // which puts the settings into effect.
      Passes = png_set_interlace_handling(Reader);
      png_read_update_info(Reader, Info);
    });
  }

  TErrorCode ReadRows() override {
    return Attempt(png_jmpbuf(Reader), [this] {
      for (int pass = 0; pass < Passes; ++pass) {
        // Each pass adds pixels to the rows left by the one before, so the block must not be
        // cleared in between.
        for (uint32_t y = 0; y < Height; ++y) png_read_row(Reader, Row(y), nullptr);
      }
    });
  }

  png_structp Reader = nullptr;
  png_infop Info = nullptr;
  int Passes = 1;
};

TThreadResult DecodePNGRows(void* job) { return FinishLoading(job); }

}  // namespace

IImageBuffer* TVorel::LoadPNG(std::string fileName, bool isStatic, bool formatFlag) {
  VRL_TRACE(LogCalls);
  return StartLoading(*this, std::unique_ptr<TDecodeJob>(TryNew<TPNGDecodeJob>()), DecodePNGRows, fileName,
                      isStatic, formatFlag);
}

}  // namespace vrl
