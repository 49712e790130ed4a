/*
 * Times the library's image loading against direct use of libpng and libjpeg, then watches loading
 * for growth. CompareDecoding gives Compare both sides for one file: the library starts a load and
 * is polled until the image is ready, while the other side decodes on the calling thread into an
 * RGBA block. Both results are freed in the untimed step. MeasureLoadGrowth loads and releases one
 * image per call.
 */
#include <cstdio>
#include <thread>

// jpeglib.h needs FILE and size_t to be declared already.
#include <jpeglib.h>
#include <png.h>

#include "bench.h"
#include "render/image_buffer.h"
#include "support/file.h"

namespace vrl::bench {
namespace {

// The bytes start uninitialised, which saves a pass over them; the decoders below write every row.
TPixelBlock NewBlock(size_t width, size_t height) {
  return TPixelBlock(new uint8_t[width * height * kBytesPerPixel]);
}

/// For an 8-bit RGB or RGBA file that is not interlaced.
TPixelBlock DecodePNG(FILE* file) {
  // With null handlers, libpng uses its own, and an error does not return here.
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(reader);
  png_init_io(reader, file);
  png_read_info(reader, info);
  // Gives RGB rows an opaque fourth byte and leaves RGBA rows alone, so both fill the block alike.
  // It has to be set before the first row is read.
  png_set_add_alpha(reader, 0xFF, PNG_FILLER_AFTER);
  const size_t width = png_get_image_width(reader, info);
  const size_t height = png_get_image_height(reader, info);
  TPixelBlock pixels = NewBlock(width, height);
  for (size_t y = 0; y < height; ++y) png_read_row(reader, &pixels[y * width * kBytesPerPixel], nullptr);
  png_destroy_read_struct(&reader, &info, nullptr);
  return pixels;
}

/// The fastest way that the library has: straight to RGBA.
TPixelBlock DecodeJPEG(FILE* file) {
  jpeg_decompress_struct decoder{};
  jpeg_error_mgr errors{};
  // The error manager must be in place before the decoder is created, as creation can already
  // report errors. The standard one ends the process on a fatal error.
  decoder.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&decoder);
  jpeg_stdio_src(&decoder, file);
  jpeg_read_header(&decoder, TRUE);
  // Reading the header chooses a default colour space, so this must come after it, and before
  // decompression starts.
  decoder.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&decoder);
  TPixelBlock pixels = NewBlock(decoder.output_width, decoder.output_height);
  // jpeg_read_scanlines advances output_scanline, which both ends the loop and picks the next row.
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW row = &pixels[size_t{decoder.output_scanline} * decoder.output_width * kBytesPerPixel];
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  jpeg_destroy_decompress(&decoder);
  return pixels;
}

void CompareDecoding(Vorel& vorel, const char* name, const std::string& path,
                     IImageBuffer* (Vorel::*load)(std::string, bool, bool), TPixelBlock (*decode)(FILE*)) {
  // Declared outside the lambdas so that each side's result survives its timing and is freed in
  // the untimed step.
  IImageBuffer* image = nullptr;
  TPixelBlock pixels;
  Compare(
      name, 1.2,
      [&] {
        image = (vorel.*load)(path, true, false);
        while (!static_cast<TImageBuffer*>(image)->PeekReady()) std::this_thread::yield();
      },
      [&] { pixels = decode(TFile(std::fopen(path.c_str(), "rb")).get()); },
      [&] {
        image->GetReady();
        image->Release();
        pixels.reset();
      });
}

}  // namespace

void MeasureDecoding(Vorel& vorel, const std::string& png, const std::string& jpeg) {
  CompareDecoding(vorel, "Decoding a 2048 x 2048 PNG", png, &Vorel::LoadPNG, DecodePNG);
  CompareDecoding(vorel, "Decoding a 2048 x 2048 JPEG", jpeg, &Vorel::LoadJPEG, DecodeJPEG);
}

void MeasureLoadGrowth(Vorel& vorel, const std::string& backEnd) {
  bool png = false;
  WatchGrowth(backEnd + ": growth over 500 loads", 500, 1024, [&] {
    // The first call loads the PNG. The even number of warm-up calls leaves the order unchanged,
    // so the 500 counted calls are 250 of each kind.
    png = !png;
    IImageBuffer* image = png ? vorel.LoadPNG("assets/balloon.png", false, false)
                              : vorel.LoadJPEG("assets/dusk.jpg", true, false);
    while (!image->GetReady()) image->WaitForReady();
    image->Release();
    vorel.GetRenderer()->Present();
  });
}

}  // namespace vrl::bench
