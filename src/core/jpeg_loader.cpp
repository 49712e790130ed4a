#include <cstdio>
#include <cstring>
#include <vector>

// jpeglib.h needs FILE and size_t to be declared already.
#include <jpeglib.h>

#include "core/image_loader.h"
#include "support/allocation.h"
#include "support/diagnostics.h"

namespace vrl {
namespace {

constexpr size_t kRGBSize = 3;

/// Moves each pixel as one 32-bit word, so it reads one byte beyond the row.
void AddOpaqueAlpha(const JSAMPLE* rgb, uint8_t* rgba, size_t width) {
  constexpr uint32_t kOpaque = 0xFF000000;
  for (size_t x = 0; x < width; ++x) {
    uint32_t pixel = 0;
    std::memcpy(&pixel, rgb + x * kRGBSize, sizeof pixel);
    pixel |= kOpaque;
    std::memcpy(rgba + x * kBytesPerPixel, &pixel, sizeof pixel);
  }
}

struct TJPEGDecodeJob final : TDecodeJob {
  ~TJPEGDecodeJob() override { jpeg_destroy_decompress(&Decoder); }

  /// Takes the place of the standard handler, which prints the same message and then ends the process.
  [[noreturn]] static void OnError(j_common_ptr decoder) {
    decoder->err->output_message(decoder);
    std::longjmp(static_cast<TJPEGDecodeJob*>(decoder->client_data)->ErrorJump, 1);
  }

  TErrorCode ReadHeader() override {
    Decoder.err = jpeg_std_error(&Errors);
    Errors.error_exit = OnError;
    Decoder.client_data = this;
    return Attempt(ErrorJump, [this] {
      jpeg_create_decompress(&Decoder);
      jpeg_stdio_src(&Decoder, File.get());
      jpeg_read_header(&Decoder, TRUE);
      Width = Decoder.image_width;
      Height = Decoder.image_height;
    });
  }

  TErrorCode PrepareRows() override {
    Scanline.resize(Width * kRGBSize + 1);
    Decoder.out_color_space = JCS_RGB;
    return Attempt(ErrorJump, [this] { jpeg_start_decompress(&Decoder); });
  }

  TErrorCode ReadRows() override {
    return Attempt(ErrorJump, [this] {
      JSAMPROW scanline = Scanline.data();
      for (uint32_t y = 0; y < Height; ++y) {
        jpeg_read_scanlines(&Decoder, &scanline, 1);
        AddOpaqueAlpha(scanline, Row(y), Width);
      }
    });
  }

  jpeg_decompress_struct Decoder{};
  jpeg_error_mgr Errors{};
  std::jmp_buf ErrorJump{};
  std::vector<JSAMPLE> Scanline;
};

TThreadResult DecodeJPEGRows(void* job) { return FinishLoading(job); }

}  // namespace

IImageBuffer* TVorel::LoadJPEG(std::string fileName, bool isStatic, bool formatFlag) {
  VRL_TRACE(LogCalls);
  return StartLoading(*this, std::unique_ptr<TDecodeJob>(TryNew<TJPEGDecodeJob>()), DecodeJPEGRows, fileName,
                      isStatic, formatFlag);
}

}  // namespace vrl
